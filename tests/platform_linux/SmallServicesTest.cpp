#include "platform/linux/AutostartLoginItem.h"
#include "platform/linux/GuiScreens.h"
#include "platform/linux/MachineIdFile.h"
#include "platform/linux/ReloadFileWidgetReloader.h"
#include "platform/linux/UnavailableScripting.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace wl;
using wl::test::writeTestFile;

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a failed content
// check and not as an error of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AutostartLoginItem, writesAndRemovesItsEntry)
{
    QTemporaryDir folder;
    // The "autostart" folder does not exist yet, so setEnabled has to create it along with the
    // entry.
    const QString entry = folder.filePath(QStringLiteral("autostart/nl.tobrindunhaveld.worklark.desktop"));
    AutostartLoginItem item(entry, QStringLiteral("/opt/Work Lark/worklark"));
    EXPECT_FALSE(item.isEnabled());

    ASSERT_TRUE(item.setEnabled(true));
    EXPECT_TRUE(item.isEnabled());
    const QByteArray text = readFile(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/Work Lark/worklark\"\n"));
    EXPECT_TRUE(text.contains("\nIcon=nl.tobrindunhaveld.worklark\n"));

    ASSERT_TRUE(item.setEnabled(false));
    EXPECT_FALSE(QFile::exists(entry));
    // Switching off what is already off counts as success.
    EXPECT_TRUE(item.setEnabled(false));
}

TEST(AutostartLoginItem, anEntrySwitchedOffByTheDesktopIsOff)
{
    QTemporaryDir folder;
    const QString entry = folder.filePath(QStringLiteral("worklark.desktop"));
    // Either line alone turns the entry off although the file exists, so isEnabled has to read the
    // content and not just look for the file.
    for (const QByteArray &line : {QByteArray("Hidden=true"), QByteArray("X-GNOME-Autostart-enabled=false")}) {
        writeTestFile(entry, "[Desktop Entry]\nType=Application\nExec=worklark\n" + line + '\n');
        EXPECT_FALSE(AutostartLoginItem(entry, QStringLiteral("worklark")).isEnabled()) << line.constData();
    }
}

TEST(AutostartLoginItem, quotesTheProgramSoAnyPathStartsAsItself)
{
    // A space, semicolon, dollar or double quote puts the whole path in quotes. A percent sign is
    // doubled, since a single one starts a field code in an Exec line, and needs no quotes by
    // itself. Without the C++ escapes, a$b comes out with two backslashes before the dollar: the
    // desktop file's string escaping takes one away and the Exec quoting the other.
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("/usr/bin/worklark"), QStringLiteral("/usr/bin/worklark")},
        {QStringLiteral("/opt/Work Lark/worklark"), QStringLiteral("\"/opt/Work Lark/worklark\"")},
        {QStringLiteral("/opt/100%/worklark"), QStringLiteral("/opt/100%%/worklark")},
        {QStringLiteral("/opt/a$b/worklark"), QStringLiteral("\"/opt/a\\\\$b/worklark\"")},
        {QStringLiteral("/opt/x;rm -rf ~/worklark"), QStringLiteral("\"/opt/x;rm -rf ~/worklark\"")},
        {QStringLiteral("/opt/say \"hi\"/w"), QStringLiteral("\"/opt/say \\\\\"hi\\\\\"/w\"")},
    };
    for (const auto &[program, expected] : cases) {
        EXPECT_EQ(AutostartLoginItem::execArgument(program), expected) << program.toStdString();
    }
}

TEST(MachineIdFile, readsTheFirstFileThatHoldsAnId)
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty"));
    const QString dbus = folder.filePath(QStringLiteral("dbus"));
    writeTestFile(empty, "\n");
    writeTestFile(dbus, "4c4c4544004b3510804fb4c04f393232\n");
    // The missing file and the one holding just a newline are passed over; the third supplies the
    // id, without its line end.
    EXPECT_EQ(MachineIdFile({folder.filePath(QStringLiteral("missing")), empty, dbus}).platformUUID(),
              QStringLiteral("4c4c4544004b3510804fb4c04f393232"));
    EXPECT_EQ(MachineIdFile({folder.filePath(QStringLiteral("missing"))}).platformUUID(), QString());
}

TEST(ReloadFileWidgetReloader, rewritesTheFileTheWidgetWatches)
{
    QTemporaryDir folder;
    ReloadFileWidgetReloader reloader(folder.filePath(QStringLiteral("group")));
    // The first call creates the file, which has to exist before QFileSystemWatcher can watch it.
    reloader.reloadTimelines();
    ASSERT_TRUE(QFile::exists(reloader.filePath()));
    EXPECT_EQ(QFileInfo(reloader.filePath()).fileName(), QStringLiteral("reload"));

    QFileSystemWatcher watcher({reloader.filePath()});
    QSignalSpy changes(&watcher, &QFileSystemWatcher::fileChanged);
    const QByteArray before = readFile(reloader.filePath());
    reloader.reloadTimelines();
    EXPECT_TRUE(changes.wait(wl::test::patience));
    // The content has to differ from one reload to the next, not just the time of writing.
    EXPECT_NE(readFile(reloader.filePath()), before);
    // QFileSystemWatcher drops a path when its file is removed or replaced by a rename. The path
    // still being listed shows that the file was rewritten in place, so a widget watching it keeps
    // hearing of later reloads.
    EXPECT_TRUE(watcher.files().contains(reloader.filePath()));
}

TEST(UnavailableScripting, answersNotAvailableForEveryApplication)
{
    UnavailableScripting scripting;
    const ScriptReply reply = scripting.ask(QStringLiteral("com.google.Chrome"), QStringLiteral("get URL of active tab"), 1000);
    EXPECT_EQ(reply.status, ScriptReply::Status::NotAvailable);
    EXPECT_TRUE(reply.text.isEmpty());
}

TEST(GuiScreens, reportsTheSessionsScreensWithOnePrimary)
{
    const QList<ScreenInfo> screens = GuiScreens().screens();
    // Has to stop the test here, because first() below must not be called on an empty list.
    ASSERT_FALSE(screens.isEmpty());
    EXPECT_EQ(std::count_if(screens.begin(), screens.end(), [](const ScreenInfo &screen) { return screen.primary; }), 1);
    EXPECT_FALSE(screens.first().frame.isEmpty());
}

} // namespace
