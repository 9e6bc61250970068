#pragma once

#include <QString>

// Applications the tracker treats specially, by bundle identifier (desktop-entry id on
// Linux). Each table keeps the macOS identifiers and adds the Linux ones.
namespace wl::knownApps {

QString ownBundleID();
// The pseudo-application under which time away from the computer is counted.
QString awayBundleID();

// The file manager counts for every running project.
bool isFileManager(const QString &bundleID);
bool isBrowser(const QString &bundleID);
// Browsers whose front tab can be asked for.
bool canReadTabs(const QString &bundleID);
bool isCallApp(const QString &bundleID);
// System prompts and login screens that never count as use.
bool isUsageIgnored(const QString &bundleID);

} // namespace wl::knownApps
