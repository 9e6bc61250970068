#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace wl {

// The interface languages the program offers, besides the desktop's own.
struct OfferedLanguage
{
    QString code;
    QString name; // shown as written in every interface language
};

QList<OfferedLanguage> offeredLanguages();

// The offered code that a preferred-language entry names: de-AT gives de,
// pt-BR-x gives pt-BR, pt and zh-Hans give the empty code.
QString offeredLanguageFor(const QString &entry);

// The settings key that holds the chosen language, first in a list of preferred ones.
QString languageSettingKey();
// The offered language a stored value of that key names, or the empty code for the desktop's.
QString languageChoice(const QVariant &stored);

} // namespace wl
