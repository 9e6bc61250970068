#pragma once

#include <QtGlobal>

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
    // so a large file does not stay in memory beside the records made from it.
    void releaseWhatWasRead() { m_releasing = true; }

    [[noreturn]] void fail(const char *what) const;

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
    void skip(int depth);

    void release();

    std::string_view m_text;
    bool m_releasing = false;
    size_t m_released = 0;
    size_t m_position = 0;
    std::string m_scratch;
    // Whether the container being read has had an element yet, per depth.
    std::basic_string<bool> m_started;
};

} // namespace wl
