/*
 * Builds the main window and decides what it shows: a welcome page while there are no projects,
 * otherwise a sidebar beside the chosen page. Changes in the store, the navigator's selection and
 * the account all lead to refreshContent(), which picks the side of the stack, resolves the
 * selection to a page that can be shown and hands it to showPage(). Actions such as creating a
 * project do not switch pages themselves; they change the store, then the selection, and the
 * signals do the rest. Pages come from registered makers, with a placeholder as the fallback.
 */
#include "MainWindow.h"

#include "accounts/Account.h"
#include "NamingSheet.h"
#include "Navigator.h"
#include "PageToolbar.h"
#include "PlaceholderPage.h"
#include "Sidebar.h"

#include "datastore/Store.h"
#include "look/DiscardLater.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace wl {

namespace {

// A project, group or client that is no longer in the store gives an empty title. Team pages use
// the team's name as it stands, without a lookup.
QString pageTitle(const Destination &page, const Store &store)
{
    switch (page.kind) {
    case Destination::Kind::overview:
        return MainWindow::tr("Overview");
    case Destination::Kind::calendar:
        return MainWindow::tr("Calendar");
    case Destination::Kind::project:
        return store.project(page.id) ? store.project(page.id)->name : QString();
    case Destination::Kind::group:
        return store.group(page.id) ? store.group(page.id)->name : QString();
    case Destination::Kind::client:
        return store.client(page.id) ? store.client(page.id)->name : QString();
    case Destination::Kind::settings:
        return MainWindow::tr("Settings");
    case Destination::Kind::apps:
        return MainWindow::tr("Apps");
    case Destination::Kind::clients:
        return MainWindow::tr("Clients");
    case Destination::Kind::team:
        return page.team;
    case Destination::Kind::admin:
        return MainWindow::tr("Admin");
    case Destination::Kind::projects:
        return MainWindow::tr("Projects");
    case Destination::Kind::groups:
        return MainWindow::tr("Groups");
    case Destination::Kind::archived:
        return MainWindow::tr("Archived");
    }
    return QString();
}

} // namespace

