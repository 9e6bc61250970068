#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace wl {

class Account;

// Fades a widget in from transparent.
void fadeIn(QWidget *widget, int milliseconds);
class CapsuleButton;
class Settings;

// Welcomes a new user: asks for a name, signs in when the program needs an account
// and none is there, shows the feature tour and ends on a small celebration. The
// steps only go forward; closing it any other way than through its last step is
// not possible, so a new installation always finishes it. On the sign-in step
// Escape and the window's close button ask to quit the program instead, so a
// user who can't sign in is never stuck.
class GreetingView : public QDialog
{
    Q_OBJECT
public:
    enum class Step { name, account, tour, done };

    struct Hooks
    {
        // Closes the greeting (the main window's done action).
        std::function<void()> onDone;
        // Picks and restores a backup; the program restarts after it.
        std::function<void()> restoreBackup;
        std::function<void()> requestNotifications;
        // Asks the program to quit (Escape or closing the window on the sign-in step).
        std::function<void()> quit;
    };

    GreetingView(Account *account, Settings *settings, Hooks hooks, QWidget *parent = nullptr);

    Step step() const { return m_step; }
    QLineEdit *nameField() const { return m_name; }
    CapsuleButton *continueButton() const { return m_continue; }
    QPushButton *restoreLink() const { return m_restore; }
    QWidget *stepView() const { return m_view; }

    void continueFromName();
    void restoreBackup();

    // The greeting ends only through its last step; on the sign-in step this asks to quit.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setStep(Step step);
    QWidget *nameStep();
    QWidget *accountStep();
    QWidget *tourStep();
    QWidget *doneStep();

    Account *m_account;
    Settings *m_settings;
    Hooks m_hooks;
    Step m_step = Step::name;
    QVBoxLayout *m_layout;
    QWidget *m_view = nullptr;
    std::optional<quint64> m_codeCompletedAt;
    QLineEdit *m_name = nullptr;
    CapsuleButton *m_continue = nullptr;
    QPushButton *m_restore = nullptr;
};

} // namespace wl
