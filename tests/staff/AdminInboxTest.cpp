/*
 * Checks the admin's inbox, which puts mail and bug reports into one list, newest first, and opens
 * one entry at a time. Rows are written before the page is built, because it loads its list on
 * construction. Opening an entry is a second request: setOpen() clears the message, and caption(),
 * body() and attachments() are read once message() has a value again. The last test measures the
 * layout of a very long word.
 */
#include "StaffPageFixture.h"

#include "staff/AdminInbox.h"

#include <QComboBox>
#include <QToolButton>

namespace wl::test {
namespace {

class AdminInboxTest : public StaffPageFixture
{
protected:
    // One row of inbox_mail as SQL values.
    QString mail(int number, const QString &html, const QString &files = QStringLiteral("[]"))
    {
        // Mail 1 is the newest, each further number a minute older, and only mail 1 has a cc. The
        // plain text is just two spaces, so the body has to come from the HTML. The last four
        // values go in with one arg() call, which leaves percent signs in the HTML alone.
        return QStringLiteral("('m%1', 'bob@example.org', 'hello@worklark.app', '%2', 'Subject %1', '  ', '%3', '%4', %5)")
            .arg(number)
            .arg(number == 1 ? QStringLiteral("cc@example.org") : QString(), html, files, at(noonMs - number * 60000));
    }
};

TEST_F(AdminInboxTest, MailAndBugReportsFilteredCappedAndOpened)
{
    QStringList rows {mail(1, QStringLiteral("one&nbsp;two<br>three<style>p{}</style>"),
                           QStringLiteral("[{\"url\":\"https://files.example/a.pdf\",\"name\":\"a.pdf\",\"size\":1536},"
                                          "{\"url\":\"file:///etc/passwd\",\"name\":\"passwd\",\"size\":10},"
                                          "{\"url\":\"http://files.example/b.png\",\"name\":\"b.png\",\"size\":2048}]"))};
    for (int number = 2; number <= 160; ++number) {
        rows.append(mail(number, QStringLiteral("<p>Hi</p>")));
    }
    sql(QStringLiteral("INSERT INTO inbox_mail (id, sender, recipients, copied, subject, body_text, body_html, files, received) VALUES ")
        + rows.join(u','));
    sql(QStringLiteral("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, log, remote, received)"
                       " VALUES ('b1', 'It froze', '', '2.1', 'Debian', 'ada@x.org', 'm1', 'log', '127.0.0.1', %1)")
            .arg(at(noonMs)));

    AdminInbox page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.items().has_value(); }, 20000));
    EXPECT_TRUE(page.missingLine().isEmpty());
    EXPECT_EQ(page.items()->size(), 161);
    EXPECT_EQ(page.shown().size(), 150);
    // The report came in at noon and mail 1 a minute earlier, so the report leads the list.
    const J bug = page.shown().at(0);
    EXPECT_EQ(bug["kind"].text(), QStringLiteral("bug"));
    EXPECT_TRUE(AdminInbox::meta(bug).startsWith(QStringLiteral("ada@x.org · 1 file · ")));
    // The list counts all three stored files, including the one that gets no line once the mail is
    // open.
    EXPECT_TRUE(AdminInbox::meta(page.shown().at(1)).startsWith(QStringLiteral("bob@example.org → hello@worklark.app · 3 files · ")));
    EXPECT_TRUE(AdminInbox::meta(J(QJsonObject {})).startsWith(QStringLiteral(" · ")));

    page.filterPicker()->setCurrentIndex(2); // Bug reports
    EXPECT_EQ(page.shown().size(), 1);
    page.filterPicker()->setCurrentIndex(1); // Emails
    // The filter works before the cap: 160 mails are cut to 150. Capping first would have left
    // 149, since the report takes one of the 150 places.
    EXPECT_EQ(page.shown().size(), 150);
    EXPECT_EQ(page.shown().at(0)["what"].text(), QStringLiteral("Subject 1"));

    // Opening a row shows the progress first, then the message.
    page.setOpen(page.shown().at(0)["id"].text());
    EXPECT_FALSE(page.message().has_value());
    ASSERT_TRUE(waitUntil([&] { return page.message().has_value(); }, 20000));
    EXPECT_EQ(page.caption(), QStringLiteral("From bob@example.org to hello@worklark.app · cc cc@example.org"));
    // The line break tag becomes a line feed, &nbsp; a space, and the contents of the style
    // element are dropped.
    EXPECT_EQ(page.body(), QStringLiteral("one two\nthree"));
    const auto files = page.attachments();
    ASSERT_EQ(files.size(), 2); // the file: address gets no line
    // Sizes are cut to whole kilobytes, so 1536 bytes read as 1 KB and not 2.
    EXPECT_EQ(files.at(0).first, QStringLiteral("a.pdf (1 KB)"));
    EXPECT_EQ(files.at(1).first, QStringLiteral("b.png (2 KB)"));
    render(page, QStringLiteral("inbox"));

    // Opening another row closes the first; the first one's late answer is dropped.
    page.setOpen(page.shown().at(1)["id"].text());
    page.setOpen(page.shown().at(2)["id"].text());
    EXPECT_EQ(page.openID(), page.shown().at(2)["id"].text());
    // This wait relies on setOpen() having cleared the message; otherwise the old one would end it
    // at once. The missing cc and the text "Hi" show that mail 1 is gone.
    ASSERT_TRUE(waitUntil([&] { return page.message().has_value(); }, 20000));
    EXPECT_EQ(page.caption(), QStringLiteral("From bob@example.org to hello@worklark.app"));
    EXPECT_EQ(page.body(), QStringLiteral("Hi"));

    // A message the service can't find.
    page.setOpen(QStringLiteral("mail:nope"));
    // A failed lookup also gives message() a value, so the progress ends. Sender and recipients
    // are empty, which leaves two spaces in the caption.
    ASSERT_TRUE(waitUntil([&] { return page.message().has_value(); }, 20000));
    EXPECT_EQ(page.body(), QStringLiteral("Couldn't load this message."));
    EXPECT_EQ(page.caption(), QStringLiteral("From  to "));
    page.setOpen(std::nullopt);
    EXPECT_FALSE(page.message().has_value());
}

