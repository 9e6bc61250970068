/*
 * Looks in an update feed for a higher build number and tells the user through signals and a
 * window. Quiet, background and interactive checks all go through fetch(), which ends in
 * finishCheck() either at once or from the network reply; the kind of check decides there what is
 * shown. finishCheck() keeps the version and page that performUpdateAction() shows later, and
 * starts the feed timer again after a quiet check. Apart from this, two static functions compare
 * the stored build number with the current one to recognise the first run after an update.
 */
#include "Updates.h"

#include "UpdatesWindow.h"
#include "platform/Settings.h"
#include "platform/Workspace.h"
#include "program/VersionTexts.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

namespace wl {

namespace {

constexpr int kBackgroundCheckDelay = 5 * 1000;
constexpr int kFeedCheckInterval = 900 * 1000;
constexpr int kAfterWakeDelay = 20 * 1000;
constexpr int kRequestTimeout = 20 * 1000;

const QString kLastRunBuildKey = QStringLiteral("lastRunBuild");

// The text of the first element with this name, from its first opening tag to
// the first closing tag after it.
std::optional<QString> elementText(const QString &text, const QString &name)
{
    // Matches the bare tag only, so an opening tag with attributes is not found. A search for
    // version passes over shortVersion, because the bracket must stand right before the name.
    const QString opening = QLatin1Char('<') + name + QLatin1Char('>');
    const QString closing = QStringLiteral("</") + name + QLatin1Char('>');
    const qsizetype start = text.indexOf(opening);
    if (start < 0) {
        return std::nullopt;
    }
    const qsizetype contentStart = start + opening.size();
    const qsizetype end = text.indexOf(closing, contentStart);
    if (end < 0) {
        return std::nullopt;
    }
    return text.mid(contentStart, end - contentStart).trimmed();
}

bool isLoopback(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Nothing is looked up here: a name other than localhost gives a null address, and only an
    // address literal can pass.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The page is opened in the user's browser, so only web addresses that cannot
// be changed on the way count.
bool isSafePage(const QUrl &page)
{
    if (!page.isValid() || page.host().isEmpty() || !page.userInfo().isEmpty()) {
        return false;
    }
    return page.scheme() == QStringLiteral("https") || (page.scheme() == QStringLiteral("http") && isLoopback(page.host()));
}

} // namespace

Updates::Info Updates::thisBuild()
{
    return {QStringLiteral(WORKLARK_UPDATE_FEED), VersionTexts::buildNumber(), VersionTexts::appVersion()};
}

Updates::Updates(const Info &info, Settings *settings, QNetworkAccessManager *network, Workspace *workspace,
                 QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_settings(settings)
    , m_network(network)
    , m_controller(!info.feedAddress.isEmpty())
{
    if (!m_controller) {
        return;
    }
    QTimer::singleShot(kBackgroundCheckDelay, this, &Updates::checkInBackground);
    m_feedTimer = new QTimer(this);
    // Single shot, as finishCheck() starts it again: the 900 seconds count from the end of the
    // previous quiet check.
    m_feedTimer->setSingleShot(true);
    connect(m_feedTimer, &QTimer::timeout, this, &Updates::checkFeed);
    scheduleFeedCheck(kFeedCheckInterval);
    if (workspace) {
        // Starting a running timer replaces its wait, so after a wake the next check comes in 20
        // seconds, whatever was left of the interval.
        connect(workspace, &Workspace::didWake, this, [this] { scheduleFeedCheck(kAfterWakeDelay); });
    }
}

Updates::~Updates()
{
    // The window is made without a parent, so nothing else deletes it; a null pointer is fine
    // here.
    delete m_window;
}

void Updates::scheduleFeedCheck(int milliseconds)
{
    if (m_feedTimer) {
        m_feedTimer->start(milliseconds);
    }
}

std::optional<qint64> Updates::parseBuildNumber(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // The pattern lets through digits of any length; ok turns false beyond 64 bits, so
    // 9223372036854775808 gives none.
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<UpdateFeedItem> Updates::parseFeed(const QString &text)
{
    const std::optional<QString> versionText = elementText(text, QStringLiteral("version"));
    const std::optional<qint64> build = versionText ? parseBuildNumber(*versionText) : std::nullopt;
    if (!build) {
        return std::nullopt;
    }
    UpdateFeedItem item;
    item.build = *build;
    // Without a short version the build number stands in: build 42 is offered as "42".
    item.version = elementText(text, QStringLiteral("shortVersion")).value_or(QString::number(*build));
    if (const std::optional<QString> page = elementText(text, QStringLiteral("downloadPage"))) {
        const QUrl address(*page, QUrl::StrictMode);
        // A page that fails the check does not spoil the item: it stays empty, and finishCheck()
        // derives one from the feed's address.
        if (isSafePage(address)) {
            item.downloadPage = address;
        }
    }
    return item;
}

void Updates::checkFeed()
{
    fetch(Check::Quiet);
}

void Updates::checkForUpdates()
{
    if (!m_controller) {
        return;
    }
    // The window must say "Checking" before fetch() runs, because fetch() can fail at once and
    // finishCheck() then shows the failure within the same call.
    showWindow();
    m_window->showChecking();
    fetch(Check::Interactive);
}

void Updates::checkInBackground()
{
    fetch(Check::Background);
}

void Updates::fetch(Check kind)
{
    const QUrl feed(m_info.feedAddress, QUrl::StrictMode);
    const std::optional<qint64> build = parseBuildNumber(m_info.buildNumber);
    // A feed over plain http to another host could be changed on the way, and with it the page offered.
    if (!m_controller || !isSafePage(feed) || !build || !m_network) {
        finishCheck(kind, std::nullopt, false);
        return;
    }
    QNetworkRequest request(feed);
    // A cached feed could hide a newer build, so the network is asked each time.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kRequestTimeout);
    QNetworkReply *reply = m_network->get(request);
    // With this object as the context, the lambda is not run once Updates is gone. A request
    // aborted by the timeout ends here too, as an error.
    connect(reply, &QNetworkReply::finished, this, [this, reply, kind, build] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finishCheck(kind, std::nullopt, false);
            return;
        }
        auto decoder = QStringDecoder(QStringDecoder::Utf8);
        const QString text = decoder(reply->readAll());
        if (decoder.hasError()) {
            finishCheck(kind, std::nullopt, false);
            return;
        }
        std::optional<UpdateFeedItem> item = parseFeed(text);
        // With build 42 running, a feed that names 42 drops the item, while 43 keeps it.
        if (item && item->build <= *build) {
            item.reset();
        }
        finishCheck(kind, item, true);
    });
}

// The item is set only for a newer build; without one, reached tells an answer from a failed
// check. A failure leaves the known version and the up-to-date flag as they were.
void Updates::finishCheck(Check kind, const std::optional<UpdateFeedItem> &item, bool reached)
{
    if (item) {
        // Set before setAvailable(), so that a listener to its signal reads the page that belongs
        // to the version. The fallback is the root of the feed's host: /a/feed.xml becomes /.
        m_downloadPage = item->downloadPage.isValid() ? item->downloadPage : QUrl(m_info.feedAddress).resolved(QUrl(QStringLiteral("/")));
        setAvailable(item->version);
        setUpToDate(false);
        if (kind != Check::Quiet) {
            showWindow();
            m_window->showAvailable(item->version, m_downloadPage);
            // The window may come up behind other programs' windows; it is raised again a moment later.
            QTimer::singleShot(300, this, &Updates::bringUpdateWindowsForward);
            QTimer::singleShot(1000, this, &Updates::bringUpdateWindowsForward);
        }
    } else if (reached && kind != Check::Quiet) {
        // A version found by an earlier check stays on offer, and then this is false.
        setUpToDate(!m_available);
        if (kind == Check::Interactive && m_window) {
            m_window->showUpToDate();
        }
    } else if (kind == Check::Interactive && m_window) {
        m_window->showFailed();
    }
    // Done after success and failure alike; without it the single-shot timer would stop after one
    // quiet check.
    if (kind == Check::Quiet) {
        scheduleFeedCheck(kFeedCheckInterval);
    }
    Q_EMIT feedChecked();
}

void Updates::setAvailable(const QString &version)
{
    if (m_available == version) {
        return;
    }
    m_available = version;
    Q_EMIT availableChanged();
}

void Updates::setUpToDate(bool upToDate)
{
    if (m_upToDate == upToDate) {
        return;
    }
    m_upToDate = upToDate;
    Q_EMIT upToDateChanged();
}

void Updates::performUpdateAction()
{
    // Nothing is installed here: with a known update the window leads to its
    // download page, else a check is made.
    if (m_available) {
        showWindow();
        m_window->showAvailable(*m_available, m_downloadPage);
        bringUpdateWindowsForward();
        return;
    }
    checkForUpdates();
}

void Updates::showWindow()
{
    if (!m_window) {
        m_window = new UpdatesWindow();
    }
    m_window->show();
}

void Updates::bringUpdateWindowsForward()
{
    // The delayed calls may come after the user has hidden the window, which must then stay
    // hidden.
    if (!m_window || !m_window->isVisible()) {
        return;
    }
    m_window->raise();
    m_window->activateWindow();
}

bool Updates::wasUpdatedSinceLastRun(Settings &settings, const QString &buildNumber)
{
    const bool hadLastRun = settings.contains(kLastRunBuildKey);
    const QString lastRun = settings.stringValue(kLastRunBuildKey);
    const bool knowsUser = settings.contains(QStringLiteral("userName"));
    // Stored only after the reads above, which need the previous run's values.
    settings.setValue(kLastRunBuildKey, buildNumber);
    if (!hadLastRun) {
        // Settings from before this key existed mean an older build ran here.
        return knowsUser;
    }
    if (lastRun.isEmpty()) {
        return false;
    }
    const std::optional<qint64> last = parseBuildNumber(lastRun);
    const std::optional<qint64> current = parseBuildNumber(buildNumber);
    // Last 41 and current 42 give true; 42 and 42, or a step back to 41, give false, as does text
    // that is not a number.
    return last && current && *last < *current;
}

bool Updates::wasUpdatedThisRun(Settings &settings)
{
    // Kept in a static because the call overwrites the stored build: a second comparison in the
    // same run would find equal numbers and answer false. Settings passed in later calls are
    // ignored.
    static const bool updated = wasUpdatedSinceLastRun(settings, thisBuild().buildNumber);
    return updated;
}

} // namespace wl

#include "moc_Updates.cpp"
