#pragma once

#include "widgetshared/OfferedLanguages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;
class QLocale;

namespace wl {

class Settings;

// The offered language the user chose, or the empty code for the desktop's language.
QString languageOverride(const Settings &settings);
// Stores a code (one of the offered ones), or forgets the choice for the empty code.
// It takes effect at the next start.
void setLanguageOverride(Settings &settings, const QString &code);

// The locale that dates, weekday names, numbers and money are written in for an interface
// language: the desktop's own when it speaks that language (so its region stays), else the
// language in the desktop's region where there is such a locale. An English interface on a
// desktop without a language (the C locale) keeps the desktop's formats.
QLocale interfaceLocale(const QString &language, const QLocale &system);

// Installs the program's translation (and Qt's own) for the chosen language or,
// without a choice, for the desktop's. Returns the language loaded, or empty
// when the program stays in English. The default locale follows the language shown.
QString installTranslators(QCoreApplication &application, const Settings &settings);

// How the program starts itself again once it has quit: a shell waits a second
// and for this process to end, then runs the program. The path is an argument,
// never part of the script.
struct RestartCommand
{
    QString program;
    QStringList arguments;
};
RestartCommand restartCommand(const QString &programPath, qint64 runningPid);

} // namespace wl
