/*
 * Maps each console section to a function that builds its page. adminPageMaker only picks that
 * function; the widget is made when the caller runs it with a context and a parent, which then
 * owns the page. Home is wired further than the rest, so that its tiles can switch the console's
 * section. Home, Macs and Growth also get one shared clock.
 */
#include "AdminAccounts.h"
#include "AdminActivity.h"
#include "AdminGrowth.h"
#include "AdminHome.h"
#include "AdminInbox.h"
#include "AdminMacs.h"
#include "AdminSection.h"
#include "AdminTeams.h"
#include "AdminViews.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace wl {

namespace {

// A section whose page is not built yet.
QWidget *notYet(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 16);
    column->addWidget(new Empty(QCoreApplication::translate("wl::AdminPages", "Nothing here yet."), page));
    column->addStretch();
    return page;
}

// The pages that count days ("this week", "gone quiet") read the wall clock.
const Clock &pageClock()
{
    // AdminMacs keeps a reference to the clock, so it has to outlive the pages; a static local
    // lives until the program ends.
    static const SystemClock clock;
    return clock;
}

} // namespace

AdminPageMaker adminPageMaker(AdminSection section)
{
    // One line per section: its page class, in a file of its own (AdminHome.h, …).
    switch (section) {
    case AdminSection::home:
        return [](const AdminPageContext &context, QWidget *parent) {
            auto *home = new AdminHome(context.admin, pageClock(), parent);
            // The setter is copied into the connection, because tiles are pressed long after this
            // call and its context are gone. A raw value that matches no section changes nothing.
            QObject::connect(home, &AdminHome::sectionChosen, home, [setSection = context.setSection](const QString &raw) {
                for (const AdminSection chosen : allAdminSections()) {
                    if (adminSectionRawValue(chosen) == raw && setSection) {
                        setSection(chosen);
                    }
                }
            });
            return home;
        };
    case AdminSection::accounts:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminAccounts(context.admin, parent); };
    case AdminSection::teams:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminTeams(context.admin, parent); };
    case AdminSection::macs:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminMacs(context.admin, pageClock(), parent); };
    case AdminSection::activity:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminActivity(context.admin, parent); };
    case AdminSection::inbox:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminInbox(context.admin, parent); };
    case AdminSection::growth:
        return [](const AdminPageContext &context, QWidget *parent) { return new AdminGrowth(context.admin, pageClock(), parent); };
    }
    // Reached only by a value outside the enumerators, as each case above returns. With no default
    // label, compilers can warn when a new section lacks a case.
    return [](const AdminPageContext &, QWidget *parent) { return notYet(parent); };
}

} // namespace wl
