/*
 * Records the difference between two states of a record list and replays it, in either direction,
 * on a possibly different third list. Records are matched by their key and compared with
 * operator==; a repeated key counts at its first occurrence. A comparison first tries the cheap
 * position-by-position route and falls back to hashed indexes. The result holds the changed
 * records and, if the sequence of keys differs, that sequence for both states. Replaying first
 * replaces, drops and inserts records and only then restores the order, since the order step needs
 * the full set of keys to be present.
 */
#pragma once

#include "AppRule.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace wl {

// Serves any record with an id member. For an AppRule the non-template overload below is the
// better match and is chosen instead.
inline QUuid recordKey(const auto &record)
{
    return record.id;
}

inline QString recordKey(const AppRule &rule)
{
    return rule.id();
}

inline QString keyText(const QUuid &id)
{
    return uuidText(id);
}

inline QString keyText(const QString &id)
{
    return id;
}

enum class ChangeDirection {
    Backward, // undo: from the later state to the earlier one
    Forward,  // redo
};

// What changed in one list of records between an earlier and a later state:
// only the records whose versions differ, and the identity order of both states
// when it changed. Applying it to another state touches only those records.
template<typename Record>
struct ListChange
{
    using Key = decltype(recordKey(std::declval<Record>()));

    // An empty before means the record was added, an empty after that it was removed. The position
    // on the empty side stays -1. After absorb() both sides can be empty: added, then removed
    // again.
    struct Entry
    {
        std::optional<Record> before;
        std::optional<Record> after;
        qsizetype beforePosition = -1; // first occurrence in the earlier list
        qsizetype afterPosition = -1;
    };

    QHash<Key, Entry> entries;
    bool orderChanged = false;
    // Set only together with an order change. It keeps addKeys() from reporting an order that
    // differs because the earlier list held a key twice.
    bool earlierHasRepeats = false;
    QList<Key> beforeOrder; // kept only when orderChanged
    QList<Key> afterOrder;

    // Entries alone do not tell: two unchanged records that swap places leave no entry but do
    // change the order.
    bool isEmpty() const { return entries.isEmpty() && !orderChanged; }

    static ListChange between(const QList<Record> &earlier, const QList<Record> &later)
    {
        ListChange change;
        // Lists that still share their storage are equal; the common case for every kind an edit did not touch.
        if (earlier.size() == later.size() && (earlier.isEmpty() || earlier.constData() == later.constData())) {
            return change;
        }
        // When this returns false it has inserted nothing, because entries are written only after
        // its whole scan succeeded. The index route below therefore starts from an empty change.
        if (earlier.size() == later.size() && change.fillFromSameOrder(earlier, later)) {
            return change;
        }
        change.fillFromIndexes(earlier, later);
        return change;
    }

    // Adds one text per changed record, the kind, a colon and the key, and one for the order. An
    // entry whose two sides are equal, as after absorbing an edit and its reversal, adds nothing.
    void addKeys(const QString &kind, QSet<QString> &keys) const
    {
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            if (it->before.has_value() != it->after.has_value() || (it->before && !(*it->before == *it->after))) {
                keys.insert(kind + QLatin1Char(':') + keyText(it.key()));
            }
        }
        if (orderChanged && !earlierHasRepeats && beforeOrder != afterOrder) {
            keys.insert(kind + QStringLiteral(":order"));
        }
    }

    // This change followed by a later one of the same records, as one change.
    void absorb(const ListChange &next)
    {
        // next must start from the state this change ends in. For a record in both, the before
        // side stays and only the after side moves on: A to B followed by B to C becomes A to C.
        for (auto it = next.entries.constBegin(); it != next.entries.constEnd(); ++it) {
            auto mine = entries.find(it.key());
            if (mine == entries.end()) {
                entries.insert(it.key(), it.value());
            } else {
                mine->after = it->after;
                mine->afterPosition = it->afterPosition;
            }
        }
        if (next.orderChanged) {
            // If this change kept the order, the order before next is also the order before this
            // one, so it can be taken over from next.
            if (!orderChanged) {
                beforeOrder = next.beforeOrder;
                earlierHasRepeats = next.earlierHasRepeats;
            }
            afterOrder = next.afterOrder;
            // A move followed by the move back cancels out here.
            orderChanged = beforeOrder != afterOrder;
        }
    }

    // Going backward swaps the roles of before and after. The starting version only decides
    // whether an entry is a change at all; it is not compared with current, so a changed record
    // takes the target version whatever version current holds. Records without a change keep the
    // version they have in current.
    QList<Record> applied(const QList<Record> &current, ChangeDirection direction) const
    {
        const bool forward = direction == ChangeDirection::Forward;
        QSet<Key> changed;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            const auto &from = forward ? it->before : it->after;
            const auto &to = forward ? it->after : it->before;
            if (from.has_value() != to.has_value() || (from && !(*from == *to))) {
                changed.insert(it.key());
            }
        }
        QList<Record> result = current;
        if (!changed.isEmpty()) {
            result = replaced(current, changed, forward);
        }
        if (orderChanged) {
            reorder(result, forward ? afterOrder : beforeOrder);
        }
        return result;
    }

