#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace wl {

// One application in the app picker: its icon, its name with an optional caption, and
// a mark that says whether it belongs to what is being picked for.
class AppPickerRow : public QAbstractButton
{
    Q_OBJECT
public:
    AppPickerRow(const QIcon &icon, const QString &name, const QString &caption, bool checkedMark,
                 QWidget *parent = nullptr);

    QString name() const { return m_name; }
    QString caption() const { return m_caption; }
    bool markChecked() const { return m_checked; }
    // A change of the store updates the row where it stands.
    void setState(const QString &caption, bool checkedMark);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
    QString m_name;
    QString m_caption;
    bool m_checked;
};

} // namespace wl
