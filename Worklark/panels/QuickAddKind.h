#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace wl {

// The kinds of work quick add records. Sessions keep the kind's raw value as their app
// name, so that the symbol is found again whatever language the program speaks.
enum class QuickAddKind { PhoneCall, VideoCall, Meeting, Travel, Email, Other };

QList<QuickAddKind> quickAddKinds();
// "Phone call", "Video call", …: the text stored with the sessions.
QString rawValue(QuickAddKind kind);
std::optional<QuickAddKind> quickAddKindFromRawValue(const QString &raw);
// The kind's name in the user's language.
QString title(QuickAddKind kind);
QString symbolName(QuickAddKind kind);
// The symbol for a session's app name: that of the kind it names (its raw value, or its
// title in the language spoken now for sessions stored translated), else the clipboard.
QString quickAddSymbol(const QString &appName);

} // namespace wl
