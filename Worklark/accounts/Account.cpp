/*
 * Keeps the signed-in state of one user and sends the service requests that depend on it. Requests
 * pass through post or postSyncForBody, which hold them back until the keyring has told whether a
 * key is kept, then choose the address and hand them to the service client. Answers come back to a
 * callback that updates the state through the setters, and those emit the signals. A 401 on a
 * refresh, a sync or the sign-out of a computer ends in signOutLocally, which drops key, session,
 * account and computer list together. Key, key address and the known flags belong together and
 * change in keyLoaded and writeKey.
 */
#include "Account.h"
#include "AccountInternal.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrivateFiles.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "program/ServiceAddress.h"
#include "texts/Blanks.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSaveFile>

#include <utility>

namespace wl {

using namespace AccountInternal;

namespace {

// Stores the value and tells whether it differed.
template<typename Value>
bool assignChanged(Value &field, const Value &value)
{
    // The early return is what keeps signals quiet: the setters emit only on true, and by then the
    // field already holds the new value, so a slot that reads it back sees the new state.
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

// A file that can't be opened gives none. An empty file gives an empty array, which still counts
// as a photo being there.
std::optional<QByteArray> readPhotoFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

// The key store is built from m_setup, not from the parameter, which has been moved from by then.
// This relies on m_setup being declared before m_keys in the class, since members are initialised
// in that order.
Account::Account(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_keys(m_setup.secrets, AccountKeyStore::keyNameFor(m_setup.separateDataFolder),
             QDir(m_setup.dataFolder).filePath(QStringLiteral("account-key")))
    , m_requireAccount(requiredByEnvironment())
{
    // The manager made here is owned by m_ownNetwork; one passed in stays the caller's, and
    // m_setup.network is only a plain pointer to either.
    if (!m_setup.network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_setup.network = m_ownNetwork.get();
    }
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [] { return ServiceAddress::serviceBaseURL(); };
    }
    // The client gets a function instead of an address, so a change of key or configuration counts
    // from the next request on.
    m_client = new ServiceClient([this] { return serviceAddress(); }, m_setup.network, this);

    m_localPhoto = readPhotoFile(photoFilePath());
    m_poll.setInterval(std::chrono::seconds(refreshSeconds));
    // The timer runs without a session too; a tick then only clears the account in refreshThen and
    // sends nothing.
    connect(&m_poll, &QTimer::timeout, this, &Account::pollTick);
    m_poll.start();

    // The keyring may take its time (or time out) and the window must not wait for it:
    // what is known without it counts now, the rest once it answered.
    if (m_keys.oldFileKey()) {
        // Only the session is settled here, not the key: m_keyKnown stays false, so requests still
        // wait for keyLoaded. No signal is needed, as nothing can be connected during
        // construction.
        m_hasSession = true;
        m_sessionKnown = true;
    }
    m_keys.load(this, [this](const AccountKeyStore::Kept &kept) { keyLoaded(kept); });
}

// Takes the keyring's answer as the starting state, unless writeKey was faster: a key written or
// removed in the meantime is newer than what the keyring read.
void Account::keyLoaded(const AccountKeyStore::Kept &kept)
{
    if (m_keyKnown) {
        return; // signed in or out meanwhile
    }
    // Must be set before the waiting steps run below. They call post or refreshThen again, which
    // would otherwise put them straight back in the queue.
    m_keyKnown = true;
    m_key = kept.key;
    m_keyAddress = kept.address;
    if (m_key && !m_keyAddress) {
        // A key kept before its address was went to the service configured then, as it does now:
        // from here on it goes there alone.
        m_keyAddress = m_setup.serviceAddress();
        m_keys.writeAddressLater(*m_keyAddress, this);
        logLine(QStringLiteral("Account: the key now stays with the service at ") + m_keyAddress->toString());
    }
    const bool wasKnown = m_sessionKnown;
    m_sessionKnown = true;
    if (m_key) {
        // Called for its log line only: it notes at start when the kept address differs from the
        // configured one. The refresh is queued, so it starts after the waiting steps below.
        keyAddress();
        QTimer::singleShot(0, this, &Account::refresh);
    }
    // Also announces an unchanged value when it has only now become certain. With no key at all,
    // m_hasSession is false before and after, yet observers need the signal to learn that
    // sessionKnown turned true. With an old key file that the answer confirms, both were true
    // already and nothing is emitted.
    if (m_hasSession != m_key.has_value() || !wasKnown) {
        m_hasSession = m_key.has_value();
        Q_EMIT hasSessionChanged();
    }
    // The list is moved out before it is walked, so a step that queues another one can't
    // invalidate the loop, and no step runs twice.
    for (auto &step : std::exchange(m_waitingForKey, {})) {
        step();
    }
}

// Steps run in the order they came. They may capture this without a guard, because the queue is a
// member and goes away with the account.
void Account::whenKeyKnown(std::function<void()> step)
{
    if (m_keyKnown) {
        step();
        return;
    }
    m_waitingForKey.push_back(std::move(step));
}

// Defined here and not in the header, where QNetworkAccessManager is only declared: the unique_ptr
// needs the complete type to delete it.
Account::~Account() = default;

bool Account::keyKeptInFile() const
{
    return m_setup.secrets && m_setup.secrets->keptInFile();
}

bool Account::requiredByEnvironment()
{
    // Without WORKLARK_DATA the result is true; with it alone, false; with both variables set,
    // true again. The static keeps the first answer, so later changes to the environment have no
    // effect.
    static const bool required = requiredFor(qEnvironmentVariableIsSet("WORKLARK_DATA"), qEnvironmentVariableIsSet("WORKLARK_REQUIRE_ACCOUNT"));
    return required;
}

QString Account::photoFilePath() const
{
    return QDir(m_setup.dataFolder).filePath(QStringLiteral("profile-photo.jpg"));
}

QString Account::serviceHost()
{
    return serviceAddress().host();
}

// While the keyring hasn't answered, m_key is empty and this gives the configured address, which
// may not be where the key belongs. That is why post waits first.
QUrl Account::serviceAddress()
{
    return m_key ? keyAddress() : m_setup.serviceAddress();
}

QUrl Account::keyAddress()
{
    const QUrl configured = m_setup.serviceAddress();
    const QUrl kept = m_keyAddress.value_or(configured);
    // Logs once per differing address, not per request. If the key belongs to A and B is
    // configured, the first call logs and later ones stay silent until the configuration changes
    // to a third address.
    if (configured != kept && m_loggedOtherAddress != configured) {
        m_loggedOtherAddress = configured;
        logLine(QStringLiteral("Account: requests go to ") + kept.toString() + QStringLiteral(", the service the key came from, not to ")
                + configured.toString() + QStringLiteral(", until the account is signed out here"));
    }
    return kept;
}

// Stores or, given none, removes the key, and settles the question of the key for good. It doesn't
// change m_hasSession; the caller sets that, as signOutLocally does. Nor does it set the address
// of a new key: it only clears the address when the key is removed.
void Account::writeKey(const std::optional<QString> &key)
{
    // A key the keyring did not take is not kept here either: as at the next start, there is none.
    const bool kept = m_keys.writeKey(key);
    const bool wasKnown = m_sessionKnown;
    // From here on a late answer of the keyring is ignored by keyLoaded, so it can't bring back a
    // key that was just replaced or removed.
    m_keyKnown = true;
    m_sessionKnown = true;
    m_key = kept ? key : std::nullopt;
    if (!key) {
        m_keyAddress.reset();
    }
    if (!wasKnown) {
        Q_EMIT hasSessionChanged();
    }
    for (auto &step : std::exchange(m_waitingForKey, {})) {
        step();
    }
}

// May call done before it returns, when no key is stored or its address is refused. Callers
// therefore set busy before calling; set afterwards, it would stay on with nothing left to clear
// it.
void Account::post(const QString &path, const QJsonObject &body, bool withKey, double timeoutSeconds, ServiceClient::Done done)
{
    if (!m_keyKnown) {
        // Even a request without the key goes where the key would go, which the keyring tells.
        whenKeyKnown([this, path, body, withKey, timeoutSeconds, done = std::move(done)]() mutable {
            post(path, body, withKey, timeoutSeconds, std::move(done));
        });
        return;
    }
    if (!withKey) {
        m_client->post(serviceAddress(), path, body, std::nullopt, timeoutSeconds, std::move(done));
        return;
    }
    const std::optional<QString> key = m_key;
    if (!key) {
        if (done) {
            // Has the shape of the service's own refusal, so callers handle a missing key and a
            // rejected one in the same branch.
            done(ServiceResult {401, QJsonObject {{QStringLiteral("status"), QStringLiteral("signed_out")}}});
        }
        return;
    }
    const std::optional<QUrl> address = addressForKey();
    if (!address) {
        if (done) {
            // An empty result and not a 401: a 401 would make refresh and the syncs sign the user
            // out, while here the key itself was not rejected.
            done(ServiceResult {});
        }
        return;
    }
    m_client->post(*address, path, body, *key, timeoutSeconds, std::move(done));
}

// The last check before a key leaves the computer. Both post and postSyncForBody go through it,
// and any new way of sending the key must too.
std::optional<QUrl> Account::addressForKey()
{
    const QUrl address = keyAddress();
    if (ServiceAddress::isAcceptable(address)) {
        return address;
    }
    // Only a changed keyring gets here; the key goes nowhere else instead.
    logLine(QStringLiteral("Account: the service address kept with the key is not one a key may go to; nothing sent"));
    return std::nullopt;
}

// Replaces the account and, at most once per arming, queues a push of the local name and photo.
// For example, a refresh arms the push and its answer lacks a name: the push is queued and
// disarmed. The rename it sends is answered without a name again, but the flag is now false, so
// the exchange ends there.
void Account::setInfo(const std::optional<AccountInfo> &info)
{
    const bool newlySignedIn = !m_info && info;
    const bool changed = m_info != info;
    m_info = info;
    if (changed) {
        Q_EMIT infoChanged();
    }
    if (!info) {
        return;
    }
    // One push per refresh or sign-in: a service that accepts a name or photo but
    // answers without it would otherwise start the push again with every answer.
    if (newlySignedIn) {
        m_profilePushArmed = true;
    }
    if (m_profilePushArmed) {
        m_profilePushArmed = false;
        // Queued so that the caller finishes first, such as a refresh that still has to run its
        // done.
        QTimer::singleShot(0, this, &Account::pushProfile);
    }
}

void Account::setBusy(bool busy)
{
    if (assignChanged(m_busy, busy)) {
        Q_EMIT busyChanged();
    }
}

void Account::setMessage(const std::optional<QString> &message)
{
    if (assignChanged(m_message, message)) {
        Q_EMIT messageChanged();
    }
}

void Account::setPendingInvite(const std::optional<QString> &token)
{
    if (assignChanged(m_pendingInvite, token)) {
        Q_EMIT pendingInviteChanged();
    }
}

void Account::setInviteToConfirm(const std::optional<AccountInvite> &invite)
{
    if (assignChanged(m_inviteToConfirm, invite)) {
        Q_EMIT inviteToConfirmChanged();
    }
}

void Account::setShowProfile(bool show)
{
    if (assignChanged(m_showProfile, show)) {
        Q_EMIT showProfileChanged();
    }
}

void Account::setShowSignIn(bool show)
{
    if (assignChanged(m_showSignIn, show)) {
        Q_EMIT showSignInChanged();
    }
}

void Account::setHasSession(bool hasSession)
{
    if (assignChanged(m_hasSession, hasSession)) {
        Q_EMIT hasSessionChanged();
    }
}

void Account::setProviders(const AccountProviders &providers)
{
    if (assignChanged(m_providers, providers)) {
        Q_EMIT providersChanged();
    }
}

void Account::setLocalPhoto(const std::optional<QByteArray> &photo)
{
    if (assignChanged(m_localPhoto, photo)) {
        Q_EMIT localPhotoChanged();
    }
}

void Account::setReferrals(const std::optional<Referrals> &referrals)
{
    m_referrals = referrals;
    Q_EMIT referralsChanged();
}

void Account::setComputers(const QList<AccountComputer> &computers)
{
    if (assignChanged(m_computers, computers)) {
        Q_EMIT computersChanged();
    }
}

void Account::setRequireAccount(bool required)
{
    if (assignChanged(m_requireAccount, required)) {
        Q_EMIT requireAccountChanged();
    }
}

// Drops what depends on the key, without asking the service. The key goes first, so slots on the
// later signals no longer find one. The local photo, a pending invitation and the message stay.
void Account::signOutLocally()
{
    writeKey(std::nullopt);
    setHasSession(false);
    setInfo(std::nullopt);
    setComputers({});
}

void Account::applicationActivated()
{
    QPointer<Account> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) {
            return;
        }
        const QDateTime now = self->m_setup.clock->now();
        // The gap must be exceeded: 60 seconds after the last refresh nothing happens, after 61 it
        // refreshes. With no refresh sent yet it goes ahead at once.
        if (!self->m_lastRefresh || self->m_lastRefresh->secsTo(now) > activationGapSeconds) {
            self->refresh();
        }
    });
}

