#pragma once

#include <QString>

#include <optional>

namespace wl {

class Windows;
struct RunningApp;

// What the focused window of an application shows: its title (empty when the
// window has none) and the file it displays, as an absolute path.
struct FrontWindow
{
    std::optional<QString> title;
    std::optional<QString> documentPath;
    bool documentIsFolder = false; // the window shows the folder itself, as a terminal shows its working folder

    bool operator==(const FrontWindow &) const = default;
};

// The focused window when it belongs to the application, or the window the
// application had in front while one of the program's own windows has the
// keyboard; nothing without permission to read windows, without a focused
// window, or when the focused window is another application's.
FrontWindow focusedWindowInfo(const Windows &windows, const RunningApp &app);

// The local path a window's document names: a file URL or an absolute path.
// Web addresses and other locations give nothing.
std::optional<QString> documentPathFrom(const QString &document);

} // namespace wl
