/*
 * Finds which installed applications suit a kind of work. Two tables of names, row for row in the
 * order of AppKind, are merged once into the lists that knownAppNames() hands out.
 * installedAppsOfKind() walks such a list and matches each name against the installed
 * applications, and phaseAppsForKinds() joins the results of several kinds and adds the role from
 * roleOfKind(). The order of the names therefore decides the order of the applications returned.
 */
#include "AppKind.h"

#include <QLocale>

#include <array>

namespace wl {

namespace {

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list) {
        result.append(QString::fromUtf8(name));
    }
    return result;
}

// A row's position is its AppKind value, so rows must follow the enum's order. Too few rows still
// compile and leave the last lists empty, so a new kind needs its row at the right place in both
// tables. An application may stand in several rows, as Notion does.
const std::array<QStringList, appKindCount> &kindTable()
{
    static const std::array<QStringList, appKindCount> table = {
        names({ "DRIFT", "Storyflow", "Milanote" }),
        names({ "Notion", "Miro", "Trello", "Asana", "Linear", "OmniPlan", "Things" }),
        names({ "Final Draft", "Highland", "Fade In", "WriterDuet", "Scrivener", "Celtx" }),
        names({ "Storyboarder", "Boords", "FrameForge" }),
        names({ "Numbers", "Microsoft Excel" }),
        names({ "Notion", "Obsidian", "Craft", "Bear", "Notes", "Miro", "Milanote", "DEVONthink", "Apple Freeform",
            "Freeform" }),
        names({ "Pages", "Microsoft Word", "Ulysses", "iA Writer", "Scrivener", "Bear", "Craft" }),
        names({ "Keynote", "Microsoft PowerPoint", "Pitch" }),
        names({ "DaVinci Resolve", "Final Cut Pro", "Premiere Pro", "Avid Media Composer", "CapCut", "LumaFusion",
            "iMovie" }),
        names({ "DaVinci Resolve", "Baselight" }),
        names({ "Logic Pro", "Pro Tools", "Adobe Audition", "Ableton Live", "Reaper", "Nuendo", "Cubase" }),
        names({ "After Effects", "Motion", "Cavalry", "Cinema 4D", "Rive" }),
        names({ "Figma", "Sketch", "Framer", "Penpot", "Adobe XD" }),
        names({ "ProtoPie", "Origami Studio", "Framer", "Play" }),
        names({ "Illustrator", "Photoshop", "InDesign", "Affinity Designer", "Affinity Photo", "Affinity Publisher",
            "Affinity", "Pixelmator Pro", "Canva", "Figma" }),
        names({ "Xcode", "Visual Studio Code", "Cursor", "Zed", "Nova", "Sublime Text", "WebStorm", "PhpStorm",
            "IntelliJ IDEA", "Android Studio", "Windsurf" }),
        names({ "Terminal", "iTerm", "Warp", "Ghostty", "GitHub Desktop", "Tower", "Fork" }),
        names({ "Simulator", "Proxyman", "Postman", "Charles", "BrowserStack" }),
        names({ "Photo Mechanic", "Aftershoot", "Narrative Select", "FastRawViewer" }),
        names({ "Lightroom", "Capture One", "Photoshop", "Affinity Photo", "Pixelmator Pro", "Luminar", "darktable",
            "DxO PhotoLab" }),
        names({ "Logic Pro", "Ableton Live", "Pro Tools", "FL Studio", "Cubase", "Reaper", "Studio One",
            "Bitwig Studio", "GarageBand" }),
        names({ "Ozone", "WaveLab", "iZotope RX", "Logic Pro" }),
        names({ "SketchUp", "Rhino", "Blender", "Cinema 4D", "Archicad", "Vectorworks", "AutoCAD", "Fusion", "Shapr3D",
            "Maya", "Houdini" }),
        names({ "Twinmotion", "Enscape", "KeyShot", "Lumion", "D5 Render", "Blender" }),
    };
    return table;
}

