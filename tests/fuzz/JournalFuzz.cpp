#include "FuzzTarget.h"

#include "datastore/DataCodec.h"
#include "datastore/JournalFile.h"
#include "datastore/RunningJournal.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A data file with a session, application times and activity for a journal to change.
const wl::Database &dataFile()
{
    static const wl::Database db = *wl::DataCodec::decodeDatabase(QByteArrayLiteral(
        R"({"activity":[{"bundleID":"org.kde.krita","end":"2025-03-04T09:20:00Z","start":"2025-03-04T09:15:00Z"},)"
        R"({"bundleID":"org.gimp.GIMP","end":"2025-03-04T09:30:00Z","start":"2025-03-04T09:20:00Z"}],)"
        R"("appUsage":{"2025-03-04":{"org.kde.krita":300}},)"
        R"("sessions":[{"appName":"Krita","bundleID":"org.kde.krita","end":"2025-03-04T09:30:00Z",)"
        R"("id":"00000000-0000-0000-0000-000000000001","projectID":"00000000-0000-0000-0000-000000000002",)"
        R"("start":"2025-03-04T09:15:00Z"}]})"));
    return db;
}

} // namespace

// The counting journal beside the data file is what a crash leaves behind: reading it
// never crashes, a journal read writes out as the same journal, and the data it is
// folded into still saves to a file that loads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QByteArray> payload = wl::JournalFile::read(bytes);
    if (!payload) {
        return 0;
    }
    const std::optional<wl::RunningJournal> journal = wl::RunningJournal::decoded(*payload);
    if (!journal) {
        return 0;
    }
    const QByteArray written = journal->encoded();
    const std::optional<wl::RunningJournal> reread = wl::RunningJournal::decoded(written);
    if (!reread || reread->encoded() != written) {
        std::fprintf(stderr, "A journal read was written as another:\n%s\n", written.constData());
        std::abort();
    }
    wl::Database db = dataFile();
    journal->foldInto(db);
    const std::string saved = wl::DataCodec::encodeDatabase(db);
    QString error;
    if (!wl::DataCodec::decodeDatabase(QByteArray(saved.data(), qsizetype(saved.size())), &error)) {
        std::fprintf(stderr, "A journal folded in was saved unreadable (%s):\n%s\n", qPrintable(error), saved.c_str());
        std::abort();
    }
    return 0;
}
