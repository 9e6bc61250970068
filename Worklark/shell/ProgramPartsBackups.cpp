// The program's backups, restoring, and removing everything it put on the computer.

#include "ProgramParts.h"

#include "accounts/AccountKeyStore.h"
#include "backups/BackupService.h"
#include "backupviews/BackupDialogs.h"
#include "backupviews/RemoveView.h"
#include "datastore/Store.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "staff/AdminPass.h"
#include "syncing/Sync.h"
#include "tracking/Tracker.h"
#include "watchers/PlacesLog.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

namespace wl {

// Makes the backup service once and starts it. Without a store it does nothing and leaves
// m_backups null, so callers test m_backups again afterwards, and a later call gets another try.
void ProgramParts::ensureBackups()
{
    if (m_backups || !m_store)
        return;
    m_backups = std::make_unique<Backups::Service>(m_store.get(), m_settings, m_settings, m_clock);
    // Set before start, so the service already knows whether syncing is allowed when it begins.
    m_backups->setSyncAllowed(Sync::allowedFrom(Paths::usesSeparateData(), qEnvironmentVariableIsSet("WORKLARK_ACCOUNT_SYNC")));
    m_backups->start();
}

void ProgramParts::testRestore(const QString &path, Action completion)
{
    ensureBackups();
    if (!m_backups) {
        // With no service there is nothing to test, but the caller still gets its completion and
        // isn't left waiting.
        completion();
        return;
    }
    m_backups->testRestore(path, m_tracker.get(), completion);
}

void ProgramParts::chooseAndRestore(Action quit)
{
    ensureBackups();
    if (m_backups) {
        QWidget *window = QApplication::activeWindow();
        // The wl:: prefix is needed: inside this method the plain name finds the member, not the
        // free function.
        wl::chooseAndRestore(*m_backups, m_tracker.get(), quit, BackupDialogs::standard(window));
    }
}

Uninstaller::Tools ProgramParts::removalTools(Action quit)
{
    Uninstaller::Tools tools;
    tools.loginItem = m_platform.loginItem;
    tools.secrets = m_platform.secrets;
    // A test run hands the program to a trash that only notes it, so the built program stays.
    tools.trash = Backups::testMode() ? static_cast<FileManager *>(&m_testTrash) : m_platform.files;
    tools.settings = m_settings;
    // Holds a folder only when separate data is in use, so the secret names below are worked out
    // for the same data that is being removed.
    const std::optional<QString> separate =
        Paths::usesSeparateData() ? std::optional<QString>(Paths::dataFolder()) : std::nullopt;
    const QString keyName = AccountKeyStore::keyNameFor(separate);
    tools.secretNames = {keyName, AccountKeyStore::addressNameFor(keyName), adminPassNameFor(separate)};
    tools.stopLogging = &PlacesLog::closeInstalled;
    tools.startDetached = [](const QString &program, const QStringList &arguments) {
        QProcess::startDetached(program, arguments);
    };
    // _exit ends the process without destructors or exit handlers. The timer needs a running event
    // loop to fire, three seconds after the call.
    tools.exitLater = [] { QTimer::singleShot(3000, [] { ::_exit(0); }); };
    tools.quit = std::move(quit);
    return tools;
}

Uninstaller::Places ProgramParts::removalPlaces() const
{
    // An open store knows its real path; the standard one is used only without a store.
    const QString dataFile = m_store ? m_store->dataFilePath() : Store::dataFileURL();
    return Uninstaller::Places::standard(dataFile, m_backups ? m_backups->folderPath() : QString());
}

void ProgramParts::removeEverything(bool keepHours, Action quit)
{
    // Comes first because removalPlaces reads the backups folder from the service and gives an
    // empty one without it.
    ensureBackups();
    Uninstaller::removeEverything(keepHours, removalPlaces(), removalTools(std::move(quit)));
}

QWidget *ProgramParts::makeRemoveView(Action quit, Action onClose)
{
    ensureBackups();
    RemoveView::Parts parts;
    // The places are worked out whenever the view asks, not once here. The view must not outlive
    // this object, which the lambda uses.
    parts.items = [this] { return Uninstaller::items(removalPlaces()); };
    parts.backupsFolder = m_backups ? m_backups->folderPath() : QString();
    // Captures its own copy of quit and copies it again on each run, so the action stays usable if
    // removing is called twice.
    parts.remove = [this, quit](bool keepHours) {
        Uninstaller::removeEverything(keepHours, removalPlaces(), removalTools(quit));
    };
    parts.onClose = std::move(onClose);
    return new RemoveView(std::move(parts));
}

// Uses only a service that already exists; quitting doesn't start one.
void ProgramParts::backUpAtQuit()
{
    if (m_backups)
        m_backups->backUpAtQuit();
}

} // namespace wl
