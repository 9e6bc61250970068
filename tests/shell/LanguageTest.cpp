/*
 * Follows the choice of language from the stored setting to the texts and formats that result:
 * reading and writing the override, asking for a restart, the script that starts the program
 * again, installing translators and picking the locale. The choice lives under one settings key,
 * AppleLanguages. Installed translators and the default QLocale belong to the whole test process,
 * so tests that change them clean up for those that follow. The restart question is modal, so its
 * answer has to be queued before the question is asked.
 */
#include "TestSupport.h"
#include "datastore/Period.h"
#include "datastore/Store.h"
#include "launch/Language.h"
#include "overview/SessionList.h"
#include "overview/WeekBars.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "settingsui/SettingsTexts.h"
#include "shell/LanguageRestart.h"
#include "texts/MoneyText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Presses the button with this text on the alert once it is up.
void answerAlert(const QString &buttonText)
{
    // A zero timer fires once an event loop runs, here the alert's own, so this has to be called
    // before the alert opens. The text is captured by value because this function has returned by
    // then.
    QTimer::singleShot(0, [buttonText] {
        auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), QStringLiteral("Restart Worklark to change the language?"));
        EXPECT_EQ(alert->informativeText(), QStringLiteral("Your projects keep counting where they were."));
        EXPECT_EQ(alert->defaultButton()->text(), QStringLiteral("Restart"));
        for (QAbstractButton *button : alert->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString();
    });
}

} // namespace

TEST(Language, OffersSevenLanguagesInOrder)
{
    QStringList codes;
    for (const OfferedLanguage &language : offeredLanguages()) {
        codes.append(language.code);
    }
    // Compared as a whole list, so a language added, dropped or moved fails here.
    EXPECT_EQ(codes, (QStringList{"en", "de", "es", "fr", "it", "nl", "pt-BR"}));
    EXPECT_EQ(offeredLanguages().last().name, QStringLiteral("Português (Brasil)"));
}

TEST(Language, OverrideIsTheFirstStoredEntryWhenItNamesAnOfferedLanguage)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    // The environment's language is no override: with nothing stored the answer stays empty.
    qputenv("LANGUAGE", "de_DE");
    EXPECT_EQ(languageOverride(settings), QString());
    qunsetenv("LANGUAGE");

    // The first entry decides, and whole parts between hyphens are compared: de-AT gives de and
    // pt-BR-x gives pt-BR, but deu is not de. Plain pt and pt-PT give nothing, as Portuguese is
    // offered just for Brazil. A single string counts as a list of one, and a number matches no
    // language.
    const QList<QPair<QVariant, QString>> table{
        {QStringList{"de-AT", "en"}, "de"}, {QStringList{"en-GB"}, "en"},   {QStringList{"pt-BR"}, "pt-BR"},
        {QStringList{"pt-BR-x"}, "pt-BR"},  {QStringList{"pt"}, ""},        {QStringList{"pt-PT"}, ""},
        {QStringList{"zh-Hans"}, ""},       {QStringList{}, ""},            {QStringLiteral("nl"), "nl"},
        {QStringList{"de-"}, "de"},         {QStringList{"deu"}, ""},       {42, ""},
    };
    for (const auto &[stored, expected] : table) {
        settings.setValue(QStringLiteral("AppleLanguages"), stored);
        EXPECT_EQ(languageOverride(settings), expected) << stored.toStringList().join(',').toStdString();
    }
}

TEST(Language, SettingStoresOneCodeAndTheEmptyCodeForgets)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        // The scope closes these settings, so the next object has to find the value in the file.
        Settings settings(file);
        setLanguageOverride(settings, QStringLiteral("fr"));
        EXPECT_EQ(settings.value(QStringLiteral("AppleLanguages")).toStringList(), QStringList{"fr"});
    }
    Settings reopened(file);
    EXPECT_EQ(languageOverride(reopened), QStringLiteral("fr"));
    setLanguageOverride(reopened, QString());
    // The empty code removes the key instead of storing an empty value.
    EXPECT_FALSE(reopened.contains(QStringLiteral("AppleLanguages")));
    EXPECT_EQ(languageOverride(reopened), QString());
}

