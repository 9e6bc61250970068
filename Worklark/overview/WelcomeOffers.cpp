/*
 * Builds the list of applications to offer from two sources. The catalogue is filtered by words in
 * the names, reduced to one edition per product and sorted by name. The always-ask applications
 * follow in their own order, without the word filter, as long as they are not listed yet and can
 * be located. All functions work on their arguments and constant word lists alone, so the same
 * input and the same locate answers give the same offer under one locale.
 */
#include "WelcomeOffers.h"

#include "watchers/AppCatalog.h"

#include <QCollator>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace wl::WelcomeOffers {

namespace {

bool containsAny(const QString &name, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(),
                       [&name](const QString &word) { return name.contains(word, Qt::CaseInsensitive); });
}

// One entry per product key, in the order the keys first appeared.
QList<InstalledApp> latestEditions(const QList<InstalledApp> &apps)
{
    QList<InstalledApp> kept;
    // Holds indexes into kept, which stay valid because kept only grows at its end and entries are
    // replaced in place. "Editor 2024", "Painter", "Editor 2025" end as "Editor 2025", "Painter".
    QHash<QString, qsizetype> slotOfKey;
    for (const InstalledApp &app : apps) {
        const QString key = productKey(app.name);
        const auto slot = slotOfKey.constFind(key);
        if (slot == slotOfKey.cend()) {
            slotOfKey.insert(key, kept.size());
            kept.append(app);
        } else if (replacesKept(kept.at(*slot).name, app.name)) {
            kept[*slot] = app;
        }
    }
    return kept;
}

} // namespace

// The list is built on the first call and shared afterwards. Words match inside longer words too,
// so a short addition can let in unrelated names.
const QStringList &creativeAppWords()
{
    static const QStringList words {
        QStringLiteral("DaVinci Resolve"), QStringLiteral("Premiere Pro"), QStringLiteral("After Effects"),
        QStringLiteral("Photoshop"),       QStringLiteral("Illustrator"),  QStringLiteral("InDesign"),
        QStringLiteral("Lightroom"),       QStringLiteral("Final Cut Pro"), QStringLiteral("Logic Pro"),
        QStringLiteral("Figma"),           QStringLiteral("Sketch"),       QStringLiteral("Affinity"),
        QStringLiteral("Blender"),         QStringLiteral("Cinema 4D"),    QStringLiteral("Ableton Live"),
        QStringLiteral("Pro Tools"),       QStringLiteral("Capture One"),  QStringLiteral("Audition"),
        QStringLiteral("Motion"),          QStringLiteral("Nuke"),         QStringLiteral("Houdini"),
        QStringLiteral("Maya"),            QStringLiteral("SketchUp"),     QStringLiteral("Fusion"),
        QStringLiteral("Pitch"),           QStringLiteral("Keynote"),
        // The creative programs of Linux desktops, by the names their desktop entries give.
        QStringLiteral("GIMP"),            QStringLiteral("GNU Image Manipulation Program"),
        QStringLiteral("Inkscape"),        QStringLiteral("Krita"),        QStringLiteral("Kdenlive"),
        QStringLiteral("darktable"),       QStringLiteral("RawTherapee"),  QStringLiteral("digiKam"),
        QStringLiteral("Ardour"),          QStringLiteral("Audacity"),     QStringLiteral("LMMS"),
        QStringLiteral("Bitwig Studio"),   QStringLiteral("REAPER"),       QStringLiteral("MuseScore"),
        QStringLiteral("Scribus"),         QStringLiteral("Shotcut"),      QStringLiteral("OpenShot"),
        QStringLiteral("Olive Video Editor"), QStringLiteral("Lightworks"), QStringLiteral("Natron"),
        QStringLiteral("Synfig"),          QStringLiteral("MyPaint"),      QStringLiteral("Pencil2D"),
        QStringLiteral("FreeCAD"),         QStringLiteral("LibreCAD"),     QStringLiteral("Penpot"),
    };
    return words;
}

const QStringList &excludedAppWords()
{
    static const QStringList words {
        QStringLiteral("Uninstall"),   QStringLiteral("Remove"),  QStringLiteral("Encoder"),
        QStringLiteral("Render Engine"), QStringLiteral("Diagnostics"), QStringLiteral("Utility"),
        QStringLiteral("Installer"),   QStringLiteral("Proxy"),   QStringLiteral("Panels"),
        QStringLiteral("Player"),      QStringLiteral("Speed Test"), QStringLiteral("Monitor"),
    };
    return words;
}

// An excluding word outweighs any creative one: a name with both a creative word and "Uninstall"
// is turned down.
bool isCreativeApp(const QString &name)
{
    return containsAny(name, creativeAppWords()) && !containsAny(name, excludedAppWords());
}

QString productKey(const QString &name)
{
    // Matches only at the end of the name and takes the spaces before the year along. "Editor
    // 2025" becomes "Editor", while "Editor 2025 Beta" and "Editor 19" stay whole and keep keys of
    // their own. The key keeps its case, so names that differ in case count as different products.
    static const QRegularExpression trailingYear(QStringLiteral("\\s*20\\d\\d$"));
    QString key = name;
    return key.remove(trailingYear);
}

bool replacesKept(const QString &keptName, const QString &newName)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares digits as numbers, so 9 comes before 10.
    collator.setNumericMode(true);
    // Zero is included so that of two equal names the later entry wins. A plain "Editor" sorts
    // before "Editor 2025" and gives way to it.
    return collator.compare(keptName, newName) <= 0;
}

QList<InstalledApp> offeredApps(const QList<InstalledApp> &catalogue, const QList<AlwaysAskApp> &alwaysAsk,
                                const Locate &locate)
{
    QList<InstalledApp> creative;
    std::copy_if(catalogue.cbegin(), catalogue.cend(), std::back_inserter(creative),
                 [](const InstalledApp &app) { return isCreativeApp(app.name); });
    QList<InstalledApp> offered = latestEditions(creative);
    AppCatalog::sortAppsByName(offered);

    // Taken after the editions were reduced: the identifier of a dropped edition is missing here,
    // so an always-ask entry can still bring that edition back.
    QSet<QString> listed;
    for (const InstalledApp &app : std::as_const(offered)) {
        listed.insert(app.bundleID);
    }
    for (const AlwaysAskApp &entry : alwaysAsk) {
        if (listed.contains(entry.bundleID)) {
            continue;
        }
        // locate may be an empty function, and calling one would throw; without it no always-ask
        // application is added.
        const std::optional<QUrl> location = locate ? locate(entry.bundleID) : std::nullopt;
        if (!location) {
            continue;
        }
        offered.append(InstalledApp {entry.bundleID, entry.name, *location});
        // Keeps a second always-ask entry with the same identifier from being added again.
        listed.insert(entry.bundleID);
    }
    return offered;
}

} // namespace wl::WelcomeOffers
