/*
 * Runs the clients list and the page of one client against a real store, from figures and fields
 * to deletion. Most tests build a page directly, act on its widgets and then read the store or the
 * navigator. The deletion tests at the end need a whole MainWindow, because there the navigator's
 * change of page replaces the toolbar while its menu is still at work. Menu and message box run
 * event loops of their own and block the test, so the helpers schedule the answer first and click
 * afterwards. The order of those calls matters.
 */
#include "ChartFixture.h"
#include "PageShots.h"

#include "clientviews/ClientView.h"
#include "clientviews/ClientsView.h"
#include "clientviews/LogoButton.h"
#include "clientviews/MonthlyChart.h"
#include "exports/ExportMenu.h"
#include "lists/ItemCollection.h"
#include "lists/ItemRow.h"
#include "lists/JobsCard.h"
#include "look/ElidingLabel.h"
#include "look/NumberField.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PeriodMenu.h"
#include "platform/Settings.h"
#include "texts/DurationText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The context holds plain pointers to the store, the clock and the navigator; all three belong to
// the fixture and outlive the pages a test builds.
struct ClientPages : ChartFixture, ::testing::Test
{
    ClientPages()
    {
        context.services.store = store.get();
        context.services.clock = &clock;
        context.services.navigator = &navigator;
    }

    // The client is set in a second step, so the project is read again; the copy from addProject()
    // has no clientID yet.
    Project projectFor(const Client &client, const QString &name, double rate = 100)
    {
        const Project project = addProject(name, rate);
        store->updateProject(project.id, [&](Project &p) { p.clientID = client.id; });
        return *store->project(project.id);
    }

    // Collects the texts of the children that share one object name, in the order findChildren()
    // gives, so a whole column can be compared at once.
    template<typename T>
    static QStringList texts(QWidget &page, const QString &name)
    {
        QStringList result;
        for (T *label : page.findChildren<T *>(name)) {
            result.append(label->text());
        }
        return result;
    }

    // The window on the client's page, as the program shows it.
    std::unique_ptr<MainWindow> windowOnClient(const Client &client)
    {
        context.services.settings = &settings;
        auto window = std::make_unique<MainWindow>(context.services);
        // The maker is set before the selection, so it is in place when the window turns to the
        // client's page. chooseLogoFile is passed on to the page as its way to pick a logo.
        window->setPageMaker(Destination::Kind::client, [](const Destination &page, const PageContext &pageContext, QWidget *parent) {
            return new ClientView(pageContext, page.id, chooseLogoFile, parent);
        });
        window->resize(1000, 600);
        window->show();
        navigator.setSelection(Destination::client(client.id));
        // Lets pending events run, so the page and its toolbar are in place before a test reaches
        // for them.
        QCoreApplication::processEvents();
        return window;
    }

