#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace wl {

// Runs a view's refresh only while the view can be seen. The store and the tracker's
// tick ask for a refresh every few seconds; a view that is hidden, or whose window is
// hidden or minimised, is refreshed once when it shows again instead. A view whose
// window was never put on screen (built to be read, as the tests do) always refreshes.
class RefreshWhenSeen : public QObject
{
    Q_OBJECT
public:
    // hidesItself: the view hides while it has nothing to show, and its refresh brings
    // it back, so what counts is whether its parent can be seen.
    RefreshWhenSeen(QWidget *view, std::function<void()> refresh, bool hidesItself = false);

    // Refreshes if the view can be seen, else once it can. A view on screen refreshes once
    // the event that asked is over, however often it asked meanwhile; one never put on
    // screen refreshes at once.
    void request();
    bool canBeSeen() const;
    bool pending() const { return m_pending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    bool onScreen() const;
    void refreshQueued();
    void catchUp();
    QWidget *seen() const;

    QWidget *m_view;
    std::function<void()> m_refresh;
    bool m_hidesItself;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_parent;
    bool m_pending = false;
    bool m_queued = false;
};

} // namespace wl
