#pragma once

#include "FocusState.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <optional>

namespace wl {

class Store;
class Tracker;

// What the menu-bar item shows, worked out from the tracker, the store, the focus
// timer and a waiting update.
struct MenuBarLabelContent
{
    // `away`: a project runs while nobody is at the computer.
    // `notSaved`: the data file could not be saved; it outranks every other state.
    enum class Icon { mark, timer, cup, pause, away, notSaved };

    Icon icon = Icon::mark;
    // Today's time of the running project ("1:05"); empty when nothing counts.
    QString time;
    bool updateMark = false;
    // The system's reason the latest save failed; empty while saves succeed.
    QString saveProblem;

    bool operator==(const MenuBarLabelContent &) const = default;
};

MenuBarLabelContent menuBarLabelContent(const Store &store, const Tracker &tracker, FocusPhase focus,
                                        bool updateWaiting);

// The label drawn as one image, for trays that show only an icon: the symbol, the
// time beside it and the download mark. Its height is the given one.
QPixmap renderMenuBarLabel(const MenuBarLabelContent &content, const QColor &colour, int height = 22,
                           qreal ratio = 1.0);

// The label's words, for the tray icon's tool tip.
QString menuBarLabelToolTip(const MenuBarLabelContent &content);

// The label as trays show it: a square icon that has no room for the time. The state is
// the glyph and the colour of a disc that reads on light and dark panels alike; a
// waiting update is a dot in the corner.
QPixmap renderTrayIcon(const MenuBarLabelContent &content, int side, qreal ratio = 1.0);

// Whether the tray's square icon of the two is the same picture: the time changes it only by
// coming or going, so a new minute redraws nothing.
bool sameTrayPicture(const MenuBarLabelContent &a, const MenuBarLabelContent &b);

// Follows everything the menu-bar item shows and says when its picture changes.
class MenuBarLabel : public QObject
{
    Q_OBJECT
public:
    MenuBarLabel(Store *store, Tracker *tracker, FocusState *focus = nullptr, QObject *parent = nullptr);

    // The version of the update that waits, if any.
    void setUpdateAvailable(const std::optional<QString> &version);

    MenuBarLabelContent content() const { return m_content; }
    QIcon icon(const QColor &colour) const;
    // The square icon for the tray, in the sizes trays ask for.
    QIcon trayIcon() const;
    QString toolTip() const { return menuBarLabelToolTip(m_content); }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    Store *m_store;
    Tracker *m_tracker;
    FocusState *m_focus;
    std::optional<QString> m_update;
    MenuBarLabelContent m_content;
};

} // namespace wl