    Navigator navigator;
    PageContext context;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(ClientPages, ClientsListYearFiguresAndCounts)
{
    const Client acme = store->addClient(QStringLiteral("Acme"));
    const Client empty = store->addClient(QStringLiteral("Bare"));
    const Client single = store->addClient(QStringLiteral("Solo"));
    // Acme gets a current and an archived project, to show that archiving removes neither the
    // project from the count nor its hours from the year.
    const Project open = projectFor(acme, QStringLiteral("Site"));
    const Project old = projectFor(acme, QStringLiteral("Old site"));
    store->archive(old.id);
    projectFor(single, QStringLiteral("Only"));
    addSession(open.id, at(2026, 3, 2), 2);
    addSession(old.id, at(2026, 4, 2), 1);
    addSession(open.id, at(2025, 5, 2), 5); // last year
    addSession(open.id, at(2025, 12, 31, 23), 2); // an hour on each side of New Year

    ClientsView page(context);
    page.resize(800, 400);
    savePageShot(page, QStringLiteral("clients"));
    // Reads one text per row through the function it is given, so a single comparison checks the
    // values and the order of the rows.
    auto column = [&page](auto read) {
        QStringList texts;
        for (ItemRow *row : page.collection()->rows()) {
            texts.append(read(row));
        }
        return texts;
    };
    EXPECT_EQ(column([](ItemRow *row) { return row->titleLabel()->fullText(); }),
              (QStringList {QStringLiteral("Acme"), QStringLiteral("Bare"), QStringLiteral("Solo")}));
    EXPECT_EQ(column([](ItemRow *row) { return row->subtitleLabel()->fullText(); }),
              (QStringList {QStringLiteral("2 projects"), QStringLiteral("0 projects"), QStringLiteral("1 project")}));
    // Acme has 2 hours in March, 1 in April from the archived project, and the hour after New
    // Year: 4 in all. The 5 hours of May 2025 stay out.
    EXPECT_EQ(column([](ItemRow *row) { return row->hoursLabel()->text(); }),
              (QStringList {formatHours(4 * 3600), formatHours(0), formatHours(0)}));
    // Four hours at the fixture's rate of 100 make 400.
    EXPECT_EQ(page.collection()->rows().first()->moneyLabel()->text(), store->money(400));
    // No period to choose: always this calendar year.
    std::unique_ptr<QWidget> toolbar(page.makeToolbar());
    EXPECT_EQ(toolbar->findChild<PeriodMenu *>(), nullptr);
    // The toolbar stands outside a window here, so no layout gives it a size; it has to take one
    // itself before the picture.
    toolbar->adjustSize();
    savePageShot(*toolbar, QStringLiteral("clients-toolbar"));

    // The second row is Bare, so the selection must carry that client's identifier and not the
    // first one's.
    page.collection()->rows()[1]->click();
    EXPECT_EQ(navigator.selection(), Destination::client(empty.id));

    // Renaming keeps the order of creation.
    store->updateClient(acme.id, [](Client &c) { c.name = QStringLiteral("Zeta"); });
    EXPECT_EQ(page.collection()->rows().first()->titleLabel()->fullText(), QStringLiteral("Zeta"));
}

TEST_F(ClientPages, NoClientsTileAndNewClientFlow)
{
    ClientsView page(context);
    EXPECT_NE(page.emptySection(), nullptr);
    EXPECT_EQ(page.collection(), nullptr);
    std::unique_ptr<QWidget> toolbar(page.makeToolbar());
    ASSERT_TRUE(page.createButton());
    EXPECT_FALSE(page.createButton()->icon().isNull()) << "the New client button wears its symbol";

    // Stays empty until a name is asked for, which tells "never asked" apart from a request with
    // empty texts.
    std::optional<NameRequest> asked;
    // Takes the place of the naming dialog and keeps the request. It must be set before the second
    // page is built, because the page gets its context in the constructor.
    context.naming = [&asked](const NameRequest &request) { asked = request; };
    ClientsView withNaming(context);
    withNaming.newClient();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title, QStringLiteral("New client"));
    // The action is called as the dialog would on confirmation. A name of spaces must create
    // nothing, and the same request must still work with a proper name afterwards.
    asked->action(QStringLiteral("   "));
    EXPECT_TRUE(store->db().clients.isEmpty());
    asked->action(QStringLiteral("Acme"));
    ASSERT_EQ(store->db().clients.size(), 1);
    EXPECT_EQ(navigator.selection(), Destination::client(store->db().clients.first().id));
    // The client was made through the other page, yet this one now has a list: it follows the
    // store and not its own button.
    EXPECT_NE(page.collection(), nullptr);
}

