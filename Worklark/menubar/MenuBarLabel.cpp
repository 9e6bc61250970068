/*
 * Works out what the menu bar label and the tray icon show, and draws it. menuBarLabelContent
 * gathers the state of the store, the tracker, the focus timer and the update into one value; the
 * render functions and the tooltip work from that value without asking the store or tracker again.
 * MenuBarLabel keeps the latest value, works it out anew on every signal it is connected to, and
 * emits changed only when the value differs.
 */
#include "MenuBarLabel.h"

#include "look/MenuSymbols.h"

#include "datastore/Store.h"
#include "look/AppMark.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace wl {

namespace {

QString symbolName(MenuBarLabelContent::Icon icon)
{
    switch (icon) {
    case MenuBarLabelContent::Icon::timer:
        return QStringLiteral("timer");
    case MenuBarLabelContent::Icon::cup:
        return QStringLiteral("cup.and.saucer.fill");
    case MenuBarLabelContent::Icon::pause:
        return QStringLiteral("pause.fill");
    case MenuBarLabelContent::Icon::notSaved:
        return QStringLiteral("exclamationmark.triangle.fill");
    // The mark has no symbol name because iconImage draws it through appMarkImage.
    case MenuBarLabelContent::Icon::mark:
    case MenuBarLabelContent::Icon::away:
        break;
    }
    return {};
}

void drawCrescent(QPainter &painter, const QRectF &area, const QColor &colour)
{
    QPainterPath moon;
    moon.addEllipse(area);
    QPainterPath bite;
    bite.addEllipse(area.translated(area.width() * 0.38, -area.height() * 0.22));
    painter.fillPath(moon.subtracted(bite), colour);
}

// Mid-tone discs: each stands apart from a light and from a dark panel.
QColor trayDiscColour(const MenuBarLabelContent &content)
{
    switch (content.icon) {
    case MenuBarLabelContent::Icon::pause:
        return QColor(0xC2, 0x7C, 0x0E);
    case MenuBarLabelContent::Icon::away:
        return QColor(0x5B, 0x6B, 0x8C);
    case MenuBarLabelContent::Icon::timer:
    case MenuBarLabelContent::Icon::cup:
        return QColor(0xD9, 0x4F, 0x3D);
    case MenuBarLabelContent::Icon::notSaved:
        return QColor(0xB4, 0x23, 0x18);
    case MenuBarLabelContent::Icon::mark:
        break;
    }
    // The plain mark is grey when there is no time to show and green when there is.
    return content.time.isEmpty() ? QColor(0x6B, 0x72, 0x80) : QColor(0x1E, 0x8E, 0x4E);
}

QImage iconImage(MenuBarLabelContent::Icon icon, const QColor &colour, int size, qreal ratio)
{
    if (icon == MenuBarLabelContent::Icon::mark) {
        // The mark is sized by a scale factor instead of a side length. ratio comes first, so the
        // whole sum is done in floating point and no fraction is lost.
        return appMarkImage(colour, ratio * size / appMarkSize);
    }
    return menuSymbolPixmap(symbolName(icon), colour, size, ratio).toImage();
}

QFont labelFont(int height)
{
    QFont font = QApplication::font();
    // A height of 22 gives 12 pixels; a height of 11 would give 6 and is raised to 8.
    font.setPixelSize(qMax(8, height * 6 / 11));
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// The icon is settled by later steps overriding earlier ones: the focus phase first, then paused
// or away, then a save problem. During a break with a paused project the icon is therefore the
// pause sign, and a failed save hides both.
MenuBarLabelContent menuBarLabelContent(const Store &store, const Tracker &tracker, FocusPhase focus,
                                        bool updateWaiting)
{
    MenuBarLabelContent content;
    content.updateMark = updateWaiting;
    if (focus == FocusPhase::onBreak) {
        content.icon = MenuBarLabelContent::Icon::cup;
    } else if (focus == FocusPhase::focusing) {
        content.icon = MenuBarLabelContent::Icon::timer;
    }
    const std::optional<QUuid> active = tracker.activeProjectID();
    // An active id the store no longer knows counts as no project, so the time stays empty.
    const std::optional<Project> project = active ? store.project(*active) : std::nullopt;
    if (project) {
        // The time is the project's total for the current day, not the length of the running
        // session.
        content.time = formatClock(tracker.secondsOnDay(project->id, tracker.now()));
        // An active project without a session is not being timed; isIdle tells away from paused.
        if (!tracker.currentSessionID()) {
            content.icon = tracker.isIdle() ? MenuBarLabelContent::Icon::away : MenuBarLabelContent::Icon::pause;
        }
    }
    content.saveProblem = store.saveProblem();
    if (!content.saveProblem.isEmpty()) {
        content.icon = MenuBarLabelContent::Icon::notSaved;
    }
    return content;
}

// Every measure is a fraction of side, so the picture keeps its proportions at each size. With a
// side of 100 the disc spans 4 to 96 and the glyph 22 to 78.
QPixmap renderTrayIcon(const MenuBarLabelContent &content, int side, qreal ratio)
{
    QPixmap pixmap(QSize(side, side) * ratio);
    // With the ratio set, painting goes on in logical units: side 22 at ratio 2 has 44 pixels but
    // is still drawn as 22 wide.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF disc(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    // A thin light rim keeps the disc's edge visible on a panel of nearly its own tone.
    painter.setPen(QPen(QColor(255, 255, 255, 150), qMax(1.0, side / 22.0)));
    painter.setBrush(trayDiscColour(content));
    painter.drawEllipse(disc);
    const qreal glyphSide = side * 0.56;
    const QRectF glyph(disc.center().x() - glyphSide / 2, disc.center().y() - glyphSide / 2, glyphSide, glyphSide);
    if (content.icon == MenuBarLabelContent::Icon::away) {
        drawCrescent(painter, glyph.adjusted(glyphSide * 0.08, glyphSide * 0.08, -glyphSide * 0.08, -glyphSide * 0.08),
                     Qt::white);
    } else {
        painter.drawImage(glyph, iconImage(content.icon, Qt::white, qRound(glyphSide), ratio));
    }
    if (content.updateMark) {
        // With a side of 100 the dot is 36 wide and runs from 62 to 98 across and 2 to 38 down,
        // over the disc's top right edge.
        const qreal dot = side * 0.36;
        painter.setPen(QPen(Qt::white, qMax(1.0, side / 16.0)));
        painter.setBrush(QColor(0x25, 0x63, 0xEB));
        painter.drawEllipse(QRectF(side - dot - side * 0.02, side * 0.02, dot, dot));
    }
    return pixmap;
}

// Compares just what renderTrayIcon draws. The time matters only by being there or not, since it
// picks the disc colour, so a clock that ticks on leaves the picture the same. Anything new the
// tray icon draws has to be compared here too.
bool sameTrayPicture(const MenuBarLabelContent &a, const MenuBarLabelContent &b)
{
    return a.icon == b.icon && a.time.isEmpty() == b.time.isEmpty() && a.updateMark == b.updateMark;
}

// Measures first and paints second; both passes must add the same parts in the same order, or the
// end is cut off. At height 22 the icon is 18 wide, so with a blank of 3 and a time of 30 the
// width is 18 + 33 + 21 = 72 when an update waits.
QPixmap renderMenuBarLabel(const MenuBarLabelContent &content, const QColor &colour, int height, qreal ratio)
{
    const int iconSize = height * 9 / 11;
    const QFont font = labelFont(height);
    const QFontMetricsF metrics(font);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    qreal width = iconSize;
    if (!content.time.isEmpty()) {
        width += blank + metrics.horizontalAdvance(content.time);
    }
    if (content.updateMark) {
        width += blank + iconSize;
    }
    QPixmap pixmap(QSize(qCeil(width), height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const qreal top = (height - iconSize) / 2.0;
    painter.drawImage(QRectF(0, top, iconSize, iconSize), iconImage(content.icon, colour, iconSize, ratio));
    qreal x = iconSize;
    if (!content.time.isEmpty()) {
        x += blank;
        painter.setFont(font);
        painter.setPen(colour);
        const qreal textWidth = metrics.horizontalAdvance(content.time);
        // The extra unit keeps rounding from clipping the last digit; x moves on by the bare text
        // width, as measured above.
        painter.drawText(QRectF(x, 0, textWidth + 1, height), Qt::AlignLeft | Qt::AlignVCenter, content.time);
        x += textWidth;
    }
    if (content.updateMark) {
        x += blank;
        painter.drawPixmap(QPointF(x, top), menuSymbolPixmap(QStringLiteral("arrow.down.circle.fill"), colour,
                                                             iconSize, ratio));
    }
    return pixmap;
}

// The first line has the name and the time; the state and a waiting update each add a line of
// their own.
QString menuBarLabelToolTip(const MenuBarLabelContent &content)
{
    QString text = QStringLiteral("Worklark");
    if (!content.time.isEmpty()) {
        text += QLatin1Char(' ') + content.time;
    }
    // The tray icon shows the state only as a picture; the words say it too.
    switch (content.icon) {
    case MenuBarLabelContent::Icon::pause:
        text += QLatin1Char('\n') + QObject::tr("Paused");
        break;
    case MenuBarLabelContent::Icon::away:
        text += QLatin1Char('\n') + QObject::tr("Away");
        break;
    case MenuBarLabelContent::Icon::timer:
        text += QLatin1Char('\n') + QObject::tr("Focus");
        break;
    case MenuBarLabelContent::Icon::cup:
        text += QLatin1Char('\n') + QObject::tr("Break");
        break;
    case MenuBarLabelContent::Icon::notSaved:
        text += QLatin1Char('\n') + QObject::tr("Not saved: %1").arg(content.saveProblem);
        break;
    case MenuBarLabelContent::Icon::mark:
        break;
    }
    if (content.updateMark) {
        text += QLatin1Char('\n') + QObject::tr("An update is ready");
    }
    return text;
}

// The store and the tracker must exist, as both are dereferenced here; focus may be null and then
// counts as no phase.
MenuBarLabel::MenuBarLabel(Store *store, Tracker *tracker, FocusState *focus, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_focus(focus)
{
    connect(m_tracker, &Tracker::activeProjectIDChanged, this, &MenuBarLabel::refresh);
    connect(m_tracker, &Tracker::currentSessionIDChanged, this, &MenuBarLabel::refresh);
    connect(m_tracker, &Tracker::nowChanged, this, &MenuBarLabel::refresh);
    connect(m_tracker, &Tracker::isIdleChanged, this, &MenuBarLabel::refresh);
    connect(m_store, &Store::dbChanged, this, &MenuBarLabel::refresh);
    connect(m_store, &Store::saveProblemChanged, this, &MenuBarLabel::refresh);
    if (m_focus) {
        connect(m_focus, &FocusState::changed, this, &MenuBarLabel::refresh);
    }
    // This first value assumes no focus phase; refresh then brings in the real one. Nobody outside
    // can be connected to changed yet, so an owner has to fetch the first picture itself.
    m_content = menuBarLabelContent(*m_store, *m_tracker, FocusPhase::none, false);
    refresh();
}

void MenuBarLabel::setUpdateAvailable(const std::optional<QString> &version)
{
    m_update = version;
    refresh();
}

QIcon MenuBarLabel::icon(const QColor &colour) const
{
    QIcon icon;
    // Two pictures, 22 and 44 pixels high, serve normal and double density displays.
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(renderMenuBarLabel(m_content, colour, 22, ratio));
    }
    return icon;
}

QIcon MenuBarLabel::trayIcon() const
{
    QIcon icon;
    // QIcon scales pixmaps down but not up, so the larger sizes are needed for panels that ask for
    // them.
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(renderTrayIcon(m_content, side));
    }
    return icon;
}

void MenuBarLabel::refresh()
{
    const FocusPhase phase = m_focus ? m_focus->phase() : FocusPhase::none;
    const MenuBarLabelContent content = menuBarLabelContent(*m_store, *m_tracker, phase, m_update.has_value());
    if (content != m_content) {
        // Stored before the signal, so that listeners calling icon or trayIcon get the new state.
        m_content = content;
        Q_EMIT changed();
    }
}

} // namespace wl

#include "moc_MenuBarLabel.cpp"
