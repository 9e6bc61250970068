#include "DataCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "JsonCursor.h"
#include "JsonTextWriter.h"
#include "LargeArrays.h"

#include <QtEndian>

#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

namespace wl::DataCodec {

namespace {

struct DecodeError
{
    QString message;
};

[[noreturn]] void fail(const char *record, const char *key, const char *problem)
{
    throw DecodeError{QString::fromLatin1(record) + QLatin1Char('.') + QString::fromLatin1(key) + QStringLiteral(": ")
                      + QString::fromLatin1(problem)};
}

enum class Kind {
    Null,
    Bool,
    Number,
    Text,
    List,
    Object,
};

// ---- texts of identifiers and dates, shared by both parsers ----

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

// ---- the two parsers behind one small interface ----

struct SimdAdapter
{
    using Value = simdjson::dom::element;
    using Text = std::string_view;

    static Kind kind(const Value &v)
    {
        switch (v.type()) {
        case simdjson::dom::element_type::ARRAY:
            return Kind::List;
        case simdjson::dom::element_type::OBJECT:
            return Kind::Object;
        case simdjson::dom::element_type::STRING:
            return Kind::Text;
        case simdjson::dom::element_type::BOOL:
            return Kind::Bool;
        case simdjson::dom::element_type::NULL_VALUE:
            return Kind::Null;
        default:
            return Kind::Number;
        }
    }
    static bool boolean(const Value &v) { return v.get_bool().value_unsafe(); }
    static double number(const Value &v) { return v.get_double().value_unsafe(); }
    static bool integer(const Value &v, qint64 &out)
    {
        switch (v.type()) {
        case simdjson::dom::element_type::INT64:
            out = v.get_int64().value_unsafe();
            return true;
        case simdjson::dom::element_type::UINT64:
            return false;
        default: {
            const double d = v.get_double().value_unsafe();
            if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
                return false;
            }
            out = qint64(d);
            return true;
        }
        }
    }
    static Text text(const Value &v) { return v.get_string().value_unsafe(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        simdjson::dom::object object;
        if (v.get_object().get(object) != simdjson::SUCCESS) {
            return;
        }
        for (const auto field : object) {
            f(field.key, field.value);
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        simdjson::dom::array array;
        if (v.get_array().get(array) != simdjson::SUCCESS) {
            return;
        }
        for (const auto element : array) {
            f(element);
        }
    }
    static qsizetype count(const Value &v)
    {
        simdjson::dom::array array;
        return v.get_array().get(array) == simdjson::SUCCESS ? qsizetype(array.size()) : 0;
    }
};

struct QtAdapter
{
    using Value = QJsonValue;
    using Text = QString;

    static Kind kind(const Value &v)
    {
        switch (v.type()) {
        case QJsonValue::Array:
            return Kind::List;
        case QJsonValue::Object:
            return Kind::Object;
        case QJsonValue::String:
            return Kind::Text;
        case QJsonValue::Bool:
            return Kind::Bool;
        case QJsonValue::Double:
            return Kind::Number;
        default:
            return Kind::Null;
        }
    }
    static bool boolean(const Value &v) { return v.toBool(); }
    static double number(const Value &v) { return v.toDouble(); }
    static bool integer(const Value &v, qint64 &out)
    {
        const double d = v.toDouble();
        if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
            return false;
        }
        out = v.toInteger(qint64(d));
        return true;
    }
    static Text text(const Value &v) { return v.toString(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            f(it.key(), it.value());
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        const QJsonArray array = v.toArray();
        for (const QJsonValue &element : array) {
            f(element);
        }
    }
    static qsizetype count(const Value &v) { return v.toArray().size(); }
};

// Reads straight from the text, in order; every value is read at most once.
struct CursorAdapter
{
    struct Value
    {
        JsonCursor *cursor;
    };
    using Text = std::string_view;

    static Kind kind(const Value &v)
    {
        switch (v.cursor->kind()) {
        case JsonCursor::Kind::List:
            return Kind::List;
        case JsonCursor::Kind::Object:
            return Kind::Object;
        case JsonCursor::Kind::Text:
            return Kind::Text;
        case JsonCursor::Kind::Bool:
            return Kind::Bool;
        case JsonCursor::Kind::Number:
            return Kind::Number;
        case JsonCursor::Kind::Null:
            break;
        }
        return Kind::Null;
    }
    static bool boolean(const Value &v) { return v.cursor->readBool(); }
    static double number(const Value &v) { return v.cursor->readNumber(); }
    static bool integer(const Value &v, qint64 &out)
    {
        bool isInteger = false;
        const double d = v.cursor->readNumber(&isInteger, &out);
        if (isInteger) {
            return true;
        }
        if (d != std::trunc(d) || std::fabs(d) > 9.2e18) {
            return false;
        }
        out = qint64(d);
        return true;
    }
    static Text text(const Value &v) { return v.cursor->readText(); }
    template<typename F>
    static void members(const Value &v, F &&f)
    {
        JsonCursor &cursor = *v.cursor;
        cursor.beginObject();
        std::string_view key;
        while (cursor.nextMember(key)) {
            const size_t start = cursor.position();
            f(key, v);
            if (cursor.position() == start) {
                cursor.skipValue();
            }
        }
    }
    template<typename F>
    static void elements(const Value &v, F &&f)
    {
        JsonCursor &cursor = *v.cursor;
        cursor.beginList();
        while (cursor.nextElement()) {
            const size_t start = cursor.position();
            f(v);
            if (cursor.position() == start) {
                cursor.skipValue();
            }
        }
    }
    static qsizetype count(const Value &) { return 0; }
};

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

// Equal bytes, compared a word at a time: the texts compared here are short.
inline bool sameBytes(const char *a, const char *b, size_t size)
{
    if (size < 8) {
        return std::memcmp(a, b, size) == 0;
    }
    quint64 differ = 0;
    size_t i = 0;
    for (; i + 8 < size; i += 8) {
        differ |= qFromUnaligned<quint64>(a + i) ^ qFromUnaligned<quint64>(b + i);
    }
    // The last word may overlap the one before.
    return (differ | (qFromUnaligned<quint64>(a + size - 8) ^ qFromUnaligned<quint64>(b + size - 8))) == 0;
}

// Values made once per distinct text and found again by its bytes.
template<typename Value>
class TextTable
{
public:
    template<typename Make>
    const Value &get(std::string_view text, Make make)
    {
        const quint64 hash = hashOf(text);
        for (size_t slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
            const quint32 index = m_slots[slot];
            if (index == 0) {
                return add(text, hash, slot, make());
            }
            const Entry &entry = m_entries[index - 1];
            if (entry.hash == hash && entry.text.size() == text.size() && sameBytes(entry.text.data(), text.data(), text.size())) {
                return entry.value;
            }
        }
    }

private:
    struct Entry
    {
        std::string text;
        Value value;
        quint64 hash;
    };

    // Every byte counts, eight at a time.
    static quint64 hashOf(std::string_view text)
    {
        constexpr quint64 multiplier = 0x9E3779B97F4A7C15ull;
        const char *p = text.data();
        size_t left = text.size();
        quint64 hash = text.size() * multiplier;
        const auto mix = [&hash](quint64 word) {
            hash = (hash ^ word) * multiplier;
            hash ^= hash >> 29;
        };
        for (; left >= 8; p += 8, left -= 8) {
            mix(qFromLittleEndian<quint64>(p));
        }
        if (left > 0) {
            quint64 tail = 0;
            std::memcpy(&tail, p, left);
            mix(tail);
        }
        return hash ^ hash >> 32;
    }

    const Value &add(std::string_view text, quint64 hash, size_t slot, Value value)
    {
        m_entries.push_back(Entry{std::string(text), std::move(value), hash});
        m_slots[slot] = quint32(m_entries.size());
        if (m_entries.size() * 2 > m_slots.size()) {
            grow();
        }
        return m_entries.back().value;
    }
    void grow()
    {
        m_slots.assign(m_slots.size() * 2, 0);
        m_mask = m_slots.size() - 1;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            size_t slot = m_entries[i].hash & m_mask;
            while (m_slots[slot] != 0) {
                slot = (slot + 1) & m_mask;
            }
            m_slots[slot] = quint32(i + 1);
        }
    }

    // A deque keeps what it holds in place, so a value found stays valid while others are added.
    std::deque<Entry> m_entries;
    // Open addressing over a power of two: an entry's place plus one, 0 where none is.
    std::vector<quint32> m_slots = std::vector<quint32>(64, 0);
    size_t m_mask = 63;
};

// Names and identifiers repeat thousands of times across sessions; one shared
// copy of each keeps the loaded data small and the load fast.
class TextPool
{
public:
    QString get(std::string_view text)
    {
        return m_utf8.get(text, [text] {
            return plainText(text);
        });
    }
    QString get(const QString &text)
    {
        auto it = m_utf16.constFind(text);
        if (it != m_utf16.constEnd()) {
            return it.value();
        }
        m_utf16.insert(text, text);
        return text;
    }

private:
    TextTable<QString> m_utf8;
    QHash<QString, QString> m_utf16;
};

template<typename A>
class Reader
{
public:
    using Value = typename A::Value;

