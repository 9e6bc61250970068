#pragma once

#include <functional>

namespace wl {

class Clock;
class Haptics;
class Settings;
class Store;
class Tracker;

// What the prompt panel's cards work with: the data, the tracker whose questions they
// answer, the haptic performer and the operation that opens the main window.
struct PanelContext
{
    Store *store = nullptr;
    Tracker *tracker = nullptr;
    Haptics *haptics = nullptr;
    Settings *settings = nullptr;
    Clock *clock = nullptr;
    std::function<void()> openApp;

    // Felt after an answer on a card.
    void answerHaptic() const;
    // Felt after moving something directly (a phase chip).
    void alignmentHaptic() const;
};

} // namespace wl