// The Linux programs of each kind, tried after the names above; desktop entries
// name them so (some Debian entries use a long name, as GIMP's does).
const std::array<QStringList, appKindCount> &linuxKindTable()
{
    // A kind with no names to add still needs its empty row, or each later row would move to the
    // wrong kind.
    static const std::array<QStringList, appKindCount> table = {
        names({}),
        names({ "ProjectLibre", "Planner", "Focalboard", "Super Productivity" }),
        names({ "Trelby", "KIT Scenarist", "Manuskript" }),
        names({ "Krita" }),
        names({ "LibreOffice Calc", "Gnumeric", "ONLYOFFICE", "Calligra Sheets" }),
        names({ "Joplin", "Logseq", "Zim Desktop Wiki", "Xournal++", "Standard Notes", "Simplenote" }),
        names({ "LibreOffice Writer", "ONLYOFFICE", "AbiWord", "Calligra Words", "Manuskript", "Ghostwriter",
            "Apostrophe", "FocusWriter" }),
        names({ "LibreOffice Impress", "ONLYOFFICE", "Calligra Stage" }),
        names({ "Kdenlive", "Shotcut", "OpenShot Video Editor", "OpenShot", "Olive Video Editor", "Pitivi", "Flowblade",
            "Cinelerra", "Lightworks", "Avidemux" }),
        names({ "Natron" }),
        names({ "Ardour", "Ardour8", "Audacity", "Tenacity" }),
        names({ "Natron", "Synfig Studio", "Glaxnimate", "Blender" }),
        names({ "Lunacy", "Akira", "Penpot" }),
        names({ "Penpot" }),
        names({ "Inkscape", "GIMP", "GNU Image Manipulation Program", "Krita", "Scribus", "LibreOffice Draw", "Karbon",
            "Pinta" }),
        names({ "Visual Studio Code", "VSCodium", "Code - OSS", "Kate", "KDevelop", "Qt Creator", "GNOME Builder",
            "Geany", "GNU Emacs", "Emacs", "GVim", "Neovim", "CLion", "PyCharm", "Lapce", "Sublime Text" }),
        names({ "Konsole", "GNOME Terminal", "Console", "Ptyxis", "Xfce Terminal", "XTerm", "UXTerm", "Tilix",
            "Terminator", "Alacritty", "kitty", "WezTerm", "LXTerminal", "QTerminal", "MATE Terminal", "Foot",
            "Black Box", "gitg", "Sublime Merge", "GitKraken" }),
        names({ "Insomnia", "Bruno", "Postman" }),
        names({ "digiKam", "Geeqie", "gThumb", "Shotwell", "XnView MP", "Rapid Photo Downloader" }),
        names({ "RawTherapee", "GIMP", "GNU Image Manipulation Program", "Krita", "darktable" }),
        names({ "Ardour", "Ardour8", "LMMS", "Qtractor", "MusE", "Rosegarden", "Zrythm", "Renoise", "Waveform" }),
        names({ "Audacity", "Tenacity" }),
        names({ "FreeCAD", "OpenSCAD", "LibreCAD", "Wings 3D", "SolveSpace", "BricsCAD" }),
        names({ "LuxCoreRender", "Blender" }),
    };
    return table;
}

// Starts from a copy of the first table and appends the second, row by row, leaving out names
// already there. Postman is in both lists of its row, so the merged row is Simulator, Proxyman,
// Postman, Charles, BrowserStack, Insomnia, Bruno. The comparison is case-sensitive, so names must
// be spelled alike in both tables to count as one.
std::array<QStringList, appKindCount> mergedKindTable()
{
    std::array<QStringList, appKindCount> merged = kindTable();
    for (size_t kind = 0; kind < merged.size(); ++kind) {
        for (const QString &name : linuxKindTable().at(kind)) {
            if (!merged.at(kind).contains(name)) {
                merged.at(kind).append(name);
            }
        }
    }
    return merged;
}

// Short names are common words ("Notes", "Motion"): they only match at the start of a name.
constexpr qsizetype longNameLength = 7;

} // namespace

const QStringList &knownAppNames(AppKind kind)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<QStringList, appKindCount> table = mergedKindTable();
    // A kind outside the table makes at() throw instead of reading past the end.
    return table.at(static_cast<size_t>(kind));
}

AppRole roleOfKind(AppKind kind)
{
    switch (kind) {
    case AppKind::Spreadsheet:
    case AppKind::Notes:
    case AppKind::Terminal:
        return AppRole::Helper;
    // A kind added later counts as Work unless it's named above.
    default:
        return AppRole::Work;
    }
}

bool appNameMatches(const QString &appName, const QString &knownName)
{
    // Needed for short names, because the last test asks for a space after the name and so misses
    // a plain "Figma".
    if (appName.compare(knownName, Qt::CaseInsensitive) == 0) {
        return true;
    }
    // A long name may stand anywhere, so "Photoshop" finds "Adobe Photoshop 2025". A name of
    // exactly seven characters, such as "Blender", is still short.
    if (knownName.size() > longNameLength) {
        const QLocale locale;
        return locale.toLower(appName).contains(locale.toLower(knownName));
    }
    // The space marks the end of a word: "Motion" finds "Motion 5" but neither "Motionbox" nor
    // "Slow Motion".
    return appName.toLower().startsWith(knownName.toLower() + u' ');
}

QList<InstalledApp> installedAppsOfKind(AppKind kind, const QList<InstalledApp> &apps)
{
    QList<InstalledApp> result;
    for (const QString &knownName : knownAppNames(kind)) {
        // Takes the first installed application that matches, so one known name adds at most one
        // entry.
        const auto found = std::find_if(apps.cbegin(), apps.cend(),
            [&knownName](const InstalledApp &app) { return appNameMatches(app.name, knownName); });
        if (found == apps.cend()) {
            continue;
        }
        // Two known names can hit the same application: "Affinity Photo" and "Affinity" both match
        // an installed "Affinity Photo".
        const bool listed = std::any_of(result.cbegin(), result.cend(),
            [&found](const InstalledApp &app) { return app.bundleID == found->bundleID; });
        if (!listed) {
            result.append(*found);
        }
    }
    return result;
}

QList<PhaseApp> phaseAppsForKinds(const QList<AppKind> &kinds, const QList<InstalledApp> &apps)
{
    QList<PhaseApp> result;
    for (const AppKind kind : kinds) {
        for (const InstalledApp &app : installedAppsOfKind(kind, apps)) {
            // The first kind that brings in an application settles its role. If Notes comes first,
            // the application stays a Helper, even when a later kind would make it Work.
            const bool listed = std::any_of(result.cbegin(), result.cend(),
                [&app](const PhaseApp &phaseApp) { return phaseApp.bundleID == app.bundleID; });
            if (!listed) {
                result.append(PhaseApp { app.bundleID, app.name, roleOfKind(kind), {} });
            }
        }
    }
    return result;
}

} // namespace wl