    // ---- typed values; each names the record and key on failure ----

    void expect(const Value &v, Kind kind, const char *record, const char *key)
    {
        if (A::kind(v) != kind) {
            fail(record, key, "value of the wrong type");
        }
    }
    QString text(const Value &v, const char *record, const char *key, bool pooled = false)
    {
        expect(v, Kind::Text, record, key);
        return pooled ? m_pool.get(A::text(v)) : plainText(A::text(v));
    }
    double number(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Number, record, key);
        const double value = A::number(v);
        if (!std::isfinite(value)) {
            fail(record, key, "number out of range");
        }
        return value;
    }
    qint64 integer(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Number, record, key);
        qint64 value = 0;
        if (!A::integer(v, value)) {
            fail(record, key, "not a whole number in range");
        }
        return value;
    }
    bool boolean(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Bool, record, key);
        return A::boolean(v);
    }
    QUuid uuid(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Text, record, key);
        QUuid id;
        if (!parseUuidText(A::text(v), id)) {
            fail(record, key, "malformed identifier");
        }
        return id;
    }
    QDateTime date(const Value &v, const char *record, const char *key)
    {
        expect(v, Kind::Text, record, key);
        QDateTime value;
        if (!parseDateText(A::text(v), value, &m_lastDay)) {
            fail(record, key, "malformed date");
        }
        return value;
    }
    QByteArray bytes(const Value &v, const char *record, const char *key)
    {
        const QString encoded = text(v, record, key);
        auto result = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result || encoded.size() % 4 != 0) {
            fail(record, key, "malformed base64");
        }
        return *result;
    }
    PayKind pay(const Value &v, const char *record)
    {
        const auto kind = payKindFromText(text(v, record, "pay"));
        if (!kind) {
            fail(record, "pay", "unknown value");
        }
        return *kind;
    }
    AppRole role(const Value &v, const char *record)
    {
        const auto role = appRoleFromText(text(v, record, "role"));
        if (!role) {
            fail(record, "role", "unknown value");
        }
        return *role;
    }
    QStringList texts(const Value &v, const char *record, const char *key, bool pooled = false)
    {
        expect(v, Kind::List, record, key);
        QStringList result;
        result.reserve(A::count(v));
        A::elements(v, [&](const Value &element) {
            result.append(text(element, record, key, pooled));
        });
        return result;
    }
    template<typename Record, typename ReadOne>
    QList<Record> list(const Value &v, const char *record, const char *key, ReadOne readOne)
    {
        expect(v, Kind::List, record, key);
        QList<Record> result;
        result.reserve(A::count(v));
        A::elements(v, [&](const Value &element) {
            result.append((this->*readOne)(element));
        });
        return result;
    }

    // Runs f for every member that is not null; null counts as missing.
    template<typename F>
    void members(const Value &v, const char *record, F &&f)
    {
        if (A::kind(v) != Kind::Object) {
            fail(record, "", "not an object");
        }
        A::members(v, [&](const auto &key, const Value &value) {
            if (A::kind(value) != Kind::Null) {
                f(key, value);
            }
        });
    }
    static void require(unsigned seen, unsigned required, const char *record, const char *const *names)
    {
        for (int bit = 0; required >> bit; ++bit) {
            if ((required >> bit & 1) && !(seen >> bit & 1)) {
                fail(record, names[bit], "missing");
            }
        }
    }

    // ---- records ----

    Framing framing(const Value &v)
    {
        static const char *const names[] = {"zoom", "x", "y"};
        Framing result;
        unsigned seen = 0;
        members(v, "Framing", [&](const auto &key, const Value &value) {
            if (keyIs(key, "zoom")) {
                result.zoom = number(value, "Framing", "zoom");
                seen |= 1;
            } else if (keyIs(key, "x")) {
                result.x = number(value, "Framing", "x");
                seen |= 2;
            } else if (keyIs(key, "y")) {
                result.y = number(value, "Framing", "y");
                seen |= 4;
            }
        });
        require(seen, 7, "Framing", names);
        return result;
    }

    FeedbackRound round(const Value &v)
    {
        static const char *const names[] = {"id", "name", "start"};
        FeedbackRound result;
        unsigned seen = 0;
        members(v, "FeedbackRound", [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                result.id = uuid(value, "FeedbackRound", "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                result.name = text(value, "FeedbackRound", "name");
                seen |= 2;
            } else if (keyIs(key, "start")) {
                result.start = date(value, "FeedbackRound", "start");
                seen |= 4;
            }
        });
        require(seen, 7, "FeedbackRound", names);
        return result;
    }

    ProjectPhase projectPhase(const Value &v)
    {
        static const char *const names[] = {"phaseID"};
        ProjectPhase result;
        unsigned seen = 0;
        members(v, "ProjectPhase", [&](const auto &key, const Value &value) {
            if (keyIs(key, "phaseID")) {
                result.phaseID = uuid(value, "ProjectPhase", "phaseID");
                seen |= 1;
            } else if (keyIs(key, "plannedDays")) {
                result.plannedDays = number(value, "ProjectPhase", "plannedDays");
            }
        });
        require(seen, 1, "ProjectPhase", names);
        return result;
    }

    PhaseApp phaseApp(const Value &v)
    {
        static const char *const names[] = {"bundleID", "appName"};
        PhaseApp result;
        unsigned seen = 0;
        members(v, "PhaseApp", [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                result.bundleID = text(value, "PhaseApp", "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "appName")) {
                result.appName = text(value, "PhaseApp", "appName", true);
                seen |= 2;
            } else if (keyIs(key, "role")) {
                result.role = role(value, "PhaseApp");
            } else if (keyIs(key, "sites")) {
                result.sites = texts(value, "PhaseApp", "sites");
            }
        });
        require(seen, 3, "PhaseApp", names);
        return result;
    }

    Phase phase(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        Phase result;
        unsigned seen = 0;
        members(v, "Phase", [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                result.id = uuid(value, "Phase", "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                result.name = text(value, "Phase", "name");
                seen |= 2;
            } else if (keyIs(key, "color")) {
                result.color = integer(value, "Phase", "color");
            } else if (keyIs(key, "parentID")) {
                result.parentID = uuid(value, "Phase", "parentID");
            } else if (keyIs(key, "apps")) {
                result.apps = list<PhaseApp>(value, "Phase", "apps", &Reader::phaseApp);
            } else if (keyIs(key, "template")) {
                result.templateID = text(value, "Phase", "template");
            }
        });
        require(seen, 3, "Phase", names);
        return result;
    }

    Project project(const Value &v)
    {
        static const char *const names[] = {"id", "name", "rate"};
        const char *const r = "Project";
        Project p;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                p.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                p.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "rate")) {
                p.rate = number(value, r, "rate");
                seen |= 4;
            } else if (keyIs(key, "color")) {
                p.color = integer(value, r, "color");
            } else if (keyIs(key, "groupID")) {
                p.groupID = uuid(value, r, "groupID");
            } else if (keyIs(key, "archived")) {
                p.archived = boolean(value, r, "archived");
            } else if (keyIs(key, "pay")) {
                p.pay = pay(value, r);
            } else if (keyIs(key, "dayRate")) {
                p.dayRate = number(value, r, "dayRate");
            } else if (keyIs(key, "hoursPerDay")) {
                p.hoursPerDay = number(value, r, "hoursPerDay");
            } else if (keyIs(key, "budgetDays")) {
                p.budgetDays = number(value, r, "budgetDays");
            } else if (keyIs(key, "budgetTotal")) {
                p.budgetTotal = number(value, r, "budgetTotal");
            } else if (keyIs(key, "clientID")) {
                p.clientID = uuid(value, r, "clientID");
            } else if (keyIs(key, "followsClientRate")) {
                p.followsClientRate = boolean(value, r, "followsClientRate");
            } else if (keyIs(key, "knownAs")) {
                p.knownAs = texts(value, r, "knownAs");
            } else if (keyIs(key, "rounds")) {
                p.rounds = list<FeedbackRound>(value, r, "rounds", &Reader::round);
            } else if (keyIs(key, "declinedApps")) {
                p.declinedApps = texts(value, r, "declinedApps", true);
            } else if (keyIs(key, "phases")) {
                p.phases = list<ProjectPhase>(value, r, "phases", &Reader::projectPhase);
            } else if (keyIs(key, "currentPhaseID")) {
                p.currentPhaseID = uuid(value, r, "currentPhaseID");
            } else if (keyIs(key, "teamID")) {
                p.teamID = text(value, r, "teamID");
            } else if (keyIs(key, "people")) {
                p.people = texts(value, r, "people");
            }
        });
        require(seen, 7, r, names);
        return p;
    }

    Client client(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        const char *const r = "Client";
        Client c;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                c.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                c.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "contact")) {
                c.contact = text(value, r, "contact");
            } else if (keyIs(key, "email")) {
                c.email = text(value, r, "email");
            } else if (keyIs(key, "notes")) {
                c.notes = text(value, r, "notes");
            } else if (keyIs(key, "logo")) {
                c.logo = bytes(value, r, "logo");
            } else if (keyIs(key, "logoFraming")) {
                c.logoFraming = framing(value);
            } else if (keyIs(key, "hasRate")) {
                c.hasRate = boolean(value, r, "hasRate");
            } else if (keyIs(key, "pay")) {
                c.pay = pay(value, r);
            } else if (keyIs(key, "rate")) {
                c.rate = number(value, r, "rate");
            } else if (keyIs(key, "dayRate")) {
                c.dayRate = number(value, r, "dayRate");
            } else if (keyIs(key, "hoursPerDay")) {
                c.hoursPerDay = number(value, r, "hoursPerDay");
            } else if (keyIs(key, "color")) {
                c.color = integer(value, r, "color");
            } else if (keyIs(key, "teamID")) {
                c.teamID = text(value, r, "teamID");
            }
        });
        require(seen, 3, r, names);
        return c;
    }

    ProjectGroup group(const Value &v)
    {
        static const char *const names[] = {"id", "name"};
        const char *const r = "ProjectGroup";
        ProjectGroup g;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                g.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                g.name = text(value, r, "name");
                seen |= 2;
            } else if (keyIs(key, "symbol")) {
                g.symbol = text(value, r, "symbol");
            } else if (keyIs(key, "image")) {
                g.image = bytes(value, r, "image");
            }
        });
        require(seen, 3, r, names);
        return g;
    }

    AppRule rule(const Value &v)
    {
        static const char *const names[] = {"bundleID", "appName", "projectID"};
        const char *const r = "AppRule";
        AppRule rule;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                rule.bundleID = text(value, r, "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "appName")) {
                rule.appName = text(value, r, "appName", true);
                seen |= 2;
            } else if (keyIs(key, "projectID")) {
                rule.projectID = uuid(value, r, "projectID");
                seen |= 4;
            } else if (keyIs(key, "role")) {
                rule.role = role(value, r);
            } else if (keyIs(key, "sites")) {
                rule.sites = texts(value, r, "sites");
            }
        });
        require(seen, 7, r, names);
        return rule;
    }

    Session session(const Value &v)
    {
        static const char *const names[] = {"id", "projectID", "bundleID", "appName", "start", "end"};
        const char *const r = "Session";
        Session s;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "id")) {
                s.id = uuid(value, r, "id");
                seen |= 1;
            } else if (keyIs(key, "projectID")) {
                s.projectID = uuid(value, r, "projectID");
                seen |= 2;
            } else if (keyIs(key, "bundleID")) {
                s.bundleID = text(value, r, "bundleID", true);
                seen |= 4;
            } else if (keyIs(key, "appName")) {
                s.appName = text(value, r, "appName", true);
                seen |= 8;
            } else if (keyIs(key, "start")) {
                s.start = date(value, r, "start");
                seen |= 16;
            } else if (keyIs(key, "end")) {
                s.end = date(value, r, "end");
                seen |= 32;
            } else if (keyIs(key, "phaseID")) {
                s.phaseID = uuid(value, r, "phaseID");
            }
        });
        require(seen, 63, r, names);
        return s;
    }

    // Sessions are most of the file. One laid out exactly as the writer writes it (keys in
    // its order, no blanks, texts without escapes, dates in UTC) is read without looking
    // its keys up; any other goes back and is read the general way, which decides alone
    // what is taken and what is refused.
    QList<Session> sessions(const Value &v)
    {
        if constexpr (!std::is_same_v<A, CursorAdapter>) {
            return list<Session>(v, "Database", "sessions", &Reader::session);
        } else {
            expect(v, Kind::List, "Database", "sessions");
            JsonCursor &cursor = *v.cursor;
            QList<Session> result;
            // No session as written is shorter than this: room for as many as can follow, made
            // once (growing the list step by step cost a fifth of the load). What stays unused
            // past the last is never touched, so it takes address space but no memory.
            constexpr size_t shortestWritten = 170;
            result.reserve(qsizetype(cursor.remaining() / shortestWritten));
            preferHugePages(result.constData(), size_t(result.capacity()) * sizeof(Session));
            cursor.beginList();
            while (cursor.nextElement()) {
                Session &s = result.emplaceBack();
                const size_t start = cursor.position();
                if (!sessionAsWritten(cursor, s)) {
                    cursor.rewind(start);
                    s = session(v);
                }
            }
            return result;
        }
    }
    bool sessionAsWritten(JsonCursor &cursor, Session &s)
    {
        std::string_view appName, bundleID;
        const char *end = nullptr, *id = nullptr, *phaseID = nullptr, *projectID = nullptr, *start = nullptr;
        if (!cursor.take(R"({"appName":)") || !cursor.takePlainText(appName) || !cursor.take(R"(,"bundleID":)")
            || !cursor.takePlainText(bundleID) || !cursor.take(R"(,"end":)") || !(end = cursor.takeFixedText(20))
            || !cursor.take(R"(,"id":)") || !(id = cursor.takeFixedText(36))) {
            return false;
        }
        if (cursor.take(R"(,"phaseID":)") && !(phaseID = cursor.takeFixedText(36))) {
            return false;
        }
        if (!cursor.take(R"(,"projectID":)") || !(projectID = cursor.takeFixedText(36)) || !cursor.take(R"(,"start":)")
            || !(start = cursor.takeFixedText(20)) || !cursor.take("}")) {
            return false;
        }
        QUuid phase;
        if (!parseUuid(id, 36, s.id) || !parseUuid(projectID, 36, s.projectID) || (phaseID && !parseUuid(phaseID, 36, phase))
            || !parseDate(end, 20, s.end, &m_lastDay) || !parseDate(start, 20, s.start, &m_lastDay)) {
            return false;
        }
        if (phaseID) {
            s.phaseID = phase;
        }
        // An application's name and bundle come together: one look-up finds both.
        const std::string_view both(appName.data(), size_t(bundleID.data() + bundleID.size() - appName.data()));
        const auto &[name, bundle] = m_apps.get(both, [&] {
            return std::pair(m_pool.get(appName), m_pool.get(bundleID));
        });
        s.appName = name;
        s.bundleID = bundle;
        return true;
    }

    ActivityBlock activityBlock(const Value &v)
    {
        static const char *const names[] = {"bundleID", "start", "end"};
        const char *const r = "ActivityBlock";
        ActivityBlock b;
        unsigned seen = 0;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                b.bundleID = text(value, r, "bundleID", true);
                seen |= 1;
            } else if (keyIs(key, "start")) {
                b.start = date(value, r, "start");
                seen |= 2;
            } else if (keyIs(key, "end")) {
                b.end = date(value, r, "end");
                seen |= 4;
            }
        });
        require(seen, 7, r, names);
        return b;
    }

    AlwaysAskApp alwaysAskApp(const Value &v)
    {
        static const char *const names[] = {"bundleID", "name"};
        AlwaysAskApp a;
        unsigned seen = 0;
        members(v, "AlwaysAskApp", [&](const auto &key, const Value &value) {
            if (keyIs(key, "bundleID")) {
                a.bundleID = text(value, "AlwaysAskApp", "bundleID");
                seen |= 1;
            } else if (keyIs(key, "name")) {
                a.name = text(value, "AlwaysAskApp", "name");
                seen |= 2;
            }
        });
        require(seen, 3, "AlwaysAskApp", names);
        return a;
    }

    Preferences preferences(const Value &v)
    {
        const char *const r = "Preferences";
        Preferences p;
        bool hasAwayMinutes = false;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "currency")) {
                p.currency = text(value, r, "currency");
            } else if (keyIs(key, "idleMinutes")) {
                p.idleMinutes = integer(value, r, "idleMinutes");
            } else if (keyIs(key, "awayMinutes")) {
                p.awayMinutes = integer(value, r, "awayMinutes");
                hasAwayMinutes = true;
            } else if (keyIs(key, "askBeforeStarting")) {
                p.askBeforeStarting = boolean(value, r, "askBeforeStarting");
            } else if (keyIs(key, "recogniseProjects")) {
                p.recogniseProjects = boolean(value, r, "recogniseProjects");
            } else if (keyIs(key, "alwaysAsk")) {
                p.alwaysAsk = list<AlwaysAskApp>(value, r, "alwaysAsk", &Reader::alwaysAskApp);
            } else if (keyIs(key, "trackAppUsage")) {
                p.trackAppUsage = boolean(value, r, "trackAppUsage");
            } else if (keyIs(key, "switchingOff")) {
                p.switchingOff = texts(value, r, "switchingOff");
            } else if (keyIs(key, "switchDelay")) {
                p.switchDelay = integer(value, r, "switchDelay");
            } else if (keyIs(key, "askAboutCalls")) {
                p.askAboutCalls = boolean(value, r, "askAboutCalls");
            } else if (keyIs(key, "askAboutEvents")) {
                p.askAboutEvents = boolean(value, r, "askAboutEvents");
            } else if (keyIs(key, "askAboutPhoneCalls")) {
                p.askAboutPhoneCalls = boolean(value, r, "askAboutPhoneCalls");
            } else if (keyIs(key, "syncEnabled")) {
                p.syncEnabled = boolean(value, r, "syncEnabled");
            } else if (keyIs(key, "accountSync")) {
                p.accountSync = boolean(value, r, "accountSync");
            } else if (keyIs(key, "askAboutWork")) {
                p.askAboutWork = boolean(value, r, "askAboutWork");
            }
        });
        if (!hasAwayMinutes) {
            p.awayMinutes = Preferences::awayMinutesFor(p.idleMinutes);
        }
        return p;
    }

    AppUsage appUsage(const Value &v)
    {
        AppUsage usage;
        members(v, "Database", [&](const auto &day, const Value &apps) {
            QMap<QString, double> &perApp = usage[plainText(day)];
            members(apps, "Database", [&](const auto &bundleID, const Value &seconds) {
                perApp.insert(m_pool.get(bundleID), number(seconds, "Database", "appUsage"));
            });
        });
        return usage;
    }

    Database database(const Value &v)
    {
        const char *const r = "Database";
        Database db;
        members(v, r, [&](const auto &key, const Value &value) {
            if (keyIs(key, "projects")) {
                db.projects = list<Project>(value, r, "projects", &Reader::project);
            } else if (keyIs(key, "groups")) {
                db.groups = list<ProjectGroup>(value, r, "groups", &Reader::group);
            } else if (keyIs(key, "clients")) {
                db.clients = list<Client>(value, r, "clients", &Reader::client);
            } else if (keyIs(key, "rules")) {
                db.rules = list<AppRule>(value, r, "rules", &Reader::rule);
            } else if (keyIs(key, "sessions")) {
                db.sessions = sessions(value);
            } else if (keyIs(key, "phases")) {
                db.phases = list<Phase>(value, r, "phases", &Reader::phase);
            } else if (keyIs(key, "appUsage")) {
                db.appUsage = appUsage(value);
            } else if (keyIs(key, "activity")) {
                db.activity = list<ActivityBlock>(value, r, "activity", &Reader::activityBlock);
            } else if (keyIs(key, "preferences")) {
                db.preferences = preferences(value);
            }
        });
        return db;
    }