void Account::pollTick()
{
    refresh();
}

void Account::refresh()
{
    refreshThen({});
}

// Asks the service for the account and runs done after any answer, good or bad. Only a 401 signs
// out; other failures leave the account as last known, so a lost connection doesn't look like a
// sign-out.
void Account::refreshThen(std::function<void()> done)
{
    if (!m_keyKnown) {
        whenKeyKnown([this, done = std::move(done)]() mutable { refreshThen(std::move(done)); });
        return;
    }
    if (!m_key) {
        setInfo(std::nullopt);
        if (done) {
            done();
        }
        return;
    }
    // Taken when sending, not when answered, so a slow or failed request also holds back the next
    // refresh on activation.
    m_lastRefresh = m_setup.clock->now();
    m_profilePushArmed = true;
    // The answer comes later, when the account may be gone; the QPointer is null then and the
    // callback does nothing, done included. The other requests use the same guard.
    QPointer<Account> self(this);
    post(accountPath, action(QStringLiteral("me")), true, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        if (result.status == 401) {
            self->signOutLocally();
        } else if (const auto info = accountIn(result)) {
            self->setInfo(info);
        }
        if (done) {
            done();
        }
    });
}

// Fills in only what the account lacks: first the name, then the photo. The two go one after the
// other, since each clears busy at its end.
void Account::pushProfile()
{
    if (!m_info) {
        return;
    }
    QPointer<Account> self(this);
    auto sendPhoto = [self] {
        // Checked when the photo's turn comes, not at the start, because the answer to the rename
        // may have replaced m_info.
        if (self && (!self->m_info || !self->m_info->photo) && self->m_localPhoto) {
            self->setPhoto(self->m_localPhoto);
        }
    };
    if (!m_info->hasName() && m_setup.settings) {
        const QString name = trimBlanks(m_setup.settings->stringValue(QStringLiteral("userName")));
        if (!name.isEmpty()) {
            // The photo follows whether or not the rename worked. A name of blanks alone counts as
            // none and skips this step.
            rename(name, [sendPhoto](bool) { sendPhoto(); });
            return;
        }
    }
    sendPhoto();
}

