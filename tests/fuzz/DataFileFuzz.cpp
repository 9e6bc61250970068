#include "FuzzTarget.h"

#include "datastore/DataCodec.h"

#include <cstdio>
#include <cstdlib>

// Any input: no parser may crash on it. One the store's parser loads must save
// to a file that loads again and saves to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto parser : {wl::DataCodec::Parser::Simd, wl::DataCodec::Parser::Qt}) {
        wl::DataCodec::decodeDatabase(bytes, nullptr, parser);
    }
    const std::optional<wl::Database> loaded = wl::DataCodec::decodeDatabase(bytes);
    if (!loaded) {
        return 0;
    }
    const std::string saved = wl::DataCodec::encodeDatabase(*loaded);
    QString error;
    const std::optional<wl::Database> reloaded
        = wl::DataCodec::decodeDatabase(QByteArray(saved.data(), qsizetype(saved.size())), &error);
    if (!reloaded) {
        std::fprintf(stderr, "A loaded file was saved unreadable (%s):\n%s\n", qPrintable(error), saved.c_str());
        std::abort();
    }
    if (wl::DataCodec::encodeDatabase(*reloaded) != saved) {
        std::fprintf(stderr, "A saved file loads to different data:\n%s\n", saved.c_str());
        std::abort();
    }
    return 0;
}
