#pragma once

#include <QObject>

class QSocketNotifier;

namespace wl {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread.
// install() may run before the application object exists: a signal that comes
// early waits in the pipe until the watcher is made.
class UnixSignals : public QObject
{
    Q_OBJECT
public:
    static void install();

    explicit UnixSignals(QObject *parent = nullptr);

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace wl