void Account::rename(const QString &name, std::function<void(bool)> done)
{
    setBusy(true);
    QJsonObject body = action(QStringLiteral("rename"));
    body.insert(QStringLiteral("name"), name);
    QPointer<Account> self(this);
    post(accountPath, body, true, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        const auto info = accountIn(result);
        if (info) {
            self->setInfo(info);
            self->setMessage(std::nullopt);
        } else {
            self->setMessage(tr("Couldn't save your name. Try again in a moment."));
        }
        self->setBusy(false);
        if (done) {
            done(info.has_value());
        }
    });
}

void Account::setPhoto(const std::optional<QByteArray> &photo, std::function<void(bool)> done)
{
    setBusy(true);
    QJsonObject body = action(QStringLiteral("photo"));
    // No photo is sent as an explicit null, so the request still has the field and states that
    // there is none.
    body.insert(QStringLiteral("photo"), photo ? QJsonValue(QString::fromLatin1(photo->toBase64())) : QJsonValue(QJsonValue::Null));
    QPointer<Account> self(this);
    post(accountPath, body, true, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        const auto info = accountIn(result);
        if (info) {
            self->setInfo(info);
        } else {
            self->setMessage(tr("Couldn't save the photo. Try again in a moment."));
        }
        self->setBusy(false);
        if (done) {
            done(info.has_value());
        }
    });
}

