/*
 * Puts the program's icon in the desktop's tray and opens a view or a menu from it. show() records
 * the wish and tries at once; until a tray is found, a timer and two session-bus signals lead back
 * to tryShow(), the one place that makes the icon. Once made, the icon stays for the object's life
 * and further tries return at once. From then on the label's changes update picture and tool tip,
 * and a plain click opens the view.
 */
#include "MenuBarExtra.h"

#include "look/AppMark.h"
#include "menubar/MenuBarLabel.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

#include <xcb/xcb.h>

#include <cstdlib>

namespace wl {

namespace {

constexpr int retryInterval = 5000;
constexpr int retries = 24; // two minutes

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

bool statusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcherService)) {
        return false;
    }
    QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService, bus);
    // A failed read gives an invalid variant, which counts as false: a watcher without a host has
    // nothing to show icons in.
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool x11TrayOwned()
{
    // Null when Qt does not run on X11, as on Wayland; then only the status-notifier check can
    // find a tray.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    static constexpr char name[] = "_NET_SYSTEM_TRAY_S0";
    // The 1 asks for an existing atom only, so looking does not create it. The length leaves out
    // the closing zero: 20 - 1 = 19 characters. The caller frees each xcb reply, and free()
    // accepts null.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
    const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t(XCB_NONE);
    free(atom);
    if (selection == XCB_NONE) {
        return false;
    }
    // The atom outlives the tray that made it, so only a current owner of the selection proves
    // that a tray is running.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    free(owner);
    return owned;
}

// Qt decides once per process whether the status-notifier tray exists, at its first
// tray call: asked before the tray is there, it never uses one that comes later. So it
// is only asked once one of the two kinds of tray is there.
bool trayIsThere()
{
    return statusNotifierHostRegistered() || x11TrayOwned();
}

QIcon trayIcon()
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QImage mark = appMarkImage(QApplication::palette().color(QPalette::WindowText), ratio);
        icon.addPixmap(QPixmap::fromImage(mark));
    }
    return icon;
}

} // namespace

MenuBarExtra::MenuBarExtra(Actions actions, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
    m_retry.setInterval(retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &MenuBarExtra::tryShow);
    listenForStatusNotifierTray();
}

void MenuBarExtra::listenForStatusNotifierTray()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus only the retry timer is left to find a tray.
    if (!bus.isConnected()) {
        return;
    }
    auto *watcher = new QDBusServiceWatcher(watcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &MenuBarExtra::trayMayHaveCome);
    // A watcher may come before the panel that shows the icons (its host).
    bus.connect(watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(trayMayHaveCome()));
}

void MenuBarExtra::trayMayHaveCome()
{
    // Signals before show() are ignored. After the retries have run out, this is still a way to
    // the icon.
    if (!m_icon && m_wanted) {
        tryShow();
    }
}

MenuBarExtra::~MenuBarExtra()
{
    delete m_view;
    if (m_icon) {
        // The tray icon does not own its context menu, which has no parent either. The icon itself
        // is a child of this object and goes with it.
        delete m_icon->contextMenu();
    }
}

bool MenuBarExtra::show()
{
    m_wanted = true;
    m_retriesLeft = retries;
    tryShow();
    return isShown();
}

void MenuBarExtra::tryShow()
{
    if (m_icon) {
        return;
    }
    if (!trayIsThere() || !QSystemTrayIcon::isSystemTrayAvailable()) {
        // Each failed look uses one retry. From 24, the look in show() and the next 23 restart the
        // timer, and the 25th, 120 s after the first, stops it. A look caused by a bus signal uses
        // one too.
        if (m_retriesLeft-- > 0) {
            m_retry.start();
        } else {
            m_retry.stop();
        }
        return;
    }
    m_retry.stop();
    m_icon = new QSystemTrayIcon(trayIcon(), this);
    m_icon->setToolTip(QStringLiteral("Worklark"));
    if (m_actions.label) {
        connect(m_actions.label, &MenuBarLabel::changed, this, &MenuBarExtra::showLabel);
        showLabel();
    }
    // Desktops that only open a menu for a tray icon still reach the same actions.
    auto *menu = new QMenu();
    menu->addAction(tr("Open Worklark"), this, [this] { m_actions.openApp(); });
    menu->addAction(tr("Settings…"), this, [this] { m_actions.openSettings(); });
    menu->addSeparator();
    menu->addAction(tr("Quit Worklark"), this, [this] { m_actions.quit(); });
    m_icon->setContextMenu(menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            popUp();
        }
    });
    m_icon->show();
    Q_EMIT shown();
}

void MenuBarExtra::showLabel()
{
    if (!m_icon || !m_actions.label) {
        return;
    }
    // Trays show a square icon only: the state goes into the icon, the time into the tool tip.
    const MenuBarLabelContent content = m_actions.label->content();
    // Nothing is remembered at the first call, so that one sets the picture in any case.
    if (!m_shownPicture || !sameTrayPicture(*m_shownPicture, content)) {
        m_shownPicture = content;
        m_icon->setIcon(m_actions.label->trayIcon());
    }
    m_icon->setToolTip(m_actions.label->toolTip());
}

void MenuBarExtra::popUp()
{
    // The view is built once and reused; should something else delete it, the guarded pointer
    // turns null and the next click builds a new one.
    if (!m_view && m_actions.makeMenu) {
        m_view = m_actions.makeMenu();
    }
    if (!m_view) {
        if (m_icon && m_icon->contextMenu()) {
            m_icon->contextMenu()->popup(QCursor::pos());
        }
        return;
    }
    m_view->adjustSize();
    QPoint position = QCursor::pos();
    // Not every tray tells where its icon is; the cursor's position serves then.
    if (m_icon && m_icon->geometry().isValid()) {
        position = m_icon->geometry().bottomLeft();
    }
    if (const QScreen *screen = QGuiApplication::screenAt(position)) {
        const QRect area = screen->availableGeometry();
        // Keeps the whole view on the screen: with an area from 0 to 1919 and a view 300 wide, an
        // icon at x = 1800 gives 1619.
        position.setX(std::clamp(position.x(), area.left(), area.right() - m_view->width()));
        position.setY(std::clamp(position.y(), area.top(), area.bottom() - m_view->height()));
    }
    m_view->move(position);
    m_view->show();
}

} // namespace wl

#include "moc_MenuBarExtra.cpp"
