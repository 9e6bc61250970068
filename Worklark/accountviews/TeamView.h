#pragma once

#include "accounts/AccountRecords.h"
#include "mainwindow/PageContext.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace wl {

class Account;
class TeamSync;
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

    // Which month the projects section shows: 0 this month, -1 the one before.
    int monthOffset() const { return m_monthOffset; }
    void setMonthOffset(int offset);
    // Saves the chosen month's team hours as CSV where the chooser says.
    void exportMonth();
    QString csvText() const;
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggestedPath)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    void loadPeople();
    void sendInvite();
    void rename();
    void deleteTeam();
    void leave();

private:
    void rebuild();
    void addProjects(class QVBoxLayout *column, const AccountTeam &shown, bool leads);
    QString ownID() const;
    // The user's own account id: their entry among the loaded people, else the account's.
    QString ownMemberID() const;

    PageContext m_context;
    Account *m_account;
    QString m_teamID;
    std::function<void()> m_onGone;
    std::optional<AccountPeople> m_people;
    QString m_email;              // the invite field
    std::optional<QString> m_sent; // confirmation of the last invitation sent
    TeamSync *m_teamSync = nullptr;
    int m_monthOffset = 0;
    QSet<QUuid> m_open; // project rows shown open
    FileChooser m_chooseFile;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    bool m_peopleInfoOpen = false; // kept across rebuilds
};

} // namespace wl
