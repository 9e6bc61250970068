#pragma once

#include <QString>

namespace wl {

// Whether the application behind a desktop entry says it can be asked about
// its documents by script. The entry's own group declares it with the key
// OSAScriptingDefinition (any value) or NSAppleScriptEnabled (a Boolean, or a
// text that reads YES in any case); either may carry the "X-" prefix of
// non-standard keys.
bool isScriptable(const QString &entryPath);

// The desktop entry of an installed application, or an empty text.
QString applicationLocation(const QString &bundleID);

// How well the program can tell the open project in an application, for the
// settings' list of applications.
struct PlaceReliability
{
    bool reliable = false;
    QString label;

    bool operator==(const PlaceReliability &) const = default;
};

PlaceReliability placeReliability(const QString &bundleID);

} // namespace wl
