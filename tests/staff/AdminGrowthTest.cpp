/*
 * Drives the admin's growth page against a test service: payouts and their PDF statements, Windows
 * votes, the people list with its CSV, and the launch mail. Each test writes its rows with sql()
 * first and then calls loaded(), since the page fetches its data on construction. Steps that go
 * through the service end in waitUntil; changes made inside the page are checked at once.
 * confirmAnswer and savePath stand for the user's answers, so they are set before the step that
 * asks.
 */
#include "StaffPageFixture.h"

#include "staff/AdminGrowth.h"
#include "staff/StaffForm.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace wl::test {
namespace {

class AdminGrowthTest : public StaffPageFixture
{
protected:
    // Returns once both the waitlist and the people are there, as the tests read them without
    // checking. EXPECT_TRUE is needed because ASSERT_TRUE only compiles in functions returning
    // void; after a timeout the page is still returned.
    std::unique_ptr<AdminGrowth> loaded()
    {
        auto page = std::make_unique<AdminGrowth>(admin.get(), clock);
        EXPECT_TRUE(waitUntil([&] { return page->waitlist().has_value() && page->people().has_value(); }, 20000));
        return page;
    }

    // Gives the first button with exactly this text, or null. isVisibleTo asks whether the button
    // would show if the page did, so this works before the page is on screen and passes over
    // hidden buttons.
    QPushButton *button(QWidget &page, const QString &text)
    {
        for (QPushButton *found : page.findChildren<QPushButton *>()) {
            if (found->text() == text && found->isVisibleTo(&page)) {
                return found;
            }
        }
        return nullptr;
    }

    QTemporaryDir saved;
};

TEST_F(AdminGrowthTest, PayoutsAreMarkedPaidAndTheirStatementSaved)
{
    // Ada asked one day ago and Bob two, which puts Ada first in payouts(). The indexes below
    // depend on that order.
    sql(QStringLiteral("INSERT INTO payouts (id, name, email, iban, amount_cents, asked) VALUES"
                       " ('p1', 'Ada', 'ada@x.org', 'NL91ABNA0417164300', 2500, %1), ('p2', 'Bob', 'bob@x.org', 'DE12', 250, %2)")
            .arg(at(noonMs - dayMs), at(noonMs - 2 * dayMs)));
    auto page = loaded();
    ASSERT_EQ(page->payouts()->size(), 2);
    const J ada = page->payouts()->at(0);
    EXPECT_EQ(AdminGrowth::payoutTitle(ada), QStringLiteral("€25.00 · Ada"));
    EXPECT_TRUE(AdminGrowth::payoutMeta(ada).startsWith(QStringLiteral("NL91 ABNA 0417 1643 00 · ada@x.org · asked ")));
    EXPECT_FALSE(AdminGrowth::payoutMeta(ada).contains(QStringLiteral(" · paid ")));
    // With no fields at all, the amount counts as 0 cents and the texts as empty, while the
    // separators stay in place.
    EXPECT_EQ(AdminGrowth::payoutTitle(J(QJsonObject {})), QStringLiteral("€0.00 · "));
    EXPECT_TRUE(AdminGrowth::payoutMeta(J(QJsonObject {})).startsWith(QStringLiteral(" · ")));
    render(*page, QStringLiteral("growth"), QSize(760, 1400));

    // The first match is the button in Ada's row. The page shows her IBAN in groups of four, but
    // the copy has no spaces.
    button(*page, QStringLiteral("Copy IBAN"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("NL91ABNA0417164300"));

    // Cancelling the question sends nothing.
    confirmAnswer = false;
    page->markPaid(ada);
    EXPECT_EQ(confirmations.last(), QStringLiteral("Sent €25.00 to Ada? They and you get an email with the payout statement (PDF). | Mark as paid"));
    EXPECT_EQ(service.logCount(QStringLiteral("admin payout_paid")), 0);

    confirmAnswer = true;
    page->markPaid(ada);
    // Paying reloads the list: Bob moves up to 0 and Ada down to 1. The size is tested first so
    // that at(1) never reads past a shorter list.
    ASSERT_TRUE(waitUntil([&] { return page->payouts()->size() == 2 && page->payouts()->at(1)["paid_at"].hasValue(); }, 20000));
    const J paid = page->payouts()->at(1); // paid ones go last
    EXPECT_EQ(paid["name"].text(), QStringLiteral("Ada"));
    EXPECT_TRUE(AdminGrowth::payoutMeta(paid).contains(QStringLiteral(" · paid ")));
    // Rows made for a shown page appear on the next turn of the event loop.
    ASSERT_TRUE(waitUntil([&] { return button(*page, QStringLiteral("Statement")) != nullptr; }, wl::test::patience));

    // The statement reaches the disk some time after the call, hence the wait. The CSV further
    // down is complete as soon as click() returns.
    savePath = saved.filePath(QStringLiteral("statement.pdf"));
    page->statement(paid);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(savePath); }, 20000));
    EXPECT_TRUE(suggestions.last().endsWith(QLatin1String("/worklark-payout-1.pdf")) || suggestions.last() == QLatin1String("worklark-payout-1.pdf"));
    QFile pdf(savePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-1.4"));

    // A statement of an unpaid payout is refused by the service: its message shows at the top.
    page->statement(page->payouts()->at(0));
    // Index 0 is Bob, still unpaid. A note left by an earlier step would end this wait at once and
    // the wrong text would be compared.
    ASSERT_TRUE(waitUntil([&] { return page->note().has_value(); }, 20000));
    EXPECT_EQ(*page->note(), QStringLiteral("This payout has not been paid yet."));
}

