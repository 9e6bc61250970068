/*
 * Draws one card for each sample in a single store and saves it as an image in the test home
 * folder. Each sample becomes a project of its own with hours tracked, so the cards show progress
 * as well as terms. The test can fail on saving alone; how a card looks is left to the person
 * viewing the images.
 */
#include "PayCardFixture.h"
#include "TestSupport.h"

#include "projectpage/PayCard.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Renders the card of each pay kind and of client terms, to be looked at beside their design.
TEST_F(PayCardTest, RenderEachKind)
{
    const QUuid client = addClient(QStringLiteral("Northwind"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 560;
        c.hoursPerDay = 7;
    });
    struct Sample
    {
        const char *file;
        bool embedded;
        double hours;
        std::function<void(Project &)> terms;
    };
    // The hours are picked for the state shown: 84 hours against 10 days goes over the budget, and
    // 35 hours at the client's 7-hour day make 5 of 10 days.
    const QList<Sample> samples {
        {"pay-card-hourly.png", false, 12, [](Project &p) { p.rate = 60; }},
        {"pay-card-daily-over.png", false, 84,
         [](Project &p) {
             p.pay = PayKind::Daily;
             p.dayRate = 480;
             p.budgetDays = 10;
         }},
        {"pay-card-fixed.png", false, 30,
         [](Project &p) {
             p.pay = PayKind::Fixed;
             p.budgetTotal = 5000;
             p.budgetDays = 10;
         }},
        {"pay-card-client.png", false, 35,
         [client](Project &p) {
             p.clientID = client;
             p.budgetDays = 10;
         }},
        {"pay-card-own-rate-embedded.png", true, 64,
         [client](Project &p) {
             p.clientID = client;
             // Without this the project could take the client's 560 a day instead of its own 400.
             p.followsClientRate = false;
             p.pay = PayKind::Daily;
             p.dayRate = 400;
             p.budgetDays = 10;
         }},
    };
    for (const Sample &sample : samples) {
        const QUuid id = addProject(sample.terms);
        addHours(id, sample.hours);
        PayCard card(store.get(), id, sample.embedded);
        card.resize(560, card.sizeHint().height());
        card.show();
        QCoreApplication::processEvents();
        // Showing the card and processing events lets its layout settle, so the height is asked
        // for again at the final width. heightForWidth gives -1 when height does not depend on
        // width, hence the fallback to the size hint.
        card.resize(560, card.heightForWidth(560) > 0 ? card.heightForWidth(560) : card.sizeHint().height());
        EXPECT_TRUE(card.grab().save(QDir(testHome()).filePath(QString::fromLatin1(sample.file)))) << sample.file;
    }
}

} // namespace
} // namespace wl::test
