/*
 * Checks the listing of a process's open files against a real child process. A shell is started
 * with known descriptors and kept waiting while its list is read, then allowed to end so that the
 * same process id can be tried again. Invalid ids and an empty process table must give an empty
 * list.
 */
#include "platform/linux/ProcOpenFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

namespace {

TEST(ProcOpenFiles, ListsTheFilesAndFoldersAChildProcessHoldsOpen)
{
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("Song.kdenlive"));
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    // The files must exist first, because the shell opens them for reading only.
    for (const QString &path : {project, notes}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The child holds the project file twice, a folder, a deleted file and a pipe, then waits.
    QProcess child;
    child.setProgram(QStringLiteral("/bin/sh"));
    // The arguments after the script become $0 to $3: "sh", the project, the folder and the notes.
    // Descriptors 3 and 4 share the project.
    child.setArguments({QStringLiteral("-c"),
                        QStringLiteral("exec 3<\"$1\" 4<\"$1\" 5<\"$2\" 6<\"$3\"; rm \"$3\"; echo ready; read line"),
                        QStringLiteral("sh"), project, folder.path(), notes});
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    // "ready" is printed after the files are opened and the notes removed, so the list can't be
    // read too early.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return child.canReadLine() || child.waitForReadyRead(50);
    }, 10000));

    // Kept now because QProcess reports 0 once the child has ended.
    const qint64 pid = child.processId();
    const QStringList files = ProcOpenFiles().openFiles(pid);
    // Two descriptors on one file give one entry.
    EXPECT_EQ(files.count(project), 1);
    EXPECT_TRUE(files.contains(folder.path()));
    EXPECT_FALSE(files.contains(notes));
    for (const QString &path : files) {
        // The child's standard streams are pipes, which have no path and must be left out.
        EXPECT_TRUE(path.startsWith(QLatin1Char('/'))) << path.toStdString();
        EXPECT_FALSE(path.startsWith(QStringLiteral("/dev/"))) << path.toStdString();
    }
    QStringList sorted = files;
    sorted.sort();
    EXPECT_EQ(files, sorted);

    // Ends the shell's "read line", and with it the child.
    child.write("\n");
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_TRUE(ProcOpenFiles().openFiles(pid).isEmpty()) << "an ended process";
}

TEST(ProcOpenFiles, NothingForProcessesThatCannotBeRead)
{
    EXPECT_TRUE(ProcOpenFiles().openFiles(0).isEmpty());
    EXPECT_TRUE(ProcOpenFiles().openFiles(-5).isEmpty());
    // The process id is valid here, so the empty folder standing in for the process table is what
    // leaves nothing to list.
    QTemporaryDir emptyTable;
    EXPECT_TRUE(ProcOpenFiles(emptyTable.path()).openFiles(QCoreApplication::applicationPid()).isEmpty());
}

} // namespace
