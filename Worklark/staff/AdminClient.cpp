/*
 * Sends the staff console's actions to the service as JSON posts and hands each outcome to a
 * callback. request() and login() both go through send(), which files the call in m_pending under
 * a number; finish() reads the reply and deliver() removes the entry and runs the callback. Calls
 * that can't be sent take the same way out through failLater(), so callers deal with one kind of
 * answer. The entry in m_pending is what keeps a call alive: once cancel() has removed it, later
 * steps find nothing and stop. The stored pass is read from the secret store when needed, and
 * m_hasPass tells the pages whether there is one.
 */
#include "AdminClient.h"

#include "AdminPass.h"
#include "accounts/ServiceRequest.h"
#include "program/ServiceAddress.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace wl {

namespace {

// Any single JSON value, objects and lists as well as texts and numbers; no value
// for an empty body, one that is not JSON, and null.
J decodeBody(const QByteArray &body)
{
    QJsonParseError error;
    // The brackets turn any value into a one-element array, which the parser accepts as a
    // document. A body of 5 becomes [5] and gives 5; an empty body becomes [] and "1,2" becomes
    // [1,2], and both fail the size test below.
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        return J();
    }
    return J(document.array().at(0));
}

// Prefers the service's own sentence. An answer without an "error" string, such as an HTML page
// sent with status 503, gives "Something went wrong (503).".
QString refusal(const J &answer, int status)
{
    if (const auto error = answer["error"].string()) {
        return *error;
    }
    return QCoreApplication::translate("wl::AdminClient", "Something went wrong (%1).").arg(status);
}

} // namespace

AdminClient::AdminClient(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_network(m_setup.network)
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
    }
    // Set directly and not through setHasPass(), as nobody can be connected to the signal during
    // construction.
    m_hasPass = readPass().has_value();
}

AdminClient::~AdminClient()
{
    for (const Pending &pending : std::as_const(m_pending)) {
        if (pending.reply) {
            // abort() emits finished at once. Disconnecting first keeps finish() from running on a
            // half-destroyed client and from changing m_pending during this loop.
            pending.reply->disconnect(this);
            pending.reply->abort();
        }
    }
}

void AdminClient::setHasPass(bool hasPass)
{
    if (m_hasPass == hasPass) {
        return;
    }
    // Stored before the signal, so a slot that asks hasPass() sees the new value.
    m_hasPass = hasPass;
    Q_EMIT hasPassChanged(hasPass);
}

// An equal value gives no signal. The receiver has to clear the jump after taking it, or the same
// person handed over twice would go unnoticed the second time.
void AdminClient::setJump(const std::optional<QString> &jump)
{
    if (m_jump == jump) {
        return;
    }
    m_jump = jump;
    Q_EMIT jumpChanged(jump);
}

std::optional<QString> AdminClient::readPass() const
{
    return readAdminPass(m_setup.secrets, m_setup.passName);
}

void AdminClient::forgetPass()
{
    // The keyring answers inside an event loop of its own, in which the console holding this
    // client may go (another page chosen): the call is given nothing of this client to read
    // afterwards, and a client gone by then has nothing to tell.
    const QPointer<AdminClient> self(this);
    SecretStore *secrets = m_setup.secrets;
    const QString name = m_setup.passName;
    storeAdminPass(secrets, name, std::nullopt);
    if (self) {
        setHasPass(false);
    }
}

QUrl AdminClient::serviceAddress() const
{
    return m_setup.serviceAddress ? m_setup.serviceAddress() : ServiceAddress::serviceBaseURL();
}

QUrl AdminClient::siteURL(const QString &anchor) const
{
    QUrl address = ServiceRequests::requestAddress(serviceAddress(), QStringLiteral("admin"));
    address.setFragment(anchor);
    return address;
}

QString AdminClient::builtInHost()
{
    return ServiceAddress::defaultServiceBaseURL().host();
}

QString AdminClient::unreachableMessage()
{
    return QCoreApplication::translate("wl::AdminClient", "Couldn't reach %1.").arg(builtInHost());
}

quint64 AdminClient::request(const QString &action, const QJsonObject &fields, QObject *context, Done done)
{
    // Read afresh every time: a pass ended by another call or by "Forget this computer" is gone at once.
    const auto pass = readPass();
    if (!pass) {
        return failLater(QCoreApplication::translate("wl::AdminClient", "Log in first."), context, std::move(done));
    }
    QJsonObject body = fields;
    // Inserted after the fields are copied, so an "action" among them is overwritten.
    body.insert(QStringLiteral("action"), action);
    return send(body, pass, false, context, std::move(done));
}

// Carries no pass and is marked as a login. A 401 here means the login was refused, so finish()
// passes on the service's sentence and leaves the stored pass alone.
quint64 AdminClient::login(const QString &password, const std::optional<QString> &code, bool email, QObject *context, Done done)
{
    QJsonObject body {{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("mac"), true},
                      {QStringLiteral("password"), password}};
    if (code) {
        body.insert(QStringLiteral("code"), *code);
    }
    if (email) {
        body.insert(QStringLiteral("email"), true);
    }
    return send(body, std::nullopt, true, context, std::move(done));
}