private:
    // Succeeds only if both lists have the same key at each position and at most 16 records
    // differ. The caller has checked that the sizes are equal, which later.at(i) relies on.
    bool fillFromSameOrder(const QList<Record> &earlier, const QList<Record> &later)
    {
        // Few records edited in place: compare position by position, no hashing.
        constexpr qsizetype maximumEdits = 16;
        QList<qsizetype> edited;
        for (qsizetype i = 0; i < earlier.size(); ++i) {
            const Record &a = earlier.at(i);
            const Record &b = later.at(i);
            if (!(recordKey(a) == recordKey(b))) {
                return false;
            }
            if (!(a == b)) {
                // The 17th difference gives up. Each edit costs a scan of the records before it in
                // the loop below, so their number has to stay small.
                if (edited.size() == maximumEdits) {
                    return false;
                }
                edited.append(i);
            }
        }
        for (const qsizetype i : edited) {
            const Key key = recordKey(earlier.at(i));
            // A repeated identity only counts at its first occurrence.
            const bool repeat = std::any_of(earlier.cbegin(), earlier.cbegin() + i, [&key](const Record &r) {
                return recordKey(r) == key;
            });
            if (!repeat) {
                entries.insert(key, Entry{earlier.at(i), later.at(i), i, i});
            }
        }
        return true;
    }

    // Maps each key to its lowest position. Keys A, B, A give A at 0 and B at 1, so an index
    // smaller than its list means the list has repeats.
    static QHash<Key, qsizetype> firstPositions(const QList<Record> &records)
    {
        QHash<Key, qsizetype> index;
        index.reserve(records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            const Key key = recordKey(records.at(i));
            if (!index.contains(key)) {
                index.insert(key, i);
            }
        }
        return index;
    }

    // The first pass finds removed and edited records, the second the added ones. A record that
    // only moved gets no entry; the two key lists carry the move.
    void fillFromIndexes(const QList<Record> &earlier, const QList<Record> &later)
    {
        const QHash<Key, qsizetype> earlierIndex = firstPositions(earlier);
        const QHash<Key, qsizetype> laterIndex = firstPositions(later);
        for (auto it = earlierIndex.constBegin(); it != earlierIndex.constEnd(); ++it) {
            const auto other = laterIndex.constFind(it.key());
            if (other == laterIndex.constEnd()) {
                entries.insert(it.key(), Entry{earlier.at(it.value()), std::nullopt, it.value(), -1});
            } else if (!(earlier.at(it.value()) == later.at(other.value()))) {
                entries.insert(it.key(), Entry{earlier.at(it.value()), later.at(other.value()), it.value(), other.value()});
            }
        }
        for (auto it = laterIndex.constBegin(); it != laterIndex.constEnd(); ++it) {
            if (!earlierIndex.contains(it.key())) {
                entries.insert(it.key(), Entry{std::nullopt, later.at(it.value()), -1, it.value()});
            }
        }
        // Lists of equal size can still have the same order here, namely when too many edits sent
        // them this way. Then no key lists are stored.
        bool sameOrder = earlier.size() == later.size();
        for (qsizetype i = 0; sameOrder && i < earlier.size(); ++i) {
            sameOrder = recordKey(earlier.at(i)) == recordKey(later.at(i));
        }
        if (!sameOrder) {
            orderChanged = true;
            earlierHasRepeats = earlierIndex.size() != earlier.size();
            beforeOrder = keysOf(earlier);
            afterOrder = keysOf(later);
        }
    }

    static QList<Key> keysOf(const QList<Record> &records)
    {
        QList<Key> keys;
        keys.reserve(records.size());
        for (const Record &record : records) {
            keys.append(recordKey(record));
        }
        return keys;
    }

    // Builds the target versions of the changed keys into current. The keys in changed come from
    // entries, so each lookup with find() succeeds.
    QList<Record> replaced(const QList<Record> &current, const QSet<Key> &changed, bool forward) const
    {
        QList<Record> result;
        result.reserve(current.size() + changed.size());
        QSet<Key> placed;
        for (const Record &record : current) {
            const Key key = recordKey(record);
            if (!changed.contains(key)) {
                result.append(record);
                continue;
            }
            const Entry &entry = entries.find(key).value();
            const auto &target = forward ? entry.after : entry.before;
            // Without a target the record does not exist in the state being restored and is left
            // out.
            if (target) {
                result.append(*target);
                placed.insert(key);
            }
        }
        // Records the target state has and the current one lacks go back to their old place.
        QList<std::pair<qsizetype, Key>> missing;
        for (const Key &key : changed) {
            const Entry &entry = entries.find(key).value();
            const auto &target = forward ? entry.after : entry.before;
            if (target && !placed.contains(key)) {
                missing.append({forward ? entry.afterPosition : entry.beforePosition, key});
            }
        }
        // Inserting from the lowest position up lets each record land where it was. To restore A,
        // B, C, D from B, D: A goes in at 0, then C at 2. The other way round C would end up after
        // D.
        std::sort(missing.begin(), missing.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        for (const auto &[position, key] : missing) {
            const Entry &entry = entries.find(key).value();
            // The list can be shorter than the one the position came from; the record then goes to
            // the end.
            result.insert(std::min(position, result.size()), forward ? *entry.after : *entry.before);
        }
        return result;
    }

    // Arranges result by targetOrder, but only if both hold exactly the same set of keys.
    // Otherwise result stays as it is, so a record that targetOrder does not know is not lost.
    static void reorder(QList<Record> &result, const QList<Key> &targetOrder)
    {
        const QHash<Key, qsizetype> positions = firstPositions(result);
        QSet<Key> targetKeys(targetOrder.cbegin(), targetOrder.cend());
        if (targetKeys.size() != positions.size()) {
            return;
        }
        // The sets have equal size, so finding each key of result in the target proves them equal.
        for (auto it = positions.constBegin(); it != positions.constEnd(); ++it) {
            if (!targetKeys.contains(it.key())) {
                return;
            }
        }
        QList<Record> ordered;
        ordered.reserve(targetOrder.size());
        for (const Key &key : targetOrder) {
            // A key that stands twice in the target order yields the same record twice. The check
            // above guarantees that value() finds each key.
            ordered.append(result.at(positions.value(key)));
        }
        result = ordered;
    }
};

} // namespace wl
