/*
 * Keeps two framed copies of the journal in one file, each in its own half, and overwrites them in
 * turn. write() frames the payload with its sequence number and a check sum; the parity of the
 * sequence picks the half, so callers must raise it by one each time, or the newest copy is the
 * one overwritten. read() checks both halves and returns the payload with the higher sequence. The
 * size of a half is not stored: both functions take it as half of the file's size.
 */
#include "JournalFile.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace wl::JournalFile {

namespace {

constexpr char magic[4] = {'W', 'L', 'J', '2'};
// magic, sequence (8 bytes), payload length (4), check sum (8), all little-endian.
constexpr qsizetype headerSize = 4 + 8 + 4 + 8;
// Copies end on this boundary: one copy's write touches as few disk blocks as it can.
constexpr qsizetype granule = 512;

quint64 checksum(quint64 sequence, const char *bytes, qsizetype size)
{
    // FNV-1a over the sequence and the payload: enough to tell a torn write.
    quint64 hash = 14695981039346656037ULL;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (int i = 0; i < 8; ++i) {
        add(static_cast<unsigned char>(sequence >> (8 * i)));
    }
    for (qsizetype i = 0; i < size; ++i) {
        add(static_cast<unsigned char>(bytes[i]));
    }
    return hash;
}

QByteArray framed(const QByteArray &payload, quint64 sequence)
{
    QByteArray bytes(headerSize, '\0');
    char *header = bytes.data();
    std::copy(std::begin(magic), std::end(magic), header);
    qToLittleEndian<quint64>(sequence, header + 4);
    qToLittleEndian<quint32>(quint32(payload.size()), header + 12);
    qToLittleEndian<quint64>(checksum(sequence, payload.constData(), payload.size()), header + 16);
    return bytes + payload;
}

// Room for the journal to grow through a day of counting before the file is made anew.
qsizetype capacityFor(qsizetype payloadSize)
{
    // A payload of 1000 bytes wants 24 + 1000 + 500 + 256 = 1780 bytes, rounded up to 2048; the
    // file is then 4096 bytes long.
    const qsizetype wanted = headerSize + payloadSize + payloadSize / 2 + 256;
    return (wanted + granule - 1) / granule * granule;
}

bool writeFresh(const QString &path, const QByteArray &copy, qsizetype capacity, int slot)
{
    // The half not written stays zero, so copyAt() finds no magic there and read() settles for the
    // one real copy.
    QByteArray bytes(2 * capacity, '\0');
    std::copy(copy.cbegin(), copy.cend(), bytes.begin() + slot * capacity);
    QSaveFile file(path);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        return false;
    }
    return file.write(bytes) == bytes.size() && file.commit();
}

bool writeInPlace(const QString &path, const QByteArray &copy, qsizetype offset)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return false;
    }
    // pwrite may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply made again.
    qsizetype done = 0;
    while (done < copy.size()) {
        const ssize_t written = ::pwrite(descriptor, copy.constData() + done, size_t(copy.size() - done), off_t(offset + done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ::close(descriptor);
            return false;
        }
        done += written;
    }
    // The result is kept for later so that the descriptor is closed either way.
    const bool synced = ::fdatasync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

struct Copy
{
    quint64 sequence = 0;
    QByteArray payload;
};

std::optional<Copy> copyAt(const QByteArray &file, qsizetype offset, qsizetype capacity)
{
    if (capacity < headerSize || offset + headerSize > file.size()) {
        return std::nullopt;
    }
    const char *header = file.constData() + offset;
    if (!std::equal(std::begin(magic), std::end(magic), header)) {
        return std::nullopt;
    }
    const auto sequence = qFromLittleEndian<quint64>(header + 4);
    const auto length = qsizetype(qFromLittleEndian<quint32>(header + 12));
    const auto sum = qFromLittleEndian<quint64>(header + 16);
    // The length is held against the half first: a torn header could otherwise send the check sum
    // past the end of the file.
    if (length > capacity - headerSize || checksum(sequence, header + headerSize, length) != sum) {
        return std::nullopt;
    }
    return Copy {sequence, file.mid(offset + headerSize, length)};
}

} // namespace

bool write(const QString &path, const QByteArray &payload, quint64 sequence, bool fresh)
{
    const QByteArray copy = framed(payload, sequence);
    const int slot = int(sequence % 2);
    const qint64 size = QFile(path).size();
    const qsizetype capacity = size / 2;
    // A missing file has size 0, hence capacity 0, and the framed copy is larger than that, so it
    // too is made anew. A size that is no multiple of 1024 was not laid out by writeFresh().
    if (fresh || size % (2 * granule) != 0 || copy.size() > capacity) {
        return writeFresh(path, copy, capacityFor(payload.size()), slot);
    }
    return writeInPlace(path, copy, slot * capacity);
}

std::optional<QByteArray> read(const QByteArray &file)
{
    // A framed file starts with 'W', so a leading brace can only be the plain form.
    if (file.startsWith('{')) {
        return file;
    }
    const qsizetype capacity = file.size() / 2;
    std::optional<Copy> first = copyAt(file, 0, capacity);
    std::optional<Copy> second = copyAt(file, capacity, capacity);
    if (first && second) {
        return first->sequence > second->sequence ? first->payload : second->payload;
    }
    if (first || second) {
        return (first ? first : second)->payload;
    }
    return std::nullopt;
}

} // namespace wl::JournalFile
