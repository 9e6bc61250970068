#pragma once

#include <QtGlobal>

#include <cstring>
#include <string>
#include <string_view>

namespace wl {

// A strict JSON reader that walks the text once, in order, without building a
// tree: the data file is large and its records are read straight from the text.
// Each read consumes one value; faults throw JsonCursor::Fault.
class JsonCursor
{
public:
    struct Fault
    {
        const char *what;
        size_t offset;
    };

    enum class Kind {
        Null,
        Bool,
        Number,
        Text,
        List,
        Object,
    };

    explicit JsonCursor(std::string_view text);

    // Where the next value starts; kind() looks without consuming.
    size_t position() const { return m_position; }
    size_t remaining() const { return m_text.size() - m_position; }
    Kind kind()
    {
        skipBlanks();
        return peek() == '"' ? Kind::Text : otherKind();
    }

    bool readBool();
    void readNull();
    // Integral numbers without fraction or exponent that fit 64 bits come back as
    // integers (isInteger true) as well as doubles.
    double readNumber(bool *isInteger = nullptr, qint64 *integer = nullptr);
    // Unescaped UTF-8; valid until the next read.
    std::string_view readText();
    void skipValue();

    // Containers: begin, then next() before each element/member, which says whether one follows.
    void beginObject();
    bool nextMember(std::string_view &key);
    void beginList();
    bool nextElement();

    // After the root value only blanks may follow.
    void finish();

    // For text that maps a file nobody changes while it is read: the pages read are
    // handed back to the system as the read goes on (read again, they come from the file),
    // so a large file does not stay in memory beside the records made from it. The pages
    // about to be read are mapped ahead in one call each step, not faulted in one by one.
    void releaseWhatWasRead();

    [[noreturn]] void fail(const char *what) const;

    // For a reader that expects a record laid out exactly as the writer writes it: each
    // take moves past what it expects, or says no and leaves the position alone. None
    // throws; on a no the reader goes back with rewind() and reads the record the general way.
    Q_ALWAYS_INLINE bool take(std::string_view expected)
    {
        if (m_text.size() - m_position < expected.size()
            || std::memcmp(m_text.data() + m_position, expected.data(), expected.size()) != 0) {
            return false;
        }
        m_position += expected.size();
        return true;
    }
    // A text of exactly size bytes between quotes, handed out unchecked: for identifiers and
    // dates, whose own checks refuse any byte a text could not hold plainly. Null if not so.
    Q_ALWAYS_INLINE const char *takeFixedText(size_t size)
    {
        if (m_text.size() - m_position < size + 2 || m_text[m_position] != '"' || m_text[m_position + size + 1] != '"') {
            return nullptr;
        }
        const char *text = m_text.data() + m_position + 1;
        m_position += size + 2;
        return text;
    }
    // A text without escapes, in valid UTF-8.
    bool takePlainText(std::string_view &text);
    void rewind(size_t position) { m_position = position; }

private:
    // The data file is written without blanks: the common case stays inline.
    void skipBlanks()
    {
        if (m_position < m_text.size() && static_cast<unsigned char>(m_text[m_position]) > ' ') {
            return;
        }
        skipBlanksSlowly();
    }
    void skipBlanksSlowly();
    Kind otherKind() const;
    char peek() const { return m_position < m_text.size() ? m_text[m_position] : '\0'; }
    void expect(char c, const char *what)
    {
        skipBlanks();
        if (peek() != c) {
            fail(what);
        }
        ++m_position;
    }
    void validateUtf8(size_t from, size_t to) const;
    // Where the UTF-8 in [from, to) goes wrong, or to.
    size_t invalidUtf8At(size_t from, size_t to) const;
    // Where the run of plain text bytes from start stops (a quote, a backslash, a control
    // character or the end), and whether the run is ASCII.
    size_t plainRunEnd(size_t start, bool &ascii) const;
    void skip(int depth);

    void release();
    void mapAhead(size_t from);

    std::string_view m_text;
    bool m_releasing = false;
    size_t m_released = 0;
    size_t m_position = 0;
    std::string m_scratch;
    // Whether the container being read has had an element yet, per depth.
    std::basic_string<bool> m_started;
};

} // namespace wl
