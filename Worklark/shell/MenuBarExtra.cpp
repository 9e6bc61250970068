#include "MenuBarExtra.h"

#include "look/AppMark.h"
#include "menubar/MenuBarLabel.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

namespace wl {

namespace {

constexpr int retryInterval = 5000;
constexpr int retries = 24; // two minutes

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
}

MenuBarExtra::~MenuBarExtra()
{
    delete m_view;
    if (m_icon) {
        delete m_icon->contextMenu();
    }
}

bool MenuBarExtra::show()
{
    m_retriesLeft = retries;
    tryShow();
    return isShown();
}

void MenuBarExtra::tryShow()
{
    if (m_icon) {
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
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
    m_icon->setIcon(m_actions.label->trayIcon());
    m_icon->setToolTip(m_actions.label->toolTip());
}

void MenuBarExtra::popUp()
{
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
    if (m_icon && m_icon->geometry().isValid()) {
        position = m_icon->geometry().bottomLeft();
    }
    if (const QScreen *screen = QGuiApplication::screenAt(position)) {
        const QRect area = screen->availableGeometry();
        position.setX(std::clamp(position.x(), area.left(), area.right() - m_view->width()));
        position.setY(std::clamp(position.y(), area.top(), area.bottom() - m_view->height()));
    }
    m_view->move(position);
    m_view->show();
}

} // namespace wl
