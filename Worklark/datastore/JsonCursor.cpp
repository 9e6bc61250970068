/*
 * Reads JSON by moving m_position forward through a text that the caller keeps alive. The caller
 * asks kind() what comes next and makes the matching read; for a container it calls begin once and
 * then next until that returns false, which also closes the container. m_started holds one flag
 * per open container and tells where a comma is due. Texts come back as views, into the source
 * when they hold no escapes and into m_scratch when they do. Faults leave as exceptions, and
 * finish() is needed at the end to refuse trailing text.
 */
#include "JsonCursor.h"

#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <charconv>

#include <sys/mman.h>
#include <unistd.h>
#include <cmath>

namespace wl {

namespace {

constexpr int maximumDepth = 256;

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Expects a code point that is no surrogate; readText() joins pairs before it calls this. U+00E9
// becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

JsonCursor::JsonCursor(std::string_view text)
    : m_text(text)
{
    skipBlanks();
}

// The fault carries the current position, so code that knows a better place sets m_position first
// or throws Fault itself.
void JsonCursor::fail(const char *what) const
{
    throw Fault{what, m_position};
}

void JsonCursor::skipBlanksSlowly()
{
    while (m_position < m_text.size() && isBlank(m_text[m_position])) {
        ++m_position;
    }
}


// Judges by the first character alone: "tru" counts as Bool here and is refused by readBool(). At
// the end of the text peek() gives a zero byte, which ends in the fault.
JsonCursor::Kind JsonCursor::otherKind() const
{
    switch (peek()) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::List;
    case '"':
        return Kind::Text;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return Kind::Number;
    default:
        fail("unexpected character");
    }
}

bool JsonCursor::readBool()
{
    skipBlanks();
    if (m_text.substr(m_position, 4) == "true") {
        m_position += 4;
        return true;
    }
    if (m_text.substr(m_position, 5) == "false") {
        m_position += 5;
        return false;
    }
    fail("bad literal");
}

void JsonCursor::readNull()
{
    skipBlanks();
    if (m_text.substr(m_position, 4) != "null") {
        fail("bad literal");
    }
    m_position += 4;
}

// Scans the number by JSON's grammar first and converts it after, since from_chars also takes
// forms that JSON forbids, such as "inf" or "1.".
double JsonCursor::readNumber(bool *isInteger, qint64 *integer)
{
    skipBlanks();
    const size_t start = m_position;
    size_t p = m_position;
    const auto digitAt = [this](size_t i) {
        return i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9';
    };
    if (p < m_text.size() && m_text[p] == '-') {
        ++p;
    }
    if (!digitAt(p)) {
        fail("bad number");
    }
    // A leading zero stands alone: of "01" only the 0 is taken, and the 1 left over fails where a
    // separator or the end is expected.
    if (m_text[p] == '0') {
        ++p;
    } else {
        while (digitAt(p)) {
            ++p;
        }
    }
    bool whole = true;
    if (p < m_text.size() && m_text[p] == '.') {
        whole = false;
        ++p;
        if (!digitAt(p)) {
            fail("bad number");
        }
        while (digitAt(p)) {
            ++p;
        }
    }
    if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
        whole = false;
        ++p;
        if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) {
            ++p;
        }
        if (!digitAt(p)) {
            fail("bad number");
        }
        while (digitAt(p)) {
            ++p;
        }
    }
    m_position = p;
    const char *first = m_text.data() + start;
    const char *last = m_text.data() + p;
    if (isInteger) {
        *isInteger = false;
    }
    // The integer is tried only when both pointers are given. 9223372036854775808 is one too large
    // for qint64, so from_chars reports a range error and the value comes back as a double with
    // isInteger false.
    if (whole && isInteger && integer) {
        qint64 value = 0;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc() && result.ptr == last) {
            *isInteger = true;
            *integer = value;
            return double(value);
        }
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        fail("number out of range");
    }
    return value;
}

size_t JsonCursor::invalidUtf8At(size_t from, size_t to) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(m_text.data());
    size_t i = from;
    while (i < to) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t value = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            value = c & 0x07;
        } else {
            return i;
        }
        // A sequence that would run past the end of the range is refused, which also keeps the
        // loop below inside it.
        if (i + size_t(length) > to) {
            return i;
        }
        for (int k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                return i;
            }
            value = (value << 6) | (s[i + k] & 0x3F);
        }
        // C0 AF decodes to 0x2F, which fits one byte, so it is refused as overlong; ED A0 80
        // decodes to 0xD800, a surrogate.
        const bool overlong = (length == 2 && value < 0x80) || (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return i;
        }
        i += size_t(length);
    }
    return to;
}

void JsonCursor::validateUtf8(size_t from, size_t to) const
{
    const size_t bad = invalidUtf8At(from, to);
    if (bad != to) {
        throw Fault{"invalid UTF-8", bad};
    }
}

