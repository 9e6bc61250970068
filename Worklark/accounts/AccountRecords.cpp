/*
 * Turns the service's JSON into account records and never reports why something could not be read.
 * The decoders for accounts, teams, invitations and people each put the object into a Fields, read
 * the fields one after another and ask ok() at the end, so one bad field anywhere below gives no
 * record at all. The two reply functions at the end read their keys directly, without Fields, and
 * are more lenient: they insist on the status and the main value, then count or skip what is odd
 * inside it.
 */
#include "AccountRecords.h"

#include "texts/Blanks.h"

#include <QHash>
#include <QJsonArray>

#include <cmath>
#include <limits>

namespace wl {

namespace {

// One record's keys after the snake-to-camel conversion, and the reading of its
// fields. The first failure makes the whole record unreadable.
class Fields
{
public:
    explicit Fields(const QJsonObject &object)
    {
        // Two keys can become one, as "openHours" and "open_hours" do. The first one met is kept,
        // and since a QJsonObject is walked in key order, where "H" comes before "_", that is
        // "openHours".
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = AccountDecoder::camelCaseKey(it.key());
            if (!m_values.contains(key)) {
                m_values.insert(key, it.value());
            }
        }
    }

    // Ask this after the last field. A failed read returns an empty, false or zero value and
    // reading goes on, and no later success sets m_ok back to true.
    bool ok() const { return m_ok; }

    QString text(const char *name)
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        if (!value.isString()) {
            m_ok = false;
            return {};
        }
        return value.toString();
    }

    std::optional<QString> optionalText(const char *name)
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        // A key the object lacks comes out of the hash as a default QJsonValue, which is null, so
        // missing and null end alike here. A value of another type, such as 5, goes on to text()
        // and fails there.
        if (value.isUndefined() || value.isNull()) {
            return std::nullopt;
        }
        return text(name);
    }

    bool boolean(const char *name)
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        if (!value.isBool()) {
            m_ok = false;
            return false;
        }
        return value.toBool();
    }

    std::optional<bool> optionalBoolean(const char *name)
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        if (value.isUndefined() || value.isNull()) {
            return std::nullopt;
        }
        return boolean(name);
    }

    int integer(const char *name)
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        // The fallback 0.5 is no whole number, so a non-number fails the test below as well. 3.0
        // gives 3, while 3.5 and 2147483648 fail. The range is checked before the cast, as
        // converting a double outside int is undefined.
        const double number = value.toDouble(0.5);
        if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max()) {
            m_ok = false;
            return 0;
        }
        return int(number);
    }

    template<typename Record>
    QList<Record> list(const char *name, std::optional<Record> (*read)(const QJsonValue &))
    {
        const QJsonValue value = m_values.value(QLatin1String(name));
        if (!value.isArray()) {
            m_ok = false;
            return {};
        }
        QList<Record> records;
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            // One unreadable element fails the list and with it the record that holds it: a team
            // whose members field is "4" instead of 4 leaves the whole account unread. An empty
            // array is a valid, empty list.
            const std::optional<Record> record = read(element);
            if (!record) {
                m_ok = false;
                return {};
            }
            records.append(*record);
        }
        return records;
    }

private:
    QHash<QString, QJsonValue> m_values;
    bool m_ok = true;
};

std::optional<AccountPeople::Member> member(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountPeople::Member record;
    record.id = fields.text("id");
    record.name = fields.text("name");
    record.email = fields.optionalText("email");
    record.role = fields.text("role");
    record.you = fields.boolean("you");
    record.photo = fields.optionalText("photo");
    return fields.ok() ? std::optional(record) : std::nullopt;
}

std::optional<AccountPeople::Pending> pending(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountPeople::Pending record;
    record.id = fields.text("id");
    record.email = fields.text("email");
    return fields.ok() ? std::optional(record) : std::nullopt;
}

// A whole number of cents from a JSON value: the fraction dropped, anything else 0,
// and never outside what the count can hold.
qint64 wholeCents(const QJsonValue &value)
{
    if (!value.isDouble()) {
        return 0;
    }
    // Truncation goes towards zero: 1250.9 gives 1250 and -1250.9 gives -1250.
    const double number = std::trunc(value.toDouble());
    // 2^63 itself is the first double past the largest qint64.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit) {
        return std::numeric_limits<qint64>::max();
    }
    // The lower test is strict because -2^63 is itself a qint64, while 2^63 is not. Both tests
    // must stay before the cast, which is undefined for a double out of range.
    if (number < -limit) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(number);
}

// Counts the entries whose "kept" is true. A value that is no array becomes an empty one and gives
// 0, and an entry that is no object, or has no boolean there, is passed over.
int keptFriends(const QJsonValue &friends)
{
    int kept = 0;
    const QJsonArray list = friends.toArray();
    for (const QJsonValue &entry : list) {
        if (entry.isObject() && entry.toObject().value(QLatin1String("kept")).toBool(false)) {
            ++kept;
        }
    }
    return kept;
}

} // namespace

