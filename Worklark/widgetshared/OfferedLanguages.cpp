/*
 * Maps a stored language preference to one of the offered interface languages. languageChoice
 * brings the stored value into list form, takes its first entry and matches that against the
 * offered codes; an empty result stands for the desktop's language.
 */
#include "OfferedLanguages.h"

#include <QStringList>

namespace wl {

namespace {

// The settings file keeps no types: a list of one entry reads back as text.
QStringList storedLanguages(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QString:
        return value.toString().isEmpty() ? QStringList() : QStringList{value.toString()};
    case QMetaType::QVariantList: {
        QStringList entries;
        for (const QVariant &entry : value.toList()) {
            // One entry that isn't text discards the whole list, even when the others are good.
            if (entry.typeId() != QMetaType::QString) {
                return {};
            }
            entries.append(entry.toString());
        }
        return entries;
    }
    default:
        return {};
    }
}

} // namespace

QList<OfferedLanguage> offeredLanguages()
{
    return {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
    };
}

QString offeredLanguageFor(const QString &entry)
{
    for (const OfferedLanguage &language : offeredLanguages()) {
        // The hyphen makes the match end at a subtag: "de-AT" matches "de", but "den" doesn't. The
        // comparison is case-sensitive, so "pt-br" matches nothing.
        if (entry == language.code || entry.startsWith(language.code + QLatin1Char('-'))) {
            return language.code;
        }
    }
    return {};
}

QString languageSettingKey()
{
    return QStringLiteral("AppleLanguages");
}

QString languageChoice(const QVariant &stored)
{
    const QStringList entries = storedLanguages(stored);
    // Later entries aren't tried: "zh-Hans" followed by "de" gives the empty code, not "de".
    return entries.isEmpty() ? QString() : offeredLanguageFor(entries.first());
}

} // namespace wl
