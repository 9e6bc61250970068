/*
 * Draws a capsule button with an application's icon, its name and a mark that shows whether it is
 * selected. The base class paints the capsule, then paintEvent() lays the contents over it from
 * both ends: icon at the left, mark at the right, name in what remains. sizeHint() adds up the
 * same distances, so at the hinted width the name fits without being shortened.
 */
#include "WelcomeTile.h"

#include "look/Palette.h"
#include "look/Symbols.h"

#include <QPainter>

#include <cmath>

namespace wl {

namespace {

// The flexible gap between the name and the mark never shrinks below this.
constexpr int leastGapBeforeMark = 4;
// Between the name and the mark lie the flexible gap and a spacing on each side of it.
constexpr int leastNameToMark = WelcomeTile::spacing + leastGapBeforeMark + WelcomeTile::spacing;

} // namespace

// The base class gets an empty text, as the name is drawn here; the accessible name supplies it to
// screen readers, and the tooltip shows it in full when the tile has to shorten it.
WelcomeTile::WelcomeTile(const InstalledApp &app, const QIcon &icon, bool selected, QWidget *parent)
    : CapsuleButton(QString(), false, parent)
    , m_app(app)
    , m_icon(icon)
    , m_selected(selected)
{
    setControlSize(ControlSize::Large);
    setAccessibleName(app.name);
    setToolTip(app.name);
}

void WelcomeTile::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        // A repaint is enough, since the selection changes the mark but not the size.
        update();
    }
}

QString WelcomeTile::markSymbol() const
{
    return m_selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

QSize WelcomeTile::sizeHint() const
{
    const QMarginsF margins = padding(controlSize());
    const int text = fontMetrics().horizontalAdvance(m_app.name);
    const int content = iconSize + spacing + text + leastNameToMark + markSize;
    const int height = std::max({iconSize, markSize, fontMetrics().height()});
    return QSize(int(std::ceil(content + margins.left() + margins.right())),
                 int(std::ceil(height + margins.top() + margins.bottom())));
}

QSize WelcomeTile::minimumSizeHint() const
{
    // A minimum width of zero lets a layout make the tile narrower than its name, which is then
    // elided.
    return QSize(0, sizeHint().height());
}

void WelcomeTile::paintEvent(QPaintEvent *event)
{
    // The capsule itself, without a text of its own.
    CapsuleButton::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity(isEnabled()));
    const qreal factor = scale(isDown());
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin, scaling and moving back keeps the centre in place. With a
    // centre at 100 and a factor of 0.5, a point at 120 lands on 110.
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);

    const QMarginsF margins = padding(controlSize());
    // Only the side margins come off; the full height stays, so everything can be centred on one
    // middle line.
    const QRectF area = QRectF(rect()).marginsRemoved(QMarginsF(margins.left(), 0, margins.right(), 0));
    const qreal middle = area.center().y();

    const QRectF iconBox(area.left(), middle - iconSize / 2.0, iconSize, iconSize);
    m_icon.paint(&painter, iconBox.toRect());

    const QRectF markBox(area.right() - markSize, middle - markSize / 2.0, markSize, markSize);
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(0.55f);
    const QColor markColour = m_selected ? inkColour(appearanceOf(palette())) : secondary;
    symbolIcon(markSymbol(), markColour).paint(&painter, markBox.toRect());

    const qreal textLeft = iconBox.right() + spacing;
    const qreal textRight = markBox.left() - leastNameToMark;
    // On a very narrow tile the right edge can fall left of the left one; the width then stops at
    // zero instead of going negative.
    const QRectF textBox(textLeft, area.top(), std::max(0.0, textRight - textLeft), area.height());
    const QString name = fontMetrics().elidedText(m_app.name, Qt::ElideRight, int(textBox.width()));
    painter.setPen(palette().color(QPalette::WindowText));
    // Uses the widget's own font, so the drawn name matches the width it was elided to.
    painter.setFont(QWidget::font());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

} // namespace wl

#include "moc_WelcomeTile.cpp"
