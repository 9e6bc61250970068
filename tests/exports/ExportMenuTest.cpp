/*
 * Drives the export menu over a real store in a temporary folder, with the clock, time zone and
 * locale held fixed so that dates and amounts can be written out as literals. The fixture fills
 * the store, and a test then builds a menu whose file dialog and warning box are replaced by
 * lambdas that answer from and record into the fixture. Triggering an item leaves its result in a
 * CSV file, on the clipboard, in the navigator or in the list of warnings, where the test reads
 * it. The answer for the file dialog has to be set before the export is triggered. The last test
 * only renders pictures.
 */
#include "TestSupport.h"
#include "summaries/QtPrinters.h"

#include "datastore/ScopedTimeZone.h"
#include "datastore/Store.h"
#include "exports/ExportMenu.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "platform/sim/SimServices.h"
#include "summaries/SessionsCsv.h"
#include "summaries/SummaryData.h"
#include "summaries/SummaryText.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

namespace {

// Reads the time as wall time in the zone in force, so the zone must be set first. With New York
// at UTC-5 on these days, local(5, 15) is 20:00 UTC on 5 March.
QDateTime local(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), Qt::LocalTime).toUTC();
}

// A file that can't be opened gives a null string, which compares equal to an empty one.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// An overview-like menu (Today, no client, "Worklark") over a store with two
// projects, in New York time on Wednesday 5 March 2025, 15:00.
class ExportMenuTest : public ::testing::Test
{
protected:
    ExportMenuTest()
    {
        // Set before the store and the menus exist, so that texts following the default locale
        // come out the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_clock.set(local(5, 15));
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
        m_services.store = m_store.get();
        m_services.navigator = &m_navigator;
        m_services.clock = &m_clock;
        m_services.haptics = &m_haptics;

        m_site = addProject(QStringLiteral("Site"), 100);
        m_logo = addProject(QStringLiteral("Logo"), 50);
        // Today holds 1 h at 100 and 0.5 h at 50, together 1.5 h and 125. The 3 h on Monday count
        // for this week but not for today, which lets the tests tell the two periods apart.
        addSession(m_site, local(5, 9), local(5, 10));
        addSession(m_logo, local(5, 11), local(5, 11, 30));
        addSession(m_site, local(3, 9), local(3, 12));
    }

    // The store goes first, while the clock and folder it was given and the fixed locale are still
    // in place.
    ~ExportMenuTest() override
    {
        m_store.reset();
        QLocale::setDefault(m_savedLocale);
    }

    QUuid addProject(const QString &name, double rate)
    {
        Project project;
        project.id = QUuid::createUuid();
        project.name = name;
        project.rate = rate;
        m_store->update([&project](Database &db) { db.projects.append(project); });
        return project.id;
    }

    void addSession(const QUuid &project, const QDateTime &start, const QDateTime &end)
    {
        const Session session {QUuid::createUuid(), project, QStringLiteral("org.example.editor"),
                               QStringLiteral("Editor"), start, end, std::nullopt};
        m_store->update([&session](Database &db) { db.sessions.append(session); });
    }

    // Both lambdas read the fixture when they are called, so a test may set m_answer after
    // building the menu. The menu must not outlive the fixture.
    std::unique_ptr<ExportMenu> makeMenu(const ExportMenu::Scope &scope)
    {
        auto menu = std::make_unique<ExportMenu>(m_services, scope);
        menu->setFileChooser([this](QWidget *, const QString &suggested) {
            m_suggested.append(suggested);
            return m_answer;
        });
        menu->setWarning([this](QWidget *, const QString &text) { m_warnings.append(text); });
        return menu;
    }

    // Gives a fresh value on each call, so a test can narrow its copy without touching another
    // menu's scope.
    static ExportMenu::Scope overviewScope()
    {
        return ExportMenu::Scope {Period::today, std::nullopt, std::nullopt, QStringLiteral("Worklark"), true};
    }

    // Looks the action up by object name on each call, because setScope can replace the actions.
    // Gives null when none has that name.
    static QAction *item(ExportMenu &menu, const char *name)
    {
        return menu.menu()->findChild<QAction *>(QString::fromLatin1(name));
    }

    // Declared first, so the zone is in force before the constructor body calls local() and is
    // released after the other members.
    ScopedTimeZone m_zone {"America/New_York"};
    // A default-constructed QLocale takes the default of that moment, here the one in force before
    // the constructor body replaces it.
    QLocale m_savedLocale;
    TestClock m_clock;
    QTemporaryDir m_folder;
    std::unique_ptr<Store> m_store;
    Navigator m_navigator;
    SimHaptics m_haptics;
    MainWindowServices m_services;
    QUuid m_site;
    QUuid m_logo;

