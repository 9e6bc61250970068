#pragma once

#include <QWidget>

#include <optional>

class QInputDialog;
class QMessageBox;
class QVBoxLayout;

namespace wl {

class Account;
class Navigator;
class Settings;

// The settings' "You" section: who is signed in (or the name set on this
// computer), the picture and name, signing in and out, news, the account's teams
// and invitations, the account's other computers (each can be signed out from
// here), starting a team and deleting the account. Everything it shows
// comes from the account; each action sets an account flag or starts an account
// operation, whose failure sentence the section shows.
class YouSection : public QWidget
{
    Q_OBJECT
public:
    YouSection(Account *account, Navigator *navigator, Settings *settings, QWidget *parent = nullptr);

    QString displayName() const;
    std::optional<QString> avatarPhoto() const;
    static QString roleWord(const QString &role);

    void beginStartTeam();
    void startTeam(const QString &name);
    void confirmDelete();

    // The open prompts, for tests.
    QInputDialog *startTeamPrompt() const { return m_naming; }
    QMessageBox *deleteConfirmation() const { return m_confirmingDelete; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    // Asks the service for the account's computers once the section shows them.
    void loadComputersWhenShown();

    Account *m_account;
    Navigator *m_navigator;
    Settings *m_settings;
    QVBoxLayout *m_rows;
    QWidget *m_content = nullptr;
    QInputDialog *m_naming = nullptr;
    QMessageBox *m_confirmingDelete = nullptr;
    bool m_moreInfoOpen = false; // kept across rebuilds
};

} // namespace wl
