#pragma once

#include "http/ApiCall.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace wls {

class Database;
class MailQueue;

// One staff action as its handler sees it, after the gate let it through: the
// database (inside the action's one transaction), the mailer, who is asking and
// what was sent. The handler checks its own fields (JsonFields with "action" among
// the known keys) and answers like any other action.
struct AdminCall
{
    Database &db;
    MailQueue &mailer;
    QString staffAccountID;
    const QJsonObject &body;
    QHostAddress remote;
};

using AdminHandler = std::function<ApiReply(AdminCall &call)>;

// The staff actions by name. Each file of api/admin adds its own in one function,
// such as addTeamActions(AdminActions &), called from AdminActionList.cpp.
class AdminActions
{
public:
    void add(const QString &action, AdminHandler handler) { m_handlers.insert(action, std::move(handler)); }
    const AdminHandler *find(const QString &action) const
    {
        const auto found = m_handlers.constFind(action);
        return found == m_handlers.constEnd() ? nullptr : &found.value();
    }
    bool contains(const QString &action) const { return m_handlers.contains(action); }

private:
    QHash<QString, AdminHandler> m_handlers;
};

// Every staff action there is; AdminApi calls it once at start.
void addAdminActions(AdminActions &actions);

} // namespace wls