void Account::saveLocalPhoto(const std::optional<QByteArray> &photo)
{
    if (photo) {
        PrivateFiles::makeFolder(m_setup.dataFolder);
        QSaveFile file(photoFilePath());
        // QSaveFile replaces the old photo only at commit. After a failed open or a short write it
        // is not committed, and the previous file stays whole.
        if (PrivateFiles::openForWriting(file, QIODevice::WriteOnly) && file.write(*photo) == photo->size()) {
            file.commit();
        }
    } else {
        QFile::remove(photoFilePath());
    }
    setLocalPhoto(photo);
}

void Account::loadReferrals()
{
    if (!m_info) {
        return;
    }
    QPointer<Account> self(this);
    post(accountPath, action(QStringLiteral("referrals")), true, requestTimeout, [self](const ServiceResult &result) {
        // Without a reply, or with one that can't be read as totals, the earlier totals stay and
        // no message appears.
        if (!self || !result.reply) {
            return;
        }
        if (const auto totals = referralsFromReply(*result.reply)) {
            self->setReferrals(totals);
        }
    });
}

void Account::setNews(bool on)
{
    QJsonObject body = action(QStringLiteral("news"));
    body.insert(QStringLiteral("on"), on);
    QPointer<Account> self(this);
    post(accountPath, body, true, requestTimeout, [self](const ServiceResult &result) {
        if (!self) {
            return;
        }
        if (const auto info = accountIn(result)) {
            self->setInfo(info);
        } else {
            self->setMessage(tr("Couldn't save that. Try again in a moment."));
        }
    });
}

