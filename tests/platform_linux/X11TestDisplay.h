#pragma once

#include "SharedDesktopTest.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace wl::test {

// A private X server (Xvfb) with a window manager (openbox), for as long as the object lives.
class X11TestDisplay
{
public:
    explicit X11TestDisplay(bool withWindowManager = true);
    ~X11TestDisplay();

    // Ends the window manager and the X server, as a crash of the desktop would.
    void stop();
    // Ends the window manager and starts it again, as when the user restarts it.
    bool restartWindowManager();

    bool running() const { return m_running; }
    const QString &failure() const { return m_failure; }
    QByteArray name() const { return m_name; }
    QProcessEnvironment environment() const;

    // Runs xdotool with the arguments; false when it fails or takes longer than the time
    // given (a long text typed on a busy machine needs more than the five seconds of a key).
    bool xdotool(const QStringList &arguments, int timeoutMilliseconds = 5000) const;

private:
    bool startServer();
    bool startWindowManager();
    static void stop(QProcess &process);


    QProcess m_server;
    QProcess m_windowManager;
    std::unique_ptr<QTemporaryDir> m_readyFile;
    QByteArray m_name;
    bool m_running = false;
    QString m_failure;
};

// A test suite that shares one private X server with a window manager.
using X11DisplayTest = SharedDesktopTest<X11TestDisplay>;

// A top-level window of a child process, opened on the test display.
class TestWindow
{
public:
    TestWindow(const X11TestDisplay &display, const QStringList &arguments);
    ~TestWindow();

    bool opened() const { return m_id != 0; }
    quint32 id() const { return m_id; }
    qint64 pid() const { return m_process.processId(); }
    QString idText() const { return QString::number(m_id); }

    void setTitle(const QString &title) { send("title " + title.toUtf8()); }
    void closeWindow() { send("close"); }
    void quit();

private:
    void send(const QByteArray &line);

    QProcess m_process;
    QByteArray m_display;
    quint32 m_id = 0;
};

} // namespace wl::test
