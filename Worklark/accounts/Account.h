#pragma once

#include "AccountKeyStore.h"
#include "AccountRecords.h"
#include "ServiceRequest.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace wl {

class Clock;
class SecretStore;
class Settings;

// Which browser sign-in providers the service offers.
struct AccountProviders
{
    bool google = false;
    bool apple = false;

    bool operator==(const AccountProviders &) const = default;
};

// The one object through which the program knows who is signed in to the service,
// and the one sender of its requests. It keeps the account as the service last
// returned it, refreshes it at start, every 15 minutes and on activation more than a
// minute after the last refresh, signs out on this computer when the service rejects
// the key, and sends the local name and photo to an account that lacks them.
// Observable properties announce a change only when the value changes (the
// referral totals at every assignment).
class Account : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        Clock *clock = nullptr;
        SecretStore *secrets = nullptr;
        Settings *settings = nullptr;             // the user's name ("userName")
        std::function<QUrl()> serviceAddress;     // read afresh for every request; none: the configured address
        QString dataFolder;                       // beside the data file: old key file, profile photo
        std::optional<QString> separateDataFolder; // set when the data folder was moved for this run
        QNetworkAccessManager *network = nullptr; // made here when none is given
        // Opens an address in the user's browser; false when it could not. None: browser sign-in fails.
        std::function<bool(const QUrl &)> openBrowser;
    };

    static constexpr double requestTimeout = 20;
    static constexpr double syncTimeout = 60;
    static constexpr int refreshSeconds = 900;
    static constexpr int activationGapSeconds = 60;

    explicit Account(Setup setup, QObject *parent = nullptr);
    ~Account() override;

    // Requests. A request made before the keyring told whether a key is kept waits for it.
    // With the key, a call made while none is stored answers (401, {"status": "signed_out"})
    // at once and sends nothing.
    void post(const QString &path, const QJsonObject &body, bool withKey, double timeoutSeconds, ServiceClient::Done done);
    // The key as kept; none while the keyring has not answered yet.
    std::optional<QString> readKey() const { return m_key; }
    void writeKey(const std::optional<QString> &key);
    // The host that "Couldn't reach" sentences name.
    QString serviceHost();
    // Where requests go: while a key is kept, the service that issued it (whatever the
    // configured address says by now), else the configured address.
    QUrl serviceAddress();

    // State.
    const std::optional<AccountInfo> &info() const { return m_info; }
    void setInfo(const std::optional<AccountInfo> &info);
    bool isSignedIn() const { return m_info.has_value(); }
    bool busy() const { return m_busy; }
    // True when no keyring answered and the key is kept in a private file instead.
    bool keyKeptInFile() const;
    void setBusy(bool busy);
    const std::optional<QString> &message() const { return m_message; }
    void setMessage(const std::optional<QString> &message);
    const std::optional<QString> &pendingInvite() const { return m_pendingInvite; }
    void setPendingInvite(const std::optional<QString> &token);
    const std::optional<AccountInvite> &inviteToConfirm() const { return m_inviteToConfirm; }
    void setInviteToConfirm(const std::optional<AccountInvite> &invite);
    bool showProfile() const { return m_showProfile; }
    void setShowProfile(bool show);
    bool showSignIn() const { return m_showSignIn; }
    void setShowSignIn(bool show);
    // False while it is not yet known whether a key is kept (sessionKnown tells).
    bool hasSession() const { return m_hasSession; }
    void setHasSession(bool hasSession);
    // Whether hasSession is settled: the keyring answered, or a key is known without it.
    // Changes with hasSessionChanged.
    bool sessionKnown() const { return m_sessionKnown; }
    const AccountProviders &providers() const { return m_providers; }
    void setProviders(const AccountProviders &providers);
    const std::optional<QByteArray> &localPhoto() const { return m_localPhoto; }
    void setLocalPhoto(const std::optional<QByteArray> &photo);
    const std::optional<Referrals> &referrals() const { return m_referrals; }
    void setReferrals(const std::optional<Referrals> &referrals);
    // The computers signed in to the account, this one among them; empty until loaded.
    const QList<AccountComputer> &computers() const { return m_computers; }
    void setComputers(const QList<AccountComputer> &computers);

    // Whether the program insists on a sign-in: not for a run on a separate data
    // folder, unless WORKLARK_REQUIRE_ACCOUNT is set too. Worked out once per process.
    static bool requiredByEnvironment();
    static bool requiredFor(bool separateDataFolder, bool requireAccountSet) { return !separateDataFolder || requireAccountSet; }
    bool requireAccount() const { return m_requireAccount; }
    void setRequireAccount(bool required);
    QString photoFilePath() const;

    // Operations.
    void refresh();
    void rename(const QString &name, std::function<void(bool renamed)> done = {});
    void setPhoto(const std::optional<QByteArray> &photo, std::function<void(bool saved)> done = {});
    void saveLocalPhoto(const std::optional<QByteArray> &photo);
    void loadReferrals();
    void setNews(bool on);
    void signOut(std::function<void()> done = {});
    void loadComputers();
    // Ends the key of another computer of the account: it is signed out there at its next request.
    void signOutComputer(const QString &computerID, std::function<void(bool ended)> done = {});
    void deleteAccount(std::function<void(bool deleted)> done = {});

    using SyncDone = std::function<void(const std::optional<QJsonObject> &reply)>;
    void postSync(const QString &mac, const QString &name, qint64 since, const QJsonArray &records, SyncDone done);
    void postTeamSync(const QString &team, qint64 since, const QJsonArray &records, SyncDone done);
    // postSync handing over the answer's body unread, to be read off the program's thread with
    // ServiceRequests::resultOf (status 0 and no body: no answer). A 401 signs out here as for postSync.
    using SyncBodyDone = std::function<void(int status, const QByteArray &body)>;
    void postSyncForBody(const QString &mac, const QString &name, qint64 since, const QJsonArray &records, SyncBodyDone done);

    // The program came to the front.
    void applicationActivated();
    // What the 15-minute timer runs.
    void pollTick();

    // Signing in. Each reports through busy and message and ends with done(signed in or sent).
    // The computer's name as the service lists the key under it.
    static QString deviceName();
    // The platform's own Apple sign-in has no form on this system.
    static bool appleAvailable() { return false; }
    void sendCode(const QString &email, std::function<void(bool sent)> done = {});
    void verifyCode(const QString &email, const QString &code, std::function<void(bool signedIn)> done = {});
    // Installs a sign-in reply (key and account) from the service at the address, then joins a
    // pending invitation.
    void signedIn(const QJsonObject &reply, const QUrl &address, std::function<void(bool signedIn)> done = {});

    // Browser sign-in: the service's start page opens in the browser with the
    // challenge of a verifier kept here; the service sends the browser back to a
    // worklark://signin link, which browserCallback takes while the attempt waits.
    void loadProviders();
    void signInWithBrowser(const QString &provider, std::function<void(bool signedIn)> done = {});
    // True when a waiting attempt took the link (once); any other link is refused.
    bool browserCallback(const QUrl &url);
    // Ends a waiting attempt as a closed browser would: false, no message.
    void cancelBrowserSignIn();
    bool browserSignInPending() const { return m_browserAttempt != nullptr; }

    // Invitations by link.
    void openInvite(const QString &token);
    void lookUpInvite(const QString &token);
    virtual void join(const QString &token) { joinThen(token, {}); }
    void joinThen(const QString &token, std::function<void()> done);

    // Team actions, with the service's answer mapped to one sentence in message. A
    // successful action leaves info current before done runs.
    using TeamDone = std::function<void(const std::optional<QJsonObject> &reply)>;
    void teamPost(const QJsonObject &body, TeamDone done);
    void createTeam(const QString &name, std::function<void(std::optional<QString> teamID)> done = {});
    void renameTeam(const QString &teamID, const QString &name, std::function<void()> done = {});
    void loadPeople(const QString &teamID, std::function<void(std::optional<AccountPeople>)> done);
    void invite(const QString &email, const QString &teamID, std::function<void(bool)> done = {});
    void cancelInvite(const QString &inviteID, std::function<void()> done = {});
    virtual void removeMember(const QString &accountID, const QString &teamID, std::function<void(bool)> done);
    void setRole(const QString &role, const QString &accountID, const QString &teamID, std::function<void()> done = {});
    void deleteTeam(const QString &teamID, const QString &name, std::function<void(bool)> done = {});
    void setOpenHours(const QString &teamID, bool open, std::function<void()> done = {});

