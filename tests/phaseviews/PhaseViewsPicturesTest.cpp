/*
 * Draws the phase views with sample data and saves them as image files to be judged by eye; it
 * asserts nothing about them. One project is given phases, sessions and a shared phase, then the
 * card, the template sheet and the now card are grabbed in turn. The order matters, because later
 * pictures build on the state left by earlier steps: the card is opened after its first picture,
 * and the phase is chosen after the guessed one.
 */
#include "PhaseViewsFixture.h"

#include "phaseviews/PhaseSwitcher.h"
#include "phaseviews/PhasesCard.h"
#include "phaseviews/TemplateSheet.h"

#include "menubar/NowCard.h"
#include "phases/PhaseOperations.h"

#include <QDir>
#include <QVBoxLayout>

namespace wl::test {
namespace {

using PhaseViewsPictures = PhaseViewsTest;

// Pictures of the views with sample data, for looking at by eye. Only when
// PHASEVIEWS_PICTURES names a folder.
TEST_F(PhaseViewsPictures, RendersPicturesWhenAsked)
{
    const QString out = qEnvironmentVariable("PHASEVIEWS_PICTURES");
    // Without the variable the test counts as skipped, so an ordinary run writes no pictures.
    if (out.isEmpty()) {
        GTEST_SKIP() << "set PHASEVIEWS_PICTURES to a folder";
    }
    QDir().mkpath(out);
    const QUuid film = addProject(QStringLiteral("Harbour documentary"), 8);
    const QUuid pre = addPhase(QStringLiteral("Pre-production"), film, std::nullopt, 2, {QStringLiteral("Notes")}, 3);
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), film, std::nullopt, 3, {}, 5);
    const QUuid edit = addPhase(QStringLiteral("Edit"), film, std::nullopt, 4,
                                {QStringLiteral("Cutter"), QStringLiteral("Grader")}, 2);
    const QUuid grade = addPhase(QStringLiteral("Colour grading"), film, edit, 0, {}, 2);
    addPhase(QStringLiteral("Delivery"), film, std::nullopt, 1, {}, 6);
    // Sound mix belongs to no project, so the film's card has a phase left to offer.
    addPhase(QStringLiteral("Sound mix"), std::nullopt, std::nullopt, 0, {QStringLiteral("Mixer")}, 4);
    // Edit is now used by two projects, which makes it a shared phase.
    usePhase(*store, edit, addProject(QStringLiteral("Ad spot")), false);
    // 17 hours at 8 per day are 2.125 days against 2 planned, so this line appears over its plan.
    // Shoot, with 9.5 hours against 3 days, stays well below.
    addSession(film, pre, 17 * 3600);
    addSession(film, shoot, 9.5 * 3600);
    addSession(film, grade, 3 * 3600);
    addSession(film, edit, 6 * 3600);
    // 40 minutes without a phase are well past the minute from which the card shows time outside
    // phases.
    addSession(film, std::nullopt, 2400);
    // This app entry is added separately because addPhase leaves the last list of its entries
    // empty, and here it needs a value.
    updatePhase(*store, edit, [](Phase &p) {
        p.apps.append(PhaseApp {QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), AppRole::Work,
                                {QStringLiteral("frame.io")}});
    });
    store->updateProject(film, [&](Project &p) { p.currentPhaseID = shoot; });

    PhasesCard card(store.get(), film, {}, false, services());
    // The card is never shown, so nothing else gives it a size. The height comes from its own
    // hint.
    card.resize(620, card.sizeHint().height());
    card.grab().save(out + QStringLiteral("/phases-card.png"));
    card.toggle(edit);
    // The unfolded detail needs more height, so the card is sized again before the second picture.
    card.resize(620, card.sizeHint().height());
    card.grab().save(out + QStringLiteral("/phases-card-open.png"));

    const QUuid empty = addProject(QStringLiteral("Logo refresh"));
    PhasesCard embedded(store.get(), empty, {}, true, services());
    // heightForWidth is negative when a widget's height doesn't depend on its width; the size hint
    // is used then.
    embedded.resize(620, embedded.heightForWidth(620) > 0 ? embedded.heightForWidth(620) : embedded.sizeHint().height());
    embedded.grab().save(out + QStringLiteral("/phases-card-embedded.png"));

    installed = {InstalledApp {QStringLiteral("org.kde.kdenlive"), QStringLiteral("Kdenlive"), {}},
                 InstalledApp {QStringLiteral("org.example.code"), QStringLiteral("Visual Studio Code"), {}},
                 InstalledApp {QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"), {}}};
    // The list above must be filled first, and the catalogue loaded before the sheet that uses it
    // is made.
    loadCatalogue();
    TemplateSheet sheet(store.get(), empty, services());
    sheet.grab().save(out + QStringLiteral("/template-sheet.png"));

    tracker->start(film);
    // The tracker runs on the film but its phase counts as a guess, which is the state of the
    // first now card. Choosing Grade below gives the second.
    tracker->setPhaseKnown(false);
    NowCardParts parts;
    parts.phaseSwitcher = PhaseSwitcher::maker(store.get(), tracker.get(), nullptr);
    NowCard now(store.get(), tracker.get(), false, parts);
    now.resize(420, now.sizeHint().height());
    now.grab().save(out + QStringLiteral("/nowcard-guessed.png"));
    tracker->setPhase(grade);
    NowCard chosen(store.get(), tracker.get(), false, parts);
    chosen.resize(420, chosen.sizeHint().height());
    chosen.grab().save(out + QStringLiteral("/nowcard-chosen.png"));
}

} // namespace
} // namespace wl::test