TEST_F(AdminGrowthTest, WindowsVotesNewsPeopleAndTheirCsv)
{
    // w2 has no address: it counts in the total of 3 and for its country (NL 2, DE 1), but adds no
    // line to the copied addresses.
    sql(QStringLiteral("INSERT INTO windows_votes (id, email, country, from_windows, at) VALUES ('w1', 'a@x.org', 'NL', TRUE, %1),"
                       " ('w2', NULL, 'NL', FALSE, %1), ('w3', 'b@x.org', 'DE', FALSE, %2)")
            .arg(at(noonMs - dayMs), at(noonMs - 20 * dayMs)));
    sql(QStringLiteral("UPDATE accounts SET news = TRUE, news_at = %1").arg(at(noonMs - dayMs)));
    sql(QStringLiteral("INSERT INTO people (id, email, name, kind, source, ref, note, off, at) VALUES"
                       " ('p1', 'Wait@x.org', 'Wim', 'waitlist', 'landing', 'ADA7', NULL, FALSE, %1),"
                       " ('p2', 'link@x.org', NULL, 'waitlist', 'mac-link', NULL, NULL, FALSE, %1),"
                       " ('p3', 'blog@x.org', NULL, 'waitlist', 'blog', NULL, NULL, TRUE, %1),"
                       " ('p4', 'news@x.org', NULL, 'updates', 'updates', NULL, '=cmd|x', FALSE, %1)")
            .arg(at(noonMs - 3 * dayMs)));
    auto page = loaded();

    EXPECT_EQ(page->countryLine(), QStringLiteral("Most votes from: NL 2 · DE 1"));
    EXPECT_EQ(staffValueOf(page->windowsSection()->rows().at(0))->text(), QStringLiteral("3"));
    EXPECT_EQ(staffValueOf(page->windowsSection()->rows().at(4))->text(), QStringLiteral("2"));
    button(*page, QStringLiteral("Copy addresses"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a@x.org\nb@x.org"));
    EXPECT_EQ(page->copyNewsLabel(), QStringLiteral("Copy 1 address"));

    EXPECT_EQ(page->peopleHeader(), QStringLiteral("People: 4 people who gave the site their email"));
    const QList<J> people = page->shownPeople();
    const auto find = [&](const QString &email) {
        for (const J &person : people) {
            if (person["email"].text() == email) {
                return person;
            }
        }
        return J();
    };
    const J wim = find(QStringLiteral("Wait@x.org"));
    EXPECT_EQ(AdminGrowth::personTags(wim), QStringList {QStringLiteral("waitlist")});
    EXPECT_TRUE(page->personMeta(wim).endsWith(QStringLiteral(" · Wim · friend code ADA7 · no launch email yet"))) << page->personMeta(wim).toStdString();
    const J link = find(QStringLiteral("link@x.org"));
    EXPECT_EQ(AdminGrowth::personTags(link), QStringList {QStringLiteral("download link")});
    EXPECT_TRUE(page->personMeta(link).endsWith(QStringLiteral(" · asked for the link on a phone or PC")));
    const J blog = find(QStringLiteral("blog@x.org"));
    EXPECT_EQ(AdminGrowth::personTags(blog), (QStringList {QStringLiteral("waitlist"), QStringLiteral("off")}));
    EXPECT_TRUE(page->personMeta(blog).contains(QStringLiteral(" · through blog · had the launch email")));
    EXPECT_EQ(AdminGrowth::personTags(find(QStringLiteral("news@x.org"))), QStringList {QStringLiteral("updates")});

    // The CSV of the shown list: every cell quoted, formulas guarded, no line feed at the end.
    const QByteArray csv = page->peopleCsvText();
    // One heading and four people make 5 pieces; a line feed after the last row would add an empty
    // sixth.
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), QByteArray("\"email\",\"first name\",\"signed up for\",\"date\",\"source\",\"friend code\",\"note\",\"macs\",\"turned off\""));
    // The note =cmd|x gets an apostrophe in front, so a spreadsheet takes it as text. Empty cells
    // are still written, which keeps the nine columns aligned.
    EXPECT_TRUE(csv.contains(QByteArray("\"news@x.org\",\"\",\"updates\",\"" + iso(noonMs - 3 * dayMs) + "\",\"updates\",\"\",\"'=cmd|x\",\"0\",\"\"")));
    EXPECT_TRUE(csv.contains("\"blog@x.org\",\"\",\"waitlist\""));
    EXPECT_TRUE(csv.contains(",\"yes\""));
    EXPECT_FALSE(csv.endsWith('\n'));
    savePath = saved.filePath(QStringLiteral("people.csv"));
    page->csvButton()->click();
    EXPECT_EQ(QFileInfo(suggestions.last()).fileName(), QStringLiteral("worklark-people-2026-12-15.csv"));
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), csv);

    // The kind is narrowed here, without asking the service.
    page->peopleKindPicker()->setCurrentIndex(1);
    // Index 1 leaves the waitlist's p1, p2 and p3. The header counts the narrowed list, while
    // people() keeps all four.
    EXPECT_EQ(page->peopleHeader(), QStringLiteral("People: 3 people who gave the site their email"));
    render(*page, QStringLiteral("growth-people"), QSize(760, 1500));

    // Typing waits, then asks once for the whole text.
    page->peopleSearchField()->setText(QStringLiteral("n"));
    page->peopleSearchField()->setText(QStringLiteral("ne"));
    page->peopleSearchField()->setText(QStringLiteral("new "));
    EXPECT_TRUE(page->searchWait().isActive());
    EXPECT_EQ(page->people()->size(), 4); // the rows before stay until the answer
    page->searchTick();
    ASSERT_TRUE(waitUntil([&] { return page->people()->size() == 1; }, 20000));
    EXPECT_EQ(page->peopleHeader(), QStringLiteral("People: 0 people who gave the site their email"));
    EXPECT_FALSE(page->csvButton()->isEnabled());
}

