#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>

// A name, then its place, and so on to a null: the file wl_test_places writes for the test
// program. A program that names no places has none.
extern const char *const wlTestPlaces[] __attribute__((weak));

namespace wl::test {

namespace {

QString &home()
{
    static QString folder;
    return folder;
}

} // namespace

void isolateUserFolders()
{
    QString folder = qEnvironmentVariable("WORKLARK_TEST_HOME");
    if (folder.isEmpty()) {
        static QTemporaryDir temporary;
        folder = temporary.path();
    } else if (qEnvironmentVariableIsSet("WORKLARK_TEST_POSTGRES")) {
        // The run on PostgreSQL goes on beside the same program's run on SQLite: a home of its own.
        folder += QStringLiteral("-postgres");
    }
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    home() = folder;
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (folder + QStringLiteral("/state")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (folder + QStringLiteral("/cache")).toLocal8Bit());
    // A runtime folder of each test program's own, so programs running side by side never
    // share private copies or sockets (without one, Qt falls back to a shared /tmp folder).
    const QString runtime = folder + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qunsetenv("WORKLARK_DATA");
}

QString testHome()
{
    return home();
}

QString programPath(const QString &name)
{
    return QStringLiteral(WORKLARK_BIN_DIR) + QLatin1Char('/') + name;
}

QString place(const char *name)
{
    if (wlTestPlaces) {
        for (const char *const *entry = wlTestPlaces; *entry; entry += 2) {
            if (qstrcmp(entry[0], name) == 0) {
                return QString::fromUtf8(entry[1]);
            }
        }
    }
    qFatal("This test program has no place named %s: give it with wl_test_places in its CMakeLists.txt", name);
}

void endWithTestProgram(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool writeTestFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) {
        return true;
    }
    ADD_FAILURE() << "Couldn't write " << path.toStdString() << ": " << file.errorString().toStdString();
    return false;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

LayoutRequests::LayoutRequests()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LayoutRequests::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
        m_receivers.append(QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char('#') + watched->objectName());
    }
    return false;
}

void settleLayouts()
{
    LayoutRequests requests;
    for (int round = 0; round < 100; ++round) {
        const int before = requests.count();
        QCoreApplication::processEvents();
        if (requests.count() == before) {
            return;
        }
    }
    ADD_FAILURE() << "layouts still asked for after 100 rounds: " << requests.receivers().toStdString();
}

} // namespace wl::test