size_t JsonCursor::plainRunEnd(size_t start, bool &ascii) const
{
    size_t p = start;
    ascii = true;
    // Eight bytes at a time while none of them ends the plain run (a quote, a backslash,
    // a control character) or needs checking as UTF-8: the file is mostly such texts.
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    while (p + 8 <= m_text.size()) {
        // Loaded little-endian so that the first character is the lowest byte on any machine, and
        // the lowest hit is the earliest one.
        const quint64 w = qFromLittleEndian<quint64>(m_text.data() + p);
        const quint64 quote = w ^ (ones * '"');
        const quint64 backslash = w ^ (ones * '\\');
        // Each term raises a byte's high bit: the first two where the byte equals a quote or a
        // backslash (the xor made it zero), the third where it is below 0x20, the last where it is
        // not ASCII. In abc"defg the quote is byte 3, so bit 31 is the lowest hit and 31 / 8 = 3.
        const quint64 stops = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | (w - ones * 0x20) | w;
        if (const quint64 hits = stops & highs) {
            // The lowest hit is exact (a borrow only runs upwards): the careful loop starts there.
            p += size_t(qCountTrailingZeroBits(hits) / 8);
            break;
        }
        p += 8;
    }
    // Takes over at the first hit, or for a tail shorter than eight bytes; once a non-ASCII byte
    // has stopped the fast loop, the rest of the run is read here.
    while (p < m_text.size()) {
        const auto c = static_cast<unsigned char>(m_text[p]);
        if (c == '"' || c == '\\' || c < 0x20) {
            break;
        }
        ascii = ascii && c < 0x80;
        ++p;
    }
    return p;
}

// Blanks are not skipped, as the exact layout is expected, and m_position moves only on success.
bool JsonCursor::takePlainText(std::string_view &text)
{
    if (peek() != '"') {
        return false;
    }
    const size_t start = m_position + 1;
    bool ascii = true;
    const size_t p = plainRunEnd(start, ascii);
    if (p >= m_text.size() || m_text[p] != '"' || (!ascii && invalidUtf8At(start, p) != p)) {
        return false;
    }
    text = m_text.substr(start, p - start);
    m_position = p + 1;
    return true;
}

std::string_view JsonCursor::readText()
{
    expect('"', "expected text");
    const size_t start = m_position;
    // Most texts hold no escapes and are handed out in place.
    bool ascii = true;
    size_t p = plainRunEnd(start, ascii);
    if (p >= m_text.size() || static_cast<unsigned char>(m_text[p]) < 0x20) {
        m_position = p;
        fail("unterminated text");
    }
    if (!ascii) {
        validateUtf8(start, p);
    }
    if (m_text[p] == '"') {
        m_position = p + 1;
        return m_text.substr(start, p - start);
    }
    // Reached only with p on a backslash: the run before it is copied, and the loop adds the rest
    // piece by piece.
    m_scratch.assign(m_text.data() + start, p - start);
    while (true) {
        if (p >= m_text.size()) {
            m_position = p;
            fail("unterminated text");
        }
        const auto c = static_cast<unsigned char>(m_text[p]);
        if (c == '"') {
            break;
        }
        if (c < 0x20) {
            m_position = p;
            fail("control character in text");
        }
        if (c != '\\') {
            const size_t runStart = p;
            while (p < m_text.size() && m_text[p] != '"' && m_text[p] != '\\'
                   && static_cast<unsigned char>(m_text[p]) >= 0x20) {
                ++p;
            }
            // Each run ends at an ASCII byte or at the end of the text, so a valid UTF-8 sequence
            // is not split between two checks.
            validateUtf8(runStart, p);
            m_scratch.append(m_text.data() + runStart, p - runStart);
            continue;
        }
        ++p;
        const char e = p < m_text.size() ? m_text[p] : '\0';
        ++p;
        switch (e) {
        case '"':
            m_scratch.push_back('"');
            break;
        case '\\':
            m_scratch.push_back('\\');
            break;
        case '/':
            m_scratch.push_back('/');
            break;
        case 'b':
            m_scratch.push_back('\b');
            break;
        case 'f':
            m_scratch.push_back('\f');
            break;
        case 'n':
            m_scratch.push_back('\n');
            break;
        case 'r':
            m_scratch.push_back('\r');
            break;
        case 't':
            m_scratch.push_back('\t');
            break;
        case 'u': {
            const auto hex4 = [this](size_t at) -> char32_t {
                if (at + 4 > m_text.size()) {
                    throw Fault{"bad escape", at};
                }
                char32_t value = 0;
                for (size_t k = 0; k < 4; ++k) {
                    const int digit = hexValue(m_text[at + k]);
                    if (digit < 0) {
                        throw Fault{"bad escape", at};
                    }
                    value = value << 4 | char32_t(digit);
                }
                return value;
            };
            char32_t value = hex4(p);
            p += 4;
            // p stands just after the first four digits, so the second escape must begin right
            // there. D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the 6 steps
            // over the second escape.
            if (value >= 0xD800 && value <= 0xDBFF) {
                if (p + 1 >= m_text.size() || m_text[p] != '\\' || m_text[p + 1] != 'u') {
                    throw Fault{"lone surrogate", p};
                }
                const char32_t low = hex4(p + 2);
                if (low < 0xDC00 || low > 0xDFFF) {
                    throw Fault{"lone surrogate", p};
                }
                value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
                p += 6;
            } else if (value >= 0xDC00 && value <= 0xDFFF) {
                throw Fault{"lone surrogate", p};
            }
            appendUtf8(m_scratch, value);
            break;
        }
        default:
            m_position = p;
            fail("bad escape");
        }
    }
    m_position = p + 1;
    return m_scratch;
}

