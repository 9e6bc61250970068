/*
 * Carries out an account's team actions, from creating and renaming a team to inviting, removing
 * and deleting. Each of those methods builds a JSON body with teamBody, whose "action" names the
 * operation, and hands it to teamPost. teamPost sends it, turns the answer into busy state,
 * message and account info on the Account, then passes the reply object, or nothing on failure, to
 * a callback. thenNothing, thenWhether or a local lambda narrows that reply to what the caller
 * asked for, so the reason for a refusal reaches the user through the message and not through the
 * callback.
 */
#include "Account.h"
#include "AccountInternal.h"

#include <QPointer>

namespace wl {

using namespace AccountInternal;

namespace {

QString refusalSentence(const QString &status)
{
    // Built once, on first use, so it holds untranslated text: QT_TRANSLATE_NOOP only marks the
    // sentences for translators, and tr below translates on each call. The marked context has to
    // stay wl::Account, because Account::tr looks there.
    static const QHash<QString, const char *> sentences {
        {QStringLiteral("not_allowed"), QT_TRANSLATE_NOOP("wl::Account", "Only the team's owner or an admin can do that.")},
        {QStringLiteral("member"), QT_TRANSLATE_NOOP("wl::Account", "They're already in the team.")},
        {QStringLiteral("busy"), QT_TRANSLATE_NOOP("wl::Account", "That's a lot of invites in a row. Try again tomorrow.")},
        {QStringLiteral("invalid_email"), QT_TRANSLATE_NOOP("wl::Account", "That doesn't look like an email address.")},
        {QStringLiteral("owner"), QT_TRANSLATE_NOOP("wl::Account", "The owner can't leave. Delete the team instead.")},
        {QStringLiteral("confirm"), QT_TRANSLATE_NOOP("wl::Account", "Type the team's name exactly to delete it.")},
        {QStringLiteral("no_name"), QT_TRANSLATE_NOOP("wl::Account", "Give the team a name.")},
        {QStringLiteral("no_profile_name"),
         QT_TRANSLATE_NOOP("wl::Account", "Add your name in your profile first, so the team knows who you are.")},
    };
    // A status that isn't in the table, an empty one included, gets this general sentence.
    const char *sentence = sentences.value(status, QT_TRANSLATE_NOOP("wl::Account", "That didn't work. Try again in a moment."));
    return Account::tr(sentence);
}

QJsonObject teamBody(const QString &name, std::initializer_list<std::pair<QString, QJsonValue>> fields)
{
    QJsonObject body {{QStringLiteral("action"), name}};
    for (const auto &[key, value] : fields) {
        body.insert(key, value);
    }
    return body;
}

Account::TeamDone thenNothing(std::function<void()> done)
{
    // The reply is dropped, so the caller learns that the action is over but not whether it
    // worked. An empty done is allowed.
    return [done = std::move(done)](const std::optional<QJsonObject> &) {
        if (done) {
            done();
        }
    };
}

Account::TeamDone thenWhether(std::function<void(bool)> done)
{
    return [done = std::move(done)](const std::optional<QJsonObject> &reply) {
        if (done) {
            // True only after the status "ok"; no connection, a 401 and a refusal all arrive as
            // false.
            done(reply.has_value());
        }
    };
}

} // namespace

void Account::teamPost(const QJsonObject &body, TeamDone done)
{
    setBusy(true);
    // The answer comes later, when this object may be gone. The pointer then reads null and the
    // handler returns without calling done.
    QPointer<Account> self(this);
    const bool people = body.value(QLatin1String("action")).toString() == QLatin1String("people");
    post(teamPath, body, true, requestTimeout, [self, people, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        // Busy ends before done runs, so done can start another action without this one clearing
        // its busy state afterwards. self is checked again because finish can also run later, out
        // of refreshThen.
        auto finish = [self, done](const std::optional<QJsonObject> &reply) {
            if (self) {
                self->setBusy(false);
            }
            if (done) {
                done(reply);
            }
        };
        if (!result.reply) {
            self->setMessage(tr("Couldn't reach %1. Check your connection and try again.").arg(self->serviceHost()));
            finish(std::nullopt);
            return;
        }
        // Handled before the status text is read, as it would otherwise be shown as an ordinary
        // refusal while the account stayed signed in.
        if (result.status == 401) {
            self->signOutLocally();
            self->setMessage(tr("You were signed out. Sign in again in Settings."));
            finish(std::nullopt);
            return;
        }
        const QString status = statusOf(result);
        if (status != QLatin1String("ok")) {
            self->setMessage(refusalSentence(status));
            finish(std::nullopt);
            return;
        }
        self->setMessage(std::nullopt);
        if (const auto info = accountIn(result)) {
            self->setInfo(info);
        } else if (!people) {
            // A change whose answer carries no account leaves the stored info behind, so it is
            // refreshed before done runs, with busy still set. The reply is copied because result
            // need not outlive this handler. "people" skips this and finishes at once.
            self->refreshThen([finish, reply = *result.reply] { finish(reply); });
            return;
        }
        finish(*result.reply);
    });
}

void Account::createTeam(const QString &name, std::function<void(std::optional<QString>)> done)
{
    teamPost(teamBody(QStringLiteral("create"), {{QStringLiteral("name"), name}}),
             [done = std::move(done)](const std::optional<QJsonObject> &reply) {
                 std::optional<QString> team;
                 // An "ok" reply without a text under "team" gives the caller nothing, just as a
                 // failure does.
                 if (reply && reply->value(QLatin1String("team")).isString()) {
                     team = reply->value(QLatin1String("team")).toString();
                 }
                 if (done) {
                     done(team);
                 }
             });
}

void Account::renameTeam(const QString &teamID, const QString &name, std::function<void()> done)
{
    teamPost(teamBody(QStringLiteral("rename"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), name}}),
             thenNothing(std::move(done)));
}