quint64 AdminClient::send(QJsonObject body, const std::optional<QString> &pass, bool isLogin, QObject *context, Done done)
{
    const auto key = m_setup.accountKey ? m_setup.accountKey() : std::nullopt;
    // A key of nothing but blanks counts as not signed in. The header below uses the trimmed key
    // as well.
    if (!key || key->trimmed().isEmpty()) {
        return failLater(QCoreApplication::translate("wl::AdminClient", "Sign in to Worklark first."), context, std::move(done));
    }
    const QUrl address = ServiceRequests::requestAddress(serviceAddress(), QStringLiteral("api/admin"));
    // The key and the pass go nowhere they could be read on the way.
    if (!ServiceAddress::isAcceptable(address)) {
        return failLater(unreachableMessage(), context, std::move(done));
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Redirects are followed only within the same scheme, host and port, since the headers set
    // below would travel along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + key->trimmed().toUtf8());
    if (pass) {
        request.setRawHeader(QByteArrayLiteral("X-Worklark-Admin"), pass->toUtf8());
    }
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The network manager may be a shared one that outlives this client. As a child of the client,
    // the reply is deleted with it.
    reply->setParent(this);

    // Numbers start at 1, so a caller can use 0 for "no call".
    const quint64 call = m_nextCall++;
    // hasContext is kept beside the guarded pointer because a null pointer alone can't tell a
    // context that was never given from one that has been destroyed.
    m_pending.insert(call, Pending {context, context != nullptr, std::move(done), pass, isLogin, reply});

    // Limits the whole call, not the pause between two pieces of data. The abort makes the reply
    // finish with an error, which finish() reports as unreachable; as a child of the reply, the
    // timer goes with it.
    auto *deadline = new QTimer(reply);
    deadline->setObjectName(QStringLiteral("deadline"));
    deadline->setSingleShot(true);
    deadline->setInterval(std::chrono::seconds(timeoutSeconds));
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start();
    connect(reply, &QNetworkReply::finished, this, [this, call, reply] { finish(call, reply); });
    return call;
}

// The caller gets the number before its callback runs, so it can store it and still cancel. With
// this client as the timer's context, nothing is delivered once the client is gone.
quint64 AdminClient::failLater(const QString &message, QObject *context, Done done)
{
    const quint64 call = m_nextCall++;
    m_pending.insert(call, Pending {context, context != nullptr, std::move(done), std::nullopt, false, nullptr});
    QTimer::singleShot(0, this, [this, call, message] { deliver(call, Outcome {J(), message}); });
    return call;
}

void AdminClient::cancel(quint64 call)
{
    const auto found = m_pending.find(call);
    if (found == m_pending.end()) {
        return;
    }
    QNetworkReply *reply = found->reply;
    // The entry goes before the abort and the reply is disconnected, so finish() won't run. That
    // is why deleteLater() is called here, which finish() would otherwise do.
    m_pending.erase(found);
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void AdminClient::finish(quint64 call, QNetworkReply *reply)
{
    reply->deleteLater();
    const auto found = m_pending.find(call);
    if (found == m_pending.end()) {
        return;
    }
    // A copy, because deliver() erases the entry. It stays in m_pending until then, so cancel()
    // can still find the call.
    const Pending pending = *found;
    // Qt's codes below ContentAccessDenied are connection and proxy failures, a timeout's abort
    // among them. A 404 or 401 also sets an error, but a higher one, and goes on so that its body
    // can be read.
    const bool failed = reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (failed || status <= 0) {
        deliver(call, Outcome {J(), unreachableMessage()});
        return;
    }
    const J answer = decodeBody(reply->readAll());
    if (status == 401 && !pending.isLogin) {
        // Only the pass that was refused is deleted; a newer login's pass stays.
        if (readPass() == pending.sentPass) {
            storeAdminPass(m_setup.secrets, m_setup.passName, std::nullopt);
        }
        // Reads the store again instead of assuming false, so a newer pass that was kept leaves
        // hasPass true.
        setHasPass(readPass().has_value());
        deliver(call, Outcome {J(), QCoreApplication::translate("wl::AdminClient", "Log in again.")});
        return;
    }
    if (status < 200 || status > 299) {
        deliver(call, Outcome {J(), refusal(answer, status)});
        return;
    }
    if (pending.isLogin) {
        // A successful login answer may hold no pass. Nothing is stored then, yet it is delivered
        // as a success, so the caller has to look at the value.
        if (const auto pass = answer["mac"].string()) {
            storeAdminPass(m_setup.secrets, m_setup.passName, *pass);
            setHasPass(true);
        }
    }
    deliver(call, Outcome {answer, std::nullopt});
}

void AdminClient::deliver(quint64 call, const Outcome &outcome)
{
    const auto found = m_pending.find(call);
    if (found == m_pending.end()) {
        return;
    }
    const Pending pending = *found;
    // Erased before the callback runs, so a callback that sends or cancels calls can change
    // m_pending freely, and no outcome is delivered twice.
    m_pending.erase(found);
    // A page that closed while its call ran is not touched by the answer.
    if (pending.hasContext && !pending.context) {
        return;
    }
    if (pending.done) {
        pending.done(outcome);
    }
}

} // namespace wl

#include "moc_AdminClient.cpp"