Q_SIGNALS:
    void infoChanged();
    void busyChanged();
    void messageChanged();
    void pendingInviteChanged();
    void inviteToConfirmChanged();
    void showProfileChanged();
    void showSignInChanged();
    void hasSessionChanged();
    void providersChanged();
    void localPhotoChanged();
    void referralsChanged();
    void computersChanged();
    void requireAccountChanged();

private:
    struct BrowserAttempt
    {
        QString verifier; // 108 characters; only its SHA-256 goes through the browser
        std::function<void(bool)> done;
    };
    void finishBrowserAttempt(const std::optional<QUrl> &callback);
    // Posts a request that answers with a key: "ok" is installed, anything else handed to refused.
    void postSignIn(const QJsonObject &body, std::function<void(const ServiceResult &)> refused, std::function<void(bool)> done);
    void refreshThen(std::function<void()> done);
    void pushProfile();
    void signOutLocally();
    void postSyncBody(const QString &path, const QJsonObject &body, SyncDone done);
    // Runs the step now when the keyring has answered, else once it has.
    void whenKeyKnown(std::function<void()> step);
    void keyLoaded(const AccountKeyStore::Kept &kept);
    // The address kept with the key.
    QUrl keyAddress();
    // The same, none when a key may not go there.
    std::optional<QUrl> addressForKey();

    Setup m_setup;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    ServiceClient *m_client = nullptr;
    AccountKeyStore m_keys;
    QTimer m_poll;
    std::optional<QDateTime> m_lastRefresh; // none: never, the distant past
    bool m_profilePushArmed = true;
    std::optional<QUrl> m_loggedOtherAddress;

    std::optional<AccountInfo> m_info;
    bool m_busy = false;
    std::optional<QString> m_message;
    std::optional<QString> m_pendingInvite;
    std::optional<AccountInvite> m_inviteToConfirm;
    bool m_showProfile = false;
    bool m_showSignIn = false;
    bool m_hasSession = false;
    bool m_sessionKnown = false;
    // The key as kept, once the keyring answered; the requests that waited for it.
    bool m_keyKnown = false;
    std::optional<QString> m_key;
    std::optional<QUrl> m_keyAddress;
    std::vector<std::function<void()>> m_waitingForKey;
    AccountProviders m_providers;
    std::optional<QByteArray> m_localPhoto;
    std::optional<Referrals> m_referrals;
    QList<AccountComputer> m_computers;
    bool m_requireAccount = false;
    std::unique_ptr<BrowserAttempt> m_browserAttempt;
};

} // namespace wl