TEST_F(ClientPages, ClientPageFiguresProjectsAndScope)
{
    const Client acme = store->addClient(QStringLiteral("Acme"));
    const Project site = projectFor(acme, QStringLiteral("Site"));
    const Project old = projectFor(acme, QStringLiteral("Old"));
    const Project idle = projectFor(acme, QStringLiteral("Idle"));
    const Project other = addProject(QStringLiteral("Other"));
    store->archive(old.id);
    // The client's figures are the 3 hours of Site and the 1 of the archived Old, 400 at a rate of
    // 100. The 7 hours of Other belong to no client and must appear nowhere on the page.
    addSession(site.id, at(2026, 2, 3), 3);
    addSession(old.id, at(2026, 5, 3), 1);
    addSession(other.id, at(2026, 5, 4), 7);

    ClientView page(context, acme.id, {});
    std::unique_ptr<QWidget> toolbar(page.makeToolbar());
    page.resize(760, 1300);
    savePageShot(page, QStringLiteral("client"));
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("clientMoney"))->text(), store->money(400));
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("clientHours"))->text(),
              formatHours(4 * 3600) + QStringLiteral(" this year"));
    EXPECT_EQ(texts<QLabel>(page, QStringLiteral("projectHours")),
              (QStringList {formatHours(3 * 3600), formatHours(3600), formatHours(0)}));
    EXPECT_EQ(page.findChildren<QLabel *>(QStringLiteral("archivedBadge")).size(), 1);
    // The archived project and the one without hours belong to the set as well; the jobs card and
    // the export must both cover them.
    const QSet<QUuid> mine {site.id, old.id, idle.id};
    EXPECT_EQ(page.chart()->shownMonths().size(), 5); // February to June
    EXPECT_EQ(QSet<QUuid>(page.jobsCard()->projectIDs().cbegin(), page.jobsCard()->projectIDs().cend()), mine);
    ASSERT_NE(page.exportMenu(), nullptr);
    EXPECT_EQ(page.exportMenu()->scope().client, acme.id);
    EXPECT_EQ(page.exportMenu()->scope().projects, mine);
    EXPECT_EQ(page.exportMenu()->scope().name, QStringLiteral("Acme"));

    // There are no sessions in 2025, so the money falls to zero. The export menu has to follow the
    // period too, or it would export another year than the page shows.
    page.setPeriod(Period::lastYear);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("clientMoney"))->text(), store->money(0));
    EXPECT_EQ(page.exportMenu()->scope().period, Period::lastYear);
}

TEST_F(ClientPages, FieldsWriteTheClientByIdentifier)
{
    const Client first = store->addClient(QStringLiteral("First"));
    const Client acme = store->addClient(QStringLiteral("Acme"));
    ClientView page(context, acme.id, {});
    EXPECT_NE(page.findChild<QWidget *>(QStringLiteral("noProjects")), nullptr);

    // A client added before it moves the record; the writes still find it.
    store->update([](Database &db) { db.clients.move(0, 1); });
    auto *name = page.findChild<QLineEdit *>(QStringLiteral("clientName"));
    // With the old name selected, typing replaces it instead of adding to it.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Acme Corp"));
    QTest::keyClicks(page.findChild<QLineEdit *>(QStringLiteral("email")), QStringLiteral("a@b.c"));
    // The store is read right after typing, with no commit in between: the fields write as they
    // are edited.
    EXPECT_EQ(store->client(acme.id)->name, QStringLiteral("Acme Corp"));
    EXPECT_EQ(store->client(acme.id)->email, QStringLiteral("a@b.c"));
    EXPECT_EQ(store->client(first.id)->name, QStringLiteral("First"));

    // The usual rate: hidden rows keep their values.
    auto *hasRate = page.findChild<QCheckBox *>(QStringLiteral("hasRate"));
    auto *rate = page.findChild<NumberField *>(QStringLiteral("rate"));
    auto *dayRate = page.findChild<NumberField *>(QStringLiteral("dayRate"));
    // The page is never shown in this test, so isVisible() would be false for everything.
    // isVisibleTo() tells whether the widget would show along with the page.
    EXPECT_FALSE(page.findChild<QWidget *>(QStringLiteral("perDay"))->isVisibleTo(&page));
    hasRate->click();
    EXPECT_TRUE(store->client(acme.id)->hasRate);
    EXPECT_TRUE(rate->isVisibleTo(&page));
    EXPECT_FALSE(dayRate->isVisibleTo(&page));
    // Emitting the field's signal stands for the user's edit and reaches the page without any
    // typing.
    Q_EMIT rate->valueEdited(80);
    page.findChild<QPushButton *>(QStringLiteral("perDay"))->click();
    EXPECT_EQ(store->client(acme.id)->pay, PayKind::Daily);
    EXPECT_FALSE(rate->isVisibleTo(&page));
    EXPECT_TRUE(dayRate->isVisibleTo(&page));
    // A rate below zero is stored as 0.
    Q_EMIT dayRate->valueEdited(-5);
    EXPECT_EQ(store->client(acme.id)->dayRate, 0);
    // Switching to a daily rate hid the hourly one, but its 80 is still stored and would be there
    // on switching back.
    EXPECT_EQ(store->client(acme.id)->rate, 80);
}

