#pragma once

// Names and identifiers repeat thousands of times across sessions; the decoder keeps one
// shared copy of each.

#include "DecodeTexts.h"

#include <QHash>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

// Only the decoder includes this: its functions stay internal to it, as inlining there expects.
namespace wl::DataCodec::decoding {
namespace {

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

} // namespace
} // namespace wl::DataCodec::decoding
