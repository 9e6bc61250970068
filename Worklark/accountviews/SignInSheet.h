#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace wl {

class Account;

// The one place where the user signs in: the browser providers the service
// offers, or a six-digit code mailed to an address. It does no networking of its
// own; it calls the account's operations and shows its busy state and message.
// Standalone (no signed-in action) it asks its host to dismiss it on success or
// on "Cancel"; embedded it runs the action instead and never goes away by itself.
class SignInSheet : public QWidget
{
    Q_OBJECT
public:
    SignInSheet(Account *account, std::function<void()> onSignedIn, QWidget *parent = nullptr);

    bool standalone() const { return !m_onSignedIn; }
    // Whether the user may leave without signing in (Escape, "Cancel", closing).
    bool dismissible() const;
    bool codeSent() const { return m_codeSent; }
    // The window system's time of the key press that completed the code, when the
    // code sent itself on it; a Return right after that belongs to the code.
    std::optional<quint64> codeCompletedAt() const { return m_codeCompletedAt; }

    // The characters of the code that are digits; the code is complete at six.
    static int codeDigits(const QString &code);
    static QString digitsOf(const QString &code);

    void requestCode();
    void submitCode();
    void signInWithBrowser(const QString &provider);
    void useAnotherEmail();
    void cancel();

Q_SIGNALS:
    void dismissRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void finish();
    void refresh();
    QString titleText() const;
    QString explanationText() const;
    bool askingForAccount() const;
    // Whether this code is the one last sent and not changed since.
    bool alreadyTried(const QString &code) const;

    Account *m_account;
    std::function<void()> m_onSignedIn;
    bool m_codeSent = false;
    quint64 m_lastCodeKeyAt = 0;
    std::optional<quint64> m_codeCompletedAt;
    std::optional<QString> m_triedCode;

    QLabel *m_title;
    QLabel *m_explanation;
    QLineEdit *m_code;
    QPushButton *m_apple;
    QPushButton *m_google;
    QLabel *m_or;
    QLineEdit *m_email;
    QCheckBox *m_news;
    QLabel *m_message;
    QPushButton *m_useAnother;
    QProgressBar *m_busy;
    QPushButton *m_cancel;
    QPushButton *m_primary;
};

// The sheet as the main window presents it: closed by success or "Cancel". While
// an account is required and missing, Escape and the window's close button do not
// close it but ask to quit the program, the one other way out a user expects.
class SignInDialog : public QDialog
{
    Q_OBJECT
public:
    SignInDialog(Account *account, QWidget *parent = nullptr);
    SignInSheet *sheet() const { return m_sheet; }
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    void reject() override;

private:
    SignInSheet *m_sheet;
    std::function<void()> m_quit;
};

} // namespace wl
