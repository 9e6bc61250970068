#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

class QProcess;

namespace wl::test {

// Points HOME and the XDG folders at a private folder for this test program, so
// no test reads or writes the user's own files.
void isolateUserFolders();

// The folder isolateUserFolders() chose.
QString testHome();

// The built programs, next to the test programs.
QString programPath(const QString &name);

// A place the test program's CMakeLists.txt names with wl_test_places (a program of the build,
// the source folder, …). A name it doesn't give ends the test program.
QString place(const char *name);

// Makes a helper process end with the test program, even when the test program dies
// without cleaning up (a crash, or a run cut short).
void endWithTestProgram(QProcess &process);

// Asks a helper process to end, and ends it when it does not within three seconds.
void stopProcess(QProcess &process);

// How long a test waits for something that is bound to happen: long enough for a machine
// loaded by parallel builds and test runs, since a passing test never waits it out.
constexpr int patience = 30000;

// Processes events until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMilliseconds = patience);

// Writes a file, making its folders first; a failure is reported to the running test.
bool writeTestFile(const QString &path, const QByteArray &content = "x");

// A readable id that is the same on every run: 00000000-0000-0000-0000-00000000000n.
inline QUuid numberedId(int n)
{
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// Counts the layout requests (QEvent::LayoutRequest) that reach any widget while it lives:
// each is a layout of that widget's children done again.
class LayoutRequests : public QObject
{
public:
    LayoutRequests();
    int count() const { return int(m_receivers.size()); }
    // Each request's widget, as class#objectName, for a failure's message.
    QString receivers() const { return m_receivers.join(QStringLiteral(", ")); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_receivers;
};

// Delivers posted events until a round brings no layout request: a layout request that
// changes sizes posts the next one up, a round later.
void settleLayouts();

} // namespace wl::test
