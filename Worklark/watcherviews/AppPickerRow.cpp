/*
 * Paints one clickable application row by hand: icon at the left, name with an optional caption in
 * the middle, mark at the right. The constructor stores what to show and setState replaces the
 * caption and mark later; both end up in the members that paintEvent reads, and nothing is drawn
 * anywhere else. The mark is a member of its own, apart from the button's checked state, so a
 * click alone doesn't change it: the owner has to call setState.
 */
#include "AppPickerRow.h"

#include "look/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

namespace {

constexpr int appIconSize = 28;
constexpr int spacing = 12;
constexpr int markSize = 20;

// A filled ink disc with a check, or a secondary ring with a plus.
void paintMark(QPainter &painter, const QRectF &box, bool checked, const QPalette &palette)
{
    // The saved state keeps antialiasing, pen and brush from leaking into the text that paintEvent
    // draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(palette);
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkColour(appearance));
        painter.drawEllipse(box);
        QPen pen(onInkColour(appearance), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath check;
        check.moveTo(box.left() + box.width() * 0.28, box.top() + box.height() * 0.52);
        check.lineTo(box.left() + box.width() * 0.44, box.top() + box.height() * 0.68);
        check.lineTo(box.left() + box.width() * 0.72, box.top() + box.height() * 0.36);
        // The ink brush is still set, so the corner inside the check is filled too, but in the
        // disc's own colour; only the stroke stands out.
        painter.drawPath(check);
    } else {
        QColor secondary = palette.color(QPalette::WindowText);
        secondary.setAlphaF(0.5f);
        QPen pen(secondary, 1.5, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The ring is drawn one pixel inside the box because half of its 1.5 pixel pen falls
        // outside the ellipse.
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        const QPointF centre = box.center();
        painter.drawLine(QPointF(centre.x() - box.width() * 0.22, centre.y()), QPointF(centre.x() + box.width() * 0.22, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - box.height() * 0.22), QPointF(centre.x(), centre.y() + box.height() * 0.22));
    }
    painter.restore();
}

} // namespace

AppPickerRow::AppPickerRow(const QIcon &icon, const QString &name, const QString &caption, bool checkedMark, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_name(name)
    , m_caption(caption)
    , m_checked(checkedMark)
{
    setAccessibleName(name);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AppPickerRow::setState(const QString &caption, bool checkedMark)
{
    // The same state again schedules no repaint, so callers may pass every row its state after any
    // change.
    if (caption == m_caption && checkedMark == m_checked) {
        return;
    }
    m_caption = caption;
    m_checked = checkedMark;
    update();
}

QSize AppPickerRow::sizeHint() const
{
    // The height is fixed at 28 + 4 + 8 = 40 pixels by the size policy, while 300 is only the
    // preferred width and the layout may stretch it.
    return QSize(300, appIconSize + 4 + 8);
}

void AppPickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(8, 2, -8, -2);
    const QRect iconBox(area.left(), area.center().y() - appIconSize / 2, appIconSize, appIconSize);
    m_icon.paint(&painter, iconBox);

    const QRect mark(area.right() - markSize, area.center().y() - markSize / 2, markSize, markSize);
    paintMark(painter, mark, m_checked, palette());

    const int textLeft = iconBox.right() + spacing;
    const QRect textBox(textLeft, area.top(), mark.left() - spacing - textLeft, area.height());
    painter.setPen(palette().color(QPalette::WindowText));
    // Without a caption the name is centred over the full height.
    if (m_caption.isEmpty()) {
        painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_name);
        return;
    }
    const QFontMetrics metrics(font());
    QFont captionFont = font();
    captionFont.setPixelSize(10);
    const QFontMetrics captionMetrics(captionFont);
    // Name and caption are centred as one block with a pixel between them. With font heights 17
    // and 12 the block is 30 high; in a 40 pixel row the centre is 19, so the name starts at 4 and
    // the caption at 22.
    const int height = metrics.height() + 1 + captionMetrics.height();
    const int top = textBox.center().y() - height / 2;
    painter.drawText(QRect(textLeft, top, textBox.width(), metrics.height()), Qt::AlignLeft | Qt::TextSingleLine, m_name);
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(0.6f);
    painter.setPen(secondary);
    painter.setFont(captionFont);
    painter.drawText(QRect(textLeft, top + metrics.height() + 1, textBox.width(), captionMetrics.height()),
                     Qt::AlignLeft | Qt::TextSingleLine, m_caption);
}

} // namespace wl

#include "moc_AppPickerRow.cpp"