private:
    TextPool m_pool;
    TextTable<std::pair<QString, QString>> m_apps;
    LastDay m_lastDay;
};

QString simdErrorText(simdjson::error_code code)
{
    return QStringLiteral("not valid JSON (") + QString::fromLatin1(simdjson::error_message(code)) + QLatin1Char(')');
}

// Parses with either parser and hands the root to read(reader, root).
template<typename Result, typename Read>
std::optional<Result> parseAndRead(const QByteArray &bytes, QString *error, Parser parser, Read read, bool mapped = false)
{
    try {
        if (parser == Parser::Direct) {
            JsonCursor cursor(std::string_view(bytes.constData(), size_t(bytes.size())));
            if (mapped) {
                cursor.releaseWhatWasRead();
            }
            Reader<CursorAdapter> reader;
            auto result = read(reader, CursorAdapter::Value{&cursor});
            cursor.finish();
            return result;
        }
        if (parser == Parser::Qt) {
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
            if (parseError.error != QJsonParseError::NoError) {
                throw DecodeError{QStringLiteral("not valid JSON (") + parseError.errorString() + QLatin1Char(')')};
            }
            const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
            Reader<QtAdapter> reader;
            return read(reader, root);
        }
        simdjson::dom::parser domParser;
        simdjson::dom::element root;
        // A buffer with room for the parser's padding is read in place.
        const bool padded = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
        const auto code =
            domParser.parse(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), !padded)
                .get(root);
        if (code != simdjson::SUCCESS) {
            throw DecodeError{simdErrorText(code)};
        }
        Reader<SimdAdapter> reader;
        return read(reader, root);
    } catch (const JsonCursor::Fault &fault) {
        if (error) {
            *error = QStringLiteral("not valid JSON (%1 at byte %2)").arg(QString::fromLatin1(fault.what)).arg(fault.offset);
        }
        return std::nullopt;
    } catch (const DecodeError &failure) {
        if (error) {
            *error = failure.message;
        }
        return std::nullopt;
    }
}

