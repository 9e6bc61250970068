/*
 * Chooses the interface language, loads its translations and sets the matching default locale.
 * installTranslators takes the stored choice or else the desktop's languages, installs the first
 * one that loads, and passes the result to interfaceLocale for the formats. An empty language code
 * means no stored choice in the settings, and English as a result. restartCommand builds the shell
 * call that starts the program again.
 */
#include "Language.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace wl {

namespace {

QStringList translationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/" WORKLARK_TRANSLATIONS_FOLDER),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QStringLiteral(":/translations")};
}

bool loadProgramTranslation(QTranslator &translator, const QString &language)
{
    // The first folder with a match wins, so files beside the program go before those built into
    // it as resources. For pt-BR the name is worklark_pt_BR; QTranslator also tries shorter names,
    // such as worklark_pt.
    for (const QString &folder : translationFolders()) {
        if (translator.load(QStringLiteral("worklark_") + QString(language).replace(QLatin1Char('-'), QLatin1Char('_')),
                            folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString languageOverride(const Settings &settings)
{
    return languageChoice(settings.value(languageSettingKey()));
}

void setLanguageOverride(Settings &settings, const QString &code)
{
    if (code.isEmpty()) {
        settings.remove(languageSettingKey());
    } else {
        settings.setValue(languageSettingKey(), QStringList{code});
    }
}

QLocale interfaceLocale(const QString &language, const QLocale &system)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    const QLocale wanted(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
    // Only the language is compared, so nl on a Belgian Dutch desktop gives nl_BE with its own
    // formats.
    if (system.language() == wanted.language()) {
        return system;
    }
    if (wanted.language() == QLocale::English && system.language() == QLocale::C) {
        return system;
    }
    // A language named with its region (Brazilian Portuguese) keeps that region.
    if (!code.contains(QLatin1Char('-')) && system.territory() != QLocale::AnyTerritory) {
        const QLocale regional(wanted.language(), system.territory());
        // QLocale falls back to another locale when it has no data for a pair, so the result
        // counts only if both language and region came out as asked.
        if (regional.language() == wanted.language() && regional.territory() == system.territory()) {
            return regional;
        }
    }
    return wanted;
}

namespace {

QString installTranslations(QCoreApplication &application, const Settings &settings)
{
    const QString chosen = languageOverride(settings);
    const QStringList candidates = chosen.isEmpty() ? QLocale::system().uiLanguages() : QStringList{chosen};
    for (const QString &candidate : candidates) {
        const QString language = offeredLanguageFor(candidate);
        if (language.isEmpty()) {
            continue;
        }
        // English needs no translation file, and the search must stop here: with a desktop
        // preferring en, then nl, going on would show Dutch.
        if (language == QStringLiteral("en")) {
            return {};
        }
        auto *program = new QTranslator(&application);
        if (!loadProgramTranslation(*program, language)) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        auto *qt = new QTranslator(&application);
        // Qt's own texts are optional: without them the program's translation still stays
        // installed.
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        return language;
    }
    return {};
}

} // namespace

QString installTranslators(QCoreApplication &application, const Settings &settings)
{
    const QString language = installTranslations(application, settings);
    QLocale::setDefault(interfaceLocale(language, QLocale::system()));
    return language;
}

RestartCommand restartCommand(const QString &programPath, qint64 runningPid)
{
    // Started too early, the new instance would hand itself to the old one and
    // leave, so the script also waits for the old process to be gone.
    const QString script = QStringLiteral("sleep 1; while kill -0 \"$2\" 2>/dev/null; do sleep 0.2; done; exec \"$1\"");
    // With `sh -c`, the word after the script becomes $0, so the path is $1 and the process id $2;
    // `kill -0` sends no signal and only tests whether the process exists.
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), script, QStringLiteral("worklark-restart"), programPath, QString::number(runningPid)}};
}

} // namespace wl
