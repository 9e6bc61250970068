#include "RefreshWhenSeen.h"

#include <QEvent>

namespace wl {

RefreshWhenSeen::RefreshWhenSeen(QWidget *view, std::function<void()> refresh, bool hidesItself)
    : QObject(view)
    , m_view(view)
    , m_refresh(std::move(refresh))
    , m_hidesItself(hidesItself)
{
    m_view->installEventFilter(this);
}

bool RefreshWhenSeen::canBeSeen() const
{
    const QWidget *window = m_view->window();
    // Never shown nor hidden: built to be read. A window closed to the tray may have lost its
    // native window too, and counts as out of sight.
    if (!window->testAttribute(Qt::WA_WState_Created) && !window->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        return true;
    }
    return seen()->isVisible() && !window->isMinimized();
}

QWidget *RefreshWhenSeen::seen() const
{
    return m_hidesItself && m_view->parentWidget() ? m_view->parentWidget() : m_view;
}

void RefreshWhenSeen::request()
{
    if (!canBeSeen()) {
        m_pending = true;
        follow();
        return;
    }
    m_pending = false;
    if (!onScreen()) {
        m_refresh();
        return;
    }
    // A tick changes the store and the tracker's time one after the other: the view on
    // screen follows them once, when the tick is over.
    if (!m_queued) {
        m_queued = true;
        QMetaObject::invokeMethod(this, &RefreshWhenSeen::refreshQueued, Qt::QueuedConnection);
    }
}

bool RefreshWhenSeen::onScreen() const
{
    return m_view->window()->testAttribute(Qt::WA_WState_Created);
}

void RefreshWhenSeen::refreshQueued()
{
    m_queued = false;
    if (canBeSeen()) {
        m_refresh();
    } else {
        m_pending = true;
        follow();
    }
}

void RefreshWhenSeen::follow()
{
    // The view may have moved since (pages are made, then placed).
    const auto watch = [this](QPointer<QWidget> &watched, QWidget *now) {
        if (now == watched || now == m_view) {
            return;
        }
        if (watched) {
            watched->removeEventFilter(this);
        }
        watched = now;
        watched->installEventFilter(this);
    };
    watch(m_window, m_view->window());
    watch(m_parent, seen());
}

void RefreshWhenSeen::catchUp()
{
    if (m_pending && canBeSeen()) {
        m_pending = false;
        m_refresh();
    }
}

bool RefreshWhenSeen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowStateChange:
        if (watched == m_view || watched == m_window || watched == m_parent) {
            catchUp();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wl

#include "moc_RefreshWhenSeen.cpp"