template<typename Record, typename Read>
bool decodeOne(const QByteArray &bytes, Record &record, QString *error, Read read)
{
    auto result = parseAndRead<Record>(bytes, error, Parser::Direct, read);
    if (!result) {
        return false;
    }
    record = std::move(*result);
    return true;
}

} // namespace

std::optional<Database> decodeDatabase(const QByteArray &bytes, QString *error, Parser parser)
{
    return parseAndRead<Database>(bytes, error, parser, [](auto &reader, const auto &root) {
        return reader.database(root);
    });
}

std::optional<Database> decodeMappedDatabase(const QByteArray &bytes, QString *error)
{
    return parseAndRead<Database>(
        bytes, error, Parser::Direct,
        [](auto &reader, const auto &root) {
            return reader.database(root);
        },
        true);
}

bool decode(const QByteArray &bytes, Project &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.project(root);
    });
}

bool decode(const QByteArray &bytes, Client &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.client(root);
    });
}

bool decode(const QByteArray &bytes, ProjectGroup &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.group(root);
    });
}

bool decode(const QByteArray &bytes, AppRule &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.rule(root);
    });
}

bool decode(const QByteArray &bytes, Session &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.session(root);
    });
}

bool decode(const QByteArray &bytes, Phase &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.phase(root);
    });
}

bool decode(const QByteArray &bytes, Preferences &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.preferences(root);
    });
}

bool decode(const QByteArray &bytes, Framing &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.framing(root);
    });
}

bool decode(const QByteArray &bytes, ProjectPhase &record, QString *error)
{
    return decodeOne(bytes, record, error, [](auto &reader, const auto &root) {
        return reader.projectPhase(root);
    });
}

std::optional<QDateTime> dateFromText(QStringView text)
{
    QDateTime value;
    if (!parseDate(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<QUuid> uuidFromText(QStringView text)
{
    QUuid value;
    if (!parseUuid(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()), value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace wl::DataCodec
