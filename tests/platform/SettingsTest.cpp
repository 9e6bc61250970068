#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

TEST(Settings, StoresValuesAndSignalsOnlyRealChanges)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        Settings settings(file);
        QSignalSpy changed(&settings, &Settings::changed);
        settings.setValue(QStringLiteral("showInDock"), true);
        settings.setValue(QStringLiteral("showInDock"), true);
        settings.setValue(QStringLiteral("focusMinutes"), 25);
        EXPECT_EQ(changed.count(), 2);
        EXPECT_EQ(settings.intValue(QStringLiteral("missing"), 7), 7);
    }
    Settings reopened(file);
    EXPECT_TRUE(reopened.boolValue(QStringLiteral("showInDock")));
    EXPECT_EQ(reopened.intValue(QStringLiteral("focusMinutes")), 25);
}

TEST(Paths, SeparateDataFolderMovesTheSettingsFile)
{
    qputenv("WORKLARK_DATA", "/tmp/worklark-paths-test");
    EXPECT_EQ(Paths::dataFolder(), QStringLiteral("/tmp/worklark-paths-test"));
    EXPECT_EQ(Settings::defaultFile(), QStringLiteral("/tmp/worklark-paths-test/settings.ini"));
    qunsetenv("WORKLARK_DATA");
    EXPECT_TRUE(Paths::dataFolder().endsWith(QStringLiteral("/data/Worklark")));
    EXPECT_TRUE(Settings::defaultFile().endsWith(QStringLiteral("/config/Worklark/Worklark.conf")));
}
