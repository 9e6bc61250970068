#include "AdminSection.h"

namespace wl {

const QList<AdminSection> &allAdminSections()
{
    static const QList<AdminSection> sections {AdminSection::home,     AdminSection::accounts, AdminSection::teams,
                                               AdminSection::macs,     AdminSection::activity, AdminSection::inbox,
                                               AdminSection::growth};
    return sections;
}

QString adminSectionRawValue(AdminSection section)
{
    switch (section) {
    case AdminSection::home:
        return QStringLiteral("home");
    case AdminSection::accounts:
        return QStringLiteral("accounts");
    case AdminSection::teams:
        return QStringLiteral("teams");
    case AdminSection::macs:
        return QStringLiteral("macs");
    case AdminSection::activity:
        return QStringLiteral("activity");
    case AdminSection::inbox:
        return QStringLiteral("inbox");
    case AdminSection::growth:
        return QStringLiteral("growth");
    }
    return {};
}

QString adminSectionTitle(AdminSection section)
{
    switch (section) {
    case AdminSection::home:
        return QStringLiteral("Home");
    case AdminSection::accounts:
        return QStringLiteral("Accounts");
    case AdminSection::teams:
        return QStringLiteral("Teams");
    case AdminSection::macs:
        return QStringLiteral("Macs");
    case AdminSection::activity:
        return QStringLiteral("Activity");
    case AdminSection::inbox:
        return QStringLiteral("Inbox");
    case AdminSection::growth:
        return QStringLiteral("Growth");
    }
    return {};
}

} // namespace wl