    // What the replaced file dialog returns; empty plays a dismissed dialog.
    QString m_answer;
    QStringList m_suggested;
    QStringList m_warnings;
};

TEST_F(ExportMenuTest, OffersTheSummaryItemsOnlyWithSummary)
{
    const struct
    {
        bool withSummary;
        QStringList items;
        const char *toolTip;
    } cases[] = {
        {true,
         {QStringLiteral("Summary as PDF…"), QStringLiteral("Spreadsheet (CSV)…"), QString(),
          QStringLiteral("Copy summary")},
         "Export: summary as PDF, spreadsheet or text"},
        {false, {QStringLiteral("Spreadsheet (CSV)…")}, "Export as a spreadsheet"},
    };
    for (const auto &entry : cases) {
        ExportMenu::Scope scope = overviewScope();
        scope.withSummary = entry.withSummary;
        const auto menu = makeMenu(scope);
        QStringList texts;
        for (const QAction *action : menu->menu()->actions()) {
            // A separator is listed as an empty string, so the comparison also fixes its place
            // between the items.
            texts.append(action->isSeparator() ? QString() : action->text());
            EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text().toStdString();
        }
        EXPECT_EQ(texts, entry.items);
        EXPECT_EQ(menu->toolTip(), QString::fromUtf8(entry.toolTip));
        EXPECT_EQ(menu->text(), QStringLiteral("Export"));
        EXPECT_FALSE(menu->icon().isNull());
        EXPECT_EQ(menu->popupMode(), QToolButton::InstantPopup);
    }
}

// Of the three sessions only Site's hour today passes both filters: Logo falls out by project,
// Monday by period. That leaves one row, 1.00 h at 100.00.
TEST_F(ExportMenuTest, SpreadsheetSuggestsNameAndPeriodAndWritesTheSessions)
{
    ExportMenu::Scope scope = overviewScope();
    scope.client = QUuid::createUuid(); // plays no part in the file
    scope.projects = QSet<QUuid> {m_site};
    const auto menu = makeMenu(scope);
    QFile::remove(m_folder.filePath(QStringLiteral("out.csv")));
    m_answer = m_folder.filePath(QStringLiteral("out.csv"));

    item(*menu, "spreadsheet")->trigger();
    // Gives work queued by the trigger its turn before the file is read.
    QCoreApplication::processEvents();

    ASSERT_EQ(m_suggested.size(), 1);
    const QString documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    EXPECT_EQ(m_suggested.first(), documents + QStringLiteral("/Worklark Today.csv"));
    EXPECT_EQ(readAll(m_answer), QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n"
                                                "2025-03-05,Site,Editor,09:00,10:00,1.00,100.00,100.00\n"));
    EXPECT_TRUE(m_warnings.isEmpty());

    // A second export over the same file replaces it; a cancelled one writes nothing.
    menu->setPeriod(Period::thisWeek);
    // The week adds Monday's session: a header and two rows make 3 line ends. Appending to the
    // first export would have given 5.
    menu->exportCSV();
    EXPECT_EQ(m_suggested.last(), documents + QStringLiteral("/Worklark This week.csv"));
    EXPECT_EQ(readAll(m_answer).count(QLatin1Char('\n')), 3);
    m_answer.clear();
    scope.name = QStringLiteral("Print/Web");
    // The local scope still says today, so setting it also undoes the setPeriod above, and the
    // slash in the name becomes a dash.
    menu->setScope(scope);
    menu->exportCSV();
    EXPECT_EQ(m_suggested.last(), documents + QStringLiteral("/Print-Web Today.csv"));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral(".csv")).size(), 1);
    EXPECT_TRUE(m_warnings.isEmpty());
}

// The parent folder doesn't exist, so the file can't be created. The warning gives the file name
// without its path.
TEST_F(ExportMenuTest, FailedWriteNamesTheFile)
{
    const auto menu = makeMenu(overviewScope());
    m_answer = m_folder.filePath(QStringLiteral("missing folder/Worklark Today.csv"));

    menu->exportCSV();

    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings.first().startsWith(QStringLiteral("Couldn't save Worklark Today.csv"))) << m_warnings.first().toStdString();
    EXPECT_FALSE(QFile::exists(m_answer));
}

