/*
 * Ties quick add kinds to their stored text, shown title and symbol through one table. The English
 * text is both the value kept with sessions and the key for translation, so rewording an entry
 * would stop stored sessions from matching it.
 */
#include "QuickAddKind.h"

#include <QCoreApplication>

namespace wl {

namespace {

struct KindInfo
{
    QuickAddKind kind;
    const char *raw;
    const char *symbol;
};

// The entries must stand in the enum's order, since info() uses the kind's number as the index:
// Travel is 3 and finds the fourth entry.
constexpr KindInfo kinds[] = {
    {QuickAddKind::PhoneCall, QT_TRANSLATE_NOOP("QuickAdd", "Phone call"), "phone.fill"},
    {QuickAddKind::VideoCall, QT_TRANSLATE_NOOP("QuickAdd", "Video call"), "video.fill"},
    {QuickAddKind::Meeting, QT_TRANSLATE_NOOP("QuickAdd", "Meeting"), "person.2.fill"},
    {QuickAddKind::Travel, QT_TRANSLATE_NOOP("QuickAdd", "Travel"), "car.fill"},
    {QuickAddKind::Email, QT_TRANSLATE_NOOP("QuickAdd", "Email"), "envelope.fill"},
    {QuickAddKind::Other, QT_TRANSLATE_NOOP("QuickAdd", "Other work"), "pencil.and.list.clipboard"},
};

const KindInfo &info(QuickAddKind kind)
{
    return kinds[int(kind)];
}

} // namespace

QList<QuickAddKind> quickAddKinds()
{
    QList<QuickAddKind> all;
    for (const KindInfo &entry : kinds) {
        all.append(entry.kind);
    }
    return all;
}

QString rawValue(QuickAddKind kind)
{
    return QString::fromLatin1(info(kind).raw);
}

std::optional<QuickAddKind> quickAddKindFromRawValue(const QString &raw)
{
    for (const KindInfo &entry : kinds) {
        if (raw == QLatin1String(entry.raw)) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

QString title(QuickAddKind kind)
{
    return QCoreApplication::translate("QuickAdd", info(kind).raw);
}

QString symbolName(QuickAddKind kind)
{
    return QString::fromLatin1(info(kind).symbol);
}

QString quickAddSymbol(const QString &appName)
{
    std::optional<QuickAddKind> kind = quickAddKindFromRawValue(appName);
    // The raw value wins. Titles are compared only when it fails, and the first match stays
    // because kind is then set. An unknown or empty name ends up with the symbol of Other.
    for (const KindInfo &entry : kinds) {
        if (!kind && appName == title(entry.kind)) {
            kind = entry.kind;
        }
    }
    return symbolName(kind.value_or(QuickAddKind::Other));
}

} // namespace wl
