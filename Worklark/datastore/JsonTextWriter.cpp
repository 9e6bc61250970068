/*
 * Appends compact JSON to a string that the caller owns. A single flag, m_needsComma, places the
 * commas: every value and key goes through separate(), and a key or an opening bracket clears the
 * flag so that what follows gets none. Nesting is not checked, so callers must pair begin and end
 * and write a value after each key. With a sink set, flush() passes the text on and empties the
 * string; writeInChunks() wraps such a run from start to end.
 */
#include "JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wl {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";
constexpr char lowerHexDigits[] = "0123456789abcdef";

void appendTwoDigits(std::string &out, int value)
{
    out.push_back(char('0' + value / 10));
    out.push_back(char('0' + value % 10));
}

// Proleptic Gregorian date of a day count since 1970-01-01.
void civilFromDays(qint64 days, qint64 &year, int &month, int &day)
{
    // Moves the count to start at 1 March of year 0, so that years run from March and the leap day
    // comes last. Day 0 becomes 719468: era 4, day 135080 of it, year 369, day 306, month index
    // 10. That gives 1 January, and the year is 369 + 1600 + 1 = 1970.
    days += 719468;
    // Rounds down for negative counts too, so that dayOfEra stays within 0 to 146096.
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// C++ division rounds towards zero; this rounds down, so -1 / 1000 gives -1 and times before 1970
// fall in the right second and day.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    qint64 quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

} // namespace

JsonTextWriter::JsonTextWriter(std::string &out)
    : m_out(out)
{
}

void JsonTextWriter::setSink(std::function<void(std::string_view)> sink, size_t threshold)
{
    m_sink = std::move(sink);
    m_threshold = threshold;
}

// The view given to the sink is good only during the call, as the string is cleared right after.
// Without a sink the text stays in the string.
void JsonTextWriter::flush()
{
    if (m_sink && !m_out.empty()) {
        m_sink(m_out);
        m_out.clear();
    }
}

int writeInChunks(const std::function<void(JsonTextWriter &)> &write, const std::function<void(std::string_view)> &sink)
{
    constexpr size_t chunk = 1 << 20;
    std::string out;
    out.reserve(chunk + 64 * 1024);
    JsonTextWriter writer(out);
    writer.setSink(sink, chunk);
    write(writer);
    // Hands over what is left since the last flush; without it the end of the text would be lost.
    writer.flush();
    return writer.nonFiniteNumbers();
}

void JsonTextWriter::separate()
{
    if (m_needsComma) {
        m_out.push_back(',');
    }
    m_needsComma = true;
}

void JsonTextWriter::beginObject()
{
    separate();
    m_out.push_back('{');
    m_needsComma = false;
}

// The flag is set even when nothing was written inside, so a value after an empty object still
// gets its comma; this is also why the outer state need not be saved.
void JsonTextWriter::endObject()
{
    m_out.push_back('}');
    m_needsComma = true;
}

void JsonTextWriter::beginArray()
{
    separate();
    m_out.push_back('[');
    m_needsComma = false;
}

void JsonTextWriter::endArray()
{
    m_out.push_back(']');
    m_needsComma = true;
}

// The key goes out as it is, so it must hold nothing that needs escaping; textKey() is for the
// others.
void JsonTextWriter::key(std::string_view key)
{
    separate();
    m_out.push_back('"');
    m_out.append(key);
    m_out.append("\":");
    m_needsComma = false;
}

void JsonTextWriter::textKey(const QString &key)
{
    separate();
    appendEscaped(key);
    m_out.push_back(':');
    m_needsComma = false;
}

void JsonTextWriter::text(const QString &value)
{
    separate();
    appendEscaped(value);
}

void JsonTextWriter::appendEscaped(const QString &value)
{
    m_out.push_back('"');
    const char16_t *data = reinterpret_cast<const char16_t *>(value.utf16());
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = data[i];
        if (c < 0x80) {
            switch (c) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '/':
                m_out.append("\\/");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    m_out.append("\\u00");
                    m_out.push_back(lowerHexDigits[c >> 4]);
                    m_out.push_back(lowerHexDigits[c & 0xF]);
                } else {
                    m_out.push_back(char(c));
                }
            }
            continue;
        }
        // A pair is joined and its second half stepped over: D83D DE00 becomes 0x1F600, written as
        // F0 9F 98 80. The test of i + 1 keeps a high half at the very end from looking further.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && data[i + 1] >= 0xDC00 && data[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(data[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        if (c < 0x800) {
            m_out.push_back(char(0xC0 | (c >> 6)));
            m_out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            m_out.push_back(char(0xE0 | (c >> 12)));
            m_out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            m_out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            m_out.push_back(char(0xF0 | (c >> 18)));
            m_out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            m_out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            m_out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    m_out.push_back('"');
}

