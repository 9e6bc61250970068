#include "FuzzTarget.h"

#include "platform/TabReport.h"
#include "launch/NativeMessages.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Read
{
    QList<QByteArray> messages;
    bool broken = false;
    bool midMessage = false;

    bool operator==(const Read &) const = default;
};

// The messages of a stream that arrives in pieces of the given size, as the host takes them.
Read readInPieces(const QByteArray &stream, qsizetype piece)
{
    wl::NativeMessageReader reader(wl::tabReports::maximumMessageBytes);
    Read read;
    for (qsizetype at = 0; at < stream.size() && !reader.broken(); at += piece) {
        reader.append(stream.mid(at, piece));
        while (const std::optional<QByteArray> message = reader.takeMessage()) {
            read.messages.append(*message);
        }
    }
    read.broken = reader.broken();
    read.midMessage = reader.midMessage();
    return read;
}

} // namespace

// What a browser writes to its host's input: the same messages come out however the
// stream is cut into pieces, framed again they read back the same, and every tab report
// the host hands over is one the running program takes as it was sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray stream = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Read whole = readInPieces(stream, qMax(stream.size(), qsizetype(1)));
    for (const qsizetype piece : {1, 5}) {
        if (readInPieces(stream, piece) != whole) {
            std::fprintf(stderr, "The stream reads otherwise in pieces of %lld bytes\n", static_cast<long long>(piece));
            std::abort();
        }
    }
    QByteArray framedAgain;
    for (const QByteArray &message : whole.messages) {
        framedAgain += wl::nativeMessage(message);
        const std::optional<wl::TabReport> report = wl::tabReports::fromExtensionMessage(message);
        if (report && wl::tabReports::fromArguments(wl::tabReports::toArguments(*report)) != report) {
            std::fprintf(stderr, "The program refuses or changes the host's report of \"%s\" \"%s\"\n",
                         qPrintable(report->address), qPrintable(report->title));
            std::abort();
        }
    }
    if (readInPieces(framedAgain, qMax(framedAgain.size(), qsizetype(1))).messages != whole.messages) {
        std::fprintf(stderr, "Messages framed again read otherwise\n");
        std::abort();
    }
    return 0;
}
