#pragma once

// What the data file's decoder reads from texts: identifiers and dates, the same for
// either parser's kind of text, and the keys it compares.

#include "JsonTextWriter.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

// Only the decoder includes this: its functions stay internal to it, as inlining there expects.
namespace wl::DataCodec::decoding {
namespace {

// A table in place of comparisons: identifiers are random hex, so the branches of a
// digit-or-letter test mispredict on every other character.
constexpr auto hexTable = [] {
    std::array<signed char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[size_t(c)] = static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                           : -1);
    }
    return table;
}();

template<typename Char>
int hexAt(const Char *s, size_t i)
{
    const auto c = static_cast<std::make_unsigned_t<Char>>(s[i]);
    return c < 256 ? hexTable[c] : -1;
}

template<typename Char>
bool parseUuid(const Char *s, size_t size, QUuid &out)
{
    if (size != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') {
        return false;
    }
    // Where each of the 16 bytes starts in "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    static constexpr unsigned char at[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    unsigned char bytes[16];
    int bad = 0;
    for (int b = 0; b < 16; ++b) {
        const int high = hexAt(s, at[b]);
        const int low = hexAt(s, at[b] + 1);
        bad |= high | low;
        bytes[b] = static_cast<unsigned char>(high << 4 | low);
    }
    if (bad < 0) {
        return false;
    }
    out = QUuid(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
                ushort(bytes[4] << 8 | bytes[5]), ushort(bytes[6] << 8 | bytes[7]), bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return true;
}

// Eight hex digits (the first in the lowest byte) to the four bytes they spell, the first
// byte lowest; false if any is not a hex digit.
Q_ALWAYS_INLINE bool hexWord(quint64 w, quint32 &out)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = ones * 0x80;
    // Bytes below 0x80 never carry into their neighbour in these sums; any other byte fails.
    const quint64 digit = (w + ones * (0x80 - '0')) & ~(w + ones * (0x80 - '9' - 1));
    const quint64 lower = w | ones * 0x20;
    const quint64 letter = (lower + ones * (0x80 - 'a')) & ~(lower + ones * (0x80 - 'f' - 1));
    if ((w & highs) || ((digit | letter) & highs) != highs) {
        return false;
    }
    const quint64 nibbles = (w & ones * 0x0F) + ((letter & highs) >> 7) * 9;
    quint64 bytes = (nibbles & 0x000F000F000F000Full) << 4 | (nibbles & 0x0F000F000F000F00ull) >> 8;
    bytes = (bytes | bytes >> 8) & 0x0000FFFF0000FFFFull;
    out = quint32(bytes | bytes >> 16);
    return true;
}

// The file's own texts are read eight digits at a time; the same digits as the table above.
template<>
bool parseUuid<char>(const char *s, size_t size, QUuid &out)
{
    if (size != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') {
        return false;
    }
    const auto word = [s](size_t at) {
        return qFromLittleEndian<quint64>(s + at);
    };
    const auto halves = [s](size_t first, size_t second) {
        return quint64(qFromLittleEndian<quint32>(s + first)) | quint64(qFromLittleEndian<quint32>(s + second)) << 32;
    };
    quint32 a, b, c, d;
    if (!hexWord(word(0), a) || !hexWord(halves(9, 14), b) || !hexWord(halves(19, 24), c) || !hexWord(word(28), d)) {
        return false;
    }
    out.data1 = qFromBigEndian(a);
    out.data2 = ushort(qFromBigEndian(quint16(b)));
    out.data3 = ushort(qFromBigEndian(quint16(b >> 16)));
    qToLittleEndian(c, out.data4);
    qToLittleEndian(d, out.data4 + 4);
    return true;
}

qint64 daysFromCivil(qint64 year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int daysInMonth(qint64 year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) {
        return 29;
    }
    return days[month - 1];
}

template<typename Char>
Q_ALWAYS_INLINE bool digits(const Char *s, int count, int &out)
{
    out = 0;
    for (int i = 0; i < count; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        out = out * 10 + int(s[i] - '0');
    }
    return true;
}

