/*
 * Holds the text form of ids and the field-by-field equality of projects and clients. Numbers are
 * compared exactly, while texts go through sameText or sameTexts, which the record hashes have to
 * match.
 */
#include "AppRule.h"
#include "Client.h"
#include "Project.h"

namespace wl {

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString AppRule::id() const
{
    // Built from project and application only, so two rules for the same pair share one id
    // whatever their other fields hold.
    return uuidText(projectID) + QLatin1Char('/') + bundleID;
}

bool operator==(const Project &a, const Project &b)
{
    // For the optional texts, presence is compared first; both absent counts as equal, and the
    // values are only dereferenced once both are known to exist.
    return a.id == b.id && sameText(a.name, b.name) && a.rate == b.rate && a.color == b.color && a.groupID == b.groupID
        && a.archived == b.archived && a.pay == b.pay && a.dayRate == b.dayRate && a.hoursPerDay == b.hoursPerDay
        && a.budgetDays == b.budgetDays && a.budgetTotal == b.budgetTotal && a.clientID == b.clientID
        && a.followsClientRate == b.followsClientRate && sameTexts(a.knownAs, b.knownAs) && a.rounds == b.rounds
        && sameTexts(a.declinedApps, b.declinedApps) && a.phases == b.phases && a.currentPhaseID == b.currentPhaseID
        && a.teamID.has_value() == b.teamID.has_value() && (!a.teamID || sameText(*a.teamID, *b.teamID))
        && a.people.has_value() == b.people.has_value() && (!a.people || sameTexts(*a.people, *b.people));
}

bool operator==(const Client &a, const Client &b)
{
    return a.id == b.id && sameText(a.name, b.name) && sameText(a.contact, b.contact) && sameText(a.email, b.email)
        && sameText(a.notes, b.notes) && a.logo == b.logo && a.logoFraming == b.logoFraming && a.hasRate == b.hasRate
        && a.pay == b.pay && a.rate == b.rate && a.dayRate == b.dayRate && a.hoursPerDay == b.hoursPerDay
        && a.color == b.color && a.teamID.has_value() == b.teamID.has_value()
        && (!a.teamID || sameText(*a.teamID, *b.teamID));
}

} // namespace wl
