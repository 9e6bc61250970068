/*
 * Puts the tracker into one asking state after another and has a new PromptView turn each into a
 * card, which is measured and pictured. SetUp supplies the projects, rules and time that the cards
 * talk about. The view shows what the tracker holds at that moment, so the order in which states
 * are set and cleared decides which card is drawn.
 */
#include "PanelFixture.h"

#include "panels/CardFrame.h"
#include "panels/PromptView.h"
#include "panels/SwitchCard.h"

#include <QLineEdit>

namespace wl::test {

// Each card drawn with sample data, saved beside the test program to be looked at;
// every card keeps the width its frame gives it whatever its texts.
class CardPicturesTest : public PanelTest
{
protected:
    void SetUp() override
    {
        // Markup and an ampersand in the name would show up as bold text or a lost character if a
        // label interpreted them.
        poster = addProject(QStringLiteral("Poster for the <b>Jazz</b> & Blues night"), 2);
        flyer = addProject(QStringLiteral("Flyer"), 4);
        deck = addProject(QStringLiteral("Quarterly deck"), 5);
        store->updateProject(poster, [](Project &p) { p.rate = 85; });
        // Two projects claim the same app, so the app alone cannot tell which one is meant.
        addRule(poster, photoshop, AppRole::Work);
        addRule(flyer, photoshop, AppRole::Work);
        store->addGroup(QStringLiteral("Clients"));
        addSession(poster, start.addSecs(-5000), 4500, photoshop.bundleID);
    }

    void picture(const QString &name, int width)
    {
        PromptView view(context);
        ASSERT_TRUE(view.card());
        // Ends the entry animation, so that the picture shows the card in its final state.
        view.card()->finishAppear();
        savePicture(&view, name);
        // The size hint includes the frame's margin on both sides, hence twice the padding on top
        // of the card's own width.
        EXPECT_EQ(view.card()->sizeHint().width(), width + 2 * CardFrame::outerPadding) << name.toStdString();
    }

    QUuid poster, flyer, deck;
};

TEST_F(CardPicturesTest, EveryCard)
{
    tracker->setPrompt(photoshop);
    picture(QStringLiteral("card-question"), 440);
    tracker->setPrompt(std::nullopt);

    tracker->start(poster, photoshop.bundleID);
    tracker->setSwitchPrompt(SwitchPrompt {photoshop, Place::folder(QStringLiteral("/work/x")), start,
                                           QStringLiteral("cover.psd")});
    picture(QStringLiteral("card-switch"), 400);
    tracker->setSwitchPrompt(std::nullopt);

    QList<QUuid> phases;
    for (const char *name : {"Concept", "Layout", "Print proofs", "Delivery"}) {
        Phase phase;
        phase.id = QUuid::createUuid();
        phase.name = QString::fromLatin1(name);
        // The list grows by one each round, so the colours run from 2 to 5.
        phase.color = phases.size() + 2;
        store->update([&](Database &db) { db.phases.append(phase); });
        phases.append(phase.id);
    }
    store->updateProject(poster, [&](Project &p) {
        for (const QUuid &id : phases) {
            p.phases.append(ProjectPhase {id, 0});
        }
    });
    // phases.at(1) is "Layout"; it has to be in the store and on the poster before the summary
    // refers to it.
    RunSummary summary {{{poster, 4500, 4500}, {flyer, 600, 1200}}, poster,
                        PhaseAsk {poster, {}, 3900, phases.at(1)}};
    tracker->setSummary(summary);
    picture(QStringLiteral("card-summary"), 420);

    // The summary is still set here. A width of 440 instead of its 420 shows that the round
    // question takes precedence.
    tracker->setRoundAsk(RoundAsk {poster, 3, start, 2});
    picture(QStringLiteral("card-round"), 440);
    tracker->setRoundAsk(std::nullopt);

    StillWorkingAsk ask;
    ask.projectID = poster;
    ask.detail = QStringLiteral("Photoshop is closed, and you've been in Notes for 12 min. Was that for this project?");
    ask.checkIn = true;
    // 720 s are the 12 min named in the detail.
    ask.counted = 720;
    tracker->setStillWorking(ask);
    picture(QStringLiteral("card-stillworking"), 420);
}

} // namespace wl::test