void Account::signOut(std::function<void()> done)
{
    setBusy(true);
    QPointer<Account> self(this);
    // The key goes only after the request, which still carries it.
    post(accountPath, action(QStringLiteral("sign_out")), true, requestTimeout, [self, done = std::move(done)](const ServiceResult &) {
        // The answer isn't looked at: the user is signed out here even when the service could not
        // be reached.
        if (!self) {
            return;
        }
        self->signOutLocally();
        self->setBusy(false);
        if (done) {
            done();
        }
    });
}

void Account::loadComputers()
{
    if (!m_info) {
        return;
    }
    QPointer<Account> self(this);
    post(accountPath, action(QStringLiteral("computers")), true, requestTimeout, [self](const ServiceResult &result) {
        if (!self || !result.reply) {
            return;
        }
        if (const auto computers = computersFromReply(*result.reply)) {
            self->setComputers(*computers);
        }
    });
}

void Account::signOutComputer(const QString &computerID, std::function<void(bool)> done)
{
    setBusy(true);
    QJsonObject body = action(QStringLiteral("sign_out_computer"));
    body.insert(QStringLiteral("computer"), computerID);
    QPointer<Account> self(this);
    post(accountPath, body, true, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        // Success means that the answer carries the new list of computers. It is worked out before
        // the branches because done reports it in each case.
        const auto computers = result.reply ? computersFromReply(*result.reply) : std::nullopt;
        if (result.status == 401) {
            self->signOutLocally();
        } else if (computers) {
            self->setComputers(*computers);
        } else {
            self->setMessage(tr("Couldn't save that. Try again in a moment."));
        }
        self->setBusy(false);
        if (done) {
            done(computers.has_value());
        }
    });
}

