#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QLabel;

namespace wl {

class Haptics;
class Popover;
class Store;

// A button that shows the chosen project and opens the project list below it.
class ProjectChooser : public QWidget
{
    Q_OBJECT
public:
    ProjectChooser(Store *store, Haptics *haptics, QWidget *parent = nullptr);
    ~ProjectChooser() override;

    std::optional<QUuid> selection() const;
    // Shows a selection without reporting it (the creator's own value).
    void setSelection(const std::optional<QUuid> &selection);

Q_SIGNALS:
    // The user picked a project in the list.
    void picked(const QUuid &projectID);

public:
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void open();
    void choose(const QUuid &projectID);
    void updateFace();
    void showName();

    Store *m_store;
    Haptics *m_haptics;
    std::optional<QUuid> m_selection;
    QPointer<Popover> m_popover;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_chevron;
    QString m_fullName;
    bool m_pressed = false;
};

} // namespace wl
