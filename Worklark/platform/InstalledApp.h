#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUrl>

namespace wl {

// An application known on this computer. The bundle identifier is the
// application's desktop-entry id; the url points at its desktop entry (or, for a
// running application without one, at its executable).
struct InstalledApp
{
    QString bundleID;
    QString name;
    QUrl url;

    bool operator==(const InstalledApp &) const = default;
};

inline size_t qHash(const InstalledApp &app, size_t seed = 0)
{
    return qHashMulti(seed, app.bundleID, app.name, app.url);
}

} // namespace wl
