#include "FuzzTarget.h"

#include "backups/PropertyList.h"

#include <cstdio>
#include <cstdlib>

// A backup's settings file may come from anywhere: reading it never crashes, and what is
// read writes out as a property list that reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QVariantMap> settings = wl::PropertyList::read(bytes);
    if (!settings) {
        return 0;
    }
    const std::optional<QByteArray> written = wl::PropertyList::write(*settings);
    if (!written) {
        std::fprintf(stderr, "Settings read from a property list cannot be written\n");
        std::abort();
    }
    const std::optional<QVariantMap> reread = wl::PropertyList::read(*written);
    if (!reread) {
        std::fprintf(stderr, "Settings were written as a property list that does not read:\n%s\n", written->constData());
        std::abort();
    }
    if (wl::PropertyList::write(*reread) != written) {
        std::fprintf(stderr, "Settings written and read again change:\n%s\n", written->constData());
        std::abort();
    }
    return 0;
}