TEST_F(ClientPages, LogoWritesAndDelete)
{
    const Client acme = store->addClient(QStringLiteral("Acme"));
    const Project site = projectFor(acme, QStringLiteral("Site"));
    ClientView page(context, acme.id, {});
    // The bytes are no picture on purpose: setLogo() must store them as they are, without decoding
    // them first.
    const QByteArray data("not an image");
    page.setLogo(data, Framing {2, 0.1, 0});
    EXPECT_EQ(store->client(acme.id)->logo, data);
    EXPECT_EQ(store->client(acme.id)->logoFraming, (Framing {2, 0.1, 0}));
    // The More menu's "Remove Logo" clears both.
    std::unique_ptr<QWidget> toolbar(page.makeToolbar());
    toolbar->findChild<QAction *>(QStringLiteral("removeLogo"))->trigger();
    EXPECT_FALSE(store->client(acme.id)->logo);
    EXPECT_FALSE(store->client(acme.id)->logoFraming);

    QString asked;
    // Replaces the message box with a function that notes the title and refuses, so the test needs
    // no modal loop.
    page.setDeleteConfirmation([&asked](QWidget *, const QString &title, const QString &) {
        asked = title;
        return false;
    });
    // The menu action does not ask at once but once the menu is done, so events must run before
    // the title is there. confirmDelete(), called directly further down, needs no such step.
    toolbar->findChild<QAction *>(QStringLiteral("deleteClient"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, QStringLiteral("Delete “Acme”?"));
    EXPECT_TRUE(store->client(acme.id));
    page.setDeleteConfirmation([](QWidget *, const QString &, const QString &) { return true; });
    page.confirmDelete();
    EXPECT_FALSE(store->client(acme.id));
    // Deleting a client keeps its projects; they merely lose the link.
    EXPECT_FALSE(store->project(site.id)->clientID);
    EXPECT_EQ(navigator.selection(), Destination::page(Destination::Kind::clients));
    // The page object is still alive here, as the test owns it, but its content must be hidden
    // once the client behind it is gone.
    EXPECT_FALSE(page.widget()->isVisibleTo(&page));
}

// Runs the step on the next message box once it shows.
void whenNextBoxShows(const std::function<void(QMessageBox *)> &step)
{
    // The box runs its own event loop and holds up the code that opened it, so a timer set
    // beforehand looks for it from inside that loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        // Another modal widget, or a box not yet visible, leaves the timer running for the next
        // try 10 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        // The timer is given up before the step runs, so the step is meant for one box. Plain
        // delete would destroy the connection, and the step it holds, while this function is still
        // running.
        poll->deleteLater();
        step(box);
    });
    poll->start(10);
}

// Answers the next message box with the named button, or with a key when no name is given.
void answerNextBox(const QString &button, Qt::Key key = Qt::Key_unknown)
{
    // A key takes precedence over the button text. Should no button match, the box stays open and
    // the caller keeps waiting.
    whenNextBoxShows([button, key](QMessageBox *box) {
        if (key != Qt::Key_unknown) {
            QTest::keyClick(box, key);
            return;
        }
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button) {
                QTest::mouseClick(candidate, Qt::LeftButton);
            }
        }
    });
}