TEST(Language, LaterChangesNothingAndRestartStartsTheProgramAgainThenQuits)
{
    QStringList started;
    int quits = 0;
    LanguageRestartActions actions{[&](const QString &program, const QStringList &arguments) {
                                       started = QStringList{program} + arguments;
                                       return true;
                                   },
                                   [&] { ++quits; }};
    answerAlert(QStringLiteral("Later"));
    askToRestartForLanguage(nullptr, actions);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(quits, 0);

    answerAlert(QStringLiteral("Restart"));
    askToRestartForLanguage(nullptr, actions);
    // The command is built from this process's own path and id, the program that would have to
    // quit before its successor starts.
    const RestartCommand expected = restartCommand(QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid());
    EXPECT_EQ(started, QStringList{expected.program} + expected.arguments);
    EXPECT_EQ(quits, 1);
}

TEST(Language, RestartScriptRunsAPathWithBlanksQuotesAndDollarsAsIs)
{
    QTemporaryDir folder;
    // The waits of the script are not the test's business: a stand-in sleep returns at once.
    const QString bin = folder.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QFile sleep(bin + QStringLiteral("/sleep"));
    ASSERT_TRUE(sleep.open(QIODevice::WriteOnly));
    sleep.write("#!/bin/sh\nexit 0\n");
    sleep.close();
    // The script finds sleep through PATH, which needs the file to be executable and its folder to
    // come first in the PATH set below.
    sleep.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    const QString programFolder = folder.filePath(QStringLiteral("a 'b' \"c\" $HOME; d"));
    QDir().mkpath(programFolder);
    // If a shell expanded this name, touch would create a file x in the working directory, which
    // is the folder searched for x at the end.
    const QString program = programFolder + QStringLiteral("/wor$(touch x)klark");
    const QString marker = folder.filePath(QStringLiteral("started"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes the path it was started by, so the marker shows both that the program ran and that
    // its name arrived unchanged.
    script.write("#!/bin/sh\necho \"$0\" > \"" + marker.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    // A process id above the system's limit stands for a program that has already quit.
    const RestartCommand command = restartCommand(program, 99999999);
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin + QStringLiteral(":/usr/bin:/bin"));
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(folder.path());
    shell.start(command.program, command.arguments);
    ASSERT_TRUE(shell.waitForFinished(10000));

    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), program);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x"))));
}

namespace {

// Finds the translators as direct children of the application. findChildren returns a list of its
// own, so deleting them inside the loop doesn't disturb it.
void removeInstalledTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The restart question as the program shows it, answered with its rejecting button.
QStringList restartQuestionTexts()
{
    QStringList texts;
    // Capturing texts by reference works because the question below blocks until the button is
    // clicked, so the list is still alive when the timer fires.
    QTimer::singleShot(0, [&texts] {
        auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(alert, nullptr);
        texts = QStringList{alert->text()};
        for (QAbstractButton *button : alert->buttons()) {
            // Chosen by role, since the button's text changes with the language.
            if (alert->buttonRole(button) == QMessageBox::RejectRole) {
                texts.append(button->text());
                button->click();
            }
        }
    });
    // The actions can be empty because the rejecting button calls neither of them.
    askToRestartForLanguage(nullptr, {});
    return texts;
}

} // namespace

