/*
 * Carries a termination signal out of its handler through a socket pair: the handler writes the
 * signal number as one byte to end 0, and a notifier on end 1 reads it back in the event loop and
 * emits it.
 */
#include "UnixSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {

namespace {

int signalPipe[2] = {-1, -1};

void handleSignal(int signalNumber)
{
    const auto byte = static_cast<unsigned char>(signalNumber);
    // The write end does not block, so a full buffer drops the byte instead of hanging the
    // handler.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void UnixSignals::install()
{
    // The constructor calls this again after an early call; a second pair would cut off bytes
    // already waiting in the first.
    if (signalPipe[0] >= 0) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

UnixSignals::UnixSignals(QObject *parent)
    : QObject(parent)
{
    install();
    if (signalPipe[1] < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignals::readSignal);
}

void UnixSignals::readSignal()
{
    unsigned char byte = 0;
    if (::read(signalPipe[1], &byte, 1) == 1) {
        Q_EMIT terminationRequested(int(byte));
    }
}

} // namespace wl

#include "moc_UnixSignals.cpp"
