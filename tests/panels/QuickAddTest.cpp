/*
 * Checks adding time by hand, from the pure text and length helpers up to the QuickAdd panel with
 * its real buttons and project list. The panel goes from kind to length to project to result;
 * picking a project takes the span that ends at the clock's present time and stores the parts of
 * it not yet counted. The fixture shares one store and one test clock between panel and tests, so
 * sessions put in beforehand decide what is still free. Most tests call the panel's methods
 * directly, and one clicks through the same steps with the mouse.
 */
#include "CornerCardFixture.h"
#include "TestSupport.h"

#include "panels/QuickAdd.h"
#include "panels/QuickAddKind.h"
#include "panels/QuickAddText.h"

#include "look/CapsuleButton.h"
#include "sessionediting/ProjectList.h"
#include "sessionediting/ProjectListRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace wl::test {
namespace {

TEST(QuickAddText, LengthTextsAndLimits)
{
    // A part that is zero is left out, so 60 gives "1 h" and 61 gives "1 h 1 m", while 0 still has
    // to show something. The text does not enforce the limit: 725 minutes is written out although
    // it is too long to add.
    const std::pair<int, const char *> cases[] = {
        {0, "0 h"}, {10, "10 m"}, {59, "59 m"}, {60, "1 h"}, {61, "1 h 1 m"}, {90, "1 h 30 m"}, {120, "2 h"}, {725, "12 h 5 m"},
    };
    for (const auto &[minutes, text] : cases) {
        EXPECT_EQ(quickAddLengthText(minutes), QString::fromUtf8(text)) << minutes;
    }
    // Both ends are allowed: one minute and 720, which is twelve hours.
    for (const auto &[minutes, valid] : {std::pair {0, false}, {1, true}, {720, true}, {721, false}}) {
        EXPECT_EQ(quickAddLengthValid(minutes), valid) << minutes;
    }
    const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    EXPECT_EQ(quickAddSpanLine(721, now), QStringLiteral("Up to 12 hours"));
    EXPECT_TRUE(quickAddSpanLine(30, now).endsWith(QStringLiteral(" – now")));
}

TEST(QuickAddText, ResultLines)
{
    struct Case
    {
        double added;
        int minutes;
        QuickAddResult expected;
    };
    // Seconds are cut down to whole minutes: 1741 is 29 m 1 s and shows as 29 m. It is 59 seconds
    // short of the 30 minutes asked for, and less than a minute missing is not mentioned. With
    // 1200 seconds ten minutes are missing, so the line says the rest was already counted.
    const Case cases[] = {
        {1800, 30, {QStringLiteral("Meeting added: 30 m"), QStringLiteral("To Poster.")}},
        {1741, 30, {QStringLiteral("Meeting added: 29 m"), QStringLiteral("To Poster.")}},
        {1200, 30, {QStringLiteral("Meeting added: 20 m"), QStringLiteral("To Poster. The rest was already counted.")}},
        {0, 30, {QStringLiteral("Nothing added"), QStringLiteral("That time was already counted.")}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(quickAddResult(QStringLiteral("Meeting"), c.added, c.minutes, QStringLiteral("Poster")), c.expected)
            << c.added;
    }
}

TEST(QuickAddKind, SymbolsGoByTheStoredName)
{
    EXPECT_EQ(quickAddSymbol(QStringLiteral("Phone call")), QStringLiteral("phone.fill"));
    EXPECT_EQ(quickAddSymbol(QStringLiteral("Travel")), QStringLiteral("car.fill"));
    EXPECT_EQ(quickAddSymbol(QStringLiteral("Photoshop")), QStringLiteral("pencil.and.list.clipboard"));
    // The match is exact, capitals included. A name that is no kind, such as an app's, gets the
    // general symbol.
    EXPECT_EQ(quickAddSymbol(QStringLiteral("phone call")), QStringLiteral("pencil.and.list.clipboard"));
    for (const QuickAddKind kind : quickAddKinds()) {
        EXPECT_EQ(quickAddKindFromRawValue(rawValue(kind)), kind);
    }
}

class QuickAddTest : public FloatingFixture
{
protected:
    // Puts in a Photoshop session for Poster that starts the given minutes before now, so (20, 10)
    // covers the time from 20 to 10 minutes ago.
    void countAlready(double fromMinutesAgo, double minutes)
    {
        const QDateTime from = clock.now().addSecs(-qint64(fromMinutesAgo * 60));
        store->addTime(poster, QStringLiteral("com.adobe.Photoshop"), QStringLiteral("Photoshop"), from,
                       from.addSecs(qint64(minutes * 60)));
    }
    // Works just for a label the current step has: a missing one gives null and crashes here.
    QString line(const char *name) const { return add.findChild<QLabel *>(QString::fromLatin1(name))->text(); }

    // The panel gets its project list from outside through this function. The returned lambda
    // keeps plain pointers, so the store and the haptics must outlive the panel.
    static QuickAdd::ListMaker listMaker(Store *store, Haptics *haptics)
    {
        return [store, haptics](std::function<void(const QUuid &)> pick, int width, QWidget *parent) {
            return new ProjectList(store, haptics, std::nullopt, width, std::move(pick), parent);
        };
    }

    int closed = 0;
    // Built together with the fixture, before any SetUp runs, so the base class must have its
    // store ready by the end of its constructor. The callback counts how often the panel asks to
    // be closed.
    QuickAdd add {store.get(), &clock, &sim.haptics, listMaker(store.get(), &sim.haptics), [this] { ++closed; }};
};

TEST_F(QuickAddTest, AddsTheFreePartOfTheSpanEndingNow)
{
    // Of the last 30 minutes, those from 20 to 10 minutes ago are taken. That leaves 30 to 20 and
    // 10 to 0, hence two sessions and 20 minutes in total.
    countAlready(20, 10);
    add.chooseKind(QuickAddKind::Meeting);
    add.choosePreset(30);
    EXPECT_EQ(add.headerDetail(), QStringLiteral("Meeting · 30 m"));
    add.pickProject(poster);
    ASSERT_EQ(add.step(), QuickAdd::Step::Added);
    EXPECT_EQ(add.added().size(), 2);
    EXPECT_DOUBLE_EQ(add.addedSeconds(), 20 * 60);
    EXPECT_EQ(line("detail"), QStringLiteral("To Poster. The rest was already counted."));
    // In the card's width the whole sentence shows, on as many lines as it takes, whatever
    // the project's name.
    store->renameProject(poster, QStringLiteral("Annual report for the city"));
    // Undo goes back to the project step with kind and length kept, so picking again is enough to
    // get the sentence with the new name.
    add.undo();
    add.pickProject(poster);
    ASSERT_EQ(line("detail"), QStringLiteral("To Annual report for the city. The rest was already counted."));
    // heightForWidth() is -1 for a widget whose height does not depend on its width; the size hint
    // serves then.
    add.resize(340, add.heightForWidth(340) > 0 ? add.heightForWidth(340) : add.sizeHint().height());
    add.show();
    QCoreApplication::processEvents();
    auto *detail = add.findChild<QLabel *>(QStringLiteral("detail"));
    const QRect needed = detail->fontMetrics().boundingRect(detail->contentsRect(), Qt::TextWordWrap, detail->text());
    EXPECT_LE(needed.width(), detail->contentsRect().width());
    EXPECT_LE(needed.height(), detail->contentsRect().height());
    for (const Session &session : store->db().sessions) {
        // The store also holds the Photoshop session put in above, so the added ones are told
        // apart by their IDs. They carry the kind as their app name and no bundle ID.
        if (add.added().contains(session.id)) {
            EXPECT_EQ(session.appName, QStringLiteral("Meeting"));
            EXPECT_TRUE(session.bundleID.isEmpty());
        }
    }
    savePicture(&add, QStringLiteral("quickadd-added"));
}

TEST_F(QuickAddTest, UndoRemovesOnlyTheLastAddAndKeepsKindAndLength)
{
    add.chooseKind(QuickAddKind::PhoneCall);
    add.choosePreset(10);
    add.pickProject(poster);
    ASSERT_EQ(add.added().size(), 1);
    clock.advance(3600);
    countAlready(5, 5); // counted meanwhile
    add.undo();
    EXPECT_EQ(add.step(), QuickAdd::Step::Project);
    ASSERT_EQ(store->db().sessions.size(), 1);
    EXPECT_EQ(store->db().sessions.first().appName, QStringLiteral("Photoshop"));
    // The span is taken afresh from the clock, an hour after the first add. It covers the last 10
    // minutes, of which the last 5 were counted meanwhile, so 10 to 5 minutes ago is added.
    add.pickProject(poster);
    EXPECT_DOUBLE_EQ(add.addedSeconds(), 5 * 60);
    ASSERT_EQ(add.added().size(), 1);
    for (const Session &session : store->db().sessions) {
        if (session.id == add.added().first()) {
            EXPECT_EQ(session.start, clock.now().addSecs(-10 * 60));
            EXPECT_EQ(session.end, clock.now().addSecs(-5 * 60));
        }
    }
}

TEST_F(QuickAddTest, NothingFreeAddsNothing)
{
    countAlready(30, 30);
    add.chooseKind(QuickAddKind::Email);
    add.choosePreset(30);
    add.pickProject(poster);
    EXPECT_TRUE(add.added().isEmpty());
    EXPECT_EQ(line("headline"), QStringLiteral("Nothing added"));
    // With nothing added there is nothing to take back, so the result step has no undo button.
    EXPECT_EQ(add.findChild<QObject *>(QStringLiteral("undo")), nullptr);
    add.back();
    EXPECT_EQ(closed, 1);
}

TEST_F(QuickAddTest, CustomLengthsOutsideTwelveHoursGoNowhere)
{
    add.chooseKind(QuickAddKind::Travel);
    add.showCustom();
    // One value just below the range and one just above it. next() refuses both and stays on the
    // length step, so no project can be picked for them.
    for (const int minutes : {0, 721}) {
        add.setMinutes(minutes);
        add.next();
        EXPECT_EQ(add.step(), QuickAdd::Step::Length) << minutes;
        EXPECT_EQ(add.spanLine(), QStringLiteral("Up to 12 hours"));
    }
    add.setMinutes(720);
    add.next();
    EXPECT_EQ(add.step(), QuickAdd::Step::Project);
    add.pickProject(poster);
    EXPECT_DOUBLE_EQ(add.addedSeconds(), 720 * 60);
    add.back();
    EXPECT_EQ(closed, 1);
}

// Each step's controls replace the step they sit on; the clicks go through the real buttons
// and the real project list, whose row is still being clicked when the result step comes.
TEST_F(QuickAddTest, ClickingThroughTheStepsAddsTheSession)
{
    add.resize(340, 480);
    add.show();
    // Looks the button up anew each time, because the controls change with the step. It also
    // accepts the accessible name, for a button whose visible text is not in its own text
    // property.
    const auto button = [this](const QString &text) -> CapsuleButton * {
        for (CapsuleButton *candidate : add.findChildren<CapsuleButton *>()) {
            if (candidate->text() == text || candidate->accessibleName() == text) {
                return candidate;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(button(QStringLiteral("Meeting")));
    QTest::mouseClick(button(QStringLiteral("Meeting")), Qt::LeftButton);
    ASSERT_TRUE(button(QStringLiteral("20 m")));
    QTest::mouseClick(button(QStringLiteral("20 m")), Qt::LeftButton);
    ASSERT_EQ(add.step(), QuickAdd::Step::Project);

    auto *list = add.findChild<ProjectList *>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->width(), 312);
    EXPECT_FALSE(list->sectionHeaders().isEmpty());
    // The list's own search: Return picks the first match.
    QTest::keyClicks(list->searchField(), QStringLiteral("zzz"));
    EXPECT_TRUE(list->rows().isEmpty());
    list->searchField()->clear();
    ASSERT_EQ(list->rows().size(), 1);
    // A QPointer turns null when its object is deleted, which lets the checks below tell a row
    // that is still alive from one that is gone.
    QPointer<ProjectListRow> row = list->rows().first();
    QTest::mouseClick(row, Qt::LeftButton);

    ASSERT_EQ(add.step(), QuickAdd::Step::Added);
    EXPECT_EQ(line("headline"), QStringLiteral("Meeting added: 20 m"));
    EXPECT_EQ(add.added().size(), 1);
    // The clicked list goes once the click is over, and only then.
    EXPECT_TRUE(row);
    // The list has already left the panel, while the row, still in the middle of its click, lives
    // on. Deleting it at once would destroy the widget whose event handler is running.
    EXPECT_FALSE(add.findChild<ProjectList *>());
    // Deferred deletions are carried out here explicitly, as processEvents() alone need not do it
    // in a test without a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row);
    // The result sits right below the header, however tall the list before it left the panel.
    QCoreApplication::processEvents();
    const QWidget *back = add.findChild<QWidget *>(QStringLiteral("back"));
    const QWidget *result = add.findChild<QLabel *>(QStringLiteral("headline"))->parentWidget();
    // bottom() of a QRect is its last row, so one is added to get the first row below the button:
    // a button at 0 with height 30 has bottom 29, and the gap starts at 30.
    EXPECT_LE(result->y() - (back->geometry().bottom() + 1), 16) << "result tile at " << result->y();
    EXPECT_TRUE(add.grab().save(wl::test::testHome() + QStringLiteral("/quick-add-result.png")));

    QTest::mouseClick(button(QStringLiteral("Undo")), Qt::LeftButton);
    EXPECT_EQ(add.step(), QuickAdd::Step::Project);
    EXPECT_TRUE(add.added().isEmpty());
    // Undo brings up a new list, so it has to be looked up again. With the search empty, Return
    // takes the first row.
    QTest::keyClick(add.findChild<ProjectList *>()->searchField(), Qt::Key_Return);
    EXPECT_EQ(add.step(), QuickAdd::Step::Added);
    QTest::mouseClick(button(QStringLiteral("Done")), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(QuickAddTest, BackWalksTheSteps)
{
    add.resize(340, add.sizeHint().height());
    savePicture(&add, QStringLiteral("quickadd-kind"));
    add.chooseKind(QuickAddKind::Other);
    add.choosePreset(60);
    // Going back keeps what was chosen: the 60 minutes are still set on the length step. From the
    // first step there is nowhere further back, so the panel closes; from the result step back
    // closes it directly, as the tests above show.
    add.back();
    EXPECT_EQ(add.step(), QuickAdd::Step::Length);
    EXPECT_EQ(add.minutes(), 60);
    add.back();
    EXPECT_EQ(add.step(), QuickAdd::Step::Kind);
    add.back();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace wl::test
