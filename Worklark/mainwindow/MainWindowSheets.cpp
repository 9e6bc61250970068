/*
 * Keeps dialogs in step with the flags on the navigator and the account. A changed flag signals
 * syncSheet, which makes and presents the dialog or closes it; a dialog that closes by itself
 * clears its flag through its finished handler. The team invitation runs the same cycle apart,
 * since it carries a token. The start-up checks open nothing directly: contentShown and recheck
 * set flags, and the dialogs follow. Dialogs made before the window is exposed wait in m_dialogs
 * or m_invitation until the event filter sees the expose.
 */
#include "MainWindowSheets.h"

#include "BugReportSheet.h"

#include "accounts/Account.h"
#include "Navigator.h"
#include "PlaceholderPage.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace wl {

namespace {

constexpr auto seenFeatureTourKey = "seenFeatureTour";
constexpr auto userNameKey = "userName";

} // namespace

// The navigator must not be null, while a null account is allowed: the sign-in, profile and
// invitation then stay away.
MainWindowSheets::MainWindowSheets(const MainWindowServices &services, QWidget *window)
    : QObject(window)
    , m_services(services)
    , m_window(window)
{
    m_tourTimer.setSingleShot(true);
    m_tourTimer.setInterval(1000);
    // A coarse timer may drift by about five percent, 50 ms of this second.
    m_tourTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tourTimer, &QTimer::timeout, this, &MainWindowSheets::tourDelayElapsed);
    // The window's own events tell when its native handle can be watched and when it is activated
    // over a sheet.
    m_window->installEventFilter(this);

    Navigator *navigator = m_services.navigator;
    connect(navigator, &Navigator::showBugReportChanged, this, [this] { syncSheet(Sheet::bugReport); });
    connect(navigator, &Navigator::summaryChanged, this, [this] { syncSheet(Sheet::summary); });
    connect(navigator, &Navigator::showWhatsNewChanged, this, [this] { syncSheet(Sheet::whatsNew); });
    connect(navigator, &Navigator::showGreetingChanged, this, [this] {
        syncSheet(Sheet::greeting);
        // The greeting holds back both the sign-in and the tour, so its end may make one of them
        // due.
        recheck();
    });
    if (Account *account = m_services.account) {
        connect(account, &Account::showProfileChanged, this, [this] { syncSheet(Sheet::profile); });
        connect(account, &Account::showSignInChanged, this, [this] { syncSheet(Sheet::signIn); });
        connect(account, &Account::inviteToConfirmChanged, this, &MainWindowSheets::syncInvitation);
        connect(account, &Account::infoChanged, this, &MainWindowSheets::recheck);
        connect(account, &Account::hasSessionChanged, this, &MainWindowSheets::recheck);
        connect(account, &Account::requireAccountChanged, this, &MainWindowSheets::recheck);
    }
}

void MainWindowSheets::setSheetMaker(Sheet sheet, SheetMaker maker)
{
    // A later maker replaces an earlier one, but a dialog already made stays as it is.
    m_makers.insert(static_cast<int>(sheet), std::move(maker));
}

void MainWindowSheets::setSummaryMaker(SummarySheetMaker maker)
{
    m_summaryMaker = std::move(maker);
}

QDialog *MainWindowSheets::dialog(Sheet sheet) const
{
    // An absent key yields a null pointer, and so does a dialog that was deleted meanwhile.
    return m_dialogs.value(static_cast<int>(sheet));
}

// ---- sheets ----

void MainWindowSheets::syncAll()
{
    // Catches flags that were set before the signals were connected.
    for (const Sheet sheet : {Sheet::bugReport, Sheet::profile, Sheet::signIn, Sheet::summary, Sheet::whatsNew,
                              Sheet::greeting}) {
        syncSheet(sheet);
    }
    syncInvitation();
}

// Without an account the profile and sign-in read as false, so syncSheet never makes them.
bool MainWindowSheets::flag(Sheet sheet) const
{
    const Navigator *navigator = m_services.navigator;
    const Account *account = m_services.account;
    switch (sheet) {
    case Sheet::bugReport:
        return navigator->showBugReport();
    case Sheet::profile:
        return account && account->showProfile();
    case Sheet::signIn:
        return account && account->showSignIn();
    case Sheet::summary:
        return navigator->summary().has_value();
    case Sheet::whatsNew:
        return navigator->showWhatsNew();
    case Sheet::greeting:
        return navigator->showGreeting();
    }
    return false;
}

