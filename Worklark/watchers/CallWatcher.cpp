/*
 * Detects calls by combining who uses the microphone with which application or website that is. On
 * each timer tick, detectCall names the call in progress, if there is one, and tick compares it
 * with m_current, the call whose question is open in Asks. m_quietSince records when that call was
 * first missing, so a short gap doesn't end it. endCurrent closes the question and clears both
 * together.
 */
#include "CallWatcher.h"

#include "BrowserTabs.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/WholeSecondTimer.h"
#include "platform/Workspace.h"
#include "platform/linux/AppIdentities.h"

namespace wl {

namespace {

// Counts as FaceTime when it holds the microphone; detectCall then reports FaceTime's own
// identifier in its place.
const QString conferencingProcess = QStringLiteral("com.apple.avconferenced");

} // namespace

CallWatcher::CallWatcher(Asks *asks, const Clock *clock, const Workspace *workspace, const MicrophoneUsers *microphone,
                         Scripting *scripting, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_asks(asks)
    , m_clock(clock)
    , m_workspace(workspace)
    , m_microphone(microphone)
    , m_scripting(scripting)
    , m_hooks(std::move(hooks))
{
    // The keys of a hash come in no fixed order; sorting makes detection choose the same
    // application every time.
    m_callAppOrder = callApps().keys();
    std::sort(m_callAppOrder.begin(), m_callAppOrder.end());
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &CallWatcher::tick);
    m_timer.start();
}

const QHash<QString, QString> &CallWatcher::callApps()
{
    static const QHash<QString, QString> apps = [] {
        QHash<QString, QString> table {
            {QStringLiteral("us.zoom.xos"), QStringLiteral("Zoom")},
            {QStringLiteral("com.microsoft.teams2"), QStringLiteral("Teams")},
            {QStringLiteral("com.microsoft.teams"), QStringLiteral("Teams")},
            {QStringLiteral("com.apple.FaceTime"), QStringLiteral("FaceTime")},
            {conferencingProcess, QStringLiteral("FaceTime")},
            {QStringLiteral("com.cisco.webexmeetingsapp"), QStringLiteral("Webex")},
            {QStringLiteral("Cisco-Systems.Spark"), QStringLiteral("Webex")},
            {QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("Slack")},
            {QStringLiteral("com.hnc.Discord"), QStringLiteral("Discord")},
            {QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp")},
            {QStringLiteral("com.skype.skype"), QStringLiteral("Skype")},
        };
        // For an identifier present in both tables, the name from the Linux table replaces the one
        // above.
        table.insert(linuxApps::linuxCallApps());
        return table;
    }();
    return apps;
}

const QHash<QString, QString> &CallWatcher::meetingHosts()
{
    static const QHash<QString, QString> hosts {
        {QStringLiteral("meet.google.com"), QStringLiteral("Google Meet")},
        {QStringLiteral("teams.microsoft.com"), QStringLiteral("Teams")},
        {QStringLiteral("teams.live.com"), QStringLiteral("Teams")},
        {QStringLiteral("app.zoom.us"), QStringLiteral("Zoom")},
        {QStringLiteral("zoom.us"), QStringLiteral("Zoom")},
        {QStringLiteral("whereby.com"), QStringLiteral("Whereby")},
        {QStringLiteral("app.slack.com"), QStringLiteral("Slack")},
    };
    return hosts;
}

bool CallWatcher::usesMicrophone(const QString &bundleID, const QStringList &users)
{
    // The dot lets helper processes count for their application and keeps similar names apart:
    // "com.microsoft.teams.helper" belongs to "com.microsoft.teams", but "com.microsoft.teams2"
    // doesn't.
    const QString helperPrefix = bundleID + QLatin1Char('.');
    return std::any_of(users.cbegin(), users.cend(), [&](const QString &user) {
        return user == bundleID || user.startsWith(helperPrefix);
    });
}

QStringList CallWatcher::microphoneUsers() const
{
    return m_microphone ? m_microphone->applications() : QStringList();
}

QStringList CallWatcher::orderedCallApps(const QString &front) const
{
    if (front.isEmpty() || !callApps().contains(front)) {
        return m_callAppOrder;
    }
    // With two call applications on the microphone, the one in front is tried first and so names
    // the call.
    QStringList order {front};
    for (const QString &id : m_callAppOrder) {
        if (id != front) {
            order.append(id);
        }
    }
    return order;
}

std::optional<Asks::Call> CallWatcher::detectCall(const QStringList &users) const
{
    if (users.isEmpty()) {
        return std::nullopt;
    }
    const auto front = m_workspace->frontApp();
    for (const QString &id : orderedCallApps(front ? front->bundleID : QString())) {
        if (usesMicrophone(id, users)) {
            return Asks::Call {callApps().value(id), id == conferencingProcess ? QStringLiteral("com.apple.FaceTime") : id};
        }
    }
    // Browsers come after the call applications, and one is sent a script after it was found on
    // the microphone, since that request can take up to the timeout. The front tab alone is read,
    // so a meeting in a background tab isn't recognised.
    for (const RunningApp &app : m_workspace->runningApps()) {
        if (!BrowserTabs::canBeAsked(app.bundleID) || !usesMicrophone(app.bundleID, users) || m_scripting == nullptr) {
            continue;
        }
        const auto host = BrowserTabs::frontTabHost(*m_scripting, app.bundleID);
        if (host && host->kind == BrowserTabs::FrontHost::Kind::host && meetingHosts().contains(host->host)) {
            return Asks::Call {meetingHosts().value(host->host), app.bundleID};
        }
    }
    return std::nullopt;
}

void CallWatcher::tick()
{
    const QDateTime now = m_clock->now();
    if (m_hooks.askAboutCalls && !m_hooks.askAboutCalls()) {
        // Switching the questions off ends an open one right away, without the quiet minute.
        endCurrent(now);
        return;
    }
    const auto detected = detectCall(microphoneUsers());
    if (!m_current) {
        if (!detected) {
            return;
        }
        Asks::Ask ask;
        ask.id = QUuid::createUuid();
        ask.kind = *detected;
        // The call starts when it was first noticed, which can be up to one tick after it began.
        ask.start = now;
        ask.suggested = m_hooks.activeProjectID ? m_hooks.activeProjectID() : std::nullopt;
        m_asks->add(ask);
        m_current = Current {*detected, ask.id};
        return;
    }
    // Another call counts as the current one being absent. It gets its own question on a tick
    // after the current one has ended.
    if (detected && *detected == m_current->kind) {
        m_quietSince.reset();
        return;
    }
    if (!m_quietSince) {
        m_quietSince = now;
    }
    // Missing first at 10:00:05, a call is still kept at 10:01:05, exactly 60 s later. The tick at
    // 10:01:10 ends it, dated back to 10:00:05 so that the waiting isn't counted as call time.
    if (m_quietSince->msecsTo(now) > qint64(quietSeconds * 1000)) {
        endCurrent(*m_quietSince);
    }
}

void CallWatcher::endCurrent(const QDateTime &date)
{
    // Lets tick call this on every pass while the questions are switched off.
    if (!m_current) {
        return;
    }
    m_asks->endCall(m_current->ask, date);
    m_current.reset();
    // A quiet time left over from this call would make the next one end too early.
    m_quietSince.reset();
}

} // namespace wl

#include "moc_CallWatcher.cpp"