TEST_F(ExportMenuTest, SummaryOfTodayOpensThisWeekButCopiesToday)
{
    const QUuid client = QUuid::createUuid();
    ExportMenu::Scope scope = overviewScope();
    scope.client = client;
    const auto menu = makeMenu(scope);
    QSignalSpy requests(&m_navigator, &Navigator::summaryChanged);

    item(*menu, "summaryAsPdf")->trigger();
    // Held as a copy, so the second request can be compared with it. Asking again for the same
    // summary must give a new id and a second signal.
    const std::optional<SummaryRequest> first = m_navigator.summary();
    item(*menu, "summaryAsPdf")->trigger();

    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->period, Period::thisWeek);
    EXPECT_EQ(first->client, client);
    EXPECT_NE(m_navigator.summary()->id, first->id);
    EXPECT_EQ(requests.count(), 2);

    // Drops the client, which has no projects, so that the copy covers both of today's sessions.
    menu->setScope(overviewScope());
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    item(*menu, "copySummary")->trigger();

    const QString today = summaryText(*m_store, SummaryData::build(*m_store, Period::today, std::nullopt, m_clock.now()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), today);
    // The comparison above uses the same text builder as its expectation; these literals pin down
    // the period and the sum, 100 + 25 = 125.
    EXPECT_TRUE(today.contains(QStringLiteral("Today · Mar 5, 2025")));
    EXPECT_TRUE(today.contains(QStringLiteral("Total: 1.5 h · €125.00")));
    // Two summary requests and one copy have run, so the single entry shows that only the copy
    // gives feedback.
    EXPECT_EQ(m_haptics.performed(), QStringList {QStringLiteral("alignment")});

    // Only today is widened to the week; last month goes through unchanged.
    menu->setPeriod(Period::lastMonth);
    item(*menu, "summaryAsPdf")->trigger();
    EXPECT_EQ(m_navigator.summary()->period, Period::lastMonth);
    EXPECT_FALSE(m_navigator.summary()->client.has_value());
}

TEST_F(ExportMenuTest, AnItemThatChangesTheScopeOutlivesItsOwnClick)
{
    const auto menu = makeMenu(overviewScope());
    // The page answers a summary request with a new scope, from inside the item's click.
    QObject::connect(&m_navigator, &Navigator::summaryChanged, menu.get(), [&menu] {
        ExportMenu::Scope narrower = overviewScope();
        narrower.withSummary = false;
        menu->setScope(narrower);
    });
    menu->show();
    // popup() returns at once, unlike exec(), so the test can send the click itself.
    menu->menu()->popup(menu->mapToGlobal(QPoint(0, menu->height())));
    ASSERT_TRUE(waitUntil([&] { return menu->menu()->isVisible(); }));
    // The pointer turns null when the action is deleted, which shows whether deletion waits for
    // the click to end.
    const QPointer<QAction> clicked = item(*menu, "summaryAsPdf");
    ASSERT_TRUE(clicked);
    QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(clicked).center());

    EXPECT_TRUE(m_navigator.summary().has_value());
    // Still there while its click unwinds; the menu already shows the new scope.
    EXPECT_TRUE(clicked);
    ASSERT_EQ(menu->menu()->actions().size(), 1);
    EXPECT_EQ(menu->menu()->actions().first()->objectName(), QStringLiteral("spreadsheet"));
    // Runs the pending deferred deletions explicitly; the old action goes here and not earlier.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clicked);
}

// Draws the open menu into the test home, for a look by eye.
TEST_F(ExportMenuTest, RenderOpenMenu)
{
    // Declared before the menu: the layout makes the window its parent, so the menu has to be
    // destroyed first and leave the window's children, or it would be deleted twice.
    QWidget window;
    const auto menu = makeMenu(overviewScope());
    auto *row = new QHBoxLayout(&window);
    row->addWidget(menu.get());
    row->addStretch();
    window.resize(240, 60);
    window.show();
    menu->menu()->popup(window.mapToGlobal(QPoint(10, 40)));
    ASSERT_TRUE(waitUntil([&] { return menu->menu()->isVisible(); }));

    EXPECT_TRUE(window.grab().save(QDir(testHome()).filePath(QStringLiteral("export-button.png"))));
    EXPECT_TRUE(menu->menu()->grab().save(QDir(testHome()).filePath(QStringLiteral("export-menu.png"))));
    menu->menu()->hide();
}

} // namespace wl::test