TEST_F(AdminGrowthTest, FourHundredPeopleShowAtMostThreeHundredRowsAndExportAll)
{
    QStringList rows;
    for (int index = 0; index < 400; ++index) {
        rows.append(QStringLiteral("('p%1', 'person%1@x.org', 'waitlist', %2)").arg(index).arg(noonMs - index * 60000));
    }
    sql(QStringLiteral("INSERT INTO people (id, email, kind, at) VALUES ") + rows.join(u','));
    auto page = loaded();
    EXPECT_EQ(page->peopleHeader(), QStringLiteral("People: 400 people who gave the site their email"));
    EXPECT_EQ(page->peopleCsvText().split('\n').size(), 401);
    // Rows are made as the page is scrolled to them, up to 300.
    EXPECT_EQ(page->builtPeopleRows(), StaffRowBatches::rowsPerBatch);
    auto *form = page->findChild<StaffForm *>();
    ASSERT_NE(form, nullptr);
    // The page needs a size before it can scroll: at a height of 600 the rows overflow and the
    // scrollbar gets a range.
    render(*page, QStringLiteral("growth-long"), QSize(700, 600));
    // Each visit to the bottom adds rows and lengthens the page, so the maximum is read again
    // every round, and the events are processed to let the rows appear. Twenty rounds must suffice
    // to reach peopleShown; a much smaller rowsPerBatch would need more.
    for (int scroll = 0; scroll < 20; ++scroll) {
        form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(page->builtPeopleRows(), AdminGrowth::peopleShown);
}

TEST_F(AdminGrowthTest, TheLaunchMailAsksSendsOnceAndReloadsTheWaitlist)
{
    sql(QStringLiteral("INSERT INTO people (id, email, name, kind, source, at) VALUES ('p1', 'wait@x.org', 'Wim', 'waitlist', 'landing', %1)")
            .arg(at(noonMs - dayMs)));
    auto page = loaded();
    EXPECT_EQ(page->launchText(), QStringLiteral("1 of 1 people on the waitlist haven't had it yet."));
    EXPECT_TRUE(page->launchButton()->isEnabled());

    confirmAnswer = false;
    page->launchButton()->click();
    EXPECT_EQ(confirmations.last(), QStringLiteral("Send the launch email to 1 person now? Each gets it once. | Send"));
    EXPECT_FALSE(page->busy());

    confirmAnswer = true;
    page->launchButton()->click();
    // busy() is set within the click itself, and the disabled button keeps a second click from
    // sending the mail again.
    EXPECT_TRUE(page->busy());
    EXPECT_FALSE(page->launchButton()->isEnabled());
    // The waitlist and the people are read right after this wait, so busy() may only end once both
    // have been loaded again.
    ASSERT_TRUE(waitUntil([&] { return !page->busy(); }, 20000));
    EXPECT_EQ(*page->note(), QStringLiteral("Sent to 1 people."));
    EXPECT_EQ(page->launchText(), QStringLiteral("All 1 people on the waitlist have had it."));
    EXPECT_FALSE(page->launchButton()->isEnabled());
    EXPECT_TRUE(page->personMeta(page->shownPeople().at(0)).endsWith(QLatin1String("had the launch email")));
}

} // namespace
} // namespace wl::test