// The test program carries a tiny German translation where the program keeps its own.
TEST(Language, TheChosenLanguagesTranslationAndQtsOwnAreInstalledAtStart)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    const QStringList english{QStringLiteral("Restart Worklark to change the language?"), QStringLiteral("Later")};
    // A default-constructed QLocale is a copy of the current default, kept here to be put back
    // later.
    const QLocale before;

    setLanguageOverride(settings, QStringLiteral("de"));
    EXPECT_EQ(installTranslators(*qApp, settings), QStringLiteral("de"));
    EXPECT_EQ(restartQuestionTexts(),
              (QStringList{QStringLiteral("Worklark neu starten, um die Sprache zu wechseln?"), QStringLiteral("Später")}));
    // One takes the singular, while zero takes the plural just as 25 does.
    EXPECT_EQ(SettingsTexts::minutes(1), QStringLiteral("1 Minute"));
    EXPECT_EQ(SettingsTexts::minutes(0), QStringLiteral("0 Minuten"));
    EXPECT_EQ(SettingsTexts::minutes(25), QStringLiteral("25 Minuten"));
    // Standard buttons come from Qt's own German.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    removeInstalledTranslators();
    QLocale::setDefault(before);

    // English, and a language with no translation here, leave the texts as they are.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        setLanguageOverride(settings, code);
        EXPECT_EQ(installTranslators(*qApp, settings), QString()) << code.toStdString();
        EXPECT_EQ(restartQuestionTexts(), english) << code.toStdString();
        EXPECT_EQ(SettingsTexts::minutes(25), QStringLiteral("25 minutes"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        removeInstalledTranslators();
    }
}

// Dates, weekday letters and money are written the way the interface's language writes them,
// whatever the desktop's own language is.
TEST(Language, FormatsFollowTheInterfaceLanguage)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    const QLocale before;
    setLanguageOverride(settings, QStringLiteral("de"));
    ASSERT_EQ(installTranslators(*qApp, settings), QStringLiteral("de"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // German groups thousands with a dot and sets decimals off with a comma, while the currency
    // sign stays in front.
    EXPECT_EQ(formatMoney(QStringLiteral("\u20ac"), 1280), QStringLiteral("\u20ac1.280,00"));
    EXPECT_EQ(dayTitle(QDate(2026, 12, 17)), QStringLiteral("Donnerstag, 17. Dezember"));

    TestClock testClock;
    testClock.set(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    Store store(&testClock, folder.filePath(QStringLiteral("data.json")));
    WeekBars bars(&store, [&testClock] { return testClock.now(); });
    // The day is a Thursday. With the German default locale its week runs from Monday the 14th to
    // Sunday the 20th, which gives the letters below from Montag to Sonntag.
    bars.setWeek(weekAround(testClock.now(), QLocale(), QTimeZone::systemTimeZone()));
    QStringList letters;
    for (const WeekBars::Column &column : bars.columns()) {
        letters.append(column.letter);
    }
    EXPECT_EQ(letters.join(QLatin1Char(' ')), QStringLiteral("M D M D F S S"));
    removeInstalledTranslators();
    QLocale::setDefault(before);
}

TEST(Language, TheInterfaceLocaleKeepsTheDesktopsRegionWhereItCan)
{
    // The chosen language, the desktop's locale and the name of the locale that should result.
    struct Case
    {
        QString language;
        QString system;
        QString expected;
    };
    // The desktop's region is kept where it goes with the language: fr on de_CH gives fr_CH, but
    // de on en_GB falls back to de_DE. pt-BR brings its own region, so en_US doesn't change it.
    // With no language chosen the texts are English, so de_DE gives en_DE, while C stays C.
    const QList<Case> cases {
        {QStringLiteral("de"), QStringLiteral("en_GB"), QStringLiteral("de_DE")},
        {QStringLiteral("de"), QStringLiteral("de_AT"), QStringLiteral("de_AT")},
        {QStringLiteral("de"), QStringLiteral("C"), QStringLiteral("de_DE")},
        {QStringLiteral("fr"), QStringLiteral("de_CH"), QStringLiteral("fr_CH")},
        {QStringLiteral("pt-BR"), QStringLiteral("en_US"), QStringLiteral("pt_BR")},
        {QStringLiteral("nl"), QStringLiteral("nl_BE"), QStringLiteral("nl_BE")},
        {QString(), QStringLiteral("de_DE"), QStringLiteral("en_DE")},
        {QString(), QStringLiteral("en_GB"), QStringLiteral("en_GB")},
        {QString(), QStringLiteral("C"), QStringLiteral("C")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(interfaceLocale(c.language, QLocale(c.system)).name(), c.expected)
            << c.language.toStdString() << " on " << c.system.toStdString();
    }
}
