#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <string>
#include <string_view>

namespace wl {

// Appends compact JSON text. The caller writes an object's keys in sorted order;
// commas are placed here.
class JsonTextWriter
{
public:
    explicit JsonTextWriter(std::string &out);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // key must be plain ASCII without characters that need escaping.
    void key(std::string_view key);
    // A key from outside text (map keys), escaped like any text.
    void textKey(const QString &key);

    void text(const QString &value);
    void number(double value);
    void integer(qint64 value);
    void boolean(bool value);
    void uuid(const QUuid &value);
    void date(const QDateTime &value);
    void bytes(const QByteArray &value);
    void texts(const QStringList &values);

    int nonFiniteNumbers() const { return m_nonFinite; }

    // Hands the text written so far to sink whenever it passes threshold bytes, so
    // a large document never sits in memory whole. Call flush() at the end.
    void setSink(std::function<void(std::string_view)> sink, size_t threshold);
    void flushIfFull()
    {
        if (m_sink && m_out.size() >= m_threshold) {
            flush();
        }
    }
    void flush();

    // The moments a date of the file can hold, in seconds since 1970: years 0000 to 9999
    // in UTC, four digits each. A date outside them is written as the nearest of the two,
    // so the file stays readable.
    static constexpr qint64 firstDateSecond = -62167219200;
    static constexpr qint64 lastDateSecond = 253402300799;
    static void appendDate(std::string &out, const QDateTime &value);

private:
    void separate();
    void appendEscaped(const QString &value);

    std::string &m_out;
    bool m_needsComma = false;
    int m_nonFinite = 0;
    std::function<void(std::string_view)> m_sink;
    size_t m_threshold = 0;
};

// Writes a document with write, handing its text to sink a megabyte at a time, so a large
// document never sits in memory whole. Returns how many numbers were not finite.
int writeInChunks(const std::function<void(JsonTextWriter &)> &write, const std::function<void(std::string_view)> &sink);

} // namespace wl
