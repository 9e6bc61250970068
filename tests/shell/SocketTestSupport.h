#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>
#include "TestSupport.h"

namespace wl::test {

// Sends the bytes to a single-instance socket served by this same process and returns
// what came back before it closed; the events run meanwhile, so the server answers.
inline QByteArray sendRaw(const QString &name, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    EXPECT_TRUE(socket.waitForConnected(3000));
    socket.write(bytes);
    socket.flush();
    QSignalSpy disconnected(&socket, &QLocalSocket::disconnected);
    while (socket.state() == QLocalSocket::ConnectedState && disconnected.wait(wl::test::patience)) {
    }
    return socket.readAll();
}

} // namespace wl::test
