#include "MenuBarLabel.h"

#include "MenuSymbols.h"

#include "datastore/DurationText.h"
#include "datastore/Store.h"
#include "look/AppMark.h"
#include "tracking/Tracker.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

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
    case MenuBarLabelContent::Icon::mark:
        break;
    }
    return {};
}

QImage iconImage(MenuBarLabelContent::Icon icon, const QColor &colour, int size, qreal ratio)
{
    if (icon == MenuBarLabelContent::Icon::mark) {
        return appMarkImage(colour, ratio * size / appMarkSize);
    }
    return menuSymbolPixmap(symbolName(icon), colour, size, ratio).toImage();
}

QFont labelFont(int height)
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(8, height * 6 / 11));
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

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
    const std::optional<Project> project = active ? store.project(*active) : std::nullopt;
    if (!project) {
        return content;
    }
    content.time = formatClock(tracker.secondsOnDay(project->id, tracker.now()));
    if (!tracker.currentSessionID()) {
        content.icon = MenuBarLabelContent::Icon::pause;
    }
    return content;
}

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

QString menuBarLabelToolTip(const MenuBarLabelContent &content)
{
    QString text = QStringLiteral("Worklark");
    if (!content.time.isEmpty()) {
        text += QLatin1Char(' ') + content.time;
    }
    return text;
}

MenuBarLabel::MenuBarLabel(Store *store, Tracker *tracker, FocusState *focus, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_focus(focus)
{
    connect(m_tracker, &Tracker::activeProjectIDChanged, this, &MenuBarLabel::refresh);
    connect(m_tracker, &Tracker::currentSessionIDChanged, this, &MenuBarLabel::refresh);
    connect(m_tracker, &Tracker::nowChanged, this, &MenuBarLabel::refresh);
    connect(m_store, &Store::dbChanged, this, &MenuBarLabel::refresh);
    if (m_focus) {
        connect(m_focus, &FocusState::changed, this, &MenuBarLabel::refresh);
    }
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
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(renderMenuBarLabel(m_content, colour, 22, ratio));
    }
    return icon;
}

void MenuBarLabel::refresh()
{
    const FocusPhase phase = m_focus ? m_focus->phase() : FocusPhase::none;
    const MenuBarLabelContent content = menuBarLabelContent(*m_store, *m_tracker, phase, m_update.has_value());
    if (content != m_content) {
        m_content = content;
        Q_EMIT changed();
    }
}

} // namespace wl