// A window without services gets the menu and a plain label. It has no stack, sidebar or sheets,
// and refreshContent() returns early for it because m_hasServices is set by the other constructor.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    buildMenu();
    auto *placeholder = new QLabel(tr("Worklark"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
}

MainWindow::MainWindow(const MainWindowServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_hasServices(true)
{
    buildMenu();
    // The content has to exist before the signals below are connected, because refreshContent()
    // works on the stack and the page host. The call at the end then shows the first page.
    buildContent();

    m_namingSheet = new NamingSheet(this);
    // Only the stored request is dropped here. Going through setNaming() would also touch the
    // sheet that is just closing.
    connect(m_namingSheet, &NamingSheet::closed, this, [this] { m_naming.reset(); });
    m_sheets = new MainWindowSheets(m_services, this);

    connect(m_services.store, &Store::dbChanged, this, &MainWindow::refreshContent);
    connect(m_services.navigator, &Navigator::selectionChanged, this, &MainWindow::refreshContent);
    connect(m_services.navigator, &Navigator::wantsNewGroupChanged, this, &MainWindow::reactToNewGroupRequest);
    // The account is optional. Its changes matter here because resolvePage() admits the admin page
    // by the account's staff flag.
    if (m_services.account) {
        connect(m_services.account, &Account::infoChanged, this, &MainWindow::refreshContent);
    }
    refreshContent();
}

void MainWindow::buildMenu()
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Worklark"));
    resize(defaultWidth, defaultHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres the window in the part of the primary screen that is free of system bars.
        // Without a screen the position is left to the platform.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    auto *quit = new QAction(tr("Quit Worklark"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &MainWindow::quitRequested);
    m_applicationMenu = menuBar()->addMenu(tr("&Worklark"));
    m_applicationMenu->addAction(quit);
}

// Stacks two alternatives, the welcome host and the splitter. The detail side of the splitter is a
// column of toolbar row, banner inset and page host, of which only the page host stretches.
void MainWindow::buildContent()
{
    m_stack = new QStackedWidget(this);
    m_stack->setMinimumSize(minimumContentWidth, minimumContentHeight);

    m_welcomeHost = new QWidget(m_stack);
    auto *welcomeLayout = new QVBoxLayout(m_welcomeHost);
    welcomeLayout->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_welcomeHost);

    m_split = new QSplitter(Qt::Horizontal, m_stack);
    m_split->setChildrenCollapsible(false);
    // The sidebar gets callbacks for naming and for new projects, so both go through the same
    // window methods that pages reach through their context.
    m_sidebar = new Sidebar(
        m_services, [this](const NameRequest &request) { setNaming(request); },
        [this](const std::optional<QUuid> &groupID) { createProject(groupID); }, m_split);
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setMaximumWidth(sidebarMaximumWidth);
    auto *detail = new QWidget(m_split);
    detail->setObjectName(QStringLiteral("detail"));
    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    m_toolbarRow = new QHBoxLayout;
    m_toolbarRow->setContentsMargins(20, 8, 12, 0);
    // The stretch takes up the free width, which pushes a toolbar added after it to the far end of
    // the row.
    m_toolbarRow->addStretch(1);
    detailLayout->addLayout(m_toolbarRow);
    m_bannerInset = new QVBoxLayout;
    m_bannerInset->setContentsMargins(20, 12, 20, 4);
    detailLayout->addLayout(m_bannerInset);
    m_pageHost = new QVBoxLayout;
    m_pageHost->setContentsMargins(0, 0, 0, 0);
    detailLayout->addLayout(m_pageHost, 1);
    m_split->addWidget(m_sidebar);
    m_split->addWidget(detail);
    // Extra width goes to the detail side when the window grows; the sidebar starts at its ideal
    // width.
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({sidebarIdealWidth, defaultWidth - sidebarIdealWidth});
    m_stack->addWidget(m_split);

    setCentralWidget(m_stack);
    // No banner has been set yet, so this call removes the inset's margins and the empty row takes
    // no space.
    refreshUpdateBanner();
}

// ---- operations ----

void MainWindow::setNaming(const std::optional<NameRequest> &request)
{
    m_naming = request;
    if (!m_namingSheet) {
        return;
    }
    m_namingSheet->setRequest(request);
    // The sheet is opened or rejected only when its visibility does not match the request. A new
    // request while it is open just replaces the one it shows.
    if (request && !m_namingSheet->isVisible()) {
        m_namingSheet->open();
    } else if (!request && m_namingSheet->isVisible()) {
        m_namingSheet->reject();
    }
}

void MainWindow::createProject(const std::optional<QUuid> &groupID)
{
    // The project must be in the store before it is selected, because resolvePage() turns an
    // unknown id into the overview.
    const Project project = m_services.store->addProject(groupID);
    m_services.navigator->setSelection(Destination::project(project.id));
    m_services.alignmentHaptic();
}

void MainWindow::showOverview()
{
    m_services.navigator->setSelection(Destination::page(Destination::Kind::overview));
}

void MainWindow::reactToNewGroupRequest()
{
    Navigator *navigator = m_services.navigator;
    if (!navigator->wantsNewGroup()) {
        return;
    }
    // The flag is reset before the sheet opens, so one request opens it once. Should the reset
    // bring the signal back here, the check above returns.
    navigator->setWantsNewGroup(false);
    setNaming(newGroupRequest(m_services.store, navigator));
}

// No group is added until the callback is called with a name. As with projects, the group is
// stored first and selected second.
NameRequest MainWindow::newGroupRequest(Store *store, Navigator *navigator)
{
    return NameRequest::make(tr("New group"), QString(), [store, navigator](const QString &name) {
        const ProjectGroup group = store->addGroup(name);
        navigator->setSelection(Destination::group(group.id));
    });
}

// ---- content ----

void MainWindow::setPageMaker(Destination::Kind kind, PageMaker maker)
{
    m_pageMakers.insert(static_cast<int>(kind), std::move(maker));
    // Makes showPage() build the page again even if the destination has not changed, so the new
    // maker takes effect at once.
    m_pageBuilt = false;
    if (kind == Destination::Kind::overview && m_keptOverview) {
        // The kept overview came from the old maker and has to go. If it is also the current page,
        // m_page is cleared first, so that showPage() does not handle it a second time.
        if (m_page == m_keptOverview) {
            m_page = nullptr;
        }
        m_keptOverview->hide();
        m_keptOverview->deleteLater();
        m_keptOverview = nullptr;
    }
    refreshContent();
}

void MainWindow::setWelcomeMaker(WelcomeMaker maker)
{
    m_welcomeMaker = std::move(maker);
    delete m_welcome;
    refreshContent();
}

void MainWindow::setUpdateBanner(std::function<bool()> available, std::function<QWidget *(QWidget *)> makeBanner)
{
    m_updateAvailable = std::move(available);
    m_makeBanner = std::move(makeBanner);
    delete m_banner;
    refreshUpdateBanner();
}

void MainWindow::refreshUpdateBanner()
{
    if (!m_bannerInset) {
        return;
    }
    // Both functions may be unset, and calling an empty std::function throws, so they are tested
    // before the availability is asked for.
    const bool wanted = m_updateAvailable && m_makeBanner && m_updateAvailable();
    if (wanted && !m_banner) {
        m_banner = m_makeBanner(m_bannerInset->parentWidget());
        m_bannerInset->addWidget(m_banner);
    } else if (!wanted && m_banner) {
        // The banner's own buttons may have made the update go away.
        discardLater(m_banner);
        // The banner is discarded later, so the pointer is cleared now: the margins below and the
        // next refresh must already see that there is none.
        m_banner = nullptr;
    }
    m_bannerInset->setContentsMargins(m_banner ? QMargins(20, 12, 20, 4) : QMargins());
}

// Gives the toolbar row's rectangle in screen coordinates, or an empty one while the row is not
// visible. With the host at (300, 120) on screen and the row at (0, 0) in it, the result starts at
// (300, 120).
QRect MainWindow::toolbarFrame() const
{
    const QWidget *row = toolbarHost();
    if (!row || !row->isVisible()) {
        return {};
    }
    const QRect frame = m_toolbarRow->geometry();
    return QRect(row->mapToGlobal(frame.topLeft()), frame.size());
}

QWidget *MainWindow::toolbarHost() const
{
    return m_toolbarRow->parentWidget();
}

bool MainWindow::showsWelcome() const
{
    return m_stack && m_stack->currentWidget() == m_welcomeHost;
}

// Falls back to the overview for a missing selection, for a record that is gone and for an admin
// page without staff rights. The navigator's selection is not changed, so a page whose record or
// rights return is shown again at the next refresh.
Destination MainWindow::resolvePage(const std::optional<Destination> &selection) const
{
    const Destination overview = Destination::page(Destination::Kind::overview);
    if (!selection) {
        return overview;
    }
    const Store &store = *m_services.store;
    switch (selection->kind) {
    case Destination::Kind::project:
        return store.project(selection->id) ? *selection : overview;
    case Destination::Kind::group:
        return store.group(selection->id) ? *selection : overview;
    case Destination::Kind::client:
        return store.client(selection->id) ? *selection : overview;
    case Destination::Kind::admin: {
        const bool staff = m_services.account && m_services.account->info() && m_services.account->info()->isStaff();
        return staff ? *selection : overview;
    }
    // The remaining kinds need no record. Team pages are accepted here without checking the name.
    default:
        return *selection;
    }
}

// Hands a page the services and the window's operations as callbacks. They capture this window, so
// they must not be called after it is gone.
PageContext MainWindow::pageContext()
{
    return PageContext {m_services, [this](const NameRequest &request) { setNaming(request); },
                        [this](const std::optional<QUuid> &groupID) { createProject(groupID); },
                        [this] { showOverview(); }};
}

void MainWindow::refreshContent()
{
    if (!m_hasServices) {
        return;
    }
    // Settings stay reachable before the first project exists: the welcome page stands in for
    // every other page only.
    const auto selection = m_services.navigator->selection();
    const bool settingsChosen = selection && selection->kind == Destination::Kind::settings;
    if (m_services.store->db().projects.isEmpty() && !settingsChosen) {
        if (!m_welcome) {
            if (m_welcomeMaker) {
                m_welcome = m_welcomeMaker(pageContext(), m_welcomeHost);
            } else {
                auto *welcome = new PlaceholderPage(tr("Welcome to Worklark"), m_welcomeHost);
                auto *create = new QPushButton(tr("New project"), welcome);
                create->setObjectName(QStringLiteral("createFirstProject"));
                connect(create, &QPushButton::clicked, this, [this] { createProject(std::nullopt); });
                welcome->addBelow(create);
                m_welcome = welcome;
            }
            m_welcomeHost->layout()->addWidget(m_welcome);
        }
        m_stack->setCurrentWidget(m_welcomeHost);
        // Left for the welcome page, a page is made afresh when it is chosen again.
        m_pageBuilt = false;
        return;
    }
    if (m_welcome) {
        // Deferred, because a click on the welcome page's own button can lead here through
        // createProject(), and the button must outlive its click handler.
        m_welcome->deleteLater();
        m_welcome = nullptr;
    }
    m_stack->setCurrentWidget(m_split);
    showPage(resolvePage(selection));
}

void MainWindow::showPage(const Destination &page)
{
    // Store changes call this often. The same page is left alone, with its scroll position and
    // input, unless m_pageBuilt was reset or the widget no longer exists.
    if (m_pageBuilt && m_page && page == m_shownPage) {
        return;
    }
    // The toolbar items may refer to their page, so they go first. One of them may be
    // the sender of this change (a menu item of the page's "More" menu), so later.
    discardLater(m_toolbar);
    m_toolbar = nullptr;
    if (m_page) {
        m_page->hide();
        // The overview is only hidden, to be reused. Other pages are deleted, but later, since the
        // change may have started in one of their own handlers.
        if (m_page != m_keptOverview) {
            m_page->deleteLater();
        }
    }
    m_shownPage = page;
    const bool overview = page.kind == Destination::Kind::overview;
    // The kept overview is still in the page host's layout, so showing it is enough. This also
    // holds after the welcome page, when m_pageBuilt is false: it is hidden above and shown again
    // here.
    if (overview && m_keptOverview) {
        m_page = m_keptOverview;
        m_page->show();
    } else {
        m_page = makePage(page);
        m_pageHost->addWidget(m_page);
        if (overview) {
            m_keptOverview = m_page;
        }
    }
    m_pageBuilt = true;
    // Toolbars are optional. For a page that does not implement PageToolbar, m_toolbar stays null
    // and the row holds nothing but its stretch.
    if (auto *withToolbar = dynamic_cast<PageToolbar *>(m_page.data())) {
        m_toolbar = withToolbar->makeToolbar();
        m_toolbarRow->addWidget(m_toolbar);
    }
}

QWidget *MainWindow::makePage(const Destination &page)
{
    QWidget *parent = m_pageHost->parentWidget();
    // A kind without a maker yields an empty function, which tests as false. A maker may also
    // return null to decline; both cases end in the placeholder.
    if (const PageMaker maker = m_pageMakers.value(static_cast<int>(page.kind))) {
        if (QWidget *made = maker(page, pageContext(), parent)) {
            return made;
        }
    }
    auto *placeholder = new PlaceholderPage(pageTitle(page, *m_services.store), parent);
    // A project, group or client may be renamed while its page is up.
    const Store *store = m_services.store;
    // With the placeholder as context, the connection ends when it is destroyed, so the captured
    // pointer is not used afterwards. The page is captured by value for the same reason.
    connect(store, &Store::dbChanged, placeholder,
            [placeholder, page, store] { placeholder->setTitle(pageTitle(page, *store)); });
    return placeholder;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The sheets are created late in the constructor with services and not at all in the other
    // one, so a show event may find none.
    if (m_sheets) {
        m_sheets->contentShown();
    }
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (m_sheets) {
        m_sheets->contentHidden();
    }
}

} // namespace wl

#include "moc_MainWindow.cpp"
