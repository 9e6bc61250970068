/*
 * Triggers the items of the window's menus and the tray menu and checks that each enabled one has
 * a noticeable effect, and that requests for sheets and the staff console open the right view.
 * Menus are flattened into a list by collect. For each item an Effects object records the state
 * before the trigger and compares it afterwards, with OpenedLinks standing in for the browser and
 * mail program. The navigator and the account hold the requests, and the sheets clear them on
 * closing.
 */
#include "ProgramFixture.h"
#include "ShellTestSupport.h"

#include "accounts/Account.h"
#include "accountviews/ProfileSheet.h"
#include "datastore/Store.h"
#include "exports/SummarySheet.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/MainWindow.h"
#include "shell/MenuBarExtra.h"
#include "shell/ProgramParts.h"
#include "shell/WorklarkApp.h"
#include "accounts/Account.h"
#include "platform/Paths.h"
#include "staff/AdminPass.h"
#include "staff/AdminView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Catches the web pages and mails the program would open.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks()
    {
        for (const char *scheme : {"http", "https", "mailto"}) {
            // The desktop services call the slot by its name, so it has to stay a public slot
            // known to the meta-object system.
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~OpenedLinks() override
    {
        // Handlers are registered for the whole process, so they are taken back before this object
        // goes and the next test starts without them.
        for (const char *scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// Whether anything a user could notice happened: a page, sheet or flag of the navigator,
// a window, the data, a web page or mail, or the quit question.
class Effects
{
public:
    // The state before the action is taken here: the spies start empty, and the windows, link
    // count and question count are copied. An object therefore has to be made right before the one
    // action it judges.
    Effects(ProgramFixture &program, const OpenedLinks &links)
        : m_program(program)
        , m_links(links)
        , m_store(program.parts->store(), &Store::dbChanged)
        , m_windows(program.visibleWindows())
        , m_urls(int(links.urls.size()))
        , m_asked(program.question->asked)
    {
        Navigator *navigator = program.app->delegate()->navigator();
        const QMetaObject *meta = navigator->metaObject();
        // Starting at methodOffset leaves out the signals inherited from base classes. Every
        // signal that Navigator itself declares gets a spy, so a newly added one is watched
        // without a change here.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal) {
                m_navigator.push_back(std::make_unique<QSignalSpy>(navigator, meta->method(i)));
            }
        }
    }

    bool any()
    {
        // Effects may be queued, so the events run before anything is compared.
        QCoreApplication::processEvents();
        const bool navigated = std::any_of(m_navigator.begin(), m_navigator.end(),
                                           [](const auto &spy) { return !spy->isEmpty(); });
        // The windows are compared as sets, so one that closed counts as much as one that opened.
        return navigated || !m_store.isEmpty() || m_program.visibleWindows() != m_windows
            || m_links.urls.size() != m_urls || m_program.question->asked != m_asked;
    }

private:
    ProgramFixture &m_program;
    const OpenedLinks &m_links;
    std::vector<std::unique_ptr<QSignalSpy>> m_navigator;
    QSignalSpy m_store;
    QSet<QWidget *> m_windows;
    qsizetype m_urls;
    int m_asked;
};

// Walks the submenus recursively and builds each name from the path to it: an item C in submenu B
// of menu A is listed as "A > B > C". An entry that opens a submenu is not listed itself, and
// separators are dropped.
void collect(const QMenu *menu, const QString &path, QList<std::pair<QString, QAction *>> &items)
{
    for (QAction *action : menu->actions()) {
        const QString name = path + QStringLiteral(" > ") + action->text();
        if (action->menu()) {
            collect(action->menu(), name, items);
        } else if (!action->isSeparator()) {
            items.append({name, action});
        }
    }
}

} // namespace

TEST(ProgramMenus, SummaryRequestOpensTheSummarySheetOnItsPeriod)
{
    ProgramFixture program;
    program.app->delegate()->showMainWindow();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    ASSERT_TRUE(window);
    Navigator *navigator = program.app->delegate()->navigator();
    // The sheet is looked up right after the request with no events processed between, so it has
    // to open within this call. The period is last month, and the sheet must take it over from the
    // request.
    navigator->setSummary(SummaryRequest {QUuid::createUuid(), Period::lastMonth, std::nullopt});
    auto *sheet = qobject_cast<SummarySheet *>(window->sheets()->dialog(MainWindowSheets::Sheet::summary));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->period(), Period::lastMonth);

    sheet->reject();
    EXPECT_FALSE(navigator->summary().has_value()) << "closing the sheet clears the request";
}

TEST(ProgramMenus, ProfileRequestOpensTheProfileSheet)
{
    ProgramFixture program;
    program.app->delegate()->showMainWindow();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    ASSERT_TRUE(window);
    Account *account = program.parts->account();
    ASSERT_TRUE(account);
    // The flag on the account is the request. The sheet opens in answer to it, and cancelling must
    // set it back to false, or the account would go on asking for a sheet that is closed.
    account->setShowProfile(true);
    auto *sheet = qobject_cast<ProfileSheet *>(window->sheets()->dialog(MainWindowSheets::Sheet::profile));
    ASSERT_NE(sheet, nullptr);
    sheet->cancelButton()->click();
    EXPECT_FALSE(account->showProfile()) << "closing the sheet clears the request";
}

