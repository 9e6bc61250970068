#pragma once

#include <QAbstractButton>

namespace wl {

enum class ControlSize { Mini, Small, Regular, Large, ExtraLarge };

// The program's capsule-shaped push button: filled with the ink colour for the main
// action, or a faint primary tint otherwise.
class CapsuleButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CapsuleButton(const QString &text, bool filled = false, QWidget *parent = nullptr);

    bool filled() const { return m_filled; }
    void setFilled(bool filled);
    ControlSize controlSize() const { return m_controlSize; }
    void setControlSize(ControlSize size);

    // The pieces of the look, for tests and for buttons drawn elsewhere.
    static QMarginsF padding(ControlSize size);
    static QFont font(ControlSize size, const QFont &base);
    static qreal plainFillOpacity(bool pressed) { return pressed ? 0.14 : 0.08; }
    static qreal opacity(bool enabled) { return enabled ? 1.0 : 0.4; }
    static qreal scale(bool pressed) { return pressed ? 0.97 : 1.0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_filled;
    ControlSize m_controlSize = ControlSize::Regular;
};

} // namespace wl
