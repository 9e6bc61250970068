/*
 * Turns a symbol name and a colour into a QIcon, drawn from SVG bodies compiled into the program,
 * so no image file is read. symbolIcon() is the way in: it looks in a cache kept per thread and on
 * a miss has drawSymbol() find the body, put the colour in, complete the SVG document and paint it
 * at three sizes. The table here is asked first and groupSymbolDrawings() second, and hasSymbol()
 * asks the same two. Both tables stay as they are once built; the caches are the state that grows.
 */
#include "Symbols.h"

#include "SymbolDrawings.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace wl {

namespace {

// Bodies of 16 by 16 SVG drawings; "C" stands for the colour.
const QHash<QString, QString> &symbolBodies()
{
    // A new entry is a body without the svg root, which drawSymbol() adds, in coordinates from 0
    // to 16. The colour must be the whole attribute value, 'C' with both its quotes, as that is
    // the text drawSymbol() replaces. An outlined shape also needs fill='none', because SVG fills
    // with black when nothing else is said. Half of a stroke lies outside its path: "circle" has
    // radius 6.4 and stroke 1.2, so it reaches 7.0 from the centre at 8 and spans 1 to 15, which
    // leaves a margin of one unit.
    static const QHash<QString, QString> bodies {
        {QStringLiteral("square.grid.2x2"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='2' y='2' width='5' height='5' rx='1.2'/>"
                        "<rect x='9' y='2' width='5' height='5' rx='1.2'/><rect x='2' y='9' width='5' height='5' rx='1.2'/>"
                        "<rect x='9' y='9' width='5' height='5' rx='1.2'/></g>")},
        {QStringLiteral("calendar"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='2' y='3' width='12' height='11' rx='2'/>"
                        "<line x1='2' y1='6.5' x2='14' y2='6.5'/><line x1='5' y1='1.5' x2='5' y2='4'/>"
                        "<line x1='11' y1='1.5' x2='11' y2='4'/></g>")},
        {QStringLiteral("person.2"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><circle cx='6' cy='5' r='2.5'/>"
                        "<path d='M1.5 14c0-3 2-4.5 4.5-4.5s4.5 1.5 4.5 4.5'/><circle cx='11.5' cy='5.5' r='2'/>"
                        "<path d='M12 9.5c1.8 0.3 3 1.6 3 4'/></g>")},
        {QStringLiteral("app.badge.clock"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='1.5' y='3' width='10' height='10' rx='2.5'/>"
                        "<circle cx='12' cy='4' r='3'/><path d='M12 2.6v1.6h1.2'/></g>")},
        {QStringLiteral("lock.shield"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><path d='M8 1.5l5.5 2v4.5c0 3.3-2.4 5.6-5.5 6.5"
                        "-3.1-0.9-5.5-3.2-5.5-6.5V3.5z'/><rect x='5.5' y='7.5' width='5' height='3.5' rx='0.8'/>"
                        "<path d='M6.5 7.5V6.3a1.5 1.5 0 0 1 3 0v1.2'/></g>")},
        {QStringLiteral("list.bullet"),
         QStringLiteral("<g fill='C'><circle cx='2.5' cy='4' r='1.1'/><circle cx='2.5' cy='8' r='1.1'/>"
                        "<circle cx='2.5' cy='12' r='1.1'/></g><g stroke='C' stroke-width='1.3' stroke-linecap='round'>"
                        "<line x1='5.5' y1='4' x2='14' y2='4'/><line x1='5.5' y1='8' x2='14' y2='8'/>"
                        "<line x1='5.5' y1='12' x2='14' y2='12'/></g>")},
        {QStringLiteral("party.popper.fill"),
         QStringLiteral("<path fill='C' d='M1.5 14.5l3-9 6 6z'/><g fill='none' stroke='C' stroke-width='1.2' "
                        "stroke-linecap='round'><path d='M9 2.5c-0.5 1.2 0.6 1.8 0 3'/><path d='M13.5 7c-1.2 0.5-1.8-0.6-3 0'/>"
                        "<line x1='12' y1='2' x2='12.6' y2='3.4'/></g><g fill='C'><circle cx='14' cy='11' r='0.9'/>"
                        "<circle cx='6.5' cy='2' r='0.8'/></g>")},
        {QStringLiteral("plus"),
         QStringLiteral("<g stroke='C' stroke-width='1.6' stroke-linecap='round'><line x1='8' y1='3' x2='8' y2='13'/>"
                        "<line x1='3' y1='8' x2='13' y2='8'/></g>")},
        {QStringLiteral("folder.badge.plus"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'><path d='M1.5 4.5v8a1 1 0 0 0 1 1h7"
                        "M1.5 4.5a1 1 0 0 1 1-1h3.5l1.5 1.5h6a1 1 0 0 1 1 1v3'/><line x1='12.5' y1='10' x2='12.5' y2='15'/>"
                        "<line x1='10' y1='12.5' x2='15' y2='12.5'/></g>")},
        {QStringLiteral("folder"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round' d='M1.5 4.5v8a1 1 0 0 0 1 1h11"
                        "a1 1 0 0 0 1-1v-6.5a1 1 0 0 0-1-1h-6l-1.5-1.5h-3.5a1 1 0 0 0-1 1z'/>")},
        {QStringLiteral("gearshape"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><circle cx='8' cy='8' r='2.2'/>"
                        "<path d='M8 1.5v2M8 12.5v2M1.5 8h2M12.5 8h2M3.4 3.4l1.4 1.4M11.2 11.2l1.4 1.4M3.4 12.6l1.4-1.4"
                        "M11.2 4.8l1.4-1.4'/><circle cx='8' cy='8' r='4.5'/></g>")},
        {QStringLiteral("waveform"),
         QStringLiteral("<g stroke='C' stroke-width='1.5' stroke-linecap='round'><line x1='2' y1='6.5' x2='2' y2='9.5'/>"
                        "<line x1='5' y1='4' x2='5' y2='12'/><line x1='8' y1='2' x2='8' y2='14'/>"
                        "<line x1='11' y1='5' x2='11' y2='11'/><line x1='14' y1='7' x2='14' y2='9'/></g>")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.4' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M5 4.5L1.5 8 5 11.5'/><path d='M11 4.5l3.5 3.5-3.5 3.5'/><path d='M9.5 2.5l-3 11'/></g>")},
        {QStringLiteral("text.alignleft"),
         QStringLiteral("<g stroke='C' stroke-width='1.4' stroke-linecap='round'><line x1='2' y1='3.5' x2='14' y2='3.5'/>"
                        "<line x1='2' y1='6.5' x2='10' y2='6.5'/><line x1='2' y1='9.5' x2='14' y2='9.5'/>"
                        "<line x1='2' y1='12.5' x2='9' y2='12.5'/></g>")},
        {QStringLiteral("apple.logo"),
         QStringLiteral("<path fill='C' d='M8 4.6c-1-0.8-2.6-1-3.8-0.3C2.6 5.3 2.2 7.6 2.9 9.8c0.6 2 2 4.2 3.4 4.2"
                        "0.7 0 1-0.4 1.7-0.4s1 0.4 1.7 0.4c1.4 0 2.8-2.2 3.4-4.2 0.7-2.2 0.3-4.5-1.3-5.5"
                        "C10.6 3.6 9 3.8 8 4.6z'/><path fill='C' d='M8.2 4C8.1 2.6 9 1.4 10.5 1.2c0.1 1.4-0.8 2.6-2.3 2.8z'/>")},
        {QStringLiteral("chevron.right"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'"
                        " d='M6 3l5 5-5 5'/>")},
        {QStringLiteral("circle.fill"), QStringLiteral("<circle cx='8' cy='8' r='6' fill='C'/>")},
        {QStringLiteral("arrow.up.right"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M4 12L12 4'/><path d='M5.5 4H12v6.5'/></g>")},
        {QStringLiteral("equal"),
         QStringLiteral("<g stroke='C' stroke-width='1.5' stroke-linecap='round'><line x1='3.5' y1='6' x2='12.5' y2='6'/>"
                        "<line x1='3.5' y1='10' x2='12.5' y2='10'/></g>")},
        {QStringLiteral("chevron.down"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'"
                        " d='M3 6l5 5 5-5'/>")},
        {QStringLiteral("chevron.left"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'"
                        " d='M10 3l-5 5 5 5'/>")},
        {QStringLiteral("checkmark"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'"
                        " d='M2.5 8.5l3.5 3.5 7.5-8'/>")},
        {QStringLiteral("checkmark.circle.fill"),
         QStringLiteral("<path fill='C' fill-rule='evenodd' d='M1 8a7 7 0 1 0 14 0a7 7 0 1 0-14 0z"
                        "M4.2 8.8L7 11.6l4.9-5.2-1.2-1.2L7 9.2 5.4 7.6z'/>")},
        {QStringLiteral("circle"), QStringLiteral("<circle cx='8' cy='8' r='6.4' fill='none' stroke='C' stroke-width='1.2'/>")},
        {QStringLiteral("checkmark.circle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linecap='round' stroke-linejoin='round'>"
                        "<circle cx='8' cy='8' r='6.4'/><path d='M5 8.3l2 2 4-4.3'/></g>")},
        {QStringLiteral("trash"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M2.5 4h11'/><path d='M6 4V2.5h4V4'/><path d='M3.8 4l.8 9.5h6.8l.8-9.5'/>"
                        "<path d='M6.6 6.5v4.8M9.4 6.5v4.8'/></g>")},
        {QStringLiteral("return"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M13.5 3v4.5a2 2 0 0 1-2 2H3'/><path d='M6 6.5l-3 3 3 3'/></g>")},
        {QStringLiteral("phone.fill"),
         QStringLiteral("<path fill='C' d='M4.6 1.5c0.5-0.2 1 0 1.3 0.4l1.4 2.2c0.3 0.5 0.2 1.1-0.2 1.5l-1 0.9"
                        "c0.7 1.6 1.9 2.8 3.5 3.5l0.9-1c0.4-0.4 1-0.5 1.5-0.2l2.2 1.4c0.4 0.3 0.6 0.8 0.4 1.3l-0.5 1.4"
                        "c-0.3 0.7-1 1.2-1.8 1.1C6.6 14.3 1.7 9.4 1.4 3.7c0-0.8 0.4-1.5 1.1-1.8z'/>")},
        {QStringLiteral("video.fill"),
         QStringLiteral("<g fill='C'><rect x='1' y='4' width='10' height='8' rx='2'/>"
                        "<path d='M11.8 7l3.2-2.2v6.4L11.8 9z'/></g>")},
        {QStringLiteral("car.fill"),
         QStringLiteral("<g fill='C'><path fill-rule='evenodd' d='M4.4 3.2c0.2-0.5 0.7-0.7 1.2-0.7h4.8c0.5 0 1 0.2 1.2 0.7"
                        "L13 6.5h0.5c0.6 0 1 0.4 1 1V11c0 0.6-0.4 1-1 1h-11c-0.6 0-1-0.4-1-1V7.5c0-0.6 0.4-1 1-1H3z"
                        "M4.6 6.5h6.8l-0.9-2.5H5.5zM3.3 9a1 1 0 1 0 2 0a1 1 0 1 0-2 0zM10.7 9a1 1 0 1 0 2 0a1 1 0 1 0-2 0z'/>"
                        "<rect x='2.5' y='11' width='2.5' height='2.5' rx='0.8'/>"
                        "<rect x='11' y='11' width='2.5' height='2.5' rx='0.8'/></g>")},
        {QStringLiteral("envelope"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<rect x='1.5' y='3.5' width='13' height='9' rx='1.5'/><path d='M2 4.2l6 4.8 6-4.8'/></g>")},
        {QStringLiteral("gift"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<rect x='1.5' y='4.8' width='13' height='3' rx='0.8'/><path d='M2.7 7.8v5.7a1 1 0 0 0 1 1h8.6"
                        "a1 1 0 0 0 1-1V7.8M8 4.8v9.7'/><path d='M8 4.8C7 2 4.2 1.6 4.2 3.3c0 1.2 2 1.5 3.8 1.5z"
                        "M8 4.8c1-2.8 3.8-3.2 3.8-1.5 0 1.2-2 1.5-3.8 1.5z'/></g>")},
        {QStringLiteral("link"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.4' stroke-linecap='round'>"
                        "<path d='M6.8 9.2a2.6 2.6 0 0 0 3.7 0l2.5-2.5a2.6 2.6 0 0 0-3.7-3.7L8.2 4.1'/>"
                        "<path d='M9.2 6.8a2.6 2.6 0 0 0-3.7 0L3 9.3A2.6 2.6 0 0 0 6.7 13l1.1-1.1'/></g>")},
        {QStringLiteral("envelope.fill"),
         QStringLiteral("<path fill='C' fill-rule='evenodd' d='M1.5 4.5a1.5 1.5 0 0 1 1.5-1.5h10a1.5 1.5 0 0 1 1.5 1.5v7"
                        "a1.5 1.5 0 0 1-1.5 1.5H3a1.5 1.5 0 0 1-1.5-1.5zM2.5 4.6L8 8.7l5.5-4.1v1.4L8 10.1 2.5 6z'/>")},
        {QStringLiteral("person.2.fill"),
         QStringLiteral("<g fill='C'><circle cx='6' cy='5' r='2.7'/><path d='M1 14c0-3.2 2.2-5 5-5s5 1.8 5 5z'/>"
                        "<circle cx='11.8' cy='5.5' r='2.1'/><path d='M12 9.3c1.9 0.3 3 1.9 3 4.7h-2.5"
                        "c0-1.9-0.5-3.5-1.6-4.6z'/></g>")},
        {QStringLiteral("person.crop.circle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2'><circle cx='8' cy='8' r='6.6'/>"
                        "<circle cx='8' cy='6.3' r='2.3'/><path d='M3.6 12.8c0.9-1.8 2.5-2.8 4.4-2.8s3.5 1 4.4 2.8'/></g>")},
        {QStringLiteral("person.badge.plus"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round'><circle cx='6' cy='5' r='2.7'/>"
                        "<path d='M1.5 14c0-3.1 2-4.8 4.5-4.8s4.5 1.7 4.5 4.8'/><line x1='13' y1='5' x2='13' y2='10'/>"
                        "<line x1='10.5' y1='7.5' x2='15.5' y2='7.5'/></g>")},
        {QStringLiteral("person.crop.circle.badge.plus"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.1' stroke-linecap='round'>"
                        "<path d='M13.9 7.2A6.5 6.5 0 1 1 8.8 1.6'/><circle cx='7.5' cy='6.6' r='2.2'/>"
                        "<path d='M3.3 12.6c0.9-1.7 2.4-2.6 4.2-2.6s3.3 0.9 4.2 2.6'/>"
                        "<line x1='13' y1='0.8' x2='13' y2='5.2'/><line x1='10.8' y1='3' x2='15.2' y2='3'/></g>")},
        {QStringLiteral("camera.fill"),
         QStringLiteral("<path fill='C' fill-rule='evenodd' d='M1 5.3a1.3 1.3 0 0 1 1.3-1.3h2.3l1.2-1.8h4.4l1.2 1.8h2.3"
                        "a1.3 1.3 0 0 1 1.3 1.3v7.4a1.3 1.3 0 0 1-1.3 1.3H2.3A1.3 1.3 0 0 1 1 12.7z"
                        "M5.2 8.8a2.8 2.8 0 1 0 5.6 0a2.8 2.8 0 1 0-5.6 0z'/>")},
        {QStringLiteral("minus.magnifyingglass"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.4' stroke-linecap='round'>"
                        "<circle cx='6.8' cy='6.8' r='4.8'/><line x1='10.3' y1='10.3' x2='14.2' y2='14.2'/>"
                        "<line x1='4.6' y1='6.8' x2='9' y2='6.8'/></g>")},
        {QStringLiteral("plus.magnifyingglass"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.4' stroke-linecap='round'>"
                        "<circle cx='6.8' cy='6.8' r='4.8'/><line x1='10.3' y1='10.3' x2='14.2' y2='14.2'/>"
                        "<line x1='4.6' y1='6.8' x2='9' y2='6.8'/><line x1='6.8' y1='4.6' x2='6.8' y2='9'/></g>")},
        {QStringLiteral("pencil.and.list.clipboard"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<rect x='2.5' y='2.5' width='11' height='12' rx='1.5'/>"
                        "<rect x='5.5' y='1.3' width='5' height='2.4' rx='0.8' fill='C'/>"
                        "<path d='M5 7h6M5 9.5h6M5 12h3.5' stroke-linecap='round'/></g>")},
        {QStringLiteral("pencil"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<path d='M11 2.2l2.8 2.8-8.3 8.3-3.6 0.8 0.8-3.6z'/><line x1='9.3' y1='3.9' x2='12.1' y2='6.7'/></g>")},
        {QStringLiteral("plus.circle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round'><circle cx='8' cy='8' r='6.3'/>"
                        "<line x1='8' y1='5' x2='8' y2='11'/><line x1='5' y1='8' x2='11' y2='8'/></g>")},
        {QStringLiteral("iphone"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='4' y='1.5' width='8' height='13' rx='2'/>"
                        "<line x1='7' y1='3.3' x2='9' y2='3.3' stroke-linecap='round'/></g>")},
        {QStringLiteral("doc.text"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<path d='M3.5 2.5a1 1 0 0 1 1-1h4.5l3.5 3.5v8.5a1 1 0 0 1-1 1h-7a1 1 0 0 1-1-1z'/>"
                        "<path d='M9 1.5V5h3.5'/><path d='M5.5 8h5M5.5 10.5h5M5.5 5.5h2' stroke-linecap='round'/></g>")},
        {QStringLiteral("square.and.arrow.up"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M5.5 6.5h-1a1 1 0 0 0-1 1v6a1 1 0 0 0 1 1h7a1 1 0 0 0 1-1v-6a1 1 0 0 0-1-1h-1'/>"
                        "<path d='M8 10V1.5M5.5 4L8 1.5 10.5 4'/></g>")},
        {QStringLiteral("doc.richtext"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<path d='M3.5 2.5a1 1 0 0 1 1-1h4.5l3.5 3.5v8.5a1 1 0 0 1-1 1h-7a1 1 0 0 1-1-1z'/>"
                        "<path d='M9 1.5V5h3.5'/><path d='M5.5 12.5l1.8-2.4 1.2 1.4 1-1 1 2' stroke-width='1'/>"
                        "<circle cx='6.5' cy='7.5' r='0.9' fill='C' stroke='none'/></g>")},
        {QStringLiteral("tablecells"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='1.5' y='2.5' width='13' height='11' rx='1.5'/>"
                        "<path d='M1.5 6.2h13M1.5 9.8h13M6 2.5v11M10.5 2.5v11'/></g>")},
        {QStringLiteral("doc.on.doc"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<rect x='5' y='4.5' width='8.5' height='10' rx='1.3'/>"
                        "<path d='M3.5 11.5h-0.5a1 1 0 0 1-1-1V2.5a1 1 0 0 1 1-1h6a1 1 0 0 1 1 1v1'/></g>")},
        {QStringLiteral("arrow.right"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M2.5 8h11'/><path d='M9 3.5L13.5 8L9 12.5'/></g>")},
        {QStringLiteral("magnifyingglass"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.5' stroke-linecap='round'>"
                        "<circle cx='6.8' cy='6.8' r='4.6'/><line x1='10.3' y1='10.3' x2='14' y2='14'/></g>")},
        {QStringLiteral("xmark.circle.fill"),
         QStringLiteral("<path fill='C' fill-rule='evenodd' d='M1 8a7 7 0 1 0 14 0a7 7 0 1 0-14 0z"
                        "M8 6.73L10.36 4.36 11.64 5.64 9.27 8 11.64 10.36 10.36 11.64 8 9.27 5.64 11.64 4.36 10.36"
                        " 6.73 8 4.36 5.64 5.64 4.36z'/>")},
        {QStringLiteral("line.3.horizontal.decrease.circle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linecap='round'><circle cx='8' cy='8' r='6.5'/>"
                        "<line x1='4.6' y1='5.6' x2='11.4' y2='5.6'/><line x1='5.9' y1='8' x2='10.1' y2='8'/>"
                        "<line x1='7.1' y1='10.4' x2='8.9' y2='10.4'/></g>")},
        {QStringLiteral("line.3.horizontal.decrease.circle.fill"),
         QStringLiteral("<path fill='C' fill-rule='evenodd' d='M1 8a7 7 0 1 0 14 0a7 7 0 1 0-14 0z"
                        "M4.4 5h7.2v1.3h-7.2z M5.7 7.35h4.6v1.3h-4.6z M6.9 9.7h2.2v1.3h-2.2z'/>")},
        {QStringLiteral("ellipsis.circle"),
         QStringLiteral("<circle cx='8' cy='8' r='6.6' fill='none' stroke='C' stroke-width='1.2'/><g fill='C'>"
                        "<circle cx='5' cy='8' r='1'/><circle cx='8' cy='8' r='1'/><circle cx='11' cy='8' r='1'/></g>")},
        {QStringLiteral("xmark"),
         QStringLiteral("<g stroke='C' stroke-width='1.6' stroke-linecap='round'><line x1='4' y1='4' x2='12' y2='12'/>"
                        "<line x1='12' y1='4' x2='4' y2='12'/></g>")},
        {QStringLiteral("star.fill"),
         QStringLiteral("<path fill='C' stroke='C' stroke-width='0.8' stroke-linejoin='round' d='M8 1.3l2 4.3 4.6.5"
                        "-3.4 3.2.9 4.6L8 11.6l-4.1 2.3.9-4.6L1.4 6.1 6 5.6z'/>")},
        {QStringLiteral("sun.max.fill"),
         QStringLiteral("<circle cx='8' cy='8' r='3.2' fill='C'/><g stroke='C' stroke-width='1.4' stroke-linecap='round'>"
                        "<line x1='8' y1='0.8' x2='8' y2='2.6'/><line x1='8' y1='13.4' x2='8' y2='15.2'/>"
                        "<line x1='0.8' y1='8' x2='2.6' y2='8'/><line x1='13.4' y1='8' x2='15.2' y2='8'/>"
                        "<line x1='2.9' y1='2.9' x2='4.2' y2='4.2'/><line x1='11.8' y1='11.8' x2='13.1' y2='13.1'/>"
                        "<line x1='2.9' y1='13.1' x2='4.2' y2='11.8'/><line x1='11.8' y1='4.2' x2='13.1' y2='2.9'/></g>")},
        {QStringLiteral("chevron.up.chevron.down"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.6' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M4.5 6L8 2.5 11.5 6'/><path d='M4.5 10L8 13.5 11.5 10'/></g>")},
        {QStringLiteral("eurosign.circle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linecap='round'><circle cx='8' cy='8' r='6.5'/>"
                        "<path d='M10.6 5.4a3.2 3.2 0 1 0 0 5.2'/><line x1='4.6' y1='7.2' x2='8.6' y2='7.2'/>"
                        "<line x1='4.6' y1='8.9' x2='8.2' y2='8.9'/></g>")},
        {QStringLiteral("app.badge"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='1.5' y='3' width='10' height='10' rx='2.5'/>"
                        "</g><circle cx='12.5' cy='3.5' r='2.5' fill='C'/>")},
        {QStringLiteral("timer"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round'><circle cx='8' cy='9' r='5.8'/>"
                        "<line x1='8' y1='9' x2='10.6' y2='6.4'/><line x1='6.2' y1='1.2' x2='9.8' y2='1.2'/>"
                        "<line x1='8' y1='1.2' x2='8' y2='3.2'/></g>")},
        {QStringLiteral("sun.max"),
         QStringLiteral("<circle cx='8' cy='8' r='3' fill='none' stroke='C' stroke-width='1.3'/><g stroke='C' stroke-width='1.3' stroke-linecap='round'>"
                        "<line x1='8' y1='0.8' x2='8' y2='2.6'/><line x1='8' y1='13.4' x2='8' y2='15.2'/>"
                        "<line x1='0.8' y1='8' x2='2.6' y2='8'/><line x1='13.4' y1='8' x2='15.2' y2='8'/>"
                        "<line x1='2.9' y1='2.9' x2='4.2' y2='4.2'/><line x1='11.8' y1='11.8' x2='13.1' y2='13.1'/>"
                        "<line x1='2.9' y1='13.1' x2='4.2' y2='11.8'/><line x1='11.8' y1='4.2' x2='13.1' y2='2.9'/></g>")},
        {QStringLiteral("arrow.left.arrow.right"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M2 5h11M10 2l3 3-3 3'/><path d='M14 11H3M6 8l-3 3 3 3'/></g>")},
        {QStringLiteral("arrow.triangle.2.circlepath"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M2.5 7a5.5 5.5 0 0 1 10-2.5'/><path d='M13.5 9a5.5 5.5 0 0 1-10 2.5'/>"
                        "<path d='M12.8 1.8v2.9H9.9'/><path d='M3.2 14.2v-2.9h2.9'/></g>")},
        {QStringLiteral("exclamationmark.arrow.triangle.2.circlepath"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M2.5 7a5.5 5.5 0 0 1 10-2.5'/><path d='M13.5 9a5.5 5.5 0 0 1-10 2.5'/>"
                        "<path d='M12.8 1.8v2.9H9.9'/><path d='M3.2 14.2v-2.9h2.9'/><line x1='8' y1='5' x2='8' y2='8.5'/></g>"
                        "<circle cx='8' cy='10.8' r='0.8' fill='C'/>")},
        {QStringLiteral("externaldrive"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='1.5' y='4' width='13' height='8' rx='2'/>"
                        "<line x1='1.5' y1='8.5' x2='14.5' y2='8.5'/></g><circle cx='11.8' cy='10.3' r='0.8' fill='C'/>")},
        {QStringLiteral("questionmark.bubble"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>"
                        "<path d='M3 2h10a1.5 1.5 0 0 1 1.5 1.5v6.5a1.5 1.5 0 0 1-1.5 1.5H7l-3.5 3v-3H3a1.5 1.5 0 0 1-1.5-1.5V3.5A1.5 1.5 0 0 1 3 2z'/>"
                        "<path d='M6.4 5.2a1.7 1.7 0 1 1 2.3 1.6c-0.5 0.2-0.7 0.6-0.7 1.1'/></g>"
                        "<circle cx='8' cy='9.4' r='0.8' fill='C'/>")},
        {QStringLiteral("exclamationmark.triangle"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round' stroke-linecap='round'>"
                        "<path d='M8 1.8l6.5 11.7H1.5z'/><line x1='8' y1='6' x2='8' y2='9.5'/></g>"
                        "<circle cx='8' cy='11.6' r='0.8' fill='C'/>")},
        {QStringLiteral("phone"),
         QStringLiteral("<path d='M4.5 1.8l2 3-1.3 1.6a8.5 8.5 0 0 0 4.4 4.4l1.6-1.3 3 2-1.2 2.2c-6.2 0-11.2-5-11.2-11.2z' "
                        "fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'/>")},
        {QStringLiteral("ladybug"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round'><ellipse cx='8' cy='9.5' rx='4.8' ry='5'/>"
                        "<path d='M5.5 5.2a2.5 2.5 0 0 1 5 0'/><line x1='8' y1='5' x2='8' y2='14.5'/>"
                        "<line x1='3.2' y1='8' x2='1.5' y2='7'/><line x1='12.8' y1='8' x2='14.5' y2='7'/></g>")},
        {QStringLiteral("globe"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2'><circle cx='8' cy='8' r='6.5'/>"
                        "<ellipse cx='8' cy='8' rx='2.8' ry='6.5'/><line x1='1.5' y1='8' x2='14.5' y2='8'/>"
                        "<path d='M2.6 4.6h10.8M2.6 11.4h10.8'/></g>")},
        {QStringLiteral("checkmark.seal"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linejoin='round'><path d='M8 1.3l1.6 1.3 2-0.3"
                        " 0.7 1.9 1.9 0.7-0.3 2 1.3 1.6-1.3 1.6 0.3 2-1.9 0.7-0.7 1.9-2-0.3L8 14.7l-1.6-1.3-2 0.3-0.7-1.9"
                        "-1.9-0.7 0.3-2L0.8 8l1.3-1.6-0.3-2 1.9-0.7 0.7-1.9 2 0.3z'/>"
                        "<path stroke-linecap='round' d='M5.4 8.2l1.8 1.8 3.4-3.6'/></g>")},
        {QStringLiteral("square.stack.3d.up"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.2' stroke-linejoin='round'><path d='M8 2l6 3-6 3-6-3z'/>"
                        "<path d='M2 8l6 3 6-3'/><path d='M2 11l6 3 6-3'/></g>")},
        {QStringLiteral("archivebox"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'>"
                        "<rect x='1.5' y='2.5' width='13' height='3.5' rx='0.8'/><path d='M2.5 6v6.5a1 1 0 0 0 1 1h9"
                        "a1 1 0 0 0 1-1V6'/><line x1='6' y1='8.5' x2='10' y2='8.5' stroke-linecap='round'/></g>")},
        {QStringLiteral("play.fill"), QStringLiteral("<path fill='C' d='M4.5 2.5v11l9-5.5z'/>")},
        {QStringLiteral("stop.fill"), QStringLiteral("<rect x='3' y='3' width='10' height='10' rx='1.5' fill='C'/>")},
        {QStringLiteral("flag.checkered"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'><line x1='3' y1='1.5' x2='3' y2='15'"
                        " stroke-linecap='round'/><path d='M3 2.5h10.5v7H3'/></g><path fill='C' d='M3 2.5h3.5v3.5H3z"
                        "M6.5 6h3.5v3.5H6.5zM10 2.5h3.5v3.5H10z'/>")},
        {QStringLiteral("ellipsis"),
         QStringLiteral("<g fill='C'><circle cx='3' cy='8' r='1.4'/><circle cx='8' cy='8' r='1.4'/>"
                        "<circle cx='13' cy='8' r='1.4'/></g>")},
        {QStringLiteral("xmark"),
         QStringLiteral("<g stroke='C' stroke-width='1.8' stroke-linecap='round'><line x1='4' y1='4' x2='12' y2='12'/>"
                        "<line x1='12' y1='4' x2='4' y2='12'/></g>")},
        {QStringLiteral("doc"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'><path d='M3.5 1.5h6l3 3v10h-9z'/>"
                        "<path d='M9.5 1.5v3h3'/></g>")},
    };
    // The static table outlives the call, so handing out a reference is sound, and callers share
    // one table instead of copying it. C++ builds it once even if several threads come first
    // together. After that it is only read, so symbolIcon() can use it from several threads
    // without a lock, while each keeps its own cache.
    return bodies;
}

} // namespace

// Declared ahead because symbolIcon() stands first and calls it on a cache miss. It is the
// uncached path, which parses and paints anew on each call, so new callers in this file do better
// to go through symbolIcon(). Being static, it cannot be reached from other source files, and they
// cannot pass the cache by.
static QIcon drawSymbol(const QString &name, const QColor &colour);

// Tells whether symbolIcon() has a drawing for the name, without drawing it. It must ask the same
// tables as drawSymbol(): a third table added to one of the two alone would make the answer and
// the icon disagree. The match is exact and case-sensitive: "star" is found in the group table and
// "star.fill" in the one here, while "Star" and an empty name are in neither.
bool hasSymbol(const QString &name)
{
    // The order does not matter for the answer, but it saves work: the second table is neither
    // built nor searched here when the first one has the name.
    return symbolBodies().contains(name) || groupSymbolDrawings().contains(name);
}

// Gives the icon for a name in a colour, drawn at most once per thread. Asking for "plus" in red
// draws it, asking again returns the stored icon, and "plus" in green draws a second one beside
// it. A QIcon is implicitly shared, so the copy handed out is cheap, and a caller that adds a
// pixmap to its copy leaves the cached one as it was. A name without a drawing gives a null icon
// and no error; hasSymbol() tells beforehand. As pixmaps are involved, the QGuiApplication must
// exist before the first call.
QIcon symbolIcon(const QString &name, const QColor &colour)
{
    // Rows and cells ask for the same few symbols many times over; each drawing
    // costs three SVG renders. Pixmaps belong to the thread that draws.
    thread_local QHash<QPair<QString, QRgb>, QIcon> drawn;
    // rgba() packs the colour into one 32-bit number, opaque red as 0xffff0000. The same colour
    // given once as RGB and once as HSV thus meets the same entry, where two QColor values of
    // different specs would compare as unequal. Size is not part of the key, because one icon
    // carries all its sizes. Light and dark are not either: the appearance reaches this function
    // only through the colour, so a change of appearance simply asks for other keys.
    const QPair<QString, QRgb> key {name, colour.rgba()};
    // The test is whether an entry exists, not whether its icon is null: a name without a drawing
    // is stored as a null icon and must count as a hit, or it would be looked up in both tables
    // again on every call. constFind() searches once and adds nothing, where operator[] would
    // insert an empty icon for a missing key.
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) {
        // Returned by value, so the caller's icon does not depend on the iterator, which a later
        // insert into the hash may invalidate.
        return *found;
    }
    QIcon icon = drawSymbol(name, colour);
    // Nothing takes entries out again: the cache gains one for each new pair of name and colour
    // and goes when its thread ends. An entry holds 256 + 1024 + 4096 = 5376 pixels, about 21 KB
    // at four bytes a pixel, which is little for a fixed set of colours. A colour faded through
    // 100 steps on 5 symbols would leave 500 entries, about 10 MB. A null icon is stored as well
    // and stays right, since the tables do not change while the program runs.
    drawn.insert(key, icon);
    return icon;
}

// Does the work behind a cache miss: one lookup, one text replacement, one parse and three
// paintings. It keeps nothing between calls and does not touch the cache, so the result depends on
// the name and the colour alone. That is what lets symbolIcon() store it under just those two.
// Anything else that came to influence the drawing, such as a stroke width passed in, would have
// to join the key there.
static QIcon drawSymbol(const QString &name, const QColor &colour)
{
    // The inner lookup is the default of the outer one, so the table here wins where both have a
    // name: "globe" is in both and is drawn with the 1.2 stroke given here, not with the 1.3 of
    // lines(). Arguments are evaluated before the call, so the group table is built on the first
    // draw whatever the name is. The result is a string of its own: the replacement below changes
    // it and leaves 'C' in the table for the next colour.
    QString drawing = symbolBodies().value(name, groupSymbolDrawings().value(name));
    // A name in neither table yields an empty string. Leaving here gives a null icon, which
    // callers can recognise with isNull(). Going on would paint an SVG without shapes and return
    // an icon of three blank pixmaps, which is not null and looks like a symbol that failed to
    // appear.
    if (drawing.isEmpty()) {
        return {};
    }
    // The quotes belong to the search text. A bare C is also the path command for a curve in
    // absolute coordinates, as in the C10.6 3.6 of "apple.logo", and replacing it would destroy
    // the path. Since the quotes are taken out with the mark, they are put back around the colour:
    // for red, stroke='C' becomes stroke='#ff0000'. All occurrences change in one go, so
    // "list.bullet", with one group that fills and one that strokes, gets the same colour in both.
    drawing.replace(QLatin1String("'C'"), QLatin1Char('\'') + colour.name() + QLatin1Char('\''));
    // The viewBox declares the square in which the bodies are drawn, so the renderer can scale
    // them to any pixmap and the margins scale along. The bars of "plus" run from 3 to 13, which
    // in a pixmap of 32 is 6 to 26. Without a stated square, a small drawing such as "ellipsis"
    // would have nothing to be small against.
    const QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>") + drawing
        + QStringLiteral("</svg>");
    // The conversion to bytes matters: given a QByteArray, QSvgRenderer reads it as the document
    // itself, while a QString would be taken as the name of a file to open. UTF-8 is what XML
    // assumes when no encoding is declared, as here. The renderer stands outside the loop, so the
    // document is parsed once and painted three times.
    QSvgRenderer renderer(svg.toUtf8());
    QIcon icon;
    // The scales are 1, 2 and 4, so a stroke of 1.3 comes out 1.3, 2.6 and 5.2 pixels wide, each
    // drawn from the vectors and not stretched from a smaller image. QIcon shrinks its pixmaps but
    // does not enlarge them: a capsule symbol of 12 at a device pixel ratio of 2 needs 24 pixels
    // and can be shrunk from 32, while 64 pixels is the most an icon can give, an edge of 32 at
    // that ratio. A larger use needs a larger edge in this list.
    for (const int edge : {16, 32, 64}) {
        QPixmap pixmap(edge, edge);
        // A new pixmap has undefined content, so it is cleared first, and before a painter opens
        // on it, since a pixmap must not be filled while it is painted on. What the drawing leaves
        // out stays transparent. Symbols such as "checkmark.circle.fill" rely on this: their
        // even-odd fill leaves the mark unpainted inside the disc, so the background shows through
        // it and one colour is enough.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // With no target rectangle given, the drawing fills the painter's whole surface, so the
        // size comes from the pixmap alone. Both the pixmap and the viewBox are square, so nothing
        // is distorted. At 64 one unit is 4 pixels: "circle.fill" spans 2 to 14 in its square and
        // so covers pixels 8 to 56.
        renderer.render(&painter);
        // Ended by hand because the painter's destructor would run only at the close of the loop
        // body, after addPixmap(). The icon would then take its copy from a pixmap that is still
        // being painted on. end() finishes the drawing and lets go of the pixmap first.
        painter.end();
        // Each pass adds its pixmap beside the earlier ones, and QIcon chooses among them by the
        // size asked for. With no mode given they count as the normal look, from which Qt derives
        // the greyed one of a disabled control, so no separate drawing is needed for that.
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace wl
