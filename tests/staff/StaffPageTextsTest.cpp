/*
 * Checks the small functions behind the staff pages' texts: IBAN grouping, message bodies,
 * attachment links and sizes, file names, CSV and counts. Each turns its input straight into a
 * result, so the tests need neither a service nor a widget. Much of the input comes from outside,
 * so the cases lean towards empty, oversized and odd values.
 */
#include "staff/StaffPageTexts.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(StaffPageTextsTest, IbanInGroupsOfFour)
{
    // 18 characters make four groups of four and a last one of two, with no blank at the end.
    EXPECT_EQ(groupedIban(QStringLiteral("NL91ABNA0417164300")), QStringLiteral("NL91 ABNA 0417 1643 00"));
    EXPECT_EQ(groupedIban(QStringLiteral("NL91 ABNA")), QStringLiteral("NL91  ABN A")); // typed blanks stay inside the groups
    EXPECT_EQ(groupedIban(QStringLiteral("de12")), QStringLiteral("de12"));
    EXPECT_EQ(groupedIban(QString()), QString());
}

TEST(StaffPageTextsTest, HtmlBecomesPlainText)
{
    // A plain text of blanks only counts as missing, so the HTML is used instead.
    EXPECT_EQ(messageBodyText(QStringLiteral("   "), QStringLiteral("one&nbsp;two<br/>three")), QStringLiteral("one two\nthree"));
    // The style element goes together with its content, whatever the case of its tags. The run of
    // line breaks shrinks to one blank line, and one space stays before "Next".
    EXPECT_EQ(messageBodyText(std::nullopt, QStringLiteral("<STYLE type=x>p{color:red}</style><p>Hi &amp; bye</p>\n\n \n<div>Next</div>")),
              QStringLiteral("Hi & bye\n\n Next"));
    // Plain text wins over HTML when both are there, and is trimmed.
    EXPECT_EQ(messageBodyText(QStringLiteral(" plain \n"), QStringLiteral("<b>html</b>")), QStringLiteral("plain"));
    // Entities are decoded after the tags are gone, so an escaped tag shows as text.
    EXPECT_EQ(messageBodyText(std::nullopt, QStringLiteral("&lt;b&gt; &quot;x&quot; &#39;y&#39;")), QStringLiteral("<b> \"x\" 'y'"));
    EXPECT_EQ(messageBodyText(std::nullopt, QStringLiteral("<p> </p>")), QStringLiteral("This message has no text."));
    EXPECT_EQ(messageBodyText(std::nullopt, std::nullopt), QStringLiteral("This message has no text."));
}

TEST(StaffPageTextsTest, HugeHtmlIsCutBeforeItIsConverted)
{
    // An unclosed style element would make the lazy pattern scan to the end again and again.
    const QString html = QStringLiteral("start ") + QString(3 * maxMessageHtml, QLatin1Char('x')) + QStringLiteral(" end");
    // The input is ten characters longer than three times the limit. Keeping "start x" and losing
    // "end" shows that the front part is what remains.
    const QString text = htmlToPlainText(html);
    EXPECT_TRUE(text.startsWith(QLatin1String("start x")));
    EXPECT_FALSE(text.endsWith(QLatin1String("end")));
    EXPECT_LE(text.size(), maxMessageHtml);
}

TEST(StaffPageTextsTest, OnlyWebAddressesOpenAsAttachments)
{
    const struct
    {
        const char *address;
        bool opens;
    } cases[] = {{"https://files.example/a.pdf", true}, {"http://files.example/a.pdf", true}, {"HTTPS://files.example/a", true},
                 {"file:///etc/passwd", false},           {"javascript:alert(1)", false},       {"smb://host/share", false},
                 {"https:///nohost", false},              {"", false},                          {"a.pdf", false}};
    for (const auto &entry : cases) {
        EXPECT_EQ(opensAsAttachment(QUrl(QString::fromLatin1(entry.address))), entry.opens) << entry.address;
    }
    EXPECT_EQ(attachmentKilobytes(0), 1);
    // Sizes are rounded down, 1536 / 1024 = 1.5 to 1, but never below 1, so an empty file shows as
    // 1 too.
    EXPECT_EQ(attachmentKilobytes(1536), 1);
    EXPECT_EQ(attachmentKilobytes(2048), 2);
}

TEST(StaffPageTextsTest, StatementNameKeepsOnlyItsLastComponent)
{
    // Both kinds of slash separate components, and ".." is removed from what is left, which turns
    // "x..pdf" into "xpdf". When nothing remains, as with ".." or "dir/", the name is
    // "statement.pdf".
    const struct
    {
        std::optional<QString> given;
        const char *offered;
    } cases[] = {{QStringLiteral("worklark-payout-3.pdf"), "worklark-payout-3.pdf"},
                 {QStringLiteral("../../.bashrc"), ".bashrc"},
                 {QStringLiteral("/etc/cron.d/job"), "job"},
                 {QStringLiteral("a\\b\\c.pdf"), "c.pdf"},
                 {QStringLiteral("x..pdf"), "xpdf"},
                 {QStringLiteral(".."), "statement.pdf"},
                 {QStringLiteral("dir/"), "statement.pdf"},
                 {QString(), "statement.pdf"},
                 {std::nullopt, "statement.pdf"}};
    for (const auto &entry : cases) {
        EXPECT_EQ(statementFileName(entry.given), QString::fromLatin1(entry.offered)) << entry.given.value_or(QStringLiteral("none")).toStdString();
    }
}

TEST(StaffPageTextsTest, PeopleCsvQuotesEveryCellAndGuardsFormulas)
{
    // A cell that starts with =, @ or a tab gets an apostrophe in front, so a spreadsheet takes it
    // as text. " =x" starts with a blank and stays as it is. Quotes inside a cell are doubled, and
    // no line break follows the last row.
    EXPECT_EQ(csvText({{QStringLiteral("email"), QStringLiteral("first name")},
                       {QStringLiteral("=SUM(A1)"), QStringLiteral("say \"hi\"")},
                       {QStringLiteral(" =x"), QString()},
                       {QStringLiteral("@me"), QStringLiteral("\tTab")}}),
              QByteArray("\"email\",\"first name\"\n\"'=SUM(A1)\",\"say \"\"hi\"\"\"\n\" =x\",\"\"\n\"'@me\",\"'\tTab\""));
    EXPECT_EQ(csvText({{QStringLiteral("Zoë")}}), QStringLiteral("\"Zoë\"").toUtf8());
    EXPECT_EQ(peopleCsvFileName(QDate(2026, 12, 15)), QStringLiteral("worklark-people-2026-12-15.csv"));
    EXPECT_EQ(countText(1, "1 person", "%n people"), QStringLiteral("1 person"));
    // Zero takes the plural text; the singular one is for exactly 1.
    EXPECT_EQ(countText(0, "1 person", "%n people"), QStringLiteral("0 people"));
}

} // namespace
} // namespace wl
