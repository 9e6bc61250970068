/*
 * Computes the hashes of the stored records by feeding their fields, one after another, through a
 * small accumulator. Each qHash starts it from the caller's seed, chains the add calls and takes
 * the final state as the result. Nested records and list elements are hashed from seed 0 and then
 * mixed in as one value. Equal records must hash alike, so a field that equality ignores must stay
 * out, and one it compares loosely needs an equally loose hash here.
 */
#include "ActivityBlock.h"
#include "AlwaysAskApp.h"
#include "AppRule.h"
#include "Client.h"
#include "FeedbackRound.h"
#include "Framing.h"
#include "Phase.h"
#include "PhaseApp.h"
#include "Project.h"
#include "ProjectGroup.h"
#include "ProjectPhase.h"
#include "Session.h"

#include <QHashFunctions>

namespace wl {

namespace {

// Combines field hashes in declaration order; texts hash by their composed form
// so that canonically equal texts hash alike.
class Hasher
{
public:
    explicit Hasher(size_t seed)
        : m_seed(seed)
    {
    }
    size_t value() const { return m_seed; }

    Hasher &add(const QString &text)
    {
        return mix(textHash(text));
    }
    // As a non-template overload this wins over the QList template, so the texts go through
    // textHash rather than Qt's own string hash.
    Hasher &add(const QStringList &texts)
    {
        // The length goes in first, so that neighbouring lists do not run together: "a" in the
        // first and nothing in the second differs from the reverse.
        mix(size_t(texts.size()));
        for (const QString &text : texts) {
            add(text);
        }
        return *this;
    }
    Hasher &add(double value)
    {
        // 0 and -0 are equal, so they must hash alike.
        return mix(::qHash(value == 0 ? 0.0 : value));
    }
    Hasher &add(qint64 value) { return mix(::qHash(value)); }
    Hasher &add(bool value) { return mix(::qHash(value)); }
    Hasher &add(const QUuid &value) { return mix(::qHash(value)); }
    Hasher &add(const QDateTime &value) { return mix(::qHash(value)); }
    Hasher &add(const QByteArray &value) { return mix(::qHash(value)); }
    template<typename Enum>
        requires std::is_enum_v<Enum>
    Hasher &add(Enum value)
    {
        return mix(::qHash(int(value)));
    }
    template<typename T>
    Hasher &add(const std::optional<T> &value)
    {
        // The presence flag separates an absent value from a present but empty one: absent people
        // mix in 0, an empty list mixes in 1 and then its length 0.
        mix(value.has_value() ? 1 : 0);
        return value ? add(*value) : *this;
    }
    template<typename T>
    Hasher &add(const QList<T> &values)
    {
        mix(size_t(values.size()));
        for (const T &value : values) {
            // The unqualified call also finds the qHash overloads of the record types through
            // their namespace.
            mix(qHash(value, 0));
        }
        return *this;
    }
    template<typename Record>
        requires std::is_class_v<Record>
    Hasher &add(const Record &record)
    {
        return mix(qHash(record, 0));
    }

private:
    Hasher &mix(size_t hash)
    {
        // The old state is shifted into the new one, so the same hashes in another order generally
        // give another result.
        m_seed ^= hash + 0x9e3779b97f4a7c15ULL + (m_seed << 6) + (m_seed >> 2);
        return *this;
    }

    size_t m_seed;
};

} // namespace

size_t qHash(const Framing &r, size_t seed)
{
    return Hasher(seed).add(r.zoom).add(r.x).add(r.y).value();
}

size_t qHash(const FeedbackRound &r, size_t seed)
{
    return Hasher(seed).add(r.id).add(r.name).add(r.start).value();
}

size_t qHash(const ActivityBlock &r, size_t seed)
{
    return Hasher(seed).add(r.bundleID).add(r.start).add(r.end).value();
}

size_t qHash(const AlwaysAskApp &r, size_t seed)
{
    return Hasher(seed).add(r.bundleID).add(r.name).value();
}

size_t qHash(const PhaseApp &r, size_t seed)
{
    return Hasher(seed).add(r.bundleID).add(r.appName).add(r.role).add(r.sites).value();
}

size_t qHash(const ProjectPhase &r, size_t seed)
{
    return Hasher(seed).add(r.phaseID).add(r.plannedDays).value();
}

size_t qHash(const Phase &r, size_t seed)
{
    return Hasher(seed).add(r.id).add(r.name).add(r.color).add(r.parentID).add(r.apps).add(r.templateID).value();
}

size_t qHash(const Session &r, size_t seed)
{
    return Hasher(seed).add(r.id).add(r.projectID).add(r.bundleID).add(r.appName).add(r.start).add(r.end).add(r.phaseID).value();
}

size_t qHash(const AppRule &r, size_t seed)
{
    return Hasher(seed).add(r.bundleID).add(r.appName).add(r.projectID).add(r.role).add(r.sites).value();
}

size_t qHash(const ProjectGroup &r, size_t seed)
{
    return Hasher(seed).add(r.id).add(r.name).add(r.symbol).add(r.image).value();
}

size_t qHash(const Client &r, size_t seed)
{
    return Hasher(seed)
        .add(r.id)
        .add(r.name)
        .add(r.contact)
        .add(r.email)
        .add(r.notes)
        .add(r.logo)
        .add(r.logoFraming)
        .add(r.hasRate)
        .add(r.pay)
        .add(r.rate)
        .add(r.dayRate)
        .add(r.hoursPerDay)
        .add(r.color)
        .add(r.teamID)
        .value();
}

size_t qHash(const Project &r, size_t seed)
{
    // The order of the fields affects the value but not the agreement with equality; a field added
    // to the record and to operator== belongs in this chain too.
    return Hasher(seed)
        .add(r.id)
        .add(r.name)
        .add(r.rate)
        .add(r.color)
        .add(r.groupID)
        .add(r.archived)
        .add(r.pay)
        .add(r.dayRate)
        .add(r.hoursPerDay)
        .add(r.budgetDays)
        .add(r.budgetTotal)
        .add(r.clientID)
        .add(r.followsClientRate)
        .add(r.knownAs)
        .add(r.rounds)
        .add(r.declinedApps)
        .add(r.phases)
        .add(r.currentPhaseID)
        .add(r.teamID)
        .add(r.people)
        .value();
}

} // namespace wl
