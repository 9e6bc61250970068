/*
 * Checks which installed programs the welcome page offers, without building any widgets. Catalogue
 * names go through WelcomeOffers::offeredApps, which picks creative programs by words in their
 * names, keeps one edition of each product and sorts the result; always-ask apps that can be
 * located follow after it. productKey and replacesKept, the two rules for editions, also have
 * tests of their own. Most cases are tables of names, so a new rule can be covered by adding a
 * row.
 */
#include "overview/WelcomeOffers.h"

#include <QHash>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Without a given identifier one is made from the name, so "Photoshop 2025" gets "photoshop.2025".
// Two editions thus have different identifiers, and merging them has to rest on their names. The
// file in the URL need not exist.
InstalledApp app(const QString &name, const QString &bundleID = QString())
{
    const QString id = bundleID.isEmpty() ? name.toLower().replace(QLatin1Char(' '), QLatin1Char('.')) : bundleID;
    return InstalledApp {id, name, QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop"))};
}

// Keeps the order of the apps, so comparing the names also checks the sorting.
QStringList names(const QList<InstalledApp> &apps)
{
    QStringList result;
    for (const InstalledApp &each : apps) {
        result.append(each.name);
    }
    return result;
}

QStringList offeredNames(const QStringList &catalogue)
{
    QList<InstalledApp> apps;
    for (const QString &name : catalogue) {
        apps.append(app(name));
    }
    // No always-ask apps and no way to locate any, so the result depends on the catalogue alone.
    return names(WelcomeOffers::offeredApps(apps, {}, {}));
}

struct CatalogueCase
{
    const char *what;
    QStringList catalogue;
    QStringList offered;
};

TEST(WelcomeOffers, catalogueToOfferedTiles)
{
    // Each of the excluded names also contains a creative word, as "Blender Uninstaller" does, so
    // the empty result shows that exclusion wins. "Sketch" and "SketchUp 2024" both stay because
    // their product keys differ, although one name contains the other. In the last case
    // "darktable" comes before "GNU Image Manipulation Program", which holds only if sorting
    // ignores letter case: by character code, capitals would come first.
    const QList<CatalogueCase> cases {
        {"two editions give the later one", {QStringLiteral("Photoshop 2024"), QStringLiteral("Photoshop 2025")},
         {QStringLiteral("Photoshop 2025")}},
        {"whatever the catalogue's order", {QStringLiteral("Photoshop 2025"), QStringLiteral("Photoshop 2024")},
         {QStringLiteral("Photoshop 2025")}},
        {"a lone edition keeps its year", {QStringLiteral("Photoshop 2025")}, {QStringLiteral("Photoshop 2025")}},
        {"an edition beats the plain name", {QStringLiteral("Illustrator 2023"), QStringLiteral("Illustrator")},
         {QStringLiteral("Illustrator 2023")}},
        {"a year not at the end is part of the name",
         {QStringLiteral("After Effects 2024 Beta"), QStringLiteral("After Effects 2025")},
         {QStringLiteral("After Effects 2024 Beta"), QStringLiteral("After Effects 2025")}},
        {"excluding words win over creative ones",
         {QStringLiteral("Blender Uninstaller"), QStringLiteral("Photoshop Installer"), QStringLiteral("Premiere Pro Proxy"),
          QStringLiteral("Remove Logic Pro"), QStringLiteral("Figma Player"), QStringLiteral("Maya Render Engine"),
          QStringLiteral("Houdini speed test"), QStringLiteral("Nuke Monitor")},
         {}},
        {"substrings, sorted by name",
         {QStringLiteral("SketchUp 2024"), QStringLiteral("Text Editor"), QStringLiteral("Sketch"),
          QStringLiteral("Apple Motion"), QStringLiteral("Blackmagic Fusion")},
         {QStringLiteral("Apple Motion"), QStringLiteral("Blackmagic Fusion"), QStringLiteral("Sketch"),
          QStringLiteral("SketchUp 2024")}},
        {"any letter case", {QStringLiteral("BLENDER"), QStringLiteral("davinci resolve")},
         {QStringLiteral("BLENDER"), QStringLiteral("davinci resolve")}},
        {"nothing creative", {QStringLiteral("Files"), QStringLiteral("Terminal")}, {}},
        {"the creative programs of Linux desktops",
         {QStringLiteral("GNU Image Manipulation Program"), QStringLiteral("Inkscape"), QStringLiteral("Krita"),
          QStringLiteral("Kdenlive"), QStringLiteral("darktable"), QStringLiteral("Ardour 8"), QStringLiteral("Text Editor")},
         {QStringLiteral("Ardour 8"), QStringLiteral("darktable"), QStringLiteral("GNU Image Manipulation Program"),
          QStringLiteral("Inkscape"), QStringLiteral("Kdenlive"), QStringLiteral("Krita")}},
    };
    for (const CatalogueCase &c : cases) {
        EXPECT_EQ(offeredNames(c.catalogue), c.offered) << c.what;
    }
}

TEST(WelcomeOffers, productKeyDropsOnlyATrailingYear)
{
    // The year may follow the name directly or after any mix of spaces and tabs, and that gap goes
    // with it. "2025 Beta" stays because the year is not at the end, and 1999, 20 and the five
    // digits of 20255 do not count as an edition's year. Names with equal keys compete for one
    // tile, so cutting too much would make different products hide each other.
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("Photoshop 2025"), QStringLiteral("Photoshop")},
        {QStringLiteral("Photoshop2025"), QStringLiteral("Photoshop")},
        {QStringLiteral("Photoshop \t 2025"), QStringLiteral("Photoshop")},
        {QStringLiteral("Photoshop 2025 Beta"), QStringLiteral("Photoshop 2025 Beta")},
        {QStringLiteral("Logic Pro 1999"), QStringLiteral("Logic Pro 1999")},
        {QStringLiteral("Houdini 20"), QStringLiteral("Houdini 20")},
        {QStringLiteral("Maya 20255"), QStringLiteral("Maya 20255")},
    };
    for (const auto &[name, key] : cases) {
        EXPECT_EQ(WelcomeOffers::productKey(name), key) << qPrintable(name);
    }
}

