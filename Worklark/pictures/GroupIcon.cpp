/*
 * Draws a project group as its image in a rounded square or, when no image loads, as a symbol. The
 * static paint makes that choice for whatever frame it is given; the widget's paint event first
 * shrinks the frame when a smaller symbol size is set and no image shows. The symbol list here
 * also supplies the cells of the icon picker.
 */
#include "GroupIcon.h"

#include "Picture.h"

#include "look/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

const QStringList &groupIconSymbols()
{
    // Built on the first call and shared by reference afterwards. The picker matches cells to
    // names by position, so the order here is the order on screen.
    static const QStringList symbols {
        QStringLiteral("folder"), QStringLiteral("briefcase"), QStringLiteral("building.2"), QStringLiteral("person.2"),
        QStringLiteral("star"), QStringLiteral("heart"), QStringLiteral("bolt"), QStringLiteral("flame"),
        QStringLiteral("film"), QStringLiteral("video"), QStringLiteral("camera"), QStringLiteral("photo"),
        QStringLiteral("play.rectangle"), QStringLiteral("tv"), QStringLiteral("music.note"), QStringLiteral("mic"),
        QStringLiteral("paintbrush"), QStringLiteral("paintpalette"), QStringLiteral("pencil"), QStringLiteral("doc.text"),
        QStringLiteral("book"), QStringLiteral("newspaper"), QStringLiteral("megaphone"), QStringLiteral("lightbulb"),
        QStringLiteral("laptopcomputer"), QStringLiteral("gamecontroller"), QStringLiteral("hammer"),
        QStringLiteral("wrench.and.screwdriver"), QStringLiteral("chart.bar"), QStringLiteral("dollarsign.circle"),
        QStringLiteral("cart"), QStringLiteral("bag"), QStringLiteral("gift"), QStringLiteral("tshirt"),
        QStringLiteral("shippingbox"), QStringLiteral("house"), QStringLiteral("globe"), QStringLiteral("airplane"),
        QStringLiteral("car"), QStringLiteral("leaf"), QStringLiteral("sportscourt"), QStringLiteral("figure.run"),
        QStringLiteral("fork.knife"), QStringLiteral("cup.and.saucer"), QStringLiteral("theatermasks"),
        QStringLiteral("graduationcap"), QStringLiteral("sparkles"), QStringLiteral("cube"),
    };
    return symbols;
}

GroupIcon::GroupIcon(const ProjectGroup &group, int size, const QColor &symbolColour, QWidget *parent)
    : QWidget(parent)
    , m_group(group)
    , m_size(size)
    , m_symbolColour(symbolColour)
{
    setFixedSize(size, size);
}

void GroupIcon::setGroup(const ProjectGroup &group)
{
    // An equal group changes nothing on screen, so no repaint is asked for.
    if (m_group == group) {
        return;
    }
    m_group = group;
    update();
}

bool GroupIcon::showsImage() const
{
    return loadPicture(m_group.image).has_value();
}

void GroupIcon::paint(QPainter &painter, const QRectF &frame, const ProjectGroup &group, const QColor &symbolColour)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const std::optional<Picture> picture = loadPicture(group.image)) {
        QPainterPath rounded;
        // The corner radius grows with the frame: a width of 50 gives 11.
        const qreal radius = 0.22 * frame.width();
        rounded.addRoundedRect(frame, radius, radius);
        painter.setClipPath(rounded);
        // In a square frame of 40, a 200 by 100 image becomes 80 by 40 and is cut at the sides
        // when it fills the shape, or 40 by 20 with empty bands above and below when it does not.
        const QSizeF size = picture->image.deviceIndependentSize().scaled(
            frame.size(), picture->fillsShape ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        painter.drawImage(QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size), picture->image);
    } else {
        // A name this program has no drawing for (from a newer version, say) shows the folder.
        const QString name = hasSymbol(group.symbol) ? group.symbol : QStringLiteral("folder");
        // The icon takes whole pixels, so a fractional frame is widened outwards to the nearest
        // ones.
        symbolIcon(name, symbolColour).paint(&painter, frame.toAlignedRect());
    }
    painter.restore();
}

// Zero, the initial value, means the symbol takes the whole frame, as does a size not smaller than
// the widget.
void GroupIcon::setSymbolSize(qreal size)
{
    m_symbolSize = size;
    update();
}

void GroupIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRectF frame(0, 0, m_size, m_size);
    // The image is loaded for this test only when a smaller symbol size is set. With a widget of
    // 40 and a symbol of 20 the inset is 10 on each side, leaving a 20 by 20 frame in the middle.
    if (m_symbolSize > 0 && m_symbolSize < m_size && !showsImage()) {
        const qreal inset = (m_size - m_symbolSize) / 2;
        frame.adjust(inset, inset, -inset, -inset);
    }
    paint(painter, frame, m_group, m_symbolColour);
}

} // namespace wl

#include "moc_GroupIcon.cpp"
