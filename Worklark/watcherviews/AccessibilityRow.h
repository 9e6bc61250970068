#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace wl {

class CapsuleButton;
class Windows;

// Whether the program may read other applications' windows, as a row for the
// menu and the settings. It follows a change of the permission by itself.
class AccessibilityRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int refreshMilliseconds = 2000;

    // compact is the short form used where space is tight.
    AccessibilityRow(bool compact, const Windows *windows, QWidget *parent = nullptr);

    bool compact() const { return m_compact; }
    // Shows the form for the permission as it is now; the timer calls it.
    void refresh();

Q_SIGNALS:
    // The user asked to allow window reading ("Allow…").
    void allowRequested();

private:
    bool m_compact;
    const Windows *m_windows;
    QTimer m_timer;
    QWidget *m_granted = nullptr;
    QWidget *m_request = nullptr;
};

} // namespace wl
