#pragma once

#include "datastore/AlwaysAskApp.h"
#include "platform/InstalledApp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace wl {

// Which installed applications the welcome page offers as always-ask
// applications: the creative tools of the catalogue, one per product, then the
// always-ask applications the user added by hand.
namespace WelcomeOffers {

// Where an application with the bundle identifier is installed; nothing when it can't be found.
using Locate = std::function<std::optional<QUrl>(const QString &bundleID)>;

// Words in the names of the tools people bill for.
const QStringList &creativeAppWords();
// Words in the names of helpers that come with those tools (uninstallers, players, …).
const QStringList &excludedAppWords();

// A name with at least one creative word and no excluding word (substrings, any case).
bool isCreativeApp(const QString &name);
// The name without a trailing year ("Photoshop 2025" → "Photoshop"), so yearly editions share a key.
QString productKey(const QString &name);
// Of two editions of one product, whether the new name replaces the kept one: the later name in
// the file manager's order wins, and on a tie the newer entry.
bool replacesKept(const QString &keptName, const QString &newName);

QList<InstalledApp> offeredApps(const QList<InstalledApp> &catalogue, const QList<AlwaysAskApp> &alwaysAsk,
                                const Locate &locate);

} // namespace WelcomeOffers

} // namespace wl
