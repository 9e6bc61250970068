#include "CrashNotes.h"

#include "VersionTexts.h"

#include "platform/PrivateFiles.h"

#include <QDir>

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace wl {

namespace {

// Everything the handler needs is prepared beforehand: inside it only
// async-signal-safe calls may run (no allocation, no locks, no Qt).
char folderPath[4096];
char versionLine[512];
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE};

void append(char *buffer, size_t size, const char *text)
{
    const size_t used = std::strlen(buffer);
    size_t i = 0;
    while (text[i] != '\0' && used + i + 1 < size) {
        buffer[used + i] = text[i];
        ++i;
    }
    buffer[used + i] = '\0';
}

void appendNumber(char *buffer, size_t size, long long value)
{
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 && count < 22);
    char text[24];
    int at = 0;
    if (negative) {
        text[at++] = '-';
    }
    while (count > 0) {
        text[at++] = digits[--count];
    }
    text[at] = '\0';
    append(buffer, size, text);
}

void writeAll(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) {
            return;
        }
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void onFatalSignal(int signalNumber)
{
    const long long now = static_cast<long long>(std::time(nullptr));
    char path[4200] = {0};
    append(path, sizeof path, folderPath);
    append(path, sizeof path, "/Worklark-");
    appendNumber(path, sizeof path, now);
    append(path, sizeof path, ".crash");
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char header[256] = {0};
        append(header, sizeof header, "signal ");
        appendNumber(header, sizeof header, signalNumber);
        append(header, sizeof header, " (");
        append(header, sizeof header, sigabbrev_np(signalNumber) ? sigabbrev_np(signalNumber) : "?");
        append(header, sizeof header, ")\ntime ");
        appendNumber(header, sizeof header, now);
        append(header, sizeof header, " (seconds since 1970, UTC)\n");
        writeAll(fd, header);
        writeAll(fd, versionLine);
        writeAll(fd, "backtrace:\n");
        void *frames[64];
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was reset on entry: the signal now ends the program as it would have.
    ::raise(signalNumber);
}

} // namespace

void installCrashNotes(const QString &folder)
{
    PrivateFiles::makeFolder(folder);
    folderPath[0] = '\0';
    append(folderPath, sizeof folderPath, QFile::encodeName(QDir(folder).absolutePath()).constData());
    versionLine[0] = '\0';
    append(versionLine, sizeof versionLine,
           (QStringLiteral("version Worklark ") + VersionTexts::appVersionText() + QStringLiteral(" · ")
            + VersionTexts::systemVersionText() + QLatin1Char('\n'))
               .toUtf8()
               .constData());
    // The first backtrace loads the unwinder, which must not happen inside the handler.
    void *frames[4];
    backtrace(frames, 4);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signalNumber : fatalSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace wl