// Runs from the finished handler after the dialog has left m_dialogs, so the change signal this
// sets off finds the flag false and no dialog, and ends there. The account needs no null check:
// its two sheets open only when flag() found one.
void MainWindowSheets::clearFlag(Sheet sheet)
{
    Navigator *navigator = m_services.navigator;
    Account *account = m_services.account;
    switch (sheet) {
    case Sheet::bugReport:
        navigator->setShowBugReport(false);
        break;
    case Sheet::profile:
        account->setShowProfile(false);
        break;
    case Sheet::signIn:
        account->setShowSignIn(false);
        // Runs after the sign-in flag is cleared, so the profile sheet does not come up while
        // sign-in is still requested.
        afterSignIn();
        break;
    case Sheet::summary:
        navigator->setSummary(std::nullopt);
        break;
    case Sheet::whatsNew:
        navigator->setShowWhatsNew(false);
        break;
    case Sheet::greeting:
        navigator->setShowGreeting(false);
        break;
    }
}

// Compares the flag with the open dialog: flag set and no dialog makes one, flag clear with a
// dialog closes it, and agreement changes nothing. That makes repeated calls harmless, apart from
// a set summary, which is rebuilt.
void MainWindowSheets::syncSheet(Sheet sheet)
{
    const int key = static_cast<int>(sheet);
    QPointer<QDialog> open = m_dialogs.value(key);
    // A new summary request opens the sheet anew, even over an open one.
    if (sheet == Sheet::summary && open && flag(sheet)) {
        m_dialogs.remove(key);
        // Disconnected before closing, or the old dialog's finished signal could reach this object
        // and touch the new request.
        open->disconnect(this);
        open->close();
        open->deleteLater();
        open = nullptr;
    }
    if (flag(sheet) && !open) {
        QDialog *made = makeSheet(sheet);
        made->setAttribute(Qt::WA_DeleteOnClose);
        m_dialogs.insert(key, made);
        // The comparison tells a dialog that closed by itself from one already taken out of
        // m_dialogs. Only the first may clear the flag, and it leaves the map first because
        // clearing the flag calls syncSheet again.
        connect(made, &QDialog::finished, this, [this, sheet, key, made] {
            if (m_dialogs.value(key) == made) {
                m_dialogs.remove(key);
                clearFlag(sheet);
            }
        });
        present(made);
    } else if (!flag(sheet) && open) {
        // Taken out before done(), so the finished handler does not match and leaves the flag
        // alone.
        m_dialogs.remove(key);
        open->done(QDialog::Rejected);
    }
}

// Called only while the sheet's flag is set, which is why the summary can be read without a check.
// A maker must return a dialog, because syncSheet uses the result at once.
QDialog *MainWindowSheets::makeSheet(Sheet sheet)
{
    if (sheet == Sheet::summary) {
        const SummaryRequest request = *m_services.navigator->summary();
        if (m_summaryMaker) {
            return m_summaryMaker(m_window, request);
        }
        return new PlaceholderSheet(tr("Summary"), periodTitle(request.period), tr("Done"), {}, true, m_window);
    }
    // Stays empty for sheets other than the tour and the greeting, so a maker for those must not
    // call it unchecked.
    std::function<void()> done;
    if (sheet == Sheet::whatsNew) {
        // Clearing the flag is enough to close the sheet: the change signal leads to syncSheet,
        // which ends the dialog.
        done = [navigator = m_services.navigator] { navigator->setShowWhatsNew(false); };
    } else if (sheet == Sheet::greeting) {
        done = [this] { completeGreeting(); };
    }
    // A registered maker goes before the built-in sheet; a missing entry is an empty function and
    // tests false.
    if (const SheetMaker maker = m_makers.value(static_cast<int>(sheet))) {
        return maker(m_window, done);
    }
    switch (sheet) {
    case Sheet::bugReport:
        return new BugReportSheet(m_services, BugReportSheet::currentFiles(), {}, m_window);
    case Sheet::profile:
        return new PlaceholderSheet(tr("Profile"), QString(), tr("Done"), {}, true, m_window);
    case Sheet::signIn:
        return new PlaceholderSheet(tr("Sign in"), QString(), tr("Done"), {}, true, m_window);
    case Sheet::whatsNew:
        return new PlaceholderSheet(tr("New in Worklark"), tr("Plus a few things you might have missed."),
                                    tr("Continue"), done, true, m_window);
    case Sheet::greeting:
        // The greeting of a new installation closes only through its own completion.
        return new PlaceholderSheet(tr("Welcome"), QString(), tr("Continue"), done, false, m_window);
    case Sheet::summary:
        break;
    }
    return nullptr;
}