// Goes by the status text in the reply, not by the HTTP status. With no key stored, post itself
// supplies "signed_out": that signs out locally, shows no message and reports false, as nothing
// was deleted.
void Account::deleteAccount(std::function<void(bool)> done)
{
    setBusy(true);
    QPointer<Account> self(this);
    post(accountPath, action(QStringLiteral("delete")), true, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        bool deleted = false;
        const QString status = result.reply ? result.reply->value(QLatin1String("status")).toString() : QString();
        if (!result.reply) {
            self->setMessage(tr("Couldn't reach %1. Try again in a moment.").arg(self->serviceHost()));
        } else if (status == QLatin1String("ok")) {
            self->signOutLocally();
            self->setMessage(tr("Your account is deleted."));
            deleted = true;
        } else if (status == QLatin1String("signed_out")) {
            self->signOutLocally();
        } else if (status == QLatin1String("owns_team")) {
            self->setMessage(tr("You own a team. Delete the team first, then your account."));
        } else {
            self->setMessage(tr("Couldn't delete the account. Try again in a moment."));
        }
        self->setBusy(false);
        if (done) {
            done(deleted);
        }
    });
}

// Shared end of both syncs: done gets the reply only when its status is "ok", and none for
// everything else, so callers can't tell a refusal from a lost connection.
void Account::postSyncBody(const QString &path, const QJsonObject &body, SyncDone done)
{
    QPointer<Account> self(this);
    post(path, body, true, syncTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        std::optional<QJsonObject> reply;
        if (result.status == 401) {
            self->signOutLocally();
        } else if (result.reply && result.reply->value(QLatin1String("status")).toString() == QLatin1String("ok")) {
            reply = result.reply;
        }
        if (done) {
            done(reply);
        }
    });
}

void Account::postSync(const QString &mac, const QString &name, qint64 since, const QJsonArray &records, SyncDone done)
{
    const QJsonObject body {{QStringLiteral("mac"), mac},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("since"), since},
                            {QStringLiteral("records"), records}};
    postSyncBody(syncPath, body, std::move(done));
}

// Repeats the checks of post because it uses the client's postForBody, which hands over raw bytes.
// Changes to the order of waiting, key and address in post belong here too.
void Account::postSyncForBody(const QString &mac, const QString &name, qint64 since, const QJsonArray &records,
                              SyncBodyDone done)
{
    const QJsonObject body {{QStringLiteral("mac"), mac},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("since"), since},
                            {QStringLiteral("records"), records}};
    if (!m_keyKnown) {
        whenKeyKnown([this, mac, name, since, records, done = std::move(done)]() mutable {
            postSyncForBody(mac, name, since, records, std::move(done));
        });
        return;
    }
    const std::optional<QString> key = m_key;
    if (!key) {
        // Signs out directly, since no request is sent whose answer could do it. postSync gets
        // there through the 401 that post makes up.
        signOutLocally();
        if (done) {
            done(401, QByteArray());
        }
        return;
    }
    const std::optional<QUrl> address = addressForKey();
    if (!address) {
        if (done) {
            done(0, QByteArray());
        }
        return;
    }
    QPointer<Account> self(this);
    m_client->postForBody(*address, syncPath, body, *key, syncTimeout, [self, done = std::move(done)](int status, const QByteArray &bytes) {
        if (!self) {
            return;
        }
        // Only the HTTP status is judged here; any other outcome has to be read from the body by
        // the receiver.
        if (status == 401) {
            self->signOutLocally();
        }
        if (done) {
            done(status, bytes);
        }
    });
}

// Takes the same way as postSync, but to the team path, where the "action" field names the
// operation.
void Account::postTeamSync(const QString &team, qint64 since, const QJsonArray &records, SyncDone done)
{
    const QJsonObject body {{QStringLiteral("action"), QStringLiteral("sync")},
                            {QStringLiteral("team"), team},
                            {QStringLiteral("since"), since},
                            {QStringLiteral("records"), records}};
    postSyncBody(teamPath, body, std::move(done));
}


} // namespace wl

#include "moc_Account.cpp"