TEST(ProgramMenus, EveryItemOfTheWindowsMenusDoesSomething)
{
    ProgramFixture program;
    // This must be in place before any item is triggered, so that links are counted here and do
    // not open on the tester's desktop.
    OpenedLinks links;
    program.app->delegate()->showMainWindow();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    ASSERT_TRUE(window);
    QList<std::pair<QString, QAction *>> items;
    for (QAction *top : window->menuBar()->actions()) {
        collect(top->menu(), top->text(), items);
    }
    ASSERT_FALSE(items.isEmpty());
    for (const auto &[name, action] : items) {
        SCOPED_TRACE(name.toStdString());
        // Undo and redo wait for something to undo: disabled items promise nothing.
        if (!action->isEnabled()) {
            continue;
        }
        // Each item from the same starting point: the window up on a page no item leads to, nothing open.
        program.app->delegate()->showMainWindow();
        program.app->delegate()->navigator()->setSelection(Destination::page(Destination::Kind::groups));
        // Sheets left open by the previous item are closed, so that opening the same one again
        // would count as a change.
        for (QWidget *sheet : window->findChildren<QDialog *>()) {
            sheet->close();
        }
        // The events caused by this clean-up run before Effects takes its record. Otherwise they
        // would be credited to the item and a dead one could pass.
        QCoreApplication::processEvents();
        Effects effects(program, links);
        action->trigger();
        EXPECT_TRUE(effects.any());
    }
}

TEST(ProgramMenus, TheTrayMenuReachesQuickAddTheUpdateBannerAndNoDeadItem)
{
    ProgramFixture program;
    OpenedLinks links;
    // The menu is opened by the program itself and then searched for among the visible top-level
    // windows, as it is not a child of the main window.
    program.app->menuBarExtra()->popUp();
    QWidget *menu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("menuView") && widget->isVisible()) {
            menu = widget;
        }
    }
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("updateBanner")));

    // "+": quick add takes the menu's place.
    QTest::mouseClick(menu->findChild<QAbstractButton *>(QStringLiteral("addTime")), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget *quickAdd = menu->findChild<QWidget *>(QStringLiteral("quickAdd"));
    ASSERT_TRUE(quickAdd);
    // isVisibleTo asks whether quick add would show if the menu does, so the answer does not
    // depend on the menu's own state.
    EXPECT_TRUE(quickAdd->isVisibleTo(menu));

    // The help menu holds no item that would do nothing.
    QList<std::pair<QString, QAction *>> help;
    // The help items are triggered directly, without opening the help menu, so its own window does
    // not count as an effect.
    collect(menu->findChild<QMenu *>(QStringLiteral("helpMenu")), QStringLiteral("help"), help);
    ASSERT_FALSE(help.isEmpty());
    for (const auto &[name, action] : help) {
        SCOPED_TRACE(name.toStdString());
        Effects effects(program, links);
        action->trigger();
        EXPECT_TRUE(effects.any());
    }
}

TEST(ProgramMenus, TheStaffDestinationShowsTheConsoleBuiltAfreshEachTime)
{
    ProgramFixture program;
    program.app->delegate()->showMainWindow();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    ASSERT_TRUE(window);
    AccountInfo staff;
    staff.id = QStringLiteral("a1");
    staff.email = QStringLiteral("ops@example.com");
    staff.admin = true;
    // The account becomes a staff account before the admin page is selected.
    program.parts->account()->setInfo(staff);
    Navigator *navigator = program.app->delegate()->navigator();
    navigator->setSelection(Destination::page(Destination::Kind::admin));
    auto *console = qobject_cast<AdminView *>(window->currentPage());
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->login()) << "no staff pass stored yet";

    // Coming back makes a new console, whose client reads the pass stored meanwhile.
    storeAdminPass(program.app->delegate()->platform().secrets, adminPassNameFor(Paths::dataFolder()), QStringLiteral("the.pass"));
    // Going to another page first makes the second selection of the admin page a real change,
    // which is what builds the new console.
    navigator->setSelection(Destination::page(Destination::Kind::groups));
    navigator->setSelection(Destination::page(Destination::Kind::admin));
    // The page is fetched again because the earlier pointer belongs to the console that was left.
    // With a pass stored, the new one has no login and starts on its home section.
    console = qobject_cast<AdminView *>(window->currentPage());
    ASSERT_TRUE(console);
    EXPECT_FALSE(console->login());
    EXPECT_EQ(console->section(), AdminSection::home);
    EXPECT_TRUE(console->sectionPage());
}

#include "ProgramMenusTest.moc"