void MainWindowSheets::afterSignIn()
{
    Account *account = m_services.account;
    // Without account info, as when the sheet was dismissed without signing in, nothing follows.
    // An account without a name goes on to the profile.
    if (account->info() && !account->info()->hasName()) {
        account->setShowProfile(true);
    }
}

// No invite closes the box, an invite with a box already open changes nothing, and an invite
// without a box builds one.
void MainWindowSheets::syncInvitation()
{
    Account *account = m_services.account;
    if (!account) {
        return;
    }
    const std::optional<AccountInvite> invite = account->inviteToConfirm();
    if (!invite) {
        if (m_invitation) {
            QMessageBox *box = m_invitation;
            // Cleared before close(), so a nested call from the finished handler finds no box to
            // close again.
            m_invitation = nullptr;
            box->close();
        }
        return;
    }
    if (m_invitation) {
        return;
    }
    auto *box = new QMessageBox(m_window);
    box->setObjectName(QStringLiteral("teamInvitation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Keeps markup in a team name from being rendered.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    const QString title = tr("Join %1?").arg(invite->team);
    box->setWindowTitle(title);
    box->setText(title);
    QString message;
    if (invite->from) {
        message = tr("%1 invited you.").arg(*invite->from) + QLatin1Char(' ');
    }
    message += tr("Everyone in it sees your name and email. Its leaders see the hours you track on its projects.");
    box->setInformativeText(message);
    QPushButton *join = box->addButton(tr("Join"), QMessageBox::AcceptRole);
    box->addButton(tr("Not now"), QMessageBox::RejectRole);
    const QString token = invite->token;
    connect(box, &QMessageBox::finished, this, [this, box, join, token] {
        // Anything but the join button, Escape included, counts as not now.
        const bool joining = box->clickedButton() == join;
        if (m_invitation == box) {
            m_invitation = nullptr;
        }
        // Clearing the invite can call syncInvitation again; m_invitation is already null by then,
        // so the closing box is not closed twice.
        m_services.account->setInviteToConfirm(std::nullopt);
        if (joining) {
            // Joining waits for the event loop, until the box has finished closing. The account is
            // the context object, so the call is dropped if the account is destroyed first. The
            // token was copied because the invite is gone by now.
            QTimer::singleShot(0, m_services.account, [account = m_services.account, token] { account->join(token); });
        }
    });
    m_invitation = box;
    present(box);
}

bool MainWindowSheets::windowOnScreen() const
{
    const QWindow *handle = m_window->windowHandle();
    // A widget counts as visible as soon as it is shown, but its native window is exposed only
    // later, so both are asked.
    return m_window->isVisible() && handle && handle->isExposed();
}

void MainWindowSheets::present(QDialog *sheet)
{
    if (windowOnScreen()) {
        sheet->open();
        bringSheetsForward();
    }
}

void MainWindowSheets::showWaitingSheets()
{
    // Asked again because the window may have been hidden between the expose event and this
    // delayed call.
    if (!windowOnScreen()) {
        return;
    }
    // Gathered first, so that opening a sheet, which runs event handlers, cannot change m_dialogs
    // under the loop. The hash has no fixed order; the invitation is added last and so opens over
    // the others.
    QList<QDialog *> sheets;
    for (const QPointer<QDialog> &sheet : std::as_const(m_dialogs)) {
        sheets.append(sheet);
    }
    sheets.append(m_invitation);
    for (QDialog *sheet : std::as_const(sheets)) {
        if (sheet && !sheet->isVisible()) {
            sheet->open();
        }
    }
    bringSheetsForward();
}

void MainWindowSheets::bringSheetsForward()
{
    // Every modal dialog of the window, also those its pages open themselves.
    const QList<QDialog *> sheets = m_window->findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    for (QDialog *sheet : sheets) {
        if (sheet->isVisible() && sheet->windowModality() != Qt::NonModal) {
            sheet->raise();
        }
    }
    // Only the sheet shown last takes the keyboard: the ones under it are blocked by it, and
    // activating one of those hands the activation back to the window, whose activation
    // brings the sheets forward again, without end.
    auto *front = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // The active modal dialog may belong to another window, and then the keyboard stays there.
    if (front && sheets.contains(front)) {
        front->raise();
        if (QApplication::activeWindow() != front) {
            front->activateWindow();
        }
    }
}

bool MainWindowSheets::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show && m_window->windowHandle()) {
            // Expose events go to the native window, not to the widget, and that window exists by
            // the time of the Show event. Removing the filter first keeps a single registration
            // over repeated shows.
            m_window->windowHandle()->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::WindowActivate) {
            // A click on the window behind a sheet: the sheet comes back in front of it.
            bringSheetsForward();
        }
    } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose && windowOnScreen()) {
        // Opens the sheets after the expose event has been handled, not from inside it.
        QTimer::singleShot(0, this, &MainWindowSheets::showWaitingSheets);
    }
    return QObject::eventFilter(watched, event);
}

