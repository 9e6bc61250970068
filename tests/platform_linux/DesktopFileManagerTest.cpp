#include "PrivateBus.h"

#include "platform/linux/DesktopFileManager.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

// The class info sets the D-Bus interface name under which the slot is exported; without it Qt
// would derive a name from the class.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
};

// Stands in for the desktop's handler of folders, so no real program opens.
class FolderOpener : public QObject
{
    Q_OBJECT
public:
    FolderOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Handlers are registered for the whole process, so this one must not outlive its object.
    ~FolderOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

TEST(DesktopFileManager, ShowsTheItemThroughTheFileManagerOrOpensItsFolder)
{
    PrivateBus bus;
    if (!bus.running()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    FolderOpener opener;
    const QString item = QStringLiteral("/srv/backups/Worklark Backups/Worklark-data-2025-03-07-0905");

    // No file manager on the bus: the folder that holds the item opens.
    QDBusConnection client = bus.connect(QStringLiteral("client"));
    DesktopFileManager files(client);
    files.showItem(item);
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
    EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(QStringLiteral("/srv/backups/Worklark Backups")));

    QDBusConnection service = bus.connect(QStringLiteral("service"));
    FakeFileManager manager;
    // The object is registered before the service name, so whoever finds the name on the bus also
    // finds the object behind it.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    files.showItem(item);
    ASSERT_TRUE(waitUntil([&] { return !manager.shown.isEmpty(); }));
    EXPECT_EQ(manager.shown, QStringList {QUrl::fromLocalFile(item).toString()});
    // Still the one folder from the first call: when the file manager answers, the folder is not
    // opened as well.
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST(DesktopFileManager, MovesToTheUsersTrashUnderANameOfItsOwn)
{
    const QString file = QDir(wl::test::testHome()).filePath(QStringLiteral("worklark 100%"));
    // No connection of this name was opened, so moving to the trash has to work without D-Bus.
    DesktopFileManager files(QDBusConnection(QStringLiteral("none")));
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    // The same file is created and trashed twice. On the second pass its name is taken in the
    // trash, so " 2" is added.
    for (const QString &name : {QStringLiteral("worklark 100%"), QStringLiteral("worklark 100% 2")}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.close();
        ASSERT_TRUE(files.moveToTrash(file));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/files/") + name));
        QFile info(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        // The Path line is percent-encoded except for slashes, so the name appears as
        // worklark%20100%25, while the file in the trash keeps its plain name. The date varies, so
        // the comparison stops before it.
        const QByteArray expected = QByteArray("[Trash Info]\nPath=") + QUrl::toPercentEncoding(file, "/") + "\nDeletionDate=";
        EXPECT_TRUE(info.readAll().startsWith(expected));
    }
    // The last pass already moved the file, and a missing file is reported as a failure.
    EXPECT_FALSE(files.moveToTrash(file));
}

#include "DesktopFileManagerTest.moc"
