#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace wl {

class AdminClient;

// The console's sections, in the order of its picker.
enum class AdminSection { home, accounts, teams, macs, activity, inbox, growth };

const QList<AdminSection> &allAdminSections();
QString adminSectionRawValue(AdminSection section); // "home", "accounts", …
QString adminSectionTitle(AdminSection section);    // "Home", "Accounts", … (not translated)

// What a section page gets from the console: the one client, and the console's
// section (Home's tiles switch it).
struct AdminPageContext
{
    AdminClient *admin = nullptr;
    std::function<AdminSection()> section;
    std::function<void(AdminSection)> setSection;
};

// Makes a section's page, fresh each time the section is chosen; the page loads
// its own data and is deleted when another section is chosen.
using AdminPageMaker = std::function<QWidget *(const AdminPageContext &context, QWidget *parent)>;

// The page of each section (AdminPages.cpp: one line per section).
AdminPageMaker adminPageMaker(AdminSection section);

} // namespace wl
