#pragma once

#include <QAbstractButton>

namespace wl {

// A small capsule choice of the session editor (a day or a length): filled with
// the ink colour while selected, faintly tinted otherwise.
class SessionEditorChip : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SessionEditorChip(const QString &title, const QString &symbol = QString(), QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString symbol() const { return m_symbol; }

    static constexpr int horizontalPadding = 12;
    static constexpr int verticalPadding = 6;
    static constexpr int symbolSpacing = 5;
    static constexpr qreal plainFillOpacity = 0.07;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    int symbolSize() const;

    QString m_symbol;
    bool m_selected = false;
};

} // namespace wl
