// The program's parts that reach out: the account, account and team sync, updates and the support mail.

#include "ProgramParts.h"

#include "Updates.h"
#include "UpdatesBanner.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "program/MachineIdentifier.h"
#include "syncing/Sync.h"
#include "syncing/TeamSync.h"
#include "weblinks/Support.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>

namespace wl {

// Fills in the setup, then makes the account from it. Sync and team sync both need the account, so
// ensureSync and ensureTeamSync do nothing until this has run.
void ProgramParts::createAccount()
{
    Account::Setup setup;
    setup.clock = m_clock;
    setup.secrets = m_platform.secrets;
    setup.settings = m_settings;
    setup.dataFolder = Paths::dataFolder();
    // Set only for separate data; otherwise the field keeps its default, which tells the account
    // that the usual folder is in use.
    if (Paths::usesSeparateData()) {
        setup.separateDataFolder = setup.dataFolder;
    }
    // Passes back openUrl's result, so the account learns whether the address could be handed
    // over.
    setup.openBrowser = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    m_account = std::make_unique<Account>(std::move(setup));
    // The cast gives null when the program runs on a plain QCoreApplication, which has no
    // activation signal to follow.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        Account *account = m_account.get();
        // The account is the context object, so the connection goes with it and the captured
        // pointer isn't used afterwards.
        QObject::connect(application, &QGuiApplication::applicationStateChanged, account, [account](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
                account->applicationActivated();
            }
        });
    }
}

void ProgramParts::openInvite(const QString &token)
{
    if (m_account) {
        m_account->openInvite(token);
    }
}

bool ProgramParts::signInCallback(const QString &url)
{
    // StrictMode makes a malformed address an invalid QUrl instead of quietly repairing it.
    // Without an account the answer is false.
    return m_account && m_account->browserCallback(QUrl(url, QUrl::StrictMode));
}

// Makes sync once, and only when both the account and the store exist. Calling too early is
// harmless, as a later call tries again.
void ProgramParts::ensureSync()
{
    if (m_sync || !m_account || !m_store) {
        return;
    }
    const QString environmentMac = qEnvironmentVariable("WORKLARK_MAC");
    Sync::Setup setup;
    setup.store = m_store.get();
    setup.account = m_account.get();
    setup.clock = m_clock;
    setup.folder = Paths::dataFolder();
    setup.macID = Sync::macIDFrom(environmentMac, MachineIdentifier::machineIdentifier(m_platform.machine));
    const QString hostName = QSysInfo::machineHostName();
    // The first name that isn't empty wins: WORKLARK_MAC set to "Desk" gives "Desk"; unset on host
    // "studio" it gives "studio"; with neither, "Mac".
    setup.macName = !environmentMac.isEmpty() ? environmentMac : hostName.isEmpty() ? QStringLiteral("Mac") : hostName;
    // The same test as in ensureBackups, so sync and backups agree on whether syncing is allowed.
    setup.allowed = Sync::allowedFrom(Paths::usesSeparateData(), qEnvironmentVariableIsSet("WORKLARK_ACCOUNT_SYNC"));
    m_sync = std::make_unique<Sync>(std::move(setup));
}

void ProgramParts::ensureTeamSync()
{
    if (m_teamSync || !m_account || !m_store) {
        return;
    }
    TeamSync::Setup setup;
    setup.store = m_store.get();
    setup.account = m_account.get();
    setup.clock = m_clock;
    setup.folder = Paths::dataFolder();
    m_teamSync = std::make_unique<TeamSync>(std::move(setup));
}

void ProgramParts::syncNow()
{
    if (m_sync) {
        m_sync->syncNow();
    }
}

bool ProgramParts::requireAccount() const
{
    return m_account && m_account->requireAccount();
}

bool ProgramParts::hasSession() const
{
    return m_account && m_account->hasSession();
}

// Runs the action at once when there is no account or the session is already known, so callers
// must be ready for it to run before this returns.
void ProgramParts::whenSessionKnown(Action action)
{
    if (!m_account || m_account->sessionKnown()) {
        action();
        return;
    }
    // Otherwise it runs once, at the next session change, and the connection then drops itself. If
    // the account is destroyed first, it doesn't run.
    QObject::connect(m_account.get(), &Account::hasSessionChanged, m_account.get(), std::move(action), Qt::SingleShotConnection);
}

void ProgramParts::createUpdater()
{
    if (m_updates) {
        return;
    }
    // The network manager comes first because the updater is given a plain pointer to it.
    m_network = std::make_unique<QNetworkAccessManager>();
    m_updates = std::make_unique<Updates>(Updates::thisBuild(), m_settings, m_network.get(), m_platform.workspace);
}

void ProgramParts::installUpdateBanner(MainWindow *window)
{
    createUpdater();
    // Needs the wl:: prefix, since the member of the same name hides the free function.
    wl::installUpdateBanner(window, m_updates.get());
}

bool ProgramParts::wasUpdatedSinceLastRun() const
{
    return Updates::wasUpdatedThisRun(*m_settings);
}

bool ProgramParts::hasUpdateController()
{
    // Reading the updater makes it when launching has not yet.
    createUpdater();
    return m_updates->hasController();
}

void ProgramParts::checkForUpdates()
{
    createUpdater();
    m_updates->checkForUpdates();
}

// Works only on an updater that exists; without one there are no windows to raise.
void ProgramParts::bringUpdateWindowsForward()
{
    if (m_updates) {
        m_updates->bringUpdateWindowsForward();
    }
}

void ProgramParts::openSupportMail(const QString &subject)
{
    const QUrl mail = supportMailURL(*m_settings, subject);
    if (mail.isValid()) {
        QDesktopServices::openUrl(mail);
    }
}

} // namespace wl
