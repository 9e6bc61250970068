/*
 * Holds a second table of symbol bodies, SVG fragments for a 16 by 16 square, which is read when
 * the table behind symbolIcon() lacks a name. An entry gives just its shapes; lines() or solid()
 * wraps them in a group that carries the drawing style, so the style stands in one place and not
 * in the entries. The colour is still the mark 'C' when the table is handed out, and drawSymbol()
 * puts the real one in later. Nothing is parsed or painted here, so a slip in a path shows only
 * once that symbol is drawn.
 */
#include "SymbolDrawings.h"

namespace wl {

namespace {

// Line drawings share one pen; "C" stands for the colour.
QString lines(const char *body)
{
    // Shapes inherit the attributes of their group, so a body needs no stroke or fill of its own.
    // Without fill='none' SVG would fill the shapes with black. The stroke spreads 0.65 to either
    // side of a path: the base of "laptopcomputer" runs from x 1 to 15 and with its round caps
    // covers 0.35 to 15.65, still inside the square. A circle of smaller radius than 0.65 closes
    // up: the buttons of "gamecontroller" have radius 0.5 and so appear as full dots 2.3 across.
    return QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linecap='round' stroke-linejoin='round'>")
        + QString::fromLatin1(body) + QStringLiteral("</g>");
}

// Wraps shapes that are filled instead of outlined, as for "person.fill". With no stroke a shape
// ends exactly at its path: the head there has its centre at y 4.8 and radius 3.2, so it reaches
// from 1.6 to 8.0, where lines() would add 0.65 all round.
QString solid(const char *body)
{
    // The body is read as Latin-1, one byte to a character, so keep it to plain ASCII. It is
    // pasted in unchecked: its tags must be closed, and its attributes use single quotes because
    // the C++ string around them uses double ones.
    return QStringLiteral("<g fill='C' stroke='none'>") + QString::fromLatin1(body) + QStringLiteral("</g>");
}

} // namespace

// Serves hasSymbol() and drawSymbol(), so an entry added here is known to both without further
// registration. Names match exactly, dots and case included. A name that symbolBodies() holds too
// is drawn from there, so changing "globe" here alone does not change the icon. The caller gets a
// reference to the one table, not a copy.
const QHash<QString, QString> &groupSymbolDrawings()
{
    // The strings are joined at run time by lines() and solid(), so the table is built on the
    // first call and later calls return it ready made. C++ lets a thread that arrives during the
    // build wait for its end. Names must differ within the list, since of two equal ones the hash
    // keeps the later. The order of the entries is for the reader alone: a QHash does not keep it,
    // so code that shows these symbols in a fixed order needs a list of its own.
    static const QHash<QString, QString> drawings {
        {QStringLiteral("briefcase"),
         lines("<rect x='1.5' y='4.5' width='13' height='9' rx='1.5'/><path d='M5.5 4.5V3a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v1.5'/>"
               "<path d='M1.5 8.5h13'/>")},
        {QStringLiteral("building.2"),
         lines("<rect x='2' y='2' width='7' height='12'/><path d='M9 6h5v8H9'/><path d='M4.5 5h2M4.5 8h2M4.5 11h2M11 9h1M11 11.5h1'/>")},
        {QStringLiteral("star"),
         lines("<path d='M8 1.8l1.9 3.9 4.3 0.6-3.1 3 0.7 4.3L8 11.6l-3.8 2 0.7-4.3-3.1-3 4.3-0.6z'/>")},
        {QStringLiteral("heart"),
         lines("<path d='M8 14S1.8 10.2 1.8 5.8A3.2 3.2 0 0 1 8 4.3a3.2 3.2 0 0 1 6.2 1.5C14.2 10.2 8 14 8 14z'/>")},
        {QStringLiteral("bolt"), lines("<path d='M9.5 1.5L3.5 9h4l-1 5.5 6-7.5h-4z'/>")},
        {QStringLiteral("flame"),
         lines("<path d='M8 14.5c-2.8 0-4.5-1.9-4.5-4.3 0-3 2.6-4.4 3.2-7.7 2.3 1.4 3.2 3.3 3 5 0.8-0.4 1.3-1.1 1.5-2"
               " 1.2 1.2 1.8 2.9 1.8 4.7 0 2.4-2.2 4.3-5 4.3z'/>")},
        {QStringLiteral("film"),
         lines("<rect x='2' y='2' width='12' height='12' rx='1.2'/><path d='M5 2v12M11 2v12M2 5h3M2 8h3M2 11h3M11 5h3M11 8h3M11 11h3'/>")},
        {QStringLiteral("video"),
         lines("<rect x='1.5' y='4' width='9' height='8' rx='1.5'/><path d='M10.5 7l4-2.2v6.4l-4-2.2'/>")},
        {QStringLiteral("camera"),
         lines("<path d='M1.5 5.5a1 1 0 0 1 1-1h2.2l1.2-1.8h4.2l1.2 1.8h2.2a1 1 0 0 1 1 1v7a1 1 0 0 1-1 1h-11a1 1 0 0 1-1-1z'/>"
               "<circle cx='8' cy='8.8' r='2.6'/>")},
        {QStringLiteral("photo"),
         lines("<rect x='1.5' y='2.5' width='13' height='11' rx='1.5'/><circle cx='5.5' cy='6' r='1.3'/>"
               "<path d='M1.8 12l3.7-3.5 2.5 2.3 3-3 3.3 3.2'/>")},
        {QStringLiteral("play.rectangle"),
         lines("<rect x='1.5' y='3' width='13' height='10' rx='2'/><path d='M6.5 5.8v4.4L10.2 8z'/>")},
        {QStringLiteral("tv"), lines("<rect x='1.5' y='2.5' width='13' height='9' rx='1.5'/><path d='M5 14h6'/>")},
        {QStringLiteral("music.note"),
         lines("<path d='M6.5 12V3l6-1.3v8.8'/><circle cx='4.7' cy='12' r='1.8'/><circle cx='10.7' cy='10.5' r='1.8'/>")},
        {QStringLiteral("mic"),
         lines("<rect x='5.5' y='1.5' width='5' height='8' rx='2.5'/><path d='M3.2 7.5a4.8 4.8 0 0 0 9.6 0M8 12.3v2.2'/>")},
        {QStringLiteral("paintbrush"),
         lines("<path d='M14 2L7.5 8.5'/><path d='M7.5 8.5l1 1'/><path d='M6.3 9.3c-1.6 0-2.6 1-2.6 2.5 0 1-0.7 1.7-1.7 2"
               " 3 0.8 6.2-0.2 6.2-2.7z'/>")},
        {QStringLiteral("paintpalette"),
         lines("<path d='M8 1.8a6.2 6.2 0 1 0 0 12.4c1 0 1.4-0.6 1.4-1.3 0-1.2-1.1-1.4-1.1-2.4 0-0.8 0.6-1.3 1.5-1.3h1.8"
               "a2.6 2.6 0 0 0 2.6-2.6C14.2 4.2 11.5 1.8 8 1.8z'/><circle cx='4.8' cy='7.2' r='0.9'/>"
               "<circle cx='7' cy='4.6' r='0.9'/><circle cx='10.3' cy='4.8' r='0.9'/>")},
        {QStringLiteral("book"),
         lines("<path d='M8 4c-1.5-1.3-3.6-1.8-6.5-1.5v10c2.9-0.3 5 0.2 6.5 1.5 1.5-1.3 3.6-1.8 6.5-1.5v-10"
               "C11.6 2.2 9.5 2.7 8 4zM8 4v10'/>")},
        {QStringLiteral("newspaper"),
         lines("<path d='M3.5 2.5h10v10a1 1 0 0 1-1 1h-10a1 1 0 0 1-1-1V6h2'/><path d='M3.5 2.5v10a1 1 0 0 1-1 1'/>"
               "<path d='M6 5h5M6 7.5h5M6 10h3'/>")},
        {QStringLiteral("megaphone"),
         lines("<path d='M2 6.5v3h2.5l7 3.5v-10l-7 3.5z'/><path d='M4.5 9.5l1 4h1.8l-0.8-3.5'/><path d='M13.5 6.5v3'/>")},
        {QStringLiteral("lightbulb"),
         lines("<path d='M5.8 11.5c0-1.8-2.3-2.9-2.3-5.5a4.5 4.5 0 0 1 9 0c0 2.6-2.3 3.7-2.3 5.5z'/>"
               "<path d='M6 13.3h4M6.8 15h2.4'/>")},
        {QStringLiteral("laptopcomputer"),
         lines("<rect x='3' y='3' width='10' height='7.5' rx='1'/><path d='M1 12.8h14'/>")},
        {QStringLiteral("gamecontroller"),
         lines("<path d='M4.5 4.5h7a3 3 0 0 1 3 3.2l-0.3 3.3a1.8 1.8 0 0 1-3.2 0.9L9.8 10H6.2L5 11.9a1.8 1.8 0 0 1-3.2-0.9"
               "L1.5 7.7a3 3 0 0 1 3-3.2z'/><path d='M4.8 6.5v2.6M3.5 7.8h2.6'/><circle cx='10.8' cy='7' r='0.5'/>"
               "<circle cx='12' cy='8.6' r='0.5'/>")},
        {QStringLiteral("hammer"),
         lines("<path d='M2.5 4.5l3-2.5h4l-1.5 1.5 3 3-2 2-3-3-1.5 1.5z'/><path d='M9 8.5l5 5.5-1.2 1-5.3-5.2'/>")},
        {QStringLiteral("wrench.and.screwdriver"),
         lines("<path d='M2.5 13.5l6-6M8.5 7.5a3 3 0 0 0 4-4l-1.8 1.8-1.6-0.4-0.4-1.6 1.8-1.8a3 3 0 0 0-4 4z'/>"
               "<path d='M3 2.5l1.5-0.5 3 3-1 1-3-3zM9.5 9.5l4 4'/>")},
        {QStringLiteral("chart.bar"),
         lines("<rect x='2' y='8' width='3' height='6'/><rect x='6.5' y='5' width='3' height='9'/>"
               "<rect x='11' y='2' width='3' height='12'/>")},
        {QStringLiteral("dollarsign.circle"),
         lines("<circle cx='8' cy='8' r='6.5'/><path d='M10.2 5.8c-0.4-0.8-1.2-1.2-2.2-1.2-1.3 0-2.2 0.7-2.2 1.7 0 2.3 4.6 1.2 4.6 3.5"
               " 0 1-0.9 1.7-2.4 1.7-1.1 0-1.9-0.5-2.3-1.3M8 3.5v9'/>")},
        {QStringLiteral("cart"),
         lines("<path d='M1 2h2l1.8 8h8l1.5-5.5H4'/><circle cx='5.8' cy='13' r='1.1'/><circle cx='11.8' cy='13' r='1.1'/>")},
        {QStringLiteral("bag"),
         lines("<path d='M3 5.5h10l-0.8 8.5H3.8z'/><path d='M5.5 7V4.5a2.5 2.5 0 0 1 5 0V7'/>")},
        {QStringLiteral("tshirt"),
         lines("<path d='M5.5 2L1.5 4.5l1.5 3 1.8-1v8h6.4v-8l1.8 1 1.5-3-4-2.5c-0.3 1.2-1.3 2-2.5 2s-2.2-0.8-2.5-2z'/>")},
        {QStringLiteral("shippingbox"),
         lines("<path d='M8 1.8l6 3v6.4l-6 3-6-3V4.8z'/><path d='M2 4.8l6 3 6-3M8 7.8v6.4M5 3.3l6 3'/>")},
        {QStringLiteral("house"),
         lines("<path d='M2 7.5L8 2l6 5.5'/><path d='M3.5 6.3v7.7h3.3V10h2.4v4h3.3V6.3'/>")},
        {QStringLiteral("globe"),
         lines("<circle cx='8' cy='8' r='6.5'/><ellipse cx='8' cy='8' rx='2.8' ry='6.5'/><path d='M1.5 8h13M2.5 4.8h11M2.5 11.2h11'/>")},
        {QStringLiteral("airplane"),
         lines("<path d='M8 1.5c0.7 0 1 0.8 1 1.6v3.4l5.5 3.2v1.4L9 9.5v2.8l1.6 1.3v1L8 13.9l-2.6 0.7v-1L7 12.3V9.5l-5.5 1.6"
               "V9.7L7 6.5V3.1c0-0.8 0.3-1.6 1-1.6z'/>")},
        {QStringLiteral("car"),
         lines("<path d='M2 10.5V8.3l1.5-3.8h9L14 8.3v2.2a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1z'/><path d='M2 8.3h12'/>"
               "<path d='M3.5 11.5v1.5M12.5 11.5v1.5'/><circle cx='4.8' cy='9.8' r='0.5'/><circle cx='11.2' cy='9.8' r='0.5'/>")},
        {QStringLiteral("leaf"),
         lines("<path d='M3 13c0-7 4-10.5 11-11 0 7-3.5 11-9.5 11z'/><path d='M2 14.5C5 11 7.5 8.5 11 5.5'/>")},
        {QStringLiteral("sportscourt"),
         lines("<rect x='1.5' y='3' width='13' height='10' rx='1'/><path d='M8 3v10'/><circle cx='8' cy='8' r='2'/>"
               "<path d='M1.5 6h2v4h-2M14.5 6h-2v4h2'/>")},
        {QStringLiteral("figure.run"),
         lines("<circle cx='10' cy='2.6' r='1.3'/><path d='M4 6.3l2.8-1.5 3 1.2-1.3 3.3 2.5 2-0.8 3.2'/>"
               "<path d='M8.5 9.3L6.8 12 3.5 12.5M9.8 6l1.3 2 2.4 0.3'/>")},
        {QStringLiteral("fork.knife"),
         lines("<path d='M3 1.5v4a2 2 0 0 0 4 0v-4M5 1.5v13'/><path d='M11.5 14.5v-13c-1.8 1-2.5 3.2-2.5 5.5v2h2.5'/>")},
        {QStringLiteral("cup.and.saucer"),
         lines("<path d='M3 5h8v3.5a4 4 0 0 1-8 0z'/><path d='M11 6h1a1.8 1.8 0 0 1 0 3.6h-1.3'/><path d='M1.5 14h12'/>"
               "<path d='M5.5 1.5v2M8.5 1.5v2'/>")},
        {QStringLiteral("theatermasks"),
         lines("<path d='M1.5 2.5c2.5 1 5 1 7.5 0v4.5c0 2.6-1.7 4.5-3.8 4.5S1.5 9.6 1.5 7z'/>"
               "<path d='M9 6c1.8 0.3 3.7 0.1 5.5-0.6V10c0 2.4-1.6 4.1-3.6 4.1-1.4 0-2.6-0.8-3.2-2.1'/>"
               "<path d='M3.5 5.5h1M6 5.5h1M4 8.5c0.8 0.6 1.8 0.6 2.6 0'/>")},
        {QStringLiteral("graduationcap"),
         lines("<path d='M8 2.5l7 3.5-7 3.5L1 6z'/><path d='M4 7.5v4c1 1.2 2.4 1.8 4 1.8s3-0.6 4-1.8v-4M14.5 6.2v4.3'/>")},
        {QStringLiteral("sparkles"),
         lines("<path d='M6.5 2l1.2 3.3L11 6.5 7.7 7.7 6.5 11 5.3 7.7 2 6.5l3.3-1.2z'/>"
               "<path d='M12 9.5l0.6 1.9 1.9 0.6-1.9 0.6-0.6 1.9-0.6-1.9-1.9-0.6 1.9-0.6z'/>")},
        {QStringLiteral("cube"),
         lines("<path d='M8 1.5l6 3.2v6.6l-6 3.2-6-3.2V4.7z'/><path d='M2 4.7l6 3.2 6-3.2M8 7.9v6.6'/>")},
        {QStringLiteral("person.fill"),
         solid("<circle cx='8' cy='4.8' r='3.2'/><path d='M1.8 14.5c0-3.4 2.8-5.5 6.2-5.5s6.2 2.1 6.2 5.5z'/>")},
    };
    return drawings;
}

} // namespace wl
