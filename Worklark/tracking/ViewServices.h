#pragma once

#include <QDateTime>

namespace wl {

class Clock;
class Haptics;
class Settings;
class Store;
class Tracker;

// The long-lived objects every window's views work with, the main window's and the floating
// panels' alike; the program owns them all.
struct ViewServices
{
    Store *store = nullptr;
    Tracker *tracker = nullptr;
    Settings *settings = nullptr;
    Clock *clock = nullptr;
    Haptics *haptics = nullptr;

    // The moment pages measure around: the tracker's last tick, so a running
    // session shows as it grows; else the clock.
    QDateTime trackerNow() const;
    // Felt after moving something directly (a project dropped, a phase chip).
    void alignmentHaptic() const;
    // Felt after an answer on a card.
    void levelChangeHaptic() const;
};

} // namespace wl
