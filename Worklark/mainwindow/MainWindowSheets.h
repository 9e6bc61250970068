#pragma once

#include "MainWindowServices.h"
#include "PageContext.h"

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace wl {

// The modal surfaces of the main window and its start-up checks. Other code
// asks for a sheet by setting a flag on the navigator or the account; this shows
// the sheet while the flag is set and clears the flag when the sheet closes.
class MainWindowSheets : public QObject
{
    Q_OBJECT
public:
    enum class Sheet { bugReport, profile, signIn, summary, whatsNew, greeting };

    MainWindowSheets(const MainWindowServices &services, QWidget *window);

    void setSheetMaker(Sheet sheet, SheetMaker maker);
    void setSummaryMaker(SummarySheetMaker maker);

    // The open dialog of a sheet, or null.
    QDialog *dialog(Sheet sheet) const;
    QMessageBox *invitation() const { return m_invitation; }

    // A new installation has not completed its first-run greeting.
    bool isNewInstallation() const;
    // The greeting's done action.
    void completeGreeting();

    // The window's content came on screen or left it.
    void contentShown();
    void contentHidden();
    // The tour's one-second wait ended; its timer calls this and tests call it directly.
    void tourDelayElapsed();
    bool tourPending() const { return m_tourWaiting; }

    static constexpr auto greetingCompletedKey = "greetingCompleted";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A sheet comes up only over its window once the window is on screen, so that the
    // window manager stacks it above the window; until then it waits.
    void present(QDialog *sheet);
    void showWaitingSheets();
    // Open sheets go in front of their window and take the keyboard: a window-modal
    // sheet hidden behind its window would leave the window unusable.
    void bringSheetsForward();
    bool windowOnScreen() const;
    void syncAll();
    void syncSheet(Sheet sheet);
    bool flag(Sheet sheet) const;
    void clearFlag(Sheet sheet);
    QDialog *makeSheet(Sheet sheet);
    void syncInvitation();
    void afterSignIn();
    void recheck();
    void runSignInCheck();
    void runTourCheck();

    MainWindowServices m_services;
    QWidget *m_window;
    QHash<int, SheetMaker> m_makers;
    SummarySheetMaker m_summaryMaker;
    QHash<int, QPointer<QDialog>> m_dialogs;
    QPointer<QMessageBox> m_invitation;
    bool m_onScreen = false;
    int m_signInKey = -1;
    int m_tourKey = -1;
    QTimer m_tourTimer;
    bool m_tourWaiting = false;
};

} // namespace wl
