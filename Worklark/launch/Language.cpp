#include "Language.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace wl {

namespace {

const QString kLanguagesKey = QStringLiteral("AppleLanguages");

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

QStringList translationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/" WORKLARK_TRANSLATIONS_FOLDER),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QStringLiteral(":/translations")};
}

bool loadProgramTranslation(QTranslator &translator, const QString &language)
{
    for (const QString &folder : translationFolders()) {
        if (translator.load(QStringLiteral("worklark_") + QString(language).replace(QLatin1Char('-'), QLatin1Char('_')),
                            folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString offeredLanguageFor(const QString &entry)
{
    for (const OfferedLanguage &language : offeredLanguages()) {
        if (entry == language.code || entry.startsWith(language.code + QLatin1Char('-'))) {
            return language.code;
        }
    }
    return {};
}

QString languageOverride(const Settings &settings)
{
    const QStringList entries = storedLanguages(settings.value(kLanguagesKey));
    return entries.isEmpty() ? QString() : offeredLanguageFor(entries.first());
}

void setLanguageOverride(Settings &settings, const QString &code)
{
    if (code.isEmpty()) {
        settings.remove(kLanguagesKey);
    } else {
        settings.setValue(kLanguagesKey, QStringList{code});
    }
}

QLocale interfaceLocale(const QString &language, const QLocale &system)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    const QLocale wanted(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
    if (system.language() == wanted.language()) {
        return system;
    }
    if (wanted.language() == QLocale::English && system.language() == QLocale::C) {
        return system;
    }
    // A language named with its region (Brazilian Portuguese) keeps that region.
    if (!code.contains(QLatin1Char('-')) && system.territory() != QLocale::AnyTerritory) {
        const QLocale regional(wanted.language(), system.territory());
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
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), script, QStringLiteral("worklark-restart"), programPath, QString::number(runningPid)}};
}

} // namespace wl