// Chooses "Delete client…" in the page's "More" menu with the mouse.
QPointer<QMenu> clickDeleteInTheMoreMenu(MainWindow &window)
{
    // Deleting the client replaces the toolbar, so both button and menu may be destroyed during
    // the click; QPointer shows whether they were.
    const QPointer<QToolButton> more = window.pageToolbar()->findChild<QToolButton *>(QStringLiteral("more"));
    QPointer<QMenu> menu = more->menu();
    QAction *del = menu->findChild<QAction *>(QStringLiteral("deleteClient"));
    // Must be queued before the press, which does not return until the menu closes. The call then
    // runs inside the menu's own loop. With menu as its context it is dropped if the menu is
    // destroyed first.
    QTimer::singleShot(0, menu, [menu, del] {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(del).center());
    });
    // The press opens the menu and returns once it is done; by then the button may
    // have gone with its page.
    QTest::mousePress(more, Qt::LeftButton);
    // A QTest event sent to a destroyed button would crash, so the release is sent just while the
    // button exists.
    if (more) {
        QTest::mouseRelease(more, Qt::LeftButton);
    }
    // The question comes once the menu is done with its item.
    QCoreApplication::processEvents();
    // Lets the caller check whether the menu is still alive after its item has done its work.
    return menu;
}

// The page's "More" menu in the window: the deletion turns the window to the clients
// page, which replaces the toolbar whose menu is still running.
TEST_F(ClientPages, DeletingFromTheMoreMenuInTheWindow)
{
    const Client acme = store->addClient(QStringLiteral("Acme"));
    const Project site = projectFor(acme, QStringLiteral("Site"));
    const auto shown = windowOnClient(acme);
    MainWindow &window = *shown;
    ASSERT_EQ(window.shownPage(), Destination::client(acme.id));

    // Return in the question keeps the client.
    answerNextBox(QString(), Qt::Key_Return);
    // Returns after the question has been answered, so the checks below see the final state.
    clickDeleteInTheMoreMenu(window);
    EXPECT_TRUE(store->client(acme.id));
    EXPECT_EQ(window.shownPage(), Destination::client(acme.id));

    // Set before the click, because the click helper is held up until the question has an answer.
    answerNextBox(QStringLiteral("Delete client"));
    QPointer<QMenu> menu = clickDeleteInTheMoreMenu(window);
    EXPECT_FALSE(store->client(acme.id));
    EXPECT_FALSE(store->project(site.id)->clientID);
    EXPECT_EQ(window.shownPage(), Destination::page(Destination::Kind::clients));
    // The menu outlived its own click; the old toolbar goes afterwards.
    EXPECT_TRUE(menu);
    // Carries out the deletions left pending by deleteLater(). The old toolbar goes, and its menu
    // with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(menu);
    // The edit has to be committed and the write finished before the file is opened again, or the
    // second store could read the state from before the deletion.
    store->commitPendingEdit();
    store->waitForWrites();
    // A fresh store on the same file shows that the deletion reached the disk and not just memory.
    Store reread(&clock, store->dataFilePath());
    EXPECT_FALSE(reread.client(acme.id));
}

// A sync may turn the window to another page while the question is up: the page
// goes, and its question with it, and the client stays.
TEST_F(ClientPages, APageReplacedWhileItsDeleteQuestionIsUpKeepsTheClient)
{
    const Client acme = store->addClient(QStringLiteral("Acme"));
    projectFor(acme, QStringLiteral("Site"));
    const auto shown = windowOnClient(acme);
    MainWindow &window = *shown;
    ASSERT_EQ(window.shownPage(), Destination::client(acme.id));

    // The step gives no answer; it changes the page while the box is open, as a sync would. The
    // box must then close by itself, or the click below would never return.
    whenNextBoxShows([this](QMessageBox *) { navigator.setSelection(Destination::page(Destination::Kind::clients)); });
    clickDeleteInTheMoreMenu(window);
    // The question went with its page.
    for (const QWidget *shownWindow : QApplication::topLevelWidgets()) {
        // Looks through the top-level windows for a message box that is still visible, since one
        // left behind would ask about a page that is gone.
        EXPECT_FALSE(qobject_cast<const QMessageBox *>(shownWindow) && shownWindow->isVisible());
    }
    // A question that vanishes without an answer must count as a refusal.
    EXPECT_TRUE(store->client(acme.id));
    EXPECT_EQ(window.shownPage(), Destination::page(Destination::Kind::clients));
}

} // namespace
