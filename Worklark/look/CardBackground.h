#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <optional>

class QPainter;
class QPalette;

namespace wl {

// The outline a card background takes.
struct CardShape
{
    enum class Kind { RoundedRectangle, Capsule, Circle };
    Kind kind = Kind::RoundedRectangle;
    qreal radius = 22;

    static CardShape rounded(qreal radius) { return {Kind::RoundedRectangle, radius}; }
    static CardShape capsule() { return {Kind::Capsule, 0}; }
    static CardShape circle() { return {Kind::Circle, 0}; }
};

// The background of the floating cards and panels: a translucent material in the shape,
// the tint over it when one is given, and a faint outline on top.
void paintCardBackground(QPainter &painter, const QRectF &rect, const CardShape &shape,
                         const std::optional<QColor> &tint, const QPalette &palette);

// A widget whose background is a card background; its children lie on top.
class CardBackground : public QWidget
{
    Q_OBJECT
public:
    explicit CardBackground(const CardShape &shape, QWidget *parent = nullptr);

    void setTint(const std::optional<QColor> &tint);
    std::optional<QColor> tint() const { return m_tint; }
    CardShape shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CardShape m_shape;
    std::optional<QColor> m_tint;
};

} // namespace wl
