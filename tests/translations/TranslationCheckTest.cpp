/*
 * Checks the reader and the two problem finders for translation files, first on a small sample and
 * then on the files shipped with the program. Parsing gives a Translation with a language, an
 * error text and messages; placeholderProblems looks at one such file alone, while
 * completenessProblems compares it with the texts that lupdate collects from the source tree. The
 * tests look at the error text before the messages, so that an unreadable file is reported as such
 * and not as an empty one.
 */
#include "TestSupport.h"
#include "TranslationCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl::translationcheck;

namespace {

// Each name serves twice: it completes the file name in shippedFile and must equal the language
// that the file itself declares.
const QStringList shippedLanguages{"de", "es", "fr", "it", "nl", "pt_BR"};

QString shippedFile(const QString &language)
{
    return wl::test::place("WORKLARK_SOURCE_DIR") + QStringLiteral("/translations/worklark_") + language + QStringLiteral(".ts");
}

// What lupdate finds in the code today, read as a translation with nothing translated.
Translation textsOfTheCode(const QString &folder)
{
    QStringList sources;
    for (const QString &top : {QStringLiteral("Worklark"), QStringLiteral("WorklarkWidget")}) {
        QDirIterator files(wl::test::place("WORKLARK_SOURCE_DIR") + QStringLiteral("/") + top, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            sources.append(files.next());
        }
    }
    // The paths go through a list file, one to a line, which lupdate reads through its @ argument.
    // This keeps the command line short however many sources there are.
    QFile list(folder + QStringLiteral("/sources"));
    if (!list.open(QIODevice::WriteOnly)) {
        return {};
    }
    list.write(sources.join(QLatin1Char('\n')).toUtf8());
    // Closing writes out the buffered paths before lupdate, a separate process, opens the list.
    list.close();
    const QString ts = folder + QStringLiteral("/expected.ts");
    QProcess lupdate;
    lupdate.start(wl::test::place("WORKLARK_LUPDATE"),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QLatin1Char('@') + list.fileName(), QStringLiteral("-ts"), ts});
    // Waits up to two minutes. A timeout or a failing exit code gives an empty Translation, which
    // the caller must treat as a failure and not as code without texts.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        return {};
    }
    return readFile(ts);
}

} // namespace

TEST(TranslationCheck, FindsLostAndForeignPlaceholdersUnfinishedAndMissingMessages)
{
    const Translation file = read(QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Card</name>
    <message><source>%1 of %2</source><translation>%2 von %1</translation></message>
    <message><source>Stop %1</source><translation>Anhalten</translation></message>
    <message><source>%L1 h</source><translation>%L1 Std. %2</translation></message>
    <message><source>Pause</source><translation type="unfinished"></translation></message>
    <message><source>Resume</source><translation type="unfinished">Weiter</translation></message>
    <message><source>Old</source><translation type="vanished">Alt</translation></message>
    <message numerus="yes"><source>%n minutes ago</source>
        <translation><numerusform>vor einer Minute</numerusform><numerusform>vor %n Minuten</numerusform></translation>
    </message>
    <message numerus="yes"><source>%n days</source>
        <translation><numerusform>%n Tag</numerusform><numerusform></numerusform></translation>
    </message>
</context>
</TS>)"));
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    EXPECT_EQ(file.language, QStringLiteral("de"));

    // Three of the messages break a placeholder, and they are listed in file order. Swapping %1
    // and %2 is allowed, and %L1 matches itself while the extra %2 is reported. Each plural form
    // is checked by itself, so the form without %n is found next to a correct one; empty
    // translations and vanished messages give nothing here.
    const QStringList placeholders = placeholderProblems(file);
    ASSERT_EQ(placeholders.size(), 3) << placeholders.join('\n').toStdString();
    EXPECT_TRUE(placeholders[0].contains(QStringLiteral("Stop %1")) && placeholders[0].endsWith(QStringLiteral("loses %1")));
    EXPECT_TRUE(placeholders[1].endsWith(QStringLiteral("adds %2")));
    EXPECT_TRUE(placeholders[2].contains(QStringLiteral("vor einer Minute")) && placeholders[2].endsWith(QStringLiteral("loses %n")));

    Translation expected;
    // Resume and %n days are not in this list but are still reported, so unfinished messages come
    // from the file alone. Missing ones follow in the order of this list. The context is part of
    // the match: Card has a finished %1 of %2, yet the same text under Other is missing.
    expected.messages = {{QStringLiteral("Card"), QStringLiteral("Pause")}, {QStringLiteral("Card"), QStringLiteral("Skip")},
                         {QStringLiteral("Other"), QStringLiteral("%1 of %2")}};
    EXPECT_EQ(completenessProblems(file, expected),
              (QStringList{QStringLiteral("Card / \u201cPause\u201d: unfinished"), QStringLiteral("Card / \u201cResume\u201d: unfinished"),
                           QStringLiteral("Card / \u201c%n days\u201d: unfinished"), QStringLiteral("Card / \u201cSkip\u201d: missing"),
                           QStringLiteral("Other / \u201c%1 of %2\u201d: missing")}));
}

TEST(TranslationCheck, ShippedTranslationsKeepEveryPlaceholder)
{
    for (const QString &language : shippedLanguages) {
        const Translation file = readFile(shippedFile(language));
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        EXPECT_EQ(file.language, language);
        EXPECT_FALSE(file.messages.isEmpty()) << language.toStdString();
        const QStringList problems = placeholderProblems(file);
        EXPECT_TRUE(problems.isEmpty()) << language.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
}

// A text added or changed in the code without its translations fails here: run
// scripts/update-translations.sh and fill the new messages.
TEST(TranslationCheck, ShippedTranslationsAreComplete)
{
    QTemporaryDir folder;
    const Translation expected = textsOfTheCode(folder.path());
    // Without this stop a failed lupdate run would leave nothing to compare with, and a missing
    // text would go unseen.
    ASSERT_FALSE(expected.messages.isEmpty()) << "lupdate found no texts";
    for (const QString &language : shippedLanguages) {
        const Translation file = readFile(shippedFile(language));
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        const QStringList problems = completenessProblems(file, expected);
        EXPECT_TRUE(problems.isEmpty()) << language.toStdString() << ": " << problems.size() << " messages\n"
                                        << problems.mid(0, 40).join('\n').toStdString();
    }
}

// On Linux the program lives in the tray, and the window's menu bar holds none of the
// places these texts send the user to. The shipped files hold every text of the code.
TEST(TranslationCheck, NoTextSendsTheUserToAMenuBar)
{
    const Translation file = readFile(shippedFile(shippedLanguages.first()));
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    for (const Message &message : file.messages) {
        EXPECT_FALSE(message.source.contains(QStringLiteral("menu bar"), Qt::CaseInsensitive)
                     || message.source.contains(QStringLiteral("menu-bar"), Qt::CaseInsensitive))
            << message.context.toStdString() << ": " << message.source.toStdString();
    }
}
