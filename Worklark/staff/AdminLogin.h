#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wl {

class AdminClient;

// The staff login shown while no staff pass is stored: the staff password, then
// the one-time code the service asks for (from an authenticator app, or mailed).
// The client stores the pass of a successful login; the console then replaces this
// form. It keeps nothing beyond what is typed on it.
class AdminLogin : public QWidget
{
    Q_OBJECT
public:
    explicit AdminLogin(AdminClient *admin, QWidget *parent = nullptr);

    // Return in either field, and the main button.
    void submit();
    // "Email me a code instead".
    void emailCode();

    bool askCode() const { return m_askCode; }
    bool usesApp() const { return m_usesApp; }
    bool busy() const { return m_busy; }
    const std::optional<QString> &note() const { return m_note; }

    QLineEdit *passwordField() const { return m_password; }
    QLineEdit *codeField() const { return m_code; }
    QPushButton *mainButton() const { return m_main; }
    QPushButton *emailButton() const { return m_email; }
    QLabel *noteLabel() const { return m_noteLabel; }

private:
    void refresh();
    void setBusy(bool busy);

    AdminClient *m_admin;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_codeTitle = nullptr;
    QLabel *m_noteLabel = nullptr;
    QPushButton *m_email = nullptr;
    QPushButton *m_main = nullptr;
    bool m_askCode = false;
    bool m_usesApp = false;
    bool m_busy = false;
    std::optional<QString> m_note;
};

} // namespace wl