void JsonTextWriter::number(double value)
{
    separate();
    if (!std::isfinite(value)) {
        // JSON has no form for infinity or NaN: a 0 keeps the text valid, and the count lets the
        // caller learn of it.
        ++m_nonFinite;
        m_out.push_back('0');
        return;
    }
    // Whole numbers are written without a fraction, as other writers of this file do.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        char buffer[24];
        // Below 2^53 a whole double converts to qint64 exactly, so 3.0 is written as 3.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<qint64>(value));
        m_out.append(buffer, result.ptr);
        return;
    }
    char buffer[40];
    // Without a precision to_chars gives the shortest form that reads back as the same double,
    // such as 0.1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
}

void JsonTextWriter::integer(qint64 value)
{
    separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
}

void JsonTextWriter::boolean(bool value)
{
    separate();
    m_out.append(value ? "true" : "false");
}

void JsonTextWriter::uuid(const QUuid &value)
{
    separate();
    unsigned char raw[16];
    // The fields are taken apart from the high byte down, in the order a UUID's text shows them.
    for (int i = 0; i < 4; ++i) {
        raw[i] = static_cast<unsigned char>(value.data1 >> (24 - 8 * i));
    }
    raw[4] = static_cast<unsigned char>(value.data2 >> 8);
    raw[5] = static_cast<unsigned char>(value.data2);
    raw[6] = static_cast<unsigned char>(value.data3 >> 8);
    raw[7] = static_cast<unsigned char>(value.data3);
    for (int i = 0; i < 8; ++i) {
        raw[8 + i] = value.data4[i];
    }
    // 32 digits, 4 hyphens and 2 quotes make exactly 38, with no closing zero, so the length is
    // passed on.
    char text[38];
    int at = 0;
    text[at++] = '"';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text[at++] = '-';
        }
        text[at++] = hexDigits[raw[i] >> 4];
        text[at++] = hexDigits[raw[i] & 0xF];
    }
    text[at++] = '"';
    m_out.append(text, size_t(at));
}

void JsonTextWriter::appendDate(std::string &out, const QDateTime &value)
{
    // An invalid date counts as 0 and is written as 1970-01-01T00:00:00Z.
    const qint64 milliseconds = value.isValid() ? value.toMSecsSinceEpoch() : 0;
    // Fractions of a second are dropped downwards: -1 ms is second -1, hence day -1 and second
    // 86399, or 1969-12-31T23:59:59Z. The clamp comes before the split into fields, because the
    // year text below has room for four digits only.
    const qint64 seconds = std::clamp(floorDivide(milliseconds, 1000), firstDateSecond, lastDateSecond);
    const qint64 days = floorDivide(seconds, 86400);
    const qint64 secondOfDay = seconds - days * 86400;
    qint64 year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    const char yearText[4] = {char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                              char('0' + year % 10)};
    out.append(yearText, 4);
    out.push_back('-');
    appendTwoDigits(out, month);
    out.push_back('-');
    appendTwoDigits(out, day);
    out.push_back('T');
    appendTwoDigits(out, int(secondOfDay / 3600));
    out.push_back(':');
    appendTwoDigits(out, int(secondOfDay / 60 % 60));
    out.push_back(':');
    appendTwoDigits(out, int(secondOfDay % 60));
    out.push_back('Z');
}

void JsonTextWriter::date(const QDateTime &value)
{
    separate();
    m_out.push_back('"');
    appendDate(m_out, value);
    m_out.push_back('"');
}

void JsonTextWriter::bytes(const QByteArray &value)
{
    separate();
    const QByteArray encoded = value.toBase64();
    m_out.push_back('"');
    // Base64 may hold "/", which this form writes escaped.
    for (const char c : encoded) {
        if (c == '/') {
            m_out.append("\\/");
        } else {
            m_out.push_back(c);
        }
    }
    m_out.push_back('"');
}

void JsonTextWriter::texts(const QStringList &values)
{
    // An empty list still gives [], since the brackets do not depend on the values.
    beginArray();
    for (const QString &value : values) {
        text(value);
    }
    endArray();
}

} // namespace wl
