/*
 * Checks how a raw window title becomes a work context with a cleaned title and a key, or no
 * context at all when the title names a mailbox, an unsaved document or too little to go by. A
 * second test covers the lookups that turn a web host or an application id into the name of a work
 * application. Both run on fixed input and share no state.
 */
#include "watchers/WorkContext.h"

#include <gtest/gtest.h>

using namespace wl;

TEST(WorkContext, CleansSubjectsAndSkipsMailboxes)
{
    struct Case
    {
        QString app;
        QString raw;
        // Empty means that make should give no context.
        std::optional<QString> title;
    };
    const QString mail = QStringLiteral("Mail");
    // Reply and forward prefixes come off one after another, whatever their case, and the length
    // is judged afterwards: "Re: ab" leaves two letters and is refused like "Ok". Mailbox names
    // are matched with care: "Inbox (12)" and "Sent", en dash, "account" are mailboxes, but with a
    // plain hyphen, or as "Inboxes of clients", the title stays.
    const QList<Case> cases {
        {mail, QStringLiteral("Re: AW: Fwd: Offer draft"), QStringLiteral("Offer draft")},
        {mail, QStringLiteral("RE:re:  Budget"), QStringLiteral("Budget")},
        {QStringLiteral("Gmail"), QStringLiteral("Quote for Acme - jan@example.com - Gmail"), QStringLiteral("Quote for Acme")},
        {QStringLiteral("Google Docs"), QStringLiteral("Plan 2027 - Google Docs"), QStringLiteral("Plan 2027")},
        {QStringLiteral("Google Docs"), QStringLiteral("Plan \u2013 Google Docs"), QStringLiteral("Plan")},
        {mail, QStringLiteral("Inbox (12)"), std::nullopt},
        {mail, QStringLiteral("Drafts"), std::nullopt},
        {mail, QStringLiteral("Nieuw bericht"), std::nullopt},
        {mail, QStringLiteral("Ok"), std::nullopt},
        {mail, QStringLiteral("Re: ab"), std::nullopt},
        {mail, QStringLiteral("Sent \u2013 account"), std::nullopt},
        {mail, QStringLiteral("Sent - account"), QStringLiteral("Sent - account")},
        {mail, QStringLiteral("Inboxes of clients"), QStringLiteral("Inboxes of clients")},
        // Linux programs end their titles with their own name.
        {QStringLiteral("Writer"), QStringLiteral("Offer 2027.odt - LibreOffice Writer"), QStringLiteral("Offer 2027.odt")},
        {QStringLiteral("Thunderbird"), QStringLiteral("Re: Budget - Mozilla Thunderbird"), QStringLiteral("Budget")},
        {QStringLiteral("KMail"), QStringLiteral("Quote for Acme — KMail"), QStringLiteral("Quote for Acme")},
        {QStringLiteral("Thunderbird"), QStringLiteral("Drafts - Mozilla Thunderbird"), std::nullopt},
        {QStringLiteral("Writer"), QStringLiteral("Untitled 1 - LibreOffice Writer"), std::nullopt},
        {QStringLiteral("Writer"), QStringLiteral("LibreOffice Writer"), std::nullopt},
    };
    for (const Case &c : cases) {
        // The bundle id is the same for all cases, so differences in the result come from the name
        // and the title.
        const auto context = WorkContext::make(c.app, QStringLiteral("com.apple.mail"), c.raw);
        // Stops the test on a mismatch, so the expected title is sure to hold a value when it is
        // read below.
        ASSERT_EQ(context.has_value(), c.title.has_value()) << c.raw.toStdString();
        if (context) {
            EXPECT_EQ(context->title, *c.title);
        }
    }
    // The key is the cleaned title in lower case after "work:", so a mail and the replies to it
    // share one key.
    EXPECT_EQ(WorkContext::make(mail, QStringLiteral("com.apple.mail"), QStringLiteral("Re: AW: Fwd: Offer draft"))->key,
              QStringLiteral("work:offer draft"));
}

TEST(WorkContext, WebApplicationsByHostAndSubdomain)
{
    EXPECT_EQ(WorkContext::webAppFor(QStringLiteral("mail.google.com")), QStringLiteral("Gmail"));
    EXPECT_EQ(WorkContext::webAppFor(QStringLiteral("outlook.live.com")), QStringLiteral("Outlook"));
    EXPECT_EQ(WorkContext::webAppFor(QStringLiteral("outlook.office.com")), QStringLiteral("Outlook"));
    // A subdomain matches only at a dot: "team.notion.so" belongs to "notion.so", while
    // "xnotion.so" merely ends in the same letters.
    EXPECT_EQ(WorkContext::webAppFor(QStringLiteral("team.notion.so")), QStringLiteral("Notion"));
    EXPECT_FALSE(WorkContext::webAppFor(QStringLiteral("xnotion.so")).has_value());
    EXPECT_EQ(WorkContext::workApps().value(QStringLiteral("com.microsoft.Powerpoint")), QStringLiteral("PowerPoint"));
    EXPECT_EQ(WorkContext::workApps().value(QStringLiteral("thunderbird")), QStringLiteral("Thunderbird"));
}