TEST_F(AdminInboxTest, AnEmptyInbox)
{
    AdminInbox page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.items().has_value(); }, 20000));
    EXPECT_TRUE(page.shown().isEmpty());
    EXPECT_NE(page.list()->findChild<QLabel *>(), nullptr);
}

TEST_F(AdminInboxTest, ALongUnbrokenLineWrapsInsideThePage)
{
    // 620 characters without a space: wrapping at words alone could not fit them into the page.
    const QString token = QStringLiteral("https://example.org/") + QString(600, QLatin1Char('x'));
    sql(QStringLiteral("INSERT INTO inbox_mail (id, sender, recipients, copied, subject, body_text, body_html, files, received) VALUES ")
        + mail(1, QStringLiteral("<p>See ") + token + QStringLiteral("</p>")));
    AdminInbox page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.items().has_value(); }, 20000));
    page.setOpen(page.shown().at(0)["id"].text());
    ASSERT_TRUE(waitUntil([&] { return page.message().has_value(); }, 20000));
    const QSize window(760, 600);
    render(page, QStringLiteral("inbox-long-line"), window);
    // Had the body asked for its full line width, the page's minimum would have pushed it beyond
    // the 760 pixels.
    EXPECT_EQ(page.size(), window);
    EXPECT_LE(page.minimumSizeHint().width(), window.width());
    auto *body = page.findChild<QWidget *>(QStringLiteral("messageBody"));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isVisible());
    // The body's right edge is converted to the page's coordinates, as its own start at its left
    // border.
    EXPECT_LE(body->mapTo(&page, QPoint(body->width(), 0)).x(), window.width());
    // The whole text is there, wrapped over lines rather than cut.
    EXPECT_GE(body->height(), body->heightForWidth(body->width()));
    EXPECT_GT(body->height(), 2 * body->fontMetrics().lineSpacing());
}

} // namespace
} // namespace wl::test
