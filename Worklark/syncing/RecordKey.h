#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace wl::sync {

// A record's key as the ledger and the sent dates hold it: a key of the usual form, the kind,
// a colon and the upper-case id, is held as the kind's number and the id's 16 bytes, without
// its 44 characters of text. Any other key (settings, rules, keys of kinds this version does not
// know) is held as a number standing for its text; those texts are kept once for the process,
// and there are few of them.
class RecordKey
{
public:
    RecordKey() = default;
    static RecordKey of(QStringView text);
    QString text() const;

    // The parts, for a table that holds many keys packed with other fields.
    const QUuid &id() const { return m_id; }
    quint32 kind() const { return m_kind; }
    static RecordKey fromParts(const QUuid &id, quint32 kind)
    {
        RecordKey key;
        key.m_id = id;
        key.m_kind = kind;
        return key;
    }

    friend bool operator==(const RecordKey &, const RecordKey &) = default;
    friend size_t qHash(const RecordKey &key, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.m_id, key.m_kind);
    }

private:
    QUuid m_id;
    quint32 m_kind = 0; // 0: a text of another form, its number in m_id.data1
};

// Keys of records, each held as RecordKey.
using KeySet = QSet<RecordKey>;

// A hash of records by key that holds the keys as RecordKey, answering by the key's text as a
// QHash<QString, T> would.
template<typename T>
class RecordMap
{
    using Hash = QHash<RecordKey, T>;

public:
    template<typename HashIterator, typename Reference, typename Pointer>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = qptrdiff;
        using reference = Reference;
        using pointer = Pointer;

        Iterator() = default;
        explicit Iterator(HashIterator it)
            : m_it(it)
        {
        }
        // A const iterator from a mutable one.
        template<typename Other, typename R, typename P>
        Iterator(const Iterator<Other, R, P> &other)
            : m_it(other.base())
        {
        }
        QString key() const { return m_it.key().text(); }
        const RecordKey &recordKey() const { return m_it.key(); }
        Reference value() const { return m_it.value(); }
        Reference operator*() const { return *m_it; }
        Pointer operator->() const { return &*m_it; }
        Iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_it;
            return before;
        }
        HashIterator base() const { return m_it; }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.m_it == b.m_it; }

    private:
        HashIterator m_it;
    };
    using iterator = Iterator<typename Hash::iterator, T &, T *>;
    using const_iterator = Iterator<typename Hash::const_iterator, const T &, const T *>;

    RecordMap() = default;
    RecordMap(std::initializer_list<std::pair<QString, T>> items)
    {
        m_hash.reserve(qsizetype(items.size()));
        for (const auto &[key, value] : items) {
            insert(key, value);
        }
    }

    qsizetype size() const { return m_hash.size(); }
    bool isEmpty() const { return m_hash.isEmpty(); }
    void clear() { m_hash.clear(); }
    void reserve(qsizetype size) { m_hash.reserve(size); }
    void squeeze() { m_hash.squeeze(); }

    bool contains(const RecordKey &key) const { return m_hash.contains(key); }
    bool contains(const QString &key) const { return contains(RecordKey::of(key)); }
    T value(const RecordKey &key) const { return m_hash.value(key); }
    T value(const QString &key) const { return value(RecordKey::of(key)); }
    iterator find(const RecordKey &key) { return iterator(m_hash.find(key)); }
    iterator find(const QString &key) { return find(RecordKey::of(key)); }
    const_iterator constFind(const RecordKey &key) const { return const_iterator(m_hash.constFind(key)); }
    const_iterator constFind(const QString &key) const { return constFind(RecordKey::of(key)); }
    iterator insert(const RecordKey &key, const T &value) { return iterator(m_hash.insert(key, value)); }
    iterator insert(const QString &key, const T &value) { return insert(RecordKey::of(key), value); }
    bool remove(const RecordKey &key) { return m_hash.remove(key); }
    bool remove(const QString &key) { return remove(RecordKey::of(key)); }
    QStringList keys() const
    {
        QStringList keys;
        keys.reserve(m_hash.size());
        for (auto it = m_hash.keyBegin(); it != m_hash.keyEnd(); ++it) {
            keys.append(it->text());
        }
        return keys;
    }

    iterator begin() { return iterator(m_hash.begin()); }
    iterator end() { return iterator(m_hash.end()); }
    const_iterator begin() const { return const_iterator(m_hash.cbegin()); }
    const_iterator end() const { return const_iterator(m_hash.cend()); }
    const_iterator cbegin() const { return const_iterator(m_hash.cbegin()); }
    const_iterator cend() const { return const_iterator(m_hash.cend()); }

    friend bool operator==(const RecordMap &a, const RecordMap &b) { return a.m_hash == b.m_hash; }

private:
    Hash m_hash;
};

} // namespace wl::sync