TEST(WelcomeOffers, laterEditionOrEqualNameReplacesTheKeptOne)
{
    // The first argument is the name already kept, the second the newcomer.
    EXPECT_TRUE(WelcomeOffers::replacesKept(QStringLiteral("Photoshop 2024"), QStringLiteral("Photoshop 2025")));
    EXPECT_FALSE(WelcomeOffers::replacesKept(QStringLiteral("Photoshop 2025"), QStringLiteral("Photoshop 2024")));
    // The names differ only in the case of the first letter. Compared by character code, "P" comes
    // before "p" and the newcomer would lose; the expected result needs a comparison that ignores
    // case and lets a tie replace.
    EXPECT_TRUE(WelcomeOffers::replacesKept(QStringLiteral("photoshop 2025"), QStringLiteral("Photoshop 2025")))
        << "a tie goes to the newer entry";

    // The same name under two identifiers: the later catalogue entry is offered.
    const QList<InstalledApp> offered = WelcomeOffers::offeredApps(
        {app(QStringLiteral("Blender"), QStringLiteral("org.blender.Blender")),
         app(QStringLiteral("Blender"), QStringLiteral("blender"))},
        {}, {});
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().bundleID, QStringLiteral("blender"));
}

TEST(WelcomeOffers, locatableAlwaysAskAppsFollowInStoredOrder)
{
    // Holds the apps that can be found. "gone" is left out on purpose, although the always-ask
    // list below names it.
    const QHash<QString, QUrl> installed {
        {QStringLiteral("zed"), QUrl::fromLocalFile(QStringLiteral("/opt/zed.desktop"))},
        {QStringLiteral("atom"), QUrl::fromLocalFile(QStringLiteral("/opt/atom.desktop"))},
        {QStringLiteral("blender"), QUrl::fromLocalFile(QStringLiteral("/opt/blender.desktop"))},
    };
    const WelcomeOffers::Locate locate = [&installed](const QString &bundleID) -> std::optional<QUrl> {
        const auto found = installed.constFind(bundleID);
        return found == installed.cend() ? std::nullopt : std::optional<QUrl>(*found);
    };
    // Traced in order: "zed" is added, "gone" has no location and is dropped, "blender" is already
    // offered from the catalogue, "atom" is added, and the second "zed" is a duplicate. Zed stays
    // ahead of Atom, which shows that this part is not sorted, and neither needs a creative word
    // in its name. Blender keeps its catalogue name, not the "(asked)" one.
    const QList<AlwaysAskApp> alwaysAsk {
        {QStringLiteral("zed"), QStringLiteral("Zed")},
        {QStringLiteral("gone"), QStringLiteral("Removed Tool")},
        {QStringLiteral("blender"), QStringLiteral("Blender (asked)")},
        {QStringLiteral("atom"), QStringLiteral("Atom")},
        {QStringLiteral("zed"), QStringLiteral("Zed again")},
    };
    const QList<InstalledApp> catalogue {app(QStringLiteral("Sketch")), app(QStringLiteral("Blender"), QStringLiteral("blender"))};

    const QList<InstalledApp> offered = WelcomeOffers::offeredApps(catalogue, alwaysAsk, locate);
    EXPECT_EQ(names(offered), (QStringList {QStringLiteral("Blender"), QStringLiteral("Sketch"), QStringLiteral("Zed"),
                                            QStringLiteral("Atom")}))
        << "listed apps and duplicates once; an app that can't be found is left out";
    // An app from the always-ask list has no URL of its own, so the one found by locate has to end
    // up in the offer.
    EXPECT_EQ(offered.at(2).url, installed.value(QStringLiteral("zed")));

    // An empty std::function throws when called, so offeredApps must test for one before it tries
    // to locate anything.
    EXPECT_EQ(names(WelcomeOffers::offeredApps({}, alwaysAsk, {})), QStringList())
        << "without a way to locate apps, only the catalogue's";
}

} // namespace
} // namespace wl::test
