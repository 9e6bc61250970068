#include "AdminSection.h"
#include "AdminViews.h"

#include <QVBoxLayout>

namespace wl {

namespace {

// A section whose page is not built yet.
QWidget *notYet(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 16);
    column->addWidget(new Empty(QStringLiteral("Nothing here yet."), page));
    column->addStretch();
    return page;
}

} // namespace

AdminPageMaker adminPageMaker(AdminSection section)
{
    // One line per section: its page class, in a file of its own (AdminHome.h, …).
    switch (section) {
    case AdminSection::home:
    case AdminSection::accounts:
    case AdminSection::teams:
    case AdminSection::macs:
    case AdminSection::activity:
    case AdminSection::inbox:
    case AdminSection::growth:
        break;
    }
    return [](const AdminPageContext &, QWidget *parent) { return notYet(parent); };
}

} // namespace wl
