#pragma once

#include "J.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace wl {

class SecretStore;

// The staff console's one connection to the service's api/admin, and the keeper of
// the staff pass. Every page sends its actions through request(); the answer comes
// back as a J, every refusal as one sentence. Nothing the service sends is kept.
//
// The account key and the pass travel only to an https address or to http on this
// computer, and never follow a redirect to another host. A 401 ends the stored
// pass only when it is still the pass that request carried, so a late answer to
// an old request can't undo a newer login.
class AdminClient : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        SecretStore *secrets = nullptr;
        QString passName = QStringLiteral("staff-pass");
        std::function<std::optional<QString>()> accountKey; // the signed-in account's session key
        std::function<QUrl()> serviceAddress;              // none: the configured service address
        QNetworkAccessManager *network = nullptr;          // made here when none is given
    };

    static constexpr int timeoutSeconds = 30;

    explicit AdminClient(Setup setup, QObject *parent = nullptr);
    ~AdminClient() override;

    bool hasPass() const { return m_hasPass; }
    void setHasPass(bool hasPass);
    // A person for the Activity page to look up; set by a page, taken by Activity.
    const std::optional<QString> &jump() const { return m_jump; }
    void setJump(const std::optional<QString> &jump);

    // The answer of one call: the J of a 2xx answer, or the sentence of a refusal.
    struct Outcome
    {
        J value;
        std::optional<QString> failure;
        bool ok() const { return !failure; }
    };
    using Done = std::function<void(const Outcome &outcome)>;

    // Sends one staff action with its fields ("action" set to the action). done runs
    // later on this thread, unless context is gone by then or the call was cancelled.
    // Returns the call's number for cancel().
    quint64 request(const QString &action, const QJsonObject &fields, QObject *context, Done done);
    // The two-step login; an answer with a pass stores it and sets hasPass first.
    quint64 login(const QString &password, const std::optional<QString> &code, bool email, QObject *context, Done done);
    // Drops the call: its outcome changes nothing and reaches nobody.
    void cancel(quint64 call);

    // "Forget this computer": deletes the stored pass at once.
    void forgetPass();
    std::optional<QString> readPass() const;

    // A page of the service's staff web site: the service address with "admin" and the anchor.
    QUrl siteURL(const QString &anchor) const;
    // The host the fixed texts name: the built-in service address's, whichever is in use.
    static QString builtInHost();
    static QString unreachableMessage();

Q_SIGNALS:
    void hasPassChanged(bool hasPass);
    void jumpChanged(const std::optional<QString> &jump);

private:
    struct Pending
    {
        QPointer<QObject> context;
        bool hasContext = false;
        Done done;
        std::optional<QString> sentPass; // request only; login sends none
        bool isLogin = false;
        QNetworkReply *reply = nullptr;
    };

    quint64 send(QJsonObject body, const std::optional<QString> &pass, bool isLogin, QObject *context, Done done);
    void finish(quint64 call, QNetworkReply *reply);
    // Hands a failure over on the next turn of the event loop, as an answer would come.
    quint64 failLater(const QString &message, QObject *context, Done done);
    void deliver(quint64 call, const Outcome &outcome);
    QUrl serviceAddress() const;

    Setup m_setup;
    QNetworkAccessManager *m_network = nullptr;
    bool m_hasPass = false;
    std::optional<QString> m_jump;
    quint64 m_nextCall = 1;
    QHash<quint64, Pending> m_pending;
};

} // namespace wl