void Account::loadPeople(const QString &teamID, std::function<void(std::optional<AccountPeople>)> done)
{
    teamPost(teamBody(QStringLiteral("people"), {{QStringLiteral("team"), teamID}}),
             [done = std::move(done)](const std::optional<QJsonObject> &reply) {
                 if (done) {
                     done(reply ? AccountDecoder::people(*reply) : std::nullopt);
                 }
             });
}

void Account::invite(const QString &email, const QString &teamID, std::function<void(bool)> done)
{
    teamPost(teamBody(QStringLiteral("invite"), {{QStringLiteral("team"), teamID}, {QStringLiteral("email"), email}}),
             thenWhether(std::move(done)));
}

void Account::cancelInvite(const QString &inviteID, std::function<void()> done)
{
    teamPost(teamBody(QStringLiteral("cancel_invite"), {{QStringLiteral("invite"), inviteID}}), thenNothing(std::move(done)));
}

// Person first, team second, as in invite; renameTeam and deleteTeam take the team first. All are
// QStrings, so swapped arguments still compile.
void Account::removeMember(const QString &accountID, const QString &teamID, std::function<void(bool)> done)
{
    teamPost(teamBody(QStringLiteral("remove"), {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), accountID}}),
             thenWhether(std::move(done)));
}

void Account::setRole(const QString &role, const QString &accountID, const QString &teamID, std::function<void()> done)
{
    teamPost(teamBody(QStringLiteral("role"),
                      {{QStringLiteral("team"), teamID}, {QStringLiteral("account"), accountID}, {QStringLiteral("role"), role}}),
             thenNothing(std::move(done)));
}

// The name goes along as a confirmation: the refusal "confirm" asks the user to type it exactly.
void Account::deleteTeam(const QString &teamID, const QString &name, std::function<void(bool)> done)
{
    teamPost(teamBody(QStringLiteral("delete"), {{QStringLiteral("team"), teamID}, {QStringLiteral("name"), name}}),
             thenWhether(std::move(done)));
}

void Account::setOpenHours(const QString &teamID, bool open, std::function<void()> done)
{
    teamPost(teamBody(QStringLiteral("open_hours"), {{QStringLiteral("team"), teamID}, {QStringLiteral("open"), open}}),
             thenNothing(std::move(done)));
}

} // namespace wl