void JsonCursor::beginObject()
{
    expect('{', "expected object");
    m_started.push_back(false);
}

// The key is a view from readText(): use or copy it before reading the value, which may overwrite
// m_scratch. After a false the object is closed, and another call would test the enclosing
// container.
bool JsonCursor::nextMember(std::string_view &key)
{
    skipBlanks();
    if (peek() == '}') {
        ++m_position;
        m_started.pop_back();
        return false;
    }
    // In {"a":1,} the comma is taken and readText() then fails on the brace, so a trailing comma
    // is refused.
    if (m_started.back()) {
        expect(',', "expected , or }");
    }
    m_started.back() = true;
    if (m_started.size() > maximumDepth) {
        fail("nested too deep");
    }
    key = readText();
    expect(':', "expected :");
    skipBlanks();
    return true;
}

void JsonCursor::beginList()
{
    expect('[', "expected list");
    m_started.push_back(false);
}

namespace {

// How far the reading gets between releasing what it read and mapping what comes next.
constexpr size_t releaseStep = 4 << 20;

} // namespace

// Turns on the releasing done by nextElement(), so pages are given back only when a list element
// is about to be read.
void JsonCursor::releaseWhatWasRead()
{
    m_releasing = true;
    mapAhead(m_position);
}

void JsonCursor::release()
{
    if (m_position - m_released < releaseStep) {
        return;
    }
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    const auto base = reinterpret_cast<uintptr_t>(m_text.data());
    // Rounded inwards, so no page with unread bytes is dropped. With an aligned text and pages of
    // 4096 bytes, positions 5000 to 4200000 give 8192 to 4198400.
    const uintptr_t from = (base + m_released + page - 1) / page * page;
    const uintptr_t to = (base + m_position) / page * page;
    if (to > from) {
        // On anonymous memory this call would turn the text into zeros, hence the condition that
        // the text maps a file.
        madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
    }
    m_released = m_position;
    mapAhead(m_position);
}

void JsonCursor::mapAhead(size_t from)
{
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    const auto base = reinterpret_cast<uintptr_t>(m_text.data());
    // madvise needs a page-aligned start, so this one rounds down, onto a page that may be partly
    // read already.
    const uintptr_t start = (base + from) / page * page;
    const uintptr_t end = base + std::min(m_text.size(), from + releaseStep);
    if (end > start) {
        // A kernel without it says no, and the pages are faulted in as they are read.
        madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_READ);
    }
}

bool JsonCursor::nextElement()
{
    skipBlanks();
    if (peek() == ']') {
        ++m_position;
        m_started.pop_back();
        return false;
    }
    if (m_started.back()) {
        expect(',', "expected , or ]");
    }
    m_started.back() = true;
    // Counts all open containers, whoever opened them, and is checked when an element follows,
    // which also bounds readers that recurse.
    if (m_started.size() > maximumDepth) {
        fail("nested too deep");
    }
    skipBlanks();
    if (m_releasing) {
        release();
    }
    return true;
}

void JsonCursor::skipValue()
{
    skip(0);
}

// Reads the value in full and drops the result, so a skipped part is checked as strictly as a used
// one. depth counts from skipValue() on, while m_started also counts the containers open before
// it.
void JsonCursor::skip(int depth)
{
    if (depth > maximumDepth) {
        fail("nested too deep");
    }
    switch (kind()) {
    case Kind::Null:
        readNull();
        return;
    case Kind::Bool:
        readBool();
        return;
    case Kind::Number:
        readNumber();
        return;
    case Kind::Text:
        readText();
        return;
    case Kind::List:
        beginList();
        while (nextElement()) {
            skip(depth + 1);
        }
        return;
    case Kind::Object: {
        beginObject();
        std::string_view key;
        while (nextMember(key)) {
            skip(depth + 1);
        }
        return;
    }
    }
}

void JsonCursor::finish()
{
    skipBlanks();
    if (m_position != m_text.size()) {
        fail("text after the end");
    }
}

} // namespace wl
