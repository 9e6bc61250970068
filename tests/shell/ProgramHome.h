/*
 * Runs the built program as a child process for tests. ProgramHome prepares the environment and
 * starts the process, waitForLine follows its error output, and Stopper kills it at the end of a
 * scope. The home must outlive the process, since its temporary folder goes with it, and a Stopper
 * must be declared after the QProcess it refers to.
 */
#pragma once

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

// A private home with its own data, config and state folders, so the program
// started here touches none of the user's files and meets no other copy of itself.
class ProgramHome
{
public:
    ProgramHome()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("WORKLARK_LOG_STDERR"), QStringLiteral("1"));
        m_environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/data")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/config")));
        m_environment.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("home/state")));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("home/cache")));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        m_environment.insert(QStringLiteral("WORKLARK_DATA"), path(QStringLiteral("data")));
        // These come from the inherited environment and would point the child at the user's own
        // display and session.
        m_environment.remove(QStringLiteral("DISPLAY"));
        m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_environment.remove(QStringLiteral("SESSION_MANAGER"));
        QDir(m_folder.path()).mkpath(QStringLiteral("runtime"));
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void set(const QString &name, const QString &value) { m_environment.insert(name, value); }

    QString path(const QString &below) const { return m_folder.path() + QLatin1Char('/') + below; }

    void start(QProcess &process, const QStringList &arguments = {}) const
    {
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // waitForReadyRead watches only the current read channel, and waitForLine reads the error
        // output.
        process.setReadChannel(QProcess::StandardError);
        process.start(wl::test::programPath(QStringLiteral("worklark")), arguments);
        ASSERT_TRUE(process.waitForStarted(30000));
    }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};

// Reads the program's diagnostic lines until one contains the text.
inline void waitForLine(QProcess &process, QByteArray &output, const QByteArray &text)
{
    // Output collects across calls, so text that already arrived returns at once and text split
    // over two reads is still found. The 30 seconds limit each wait for new data, not the whole
    // search.
    while (!output.contains(text)) {
        ASSERT_TRUE(process.waitForReadyRead(30000)) << output.constData();
        output += process.readAllStandardError();
    }
}

// Ends a program the test started, whatever happened to the test.
struct Stopper
{
    QProcess &process;
    ~Stopper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            // Waiting after the kill lets the process end before its QProcess is destroyed.
            process.waitForFinished(10000);
        }
    }
};

} // namespace wl::test
