/*
 * Runs a GoogleTest program inside one offscreen QApplication. The user folders and the platform
 * name are put into the environment before the application is constructed, because Qt picks its
 * platform plugin at that point.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    wl::test::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Worklark"));
    // Otherwise a test that closes its last window could quit the application while later tests
    // still need it.
    QApplication::setQuitOnLastWindowClosed(false);
    // scripts/render-languages.sh draws the views in another language: the
    // program's compiled translation from WORKLARK_TEST_TRANSLATIONS, and Qt's own.
    const QString language = qEnvironmentVariable("WORKLARK_TEST_LANGUAGE");
    // installTranslator() takes no ownership, so both translators live in main() until the tests
    // have ended.
    QTranslator program;
    QTranslator qt;
    if (!language.isEmpty()) {
        if (!program.load(QStringLiteral("worklark_") + language, qEnvironmentVariable("WORKLARK_TEST_TRANSLATIONS"))) {
            qFatal("No translation worklark_%s in WORKLARK_TEST_TRANSLATIONS", qPrintable(language));
        }
        QApplication::installTranslator(&program);
        // Qt's own texts are optional: without a qtbase file they stay untranslated, while a
        // missing program translation ends the run.
        if (qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(&qt);
        }
        QLocale::setDefault(QLocale(language));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
