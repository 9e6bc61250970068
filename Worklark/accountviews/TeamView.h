#pragma once

#include "accounts/AccountRecords.h"
#include "mainwindow/PageContext.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace wl {

class Account;
struct Database;

// One team of the signed-in account: its badge, name, the user's role, the
// members' faces and this month's hours, the owner's open-hours switch, the
// projects shared with it and its people. A team that is not among the
// account's teams shows "Not in this team".
class TeamView : public QWidget
{
    Q_OBJECT
public:
    TeamView(const PageContext &context, const QString &teamID, std::function<void()> onGone, QWidget *parent = nullptr);

    std::optional<AccountTeam> team() const;
    const std::optional<AccountPeople> &people() const { return m_people; }
    // This month's seconds on the team's projects (archived ones included), sessions counted whole by their start.
    static double monthSeconds(const Database &db, const QString &teamID, const QDateTime &now);

    void loadPeople();
    void sendInvite();
    void rename();
    void deleteTeam();
    void leave();

private:
    void rebuild();

    PageContext m_context;
    Account *m_account;
    QString m_teamID;
    std::function<void()> m_onGone;
    std::optional<AccountPeople> m_people;
    QString m_email;              // the invite field
    std::optional<QString> m_sent; // confirmation of the last invitation sent
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout;
};

} // namespace wl
