/*
 * Pins down the built-in template catalogue and the matching that turns installed apps into the
 * apps of a phase. The matching has three steps, tested one by one: a known name is compared with
 * an app's name, a kind collects the apps its names find, and a part joins the apps of its kinds
 * and gives each a role. Order decides the outcome of the last two steps, so lists are compared in
 * order. No database is involved.
 */
#include "phases/PhaseTemplate.h"

#include <gtest/gtest.h>

namespace {

using wl::AppKind;
using wl::AppRole;
using wl::InstalledApp;
using wl::PhaseTemplate;

// The name decides what matches; the id is what most results are compared by.
InstalledApp app(const char *id, const char *name)
{
    return InstalledApp { QString::fromLatin1(id), QString::fromUtf8(name), {} };
}

QStringList ids(const QList<InstalledApp> &apps)
{
    QStringList result;
    for (const InstalledApp &app : apps) {
        result.append(app.bundleID);
    }
    return result;
}

TEST(PhaseTemplate, CatalogueHoldsTheTenTemplatesWithTheirParts)
{
    const QList<PhaseTemplate> &all = PhaseTemplate::all();
    // Each template becomes one text of the form id:part,part with sub-parts in brackets, such as
    // Design(Concepts/Final artwork). One comparison then covers names, order and nesting of the
    // whole catalogue.
    QStringList shape;
    for (const PhaseTemplate &phaseTemplate : all) {
        QStringList parts;
        for (const PhaseTemplate::Part &part : phaseTemplate.parts) {
            QStringList subs;
            for (const PhaseTemplate::Part &sub : part.subs) {
                subs.append(sub.name);
            }
            // A part without sub-parts gets no brackets at all, as with Shoot.
            parts.append(part.name + (subs.isEmpty() ? QString() : u'(' + subs.join(u'/') + u')'));
        }
        shape.append(phaseTemplate.id + u':' + parts.join(u','));
    }
    EXPECT_EQ(shape,
        (QStringList {
            QStringLiteral("film:Pre-production(Script and storyboard/Planning and crew),Shoot,"
                           "Post-production(Editing/Colour grading/Sound design/Motion graphics),Delivery"),
            QStringLiteral("web:Discovery,Design,Development,Testing and launch"),
            QStringLiteral("product:Research,Design,Prototyping,Engineering,Launch"),
            QStringLiteral("brand:Briefing and research,Design(Concepts/Final artwork),Presentation,Delivery"),
            QStringLiteral("photo:Planning,Shoot,Selection,Editing,Delivery"),
            QStringLiteral("music:Production(Writing/Recording/Mixing),Mastering,Release"),
            QStringLiteral("writing:Research,Drafting,Editing,Publishing"),
            QStringLiteral("campaign:Strategy,Content,Launch,Reporting"),
            QStringLiteral("3d:Concept,Modelling,Rendering,Presentation"),
            QStringLiteral("consulting:Discovery,Analysis,Report,Presentation"),
        }));
    EXPECT_EQ(all.at(1).name, QStringLiteral("Web development"));
    EXPECT_EQ(all.at(1).symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
    // This is film's Post-production. The order of its kinds matters, because an app found by
    // several of them takes its role from the first.
    EXPECT_EQ(all.at(0).parts.at(2).kinds, (QList<AppKind> { AppKind::VideoEditing, AppKind::Colour }));
    // Both calls give the same list, so a template can be held by reference, and begin and end may
    // come from separate calls.
    EXPECT_EQ(&PhaseTemplate::all(), &all);
}

TEST(PhaseTemplate, KindTableHoldsEveryNameInOrderWithItsRole)
{
    qsizetype names = 0;
    QList<AppKind> helperKinds;
    // The cast relies on the kinds being numbered from 0 to appKindCount - 1 without gaps.
    for (int index = 0; index < wl::appKindCount; ++index) {
        const auto kind = static_cast<AppKind>(index);
        // List sizes are added up, so a name that stands under two kinds counts twice.
        names += wl::knownAppNames(kind).size();
        if (wl::roleOfKind(kind) == AppRole::Helper) {
            helperKinds.append(kind);
        }
    }
    // The 146 names of the original table, each kind's Linux programs after them.
    EXPECT_EQ(names, 269);
    // The kinds come in the order of their numbers, as the loop meets them. Moving a kind in or
    // out of this group changes the role its apps get in phases made from templates.
    EXPECT_EQ(helperKinds, (QList<AppKind> { AppKind::Spreadsheet, AppKind::Notes, AppKind::Terminal }));
    EXPECT_EQ(wl::knownAppNames(AppKind::Rendering),
        (QStringList { QStringLiteral("Twinmotion"), QStringLiteral("Enscape"), QStringLiteral("KeyShot"),
            QStringLiteral("Lumion"), QStringLiteral("D5 Render"), QStringLiteral("Blender"),
            QStringLiteral("LuxCoreRender") }));
}

TEST(PhaseTemplate, ShortNamesMatchOnlyAtTheStartAndLongNamesAnywhere)
{
    // The limit lies between seven and eight letters: Keynote and Blender, with seven, match only
    // at the start, while Terminal, with eight, is also found after GNOME. A short name must end
    // where a word ends, so Keynote Remote matches but KeynoteX does not, and Zedit is not Zed.
    // Case makes no difference.
    const struct
    {
        const char *appName;
        const char *knownName;
        bool matches;
    } cases[] = {
        { "keynote", "Keynote", true },
        { "Keynote Remote", "Keynote", true },
        { "Apple Keynote", "Keynote", false },
        { "KeynoteX", "Keynote", false },
        { "Notes", "Notes", true },
        { "Notes Pro", "Notes", true },
        { "Sticky Notes", "Notes", false },
        { "Adobe Photoshop 2025", "Photoshop", true },
        { "GNOME terminal", "Terminal", true },
        { "Affinity Photo 2", "Affinity", true },
        { "Blender", "Blender", true },
        { "Blender 4.1", "Blender", true },
        { "Good Blender", "Blender", false },
        { "Zed", "Zed", true },
        { "Zedit", "Zed", false },
    };
    for (const auto &item : cases) {
        EXPECT_EQ(wl::appNameMatches(QString::fromUtf8(item.appName), QString::fromUtf8(item.knownName)), item.matches)
            << item.appName << " / " << item.knownName;
    }
}

TEST(PhaseTemplate, KindTakesTheFirstAppPerNameInNameOrderOnce)
{
    // Photoshop is last here and first in the result, because the result follows the known names
    // and not this list. The app designer.old is left out: the name Affinity Designer stops at the
    // first app it fits.
    const QList<InstalledApp> apps = {
        app("photo", "Affinity Photo 2"),
        app("designer", "Affinity Designer"),
        app("designer.old", "Affinity Designer 1"),
        app("publisher", "Affinity Publisher"),
        app("canva", "Canva"),
        app("ps", "Adobe Photoshop 2025"),
    };
    // "Affinity" finds the photo app again, which is in the list already.
    EXPECT_EQ(ids(wl::installedAppsOfKind(AppKind::GraphicDesign, apps)),
        (QStringList { QStringLiteral("ps"), QStringLiteral("designer"), QStringLiteral("photo"),
            QStringLiteral("publisher"), QStringLiteral("canva") }));
    // A kind that finds nothing gives an empty list, the same as when no app is installed.
    EXPECT_TRUE(wl::installedAppsOfKind(AppKind::Daw, apps).isEmpty());
    EXPECT_TRUE(wl::installedAppsOfKind(AppKind::Daw, {}).isEmpty());
}

TEST(PhaseTemplate, PartAppsListEachAppOnceWithItsFirstKindsRole)
{
    const QList<InstalledApp> apps = {
        app("resolve", "DaVinci Resolve"),
        app("notion", "Notion"),
        app("excel", "Microsoft Excel"),
        app("miro", "Miro"),
    };
    using wl::PhaseApp;
    // Both kinds find DaVinci Resolve, and it is listed once.
    EXPECT_EQ(wl::phaseAppsForKinds({ AppKind::VideoEditing, AppKind::Colour }, apps),
        (QList<PhaseApp> { { QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve"), AppRole::Work, {} } }));
    // The apps of Notes stand before the spreadsheet because Notes is the first kind, although
    // Excel precedes Miro in the installed list.
    EXPECT_EQ(wl::phaseAppsForKinds({ AppKind::Notes, AppKind::Spreadsheet }, apps),
        (QList<PhaseApp> { { QStringLiteral("notion"), QStringLiteral("Notion"), AppRole::Helper, {} },
            { QStringLiteral("miro"), QStringLiteral("Miro"), AppRole::Helper, {} },
            { QStringLiteral("excel"), QStringLiteral("Microsoft Excel"), AppRole::Helper, {} } }));
    // The same two apps are Work this time: Planning finds them first, and Notes then has nothing
    // to add.
    EXPECT_EQ(wl::phaseAppsForKinds({ AppKind::Planning, AppKind::Notes }, apps),
        (QList<PhaseApp> { { QStringLiteral("notion"), QStringLiteral("Notion"), AppRole::Work, {} },
            { QStringLiteral("miro"), QStringLiteral("Miro"), AppRole::Work, {} } }));
    // A part without kinds gets no apps, whatever is installed.
    EXPECT_TRUE(wl::phaseAppsForKinds({}, apps).isEmpty());
}

} // namespace