bool leadsTeam(const AccountTeam &team)
{
    // The comparison is exact, so a role the program doesn't know, or one written in capitals,
    // doesn't lead.
    return team.role == QLatin1String("owner") || team.role == QLatin1String("admin");
}

bool AccountInfo::hasName() const
{
    return name && std::any_of(name->cbegin(), name->cend(), [](QChar c) { return !isBlank(c); });
}

const AccountTeam *AccountInfo::team(const QString &teamID) const
{
    // The pointer leads into teams, so it holds only until that list is changed or the AccountInfo
    // goes away. An unknown id gives nullptr, which the caller must test for.
    for (const AccountTeam &candidate : teams) {
        if (candidate.id == teamID) {
            return &candidate;
        }
    }
    return nullptr;
}

namespace AccountDecoder {

QString camelCaseKey(const QString &key)
{
    if (!key.contains(u'_')) {
        return key;
    }
    // Underscores in front and at the end stay; those between words go, and each
    // later word starts with a capital.
    qsizetype first = 0;
    while (first < key.size() && key[first] == u'_') {
        ++first;
    }
    qsizetype last = key.size();
    while (last > first && key[last - 1] == u'_') {
        --last;
    }
    // A key of underscores alone, such as "__", ends here. The split below would leave no words,
    // and first() needs one.
    if (first == last) {
        return key;
    }
    // Doubled underscores count as one. For "_open__hours_", first is 1 and last is 12, the words
    // are "open" and "hours", and the result is "_openHours_". The first word keeps its case,
    // while later ones are lowered after their capital: "photo_URL" gives "photoUrl".
    const QStringList words = key.mid(first, last - first).split(u'_', Qt::SkipEmptyParts);
    QString result = key.left(first) + words.first();
    for (qsizetype i = 1; i < words.size(); ++i) {
        result += words[i].left(1).toUpper() + words[i].mid(1).toLower();
    }
    return result + key.mid(last);
}

std::optional<AccountTeam> team(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountTeam record;
    record.id = fields.text("id");
    record.name = fields.text("name");
    record.role = fields.text("role");
    record.members = fields.integer("members");
    record.openHours = fields.optionalBoolean("openHours");
    return fields.ok() ? std::optional(record) : std::nullopt;
}

std::optional<AccountInvite> invite(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountInvite record;
    record.token = fields.text("token");
    record.team = fields.text("team");
    record.from = fields.optionalText("from");
    return fields.ok() ? std::optional(record) : std::nullopt;
}

std::optional<AccountInfo> info(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountInfo record;
    record.id = fields.text("id");
    record.email = fields.text("email");
    record.name = fields.optionalText("name");
    record.apple = fields.boolean("apple");
    record.photo = fields.optionalText("photo");
    record.news = fields.optionalBoolean("news");
    record.teams = fields.list<AccountTeam>("teams", &team);
    record.invites = fields.list<AccountInvite>("invites", &invite);
    record.admin = fields.optionalBoolean("admin");
    return fields.ok() ? std::optional(record) : std::nullopt;
}

std::optional<AccountPeople> people(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    Fields fields(value.toObject());
    AccountPeople record;
    // Both lists must be there, though either may be empty: two empty arrays give a record with
    // nobody in it, while a missing "invites" gives none.
    record.members = fields.list<AccountPeople::Member>("members", &member);
    record.invites = fields.list<AccountPeople::Pending>("invites", &pending);
    return fields.ok() ? std::optional(record) : std::nullopt;
}

} // namespace AccountDecoder

std::optional<Referrals> referralsFromReply(const QJsonObject &reply)
{
    const QJsonValue balance = reply.value(QLatin1String("balance"));
    if (reply.value(QLatin1String("status")).toString() != QLatin1String("ok") || !balance.isObject()) {
        return std::nullopt;
    }
    const QJsonObject totals = balance.toObject();
    // A total that is missing or no number counts as 0 and doesn't spoil the answer, unlike a bad
    // field in the account records.
    return Referrals {wholeCents(totals.value(QLatin1String("earned"))), wholeCents(totals.value(QLatin1String("paid"))),
                      keptFriends(reply.value(QLatin1String("friends")))};
}

std::optional<QList<AccountComputer>> computersFromReply(const QJsonObject &reply)
{
    const QJsonValue list = reply.value(QLatin1String("computers"));
    if (reply.value(QLatin1String("status")).toString() != QLatin1String("ok") || !list.isArray()) {
        return std::nullopt;
    }
    QList<AccountComputer> computers;
    for (const QJsonValue &entry : list.toArray()) {
        const QJsonValue id = entry[QLatin1String("id")];
        // An entry without an id could not be named to the service later, so it alone is left out
        // and the rest of the list stands. A missing device reads as an empty name, and a missing
        // "this" as false.
        if (!id.isString()) {
            continue;
        }
        computers.append({id.toString(), entry[QLatin1String("device")].toString(), entry[QLatin1String("this")].toBool()});
    }
    return computers;
}

} // namespace wl