// ---- start-up checks ----

bool MainWindowSheets::isNewInstallation() const
{
    return !m_services.settings->boolValue(QLatin1String(greetingCompletedKey));
}

void MainWindowSheets::completeGreeting()
{
    // Stored before the flag changes, because that change triggers recheck, which must no longer
    // see a new installation.
    m_services.settings->setValue(QLatin1String(greetingCompletedKey), true);
    m_services.navigator->setShowGreeting(false);
    // Needed when the flag was already false: the navigator then sends no signal.
    recheck();
}

// Prepares a fresh round of checks. The value -1 matches neither 0 nor 1, so recheck runs both
// checks even if nothing changed since the content was last shown. m_onScreen comes first, as
// recheck does nothing without it.
void MainWindowSheets::contentShown()
{
    m_onScreen = true;
    m_signInKey = -1;
    m_tourKey = -1;
    syncAll();
    if (isNewInstallation()) {
        m_services.navigator->setShowGreeting(true);
    }
    recheck();
}

// Ends a pending tour wait but leaves open sheets alone.
void MainWindowSheets::contentHidden()
{
    m_onScreen = false;
    m_tourTimer.stop();
    m_tourWaiting = false;
}

// Reduces the state to two keys and runs a check only when its key changes. A dismissed sign-in
// therefore does not return at the next account signal, since its key is still 1.
void MainWindowSheets::recheck()
{
    if (!m_onScreen) {
        return;
    }
    const Account *account = m_services.account;
    const bool required = account && account->requireAccount();
    const bool session = account && account->hasSession();
    // Until the keyring answered neither the sign-in nor the tour is due.
    const bool known = !account || account->sessionKnown();
    const bool fresh = isNewInstallation();
    const bool greeting = m_services.navigator->showGreeting();

    // With the greeting completed, an account required, the keyring answered and no session, this
    // is 1 and the tour key is 0. Once a session exists they swap, which starts the tour check.
    const int signInKey = !fresh && required && known && !session && !greeting ? 1 : 0;
    if (signInKey != m_signInKey) {
        m_signInKey = signInKey;
        runSignInCheck();
    }
    // The keyring's answer is not needed here: a required account without a session gives 0
    // anyway, and an optional account does not hold the tour back.
    const int tourKey = !fresh && (!required || session) && !greeting ? 1 : 0;
    if (tourKey != m_tourKey) {
        m_tourKey = tourKey;
        m_tourTimer.stop();
        m_tourWaiting = false;
        runTourCheck();
    }
}

void MainWindowSheets::runSignInCheck()
{
    if (m_signInKey == 1 && m_services.account) {
        m_services.account->setShowSignIn(true);
    }
}

// Also runs when the key falls to 0, so it tests the conditions again. The seen mark and the user
// name are not part of the key and are read only when it changes.
void MainWindowSheets::runTourCheck()
{
    const Account *account = m_services.account;
    if (isNewInstallation()) {
        return;
    }
    if (account && account->requireAccount() && !account->hasSession()) {
        return;
    }
    if (m_services.navigator->showGreeting()) {
        return;
    }
    if (m_services.settings->boolValue(QLatin1String(seenFeatureTourKey))) {
        return;
    }
    if (m_services.settings->stringValue(QLatin1String(userNameKey)).isEmpty()) {
        return;
    }
    m_tourWaiting = true;
    m_tourTimer.start();
}

void MainWindowSheets::tourDelayElapsed()
{
    // A direct call may come before the timer fires, which must not lead to a second run.
    m_tourTimer.stop();
    if (!m_tourWaiting) {
        return;
    }
    m_tourWaiting = false;
    if (!m_onScreen || m_services.navigator->showGreeting()) {
        return;
    }
    // Marked as seen before the sheet shows, so the tour does not return if the program ends while
    // it is open.
    m_services.settings->setValue(QLatin1String(seenFeatureTourKey), true);
    m_services.navigator->setShowWhatsNew(true);
}

} // namespace wl

#include "moc_MainWindowSheets.cpp"
