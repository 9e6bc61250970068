/*
 * Gives the console's sections their order, raw names and titles. The picker's segments are built
 * from the list and a segment's index is a position in it, so the list alone decides which section
 * a press means. A new section needs an entry in the list and a case in both switches.
 */
#include "AdminSection.h"

#include <QCoreApplication>

namespace wl {

const QList<AdminSection> &allAdminSections()
{
    // A section left out here still compiles but gets no segment, and indexOf gives -1 for it when
    // AdminView moves the picker.
    static const QList<AdminSection> sections {AdminSection::home,     AdminSection::accounts, AdminSection::teams,
                                               AdminSection::macs,     AdminSection::activity, AdminSection::inbox,
                                               AdminSection::growth};
    return sections;
}

// Home's tiles name a section by this text and AdminPages.cpp compares it exactly, so both
// spellings must change together.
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
        return QCoreApplication::translate("wl::AdminSection", "Home");
    case AdminSection::accounts:
        return QCoreApplication::translate("wl::AdminSection", "Accounts");
    case AdminSection::teams:
        return QCoreApplication::translate("wl::AdminSection", "Teams");
    case AdminSection::macs:
        return QCoreApplication::translate("wl::AdminSection", "Macs");
    case AdminSection::activity:
        return QCoreApplication::translate("wl::AdminSection", "Activity");
    case AdminSection::inbox:
        return QCoreApplication::translate("wl::AdminSection", "Inbox");
    case AdminSection::growth:
        return QCoreApplication::translate("wl::AdminSection", "Growth");
    }
    return {};
}

} // namespace wl