// The day last read: sessions come in order, so most dates fall on the day before them.
// The identifiers read last, by their text: a file's sessions name the same few dozen projects
// and phases over and over, and comparing 36 characters costs a fraction of reading them.
class KnownUuids
{
public:
    bool parse(const char *s, QUuid &out)
    {
        Known &known = m_known[slot(s)];
        if (known.used && std::memcmp(known.text, s, sizeof known.text) == 0) {
            out = known.id;
            return true;
        }
        if (!parseUuid(s, sizeof known.text, out)) {
            return false;
        }
        std::memcpy(known.text, s, sizeof known.text);
        known.id = out;
        known.used = true;
        return true;
    }

private:
    struct Known
    {
        char text[36] = {};
        QUuid id;
        bool used = false;
    };
    static size_t slot(const char *s)
    {
        quint64 first;
        std::memcpy(&first, s, sizeof first);
        return size_t(first * 0x9E3779B97F4A7C15ULL >> 56);
    }
    Known m_known[256];
};

struct LastDay
{
    bool known = false;
    char text[10] = {};
    qint64 days = 0;
};

// "yyyy-MM-ddTHH:mm:ssZ", or with a "+HH:MM" / "-HH:MM" offset in place of Z.
template<typename Char>
bool parseDate(const Char *s, size_t size, QDateTime &out, LastDay *lastDay = nullptr)
{
    if (size != 20 && size != 25) {
        return false;
    }
    qint64 days = 0;
    bool known = false;
    if constexpr (std::is_same_v<Char, char>) {
        known = lastDay && lastDay->known && std::memcmp(s, lastDay->text, sizeof lastDay->text) == 0;
        if (known) {
            days = lastDay->days;
        }
    }
    if (!known) {
        int year, month, day;
        if (!digits(s, 4, year) || s[4] != '-' || !digits(s + 5, 2, month) || s[7] != '-' || !digits(s + 8, 2, day)
            || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
            return false;
        }
        days = daysFromCivil(year, month, day);
        if constexpr (std::is_same_v<Char, char>) {
            if (lastDay) {
                std::memcpy(lastDay->text, s, sizeof lastDay->text);
                lastDay->days = days;
                lastDay->known = true;
            }
        }
    }
    int hour, minute, second;
    if (s[10] != 'T' || !digits(s + 11, 2, hour) || s[13] != ':' || !digits(s + 14, 2, minute) || s[16] != ':'
        || !digits(s + 17, 2, second) || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    qint64 offsetSeconds = 0;
    if (size == 20) {
        if (s[19] != 'Z') {
            return false;
        }
    } else {
        int offsetHours, offsetMinutes;
        if ((s[19] != '+' && s[19] != '-') || !digits(s + 20, 2, offsetHours) || s[22] != ':'
            || !digits(s + 23, 2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59) {
            return false;
        }
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (s[19] == '-' ? -1 : 1);
    }
    const qint64 seconds = days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    // An offset can carry a date past the years the writer writes in four digits.
    if (seconds < JsonTextWriter::firstDateSecond || seconds > JsonTextWriter::lastDateSecond) {
        return false;
    }
    out = QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
    return true;
}

// The name's length is known where this is inlined, so the compare needs no call.
inline bool keyIs(std::string_view key, std::string_view name)
{
    return key.size() == name.size() && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

bool keyIs(const QString &key, std::string_view name)
{
    return key == QLatin1StringView(name.data(), qsizetype(name.size()));
}

bool parseUuidText(std::string_view text, QUuid &out)
{
    return parseUuid(text.data(), text.size(), out);
}

bool parseUuidText(const QString &text, QUuid &out)
{
    return parseUuid(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), out);
}

bool parseDateText(std::string_view text, QDateTime &out, LastDay *lastDay)
{
    return parseDate(text.data(), text.size(), out, lastDay);
}

bool parseDateText(const QString &text, QDateTime &out, LastDay *)
{
    return parseDate(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), out);
}

QString plainText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString plainText(const QString &text)
{
    return text;
}

} // namespace
} // namespace wl::DataCodec::decoding
