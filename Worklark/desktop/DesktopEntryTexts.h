#pragma once

// The texts of the program's and the widget's desktop entries. Nothing compiles this file:
// lupdate reads it, so the texts are translated beside the program's own, and the build
// writes each entry's translated lines from the translations (cmake/translate-desktop-entry.py).
// The English texts here are the ones in the entries' templates, word for word.
#include <QtGlobal>

namespace wl::desktopEntryTexts {

inline const char *const texts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Worklark"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Time Tracker"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Counts the hours you work for clients"),
    // Search words, each ended by a semicolon; translations may have more or fewer.
    QT_TRANSLATE_NOOP("DesktopEntry", "time;hours;timesheet;tracking;clients;projects;invoice;freelance;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Worklark Widget"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Time Tracker Widget"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Today's hours on the desktop"),
    QT_TRANSLATE_NOOP("DesktopEntry", "time;hours;today;widget;"),
};

} // namespace wl::desktopEntryTexts
