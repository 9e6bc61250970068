#pragma once

#include <QList>
#include <QString>

namespace wl {

// The interface languages the program offers, besides the desktop's own.
struct OfferedLanguage
{
    QString code;
    QString name; // shown as written in every interface language
};

QList<OfferedLanguage> offeredLanguages();

} // namespace wl
