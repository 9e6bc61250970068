/*
 * Switches between the login form and the console, depending on whether the client has a pass.
 * followPass decides which is shown, both at the start and on each hasPassChanged. In the console,
 * setSection records the section, moves the picker and has showSectionPage replace the page. The
 * picker, a page's context and the client's jumps all go through setSection, so the picker and the
 * page stay in step.
 */
#include "AdminView.h"

#include "AdminLogin.h"
#include "look/SegmentedPicker.h"
#include "look/Divider.h"
#include "look/Symbols.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

AdminView::AdminView(Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_setup(std::move(setup))
{
    setWindowTitle(tr("Admin"));
    m_client = new AdminClient(m_setup.client, this);

    m_body = new QStackedLayout(this);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_console = new QWidget(this);
    auto *column = new QVBoxLayout(m_console);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<SegmentedPicker::Segment> segments;
    for (const AdminSection section : allAdminSections()) {
        segments.append({adminSectionTitle(section), QIcon()});
    }
    m_picker = new SegmentedPicker(tr("Section"), segments, 0, m_console);
    auto *pickerRow = new QHBoxLayout;
    pickerRow->setContentsMargins(20, 12, 20, 12);
    pickerRow->addStretch();
    pickerRow->addWidget(m_picker);
    pickerRow->addStretch();
    column->addLayout(pickerRow);
    column->addWidget(makeDivider(m_console));
    m_pageHost = new QVBoxLayout;
    m_pageHost->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_pageHost, 1);
    m_body->addWidget(m_console);

    // An index outside the list gives the enum's zero value, which is home.
    connect(m_picker, &SegmentedPicker::chosen, this, [this](int index) { setSection(allAdminSections().value(index)); });
    connect(m_client, &AdminClient::hasPassChanged, this, &AdminView::followPass);
    // A page that asks for a person's events switches to Activity, which takes the person.
    connect(m_client, &AdminClient::jumpChanged, this, [this](const std::optional<QString> &jump) {
        // A jump of none leaves the section alone. When Activity is already chosen, setSection
        // returns at once and its page is kept.
        if (jump) {
            setSection(AdminSection::activity);
        }
    });
    // The signal reports only later changes, so the first screen is chosen by a direct call.
    followPass();
}

// Qt deletes children in the order they were added, which would take the client, made first,
// before the pages.
AdminView::~AdminView()
{
    // Pages go before the client they hold.
    delete m_page;
    delete m_login;
}

void AdminView::setSection(AdminSection section)
{
    if (section == m_section) {
        return;
    }
    // Stored before the picker moves, so a call coming back through the chosen signal would end at
    // the check above.
    m_section = section;
    m_picker->setCurrent(int(allAdminSections().indexOf(section)));
    // Without a pass the choice is only remembered; followPass builds the page once there is one.
    if (m_client->hasPass()) {
        showSectionPage();
    }
}

void AdminView::followPass()
{
    if (m_client->hasPass()) {
        if (m_login) {
            m_body->removeWidget(m_login);
            m_login->hide();
            // Deletion waits for the event loop, as the pass may have changed in a call made by
            // the form itself.
            m_login->deleteLater();
        }
        m_body->setCurrentWidget(m_console);
        showSectionPage();
        return;
    }
    // Losing the pass removes the page too, so the next login builds a fresh one that loads its
    // data again.
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    // A form shown again starts from nothing typed.
    if (!m_login) {
        m_login = new AdminLogin(m_client, this);
        m_body->addWidget(m_login);
    }
    m_body->setCurrentWidget(m_login);
}

void AdminView::showSectionPage()
{
    if (m_page) {
        m_page->hide();
        // A switch can start in the old page's own signal, as with Home's tiles, so the page must
        // survive until that call has returned.
        m_page->deleteLater();
    }
    // A page function in the setup replaces the built-in choice entirely. If it returns an empty
    // maker, the space under the picker stays blank.
    const AdminPageMaker maker = m_setup.pages ? m_setup.pages(m_section) : adminPageMaker(m_section);
    AdminPageContext context;
    context.admin = m_client;
    // Asks the view at the time of the call, so a page sees the present section and not the one it
    // was made for. Capturing the view is sound because the destructor deletes the page first.
    context.section = [this] { return m_section; };
    context.setSection = [this](AdminSection section) { setSection(section); };
    m_page = maker ? maker(context, m_console) : nullptr;
    if (m_page) {
        m_pageHost->addWidget(m_page);
        m_page->show();
    }
}

QWidget *AdminView::makeToolbar()
{
    // Made without a parent, so the caller has to place it in a window or delete it.
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    auto *more = new QToolButton(items);
    more->setObjectName(QStringLiteral("adminMore"));
    more->setIcon(symbolIcon(QStringLiteral("ellipsis.circle"), palette().color(QPalette::WindowText)));
    if (more->icon().isNull()) {
        more->setText(QStringLiteral("…"));
    }
    more->setToolTip(tr("More"));
    more->setAccessibleName(tr("More"));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(more);
    // Filled at each opening, because the last entry depends on whether there is a pass at that
    // moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillMoreMenu(menu); });
    more->setMenu(menu);
    row->addWidget(more);
    return items;
}

void AdminView::fillMoreMenu(QMenu *menu)
{
    menu->clear();
    const QString host = AdminClient::builtInHost();
    // The menu belongs to the window's toolbar and may still be open while this page and its
    // client go (a page chosen meanwhile): its actions end with the client, not with the page.
    const auto open = [client = m_client, openURL = m_setup.openURL](const QString &anchor) {
        const QUrl address = client->siteURL(anchor);
        // An opener given in the setup takes the place of the desktop's browser. It is copied into
        // the lambda, so it does not reach back into the view.
        if (openURL) {
            openURL(address);
        } else {
            QDesktopServices::openUrl(address);
        }
    };
    menu->addAction(tr("Flows on %1").arg(host), m_client, [open] { open(QStringLiteral("flows")); });
    menu->addAction(tr("Two-step setup on %1").arg(host), m_client, [open] { open(QStringLiteral("security")); });
    if (m_client->hasPass()) {
        menu->addSeparator();
        // The client reports the lost pass through hasPassChanged, and followPass then brings up
        // the login form.
        menu->addAction(tr("Forget this computer"), m_client, [client = m_client] { client->forgetPass(); });
    }
}

} // namespace wl

#include "moc_AdminView.cpp"
