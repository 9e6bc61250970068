/*
 * Applies built-in templates to a Database in memory and checks what one call touches: the phases,
 * the entries that list them in a project, the phase of existing sessions and the project's
 * current phase. A phase is looked up by template, parent and name before it is made, so applying
 * again adds nothing and projects share phases. Some tests edit the database between two calls to
 * show which edits break that lookup. New phases are appended in template order, each parent
 * before its sub-phases, and the positions used in the checks rely on it.
 */
#include "PhaseFixture.h"

#include "phases/PhaseEdits.h"

#include <gtest/gtest.h>

namespace {

using namespace wl;
using namespace wl::test;
namespace Edits = wl::PhaseEdits;

// The reference points into the shared catalogue and stays valid after the return. A mistyped id
// throws and so fails the test, instead of letting it go on with another template.
const PhaseTemplate &templateWithID(const char *templateID)
{
    for (const PhaseTemplate &phaseTemplate : PhaseTemplate::all()) {
        if (phaseTemplate.id == QLatin1String(templateID)) {
            return phaseTemplate;
        }
    }
    throw std::logic_error("no such template");
}

// Two entries have the id resolve, and the first one gives the phase its app name. The ids calc
// and ardour do not resemble Numbers and Reaper: templates find apps by name, while sessions are
// matched by id.
const QList<InstalledApp> installed = {
    { QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve 19"), {} },
    { QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve"), {} },
    { QStringLiteral("notion"), QStringLiteral("Notion"), {} },
    { QStringLiteral("calc"), QStringLiteral("Numbers"), {} },
    { QStringLiteral("ardour"), QStringLiteral("Reaper"), {} },
};

// Gives the titles in the order of the project's list. A question mark stands for an entry whose
// phase is not in the database.
QStringList phaseNames(const Database &db, const Project &listing)
{
    QStringList names;
    for (const ProjectPhase &entry : listing.phases) {
        names.append(Edits::phaseTitle(db, entry.phaseID).value_or(QStringLiteral("?")));
    }
    return names;
}

TEST(ApplyTemplate, MakesThePhasesWithTheirAppsAndFilesTheSessions)
{
    Database db;
    db.projects = { project(1) };
    db.sessions = { session(1, 1, "resolve"), session(2, 1, "calc", 10), session(3, 1, "ardour", 20),
        session(4, 1, "other", 30) };
    Edits::applyTemplate(db, templateWithID("film"), id(1), installed);

    EXPECT_EQ(phaseNames(db, db.projects[0]),
        (QStringList { QStringLiteral("Pre-production"), QStringLiteral("Pre-production · Script and storyboard"),
            QStringLiteral("Pre-production · Planning and crew"), QStringLiteral("Shoot"),
            QStringLiteral("Post-production"), QStringLiteral("Post-production · Editing"),
            QStringLiteral("Post-production · Colour grading"), QStringLiteral("Post-production · Sound design"),
            QStringLiteral("Post-production · Motion graphics"), QStringLiteral("Delivery") }));
    // Three for Pre-production, five for Post-production, and one each for Shoot and Delivery.
    EXPECT_EQ(db.phases.size(), 10);
    for (const Phase &made : std::as_const(db.phases)) {
        EXPECT_EQ(made.templateID, QStringLiteral("film"));
    }
    const Phase &post = db.phases.at(4);
    EXPECT_EQ(post.apps,
        (QList<PhaseApp> { { QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve 19"), AppRole::Work, {} } }));
    // One phase can mix roles: in Planning and crew notion counts as work and the spreadsheet as a
    // helper.
    EXPECT_EQ(db.phases.at(2).apps,
        (QList<PhaseApp> { { QStringLiteral("notion"), QStringLiteral("Notion"), AppRole::Work, {} },
            { QStringLiteral("calc"), QStringLiteral("Numbers"), AppRole::Helper, {} } }));
    // Top-level phases take free colours; sub-phases their parent's.
    EXPECT_EQ(db.phases.at(0).color, 1);
    EXPECT_EQ(db.phases.at(1).color, 1);
    EXPECT_EQ(db.phases.at(3).color, 2);
    EXPECT_EQ(db.phases.at(4).color, 3);
    EXPECT_EQ(db.phases.at(8).color, 3);

    // The resolve session goes to Post-production itself and not to one of its sub-phases.
    EXPECT_EQ(db.sessions[0].phaseID, post.id);
    EXPECT_EQ(db.sessions[1].phaseID, db.phases.at(2).id);
    EXPECT_EQ(db.sessions[2].phaseID, db.phases.at(7).id);
    EXPECT_EQ(db.sessions[3].phaseID, std::nullopt);
    // The project ends up in Sound design, the phase of the last session that could be filed. The
    // session after it has no phase and does not clear this.
    EXPECT_EQ(db.projects[0].currentPhaseID, db.phases.at(7).id);
}

TEST(ApplyTemplate, ApplyingAgainAddsNothingAndASecondProjectSharesThePhases)
{
    Database db;
    db.projects = { project(1), project(2, {}) };
    const PhaseTemplate &music = templateWithID("music");
    Edits::applyTemplate(db, music, id(1), installed);
    const Database once = db;
    Edits::applyTemplate(db, music, id(1), installed);
    EXPECT_EQ(db.phases, once.phases);
    EXPECT_EQ(db.projects, once.projects);

    // An entry that went missing comes back at the end; the others keep their place.
    db.projects[0].phases.removeAt(1);
    // Only the project's entry for Writing was taken out, not the phase. The call therefore lists
    // the same phase again and makes no new one.
    Edits::applyTemplate(db, music, id(1), {});
    EXPECT_EQ(db.projects[0].phases.size(), once.projects[0].phases.size());
    EXPECT_EQ(db.projects[0].phases.last(), once.projects[0].phases.at(1));

    // No installed apps are passed, yet the phases must stay equal to the copy: a reused phase
    // keeps the apps it has.
    Edits::applyTemplate(db, music, id(2), {});
    EXPECT_EQ(db.phases, once.phases);
    // Production with its three sub-phases, Mastering and Release.
    EXPECT_EQ(entryIDs(db.projects[1]).size(), 6);
    EXPECT_EQ(db.projects[1].phases.first().phaseID, once.phases.first().id);
}

TEST(ApplyTemplate, FindsPhasesByTemplateParentAndNameIgnoringCase)
{
    Database db;
    db.projects = { project(1), project(2) };
    const PhaseTemplate &brand = templateWithID("brand");
    Edits::applyTemplate(db, brand, id(1), {});
    // The order is Briefing and research, Design, Concepts, Final artwork, Presentation, Delivery,
    // and the positions below count on it.
    ASSERT_EQ(db.phases.size(), 6);
    const QUuid design = db.phases.at(1).id;

    // A renamed part is not found again; a part that differs in case is.
    db.phases[0].name = QStringLiteral("Kick-off");
    db.phases[3].name = QStringLiteral("FINAL ARTWORK");
    // A sub-phase that went missing is made again under the reused parent and
    // reaches every project that lists the parent.
    db.phases.removeAt(2);
    // Five phases are left. Briefing and research is not found under its new name and is made
    // again at position 5, Concepts follows at position 6, and the other four are reused, which
    // gives seven.
    Edits::applyTemplate(db, brand, id(2), {});
    EXPECT_EQ(db.phases.size(), 7);
    EXPECT_EQ(db.phases.at(5).name, QStringLiteral("Briefing and research"));
    EXPECT_EQ(db.phases.at(6).name, QStringLiteral("Concepts"));
    EXPECT_EQ(db.phases.at(6).parentID, design);
    const auto lists = [](const Project &listing, const QUuid &phaseID) { return entryIDs(listing).contains(phaseID); };
    EXPECT_TRUE(lists(db.projects[0], db.phases.at(6).id));
    EXPECT_TRUE(lists(db.projects[1], db.phases.at(6).id));
    // A new top-level phase goes only to the project the template is applied to; project 1 still
    // has the renamed one.
    EXPECT_FALSE(lists(db.projects[0], db.phases.at(5).id));

    // The same part name in another template is another phase.
    Edits::applyTemplate(db, templateWithID("web"), id(1), {});
    EXPECT_NE(Edits::templatePhase(db, QStringLiteral("design"), std::nullopt, templateWithID("web"))->id, design);
    EXPECT_EQ(Edits::templatePhase(db, QStringLiteral("design"), std::nullopt, brand)->id, design);
    // Concepts exists, but under Design. A search without a parent looks at top-level phases only.
    EXPECT_EQ(Edits::templatePhase(db, QStringLiteral("Concepts"), std::nullopt, brand), std::nullopt);
}

TEST(ApplyTemplate, AnAppFoundByTwoKindsIsListedOnceWithTheFirstKindsRole)
{
    Database db;
    db.projects = { project(1) };
    Edits::applyTemplate(db, templateWithID("web"), id(1), installed);
    // In film's Planning and crew notion is Work, here it is a helper: the role belongs to the
    // app's entry in a phase and not to the app.
    EXPECT_EQ(db.phases.at(0).apps,
        (QList<PhaseApp> { { QStringLiteral("notion"), QStringLiteral("Notion"), AppRole::Helper, {} },
            { QStringLiteral("calc"), QStringLiteral("Numbers"), AppRole::Helper, {} } }));
    // No installed app fits web's Design, and the phase is made all the same, just without apps.
    EXPECT_TRUE(db.phases.at(1).apps.isEmpty());
}

} // namespace
