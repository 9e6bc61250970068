/*
 * Builds a made-up studio database in memory for the benchmarks. Clients, groups and phases are
 * made first, since projects take their ids by position; each working day's sessions then pick
 * from those projects and their phases. Ids and random picks come from one seeded Generator, so
 * the result hangs on the order of the draws: one added, dropped or moved changes what comes after
 * it. Names, rates and colours follow from loop counters instead.
 */
#include "StudioData.h"

#include <QRandomGenerator>

namespace wl::bench {

namespace {

struct App
{
    const char *bundleID;
    const char *name;
};

// Position matters: phases and rules pick apps by index, and entry 7 (Files) becomes the
// always-ask app. A longer or shorter table also changes the random picks below appCount.
constexpr App apps[] = {
    {"com.adobe.PremierePro", "Adobe Premiere Pro"},
    {"com.adobe.AfterEffects", "Adobe After Effects"},
    {"com.adobe.Photoshop", "Adobe Photoshop"},
    {"com.figma.Desktop", "Figma"},
    {"org.blender.blender", "Blender"},
    {"com.blackmagic-design.DaVinciResolve", "DaVinci Resolve"},
    {"org.mozilla.firefox", "Firefox"},
    {"org.gnome.Nautilus", "Files"},
    {"com.microsoft.VSCode", "Visual Studio Code"},
    {"org.libreoffice.LibreOffice", "LibreOffice"},
    {"com.apple.logic10", "Logic Pro"},
    {"org.inkscape.Inkscape", "Inkscape"},
};
constexpr int appCount = int(sizeof apps / sizeof apps[0]);

class Generator
{
public:
    explicit Generator(quint32 seed)
        : m_random(seed)
    {
    }

    // Four 32-bit draws fill the 16 bytes, then the version 4 and variant bits are set over them:
    // a byte 6 of 0xAB becomes 0x4B, a byte 8 of 0xFF becomes 0xBF. The words are copied in the
    // machine's byte order, so the same seed gives the same ids only on machines of the same
    // endianness.
    QUuid uuid()
    {
        QByteArray bytes(16, Qt::Uninitialized);
        for (int i = 0; i < 16; i += 4) {
            const quint32 word = m_random.generate();
            std::memcpy(bytes.data() + i, &word, 4);
        }
        bytes[6] = char((bytes[6] & 0x0F) | 0x40);
        bytes[8] = char((bytes[8] & 0x3F) | 0x80);
        return QUuid::fromRfc4122(bytes);
    }
    // Gives 0 to n - 1, so a list's size can be passed as it is; n must be above zero.
    int below(int n) { return int(m_random.bounded(n)); }
    double between(double low, double high) { return low + m_random.generateDouble() * (high - low); }

private:
    QRandomGenerator m_random;
};

// Counts from midnight UTC, so the times do not depend on the machine's time zone.
QDateTime at(const QDate &day, int seconds)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(seconds);
}

} // namespace

Database generateStudio(int years, quint32 seed, const QDate &end)
{
    Generator g(seed);
    Database db;
    const PayKind pays[] = {PayKind::Hourly, PayKind::Daily, PayKind::Fixed};

    for (int i = 0; i < 10; ++i) {
        Client c;
        c.id = g.uuid();
        c.name = QStringLiteral("Client %1").arg(i + 1);
        c.contact = QStringLiteral("Contact %1").arg(i + 1);
        c.email = QStringLiteral("office%1@client.example").arg(i + 1);
        // True for clients 1, 4, 7 and 10, which are also the hourly ones, as pays turns on the
        // same i % 3.
        c.hasRate = i % 3 == 0;
        c.pay = pays[i % 3];
        c.rate = 60 + 5 * i;
        c.dayRate = 480 + 20 * i;
        c.color = 1 + i % 7;
        db.clients.append(c);
    }
    for (int i = 0; i < 6; ++i) {
        db.groups.append(ProjectGroup{g.uuid(), QStringLiteral("Group %1").arg(i + 1), QStringLiteral("folder"), std::nullopt});
    }
    for (int i = 0; i < 8; ++i) {
        Phase top{g.uuid(), QStringLiteral("Phase %1").arg(i + 1), 1 + i % 7, std::nullopt, {}, std::nullopt};
        for (int a = 0; a < 3; ++a) {
            // Three neighbouring apps per phase, wrapping at the table's end: Phase 1 takes
            // entries 0 to 2, and Phase 5 starts at 0 again.
            const App &app = apps[(i * 3 + a) % appCount];
            top.apps.append(PhaseApp{QString::fromLatin1(app.bundleID), QString::fromLatin1(app.name),
                                     a == 2 ? AppRole::Helper : AppRole::Work, {}});
        }
        // The top phase goes in before its two parts, so the list runs in threes, which the
        // projects' phase picks below build on.
        db.phases.append(top);
        for (int s = 0; s < 2; ++s) {
            db.phases.append(Phase{g.uuid(), QStringLiteral("Part %1").arg(s + 1), top.color, top.id, top.apps.mid(0, 1),
                                   std::nullopt});
        }
    }
    for (int i = 0; i < 40; ++i) {
        Project p;
        p.id = g.uuid();
        p.name = QStringLiteral("Project %1").arg(i + 1);
        p.rate = 55 + i;
        p.color = 1 + i % 7;
        p.groupID = db.groups.at(i % db.groups.size()).id;
        p.archived = i < 20; // older projects are finished
        p.pay = pays[i % 3];
        p.dayRate = 450;
        p.budgetDays = 10 + i % 20;
        p.budgetTotal = 5000 + 250 * i;
        p.clientID = db.clients.at(i % db.clients.size()).id;
        p.knownAs = {QStringLiteral("project-%1.prproj").arg(i + 1), QStringLiteral("folder:/home/studio/Work/Project %1").arg(i + 1)};
        for (int r = 0; r < i % 4; ++r) {
            p.rounds.append(FeedbackRound{g.uuid(), QStringLiteral("Round %1").arg(r + 1), at(end.addDays(-30 * (r + 1)), 9 * 3600)});
        }
        for (int ph = 0; ph < 4; ++ph) {
            // A step of 3 through the 24 phases stays with one kind: for i = 1 it takes entries 1,
            // 4, 7 and 10, the first parts of Phases 1 to 4.
            p.phases.append(ProjectPhase{db.phases.at((i + ph * 3) % db.phases.size()).id, double(ph)});
        }
        p.currentPhaseID = p.phases.first().phaseID;
        db.projects.append(p);
        for (int a = 0; a < 4; ++a) {
            // Takes every second app from i on: Project 1 gets entries 0, 2, 4 and 6, the last
            // being Firefox as a helper.
            const App &app = apps[(i + a * 2) % appCount];
            AppRule rule{QString::fromLatin1(app.bundleID), QString::fromLatin1(app.name), p.id,
                         a == 3 ? AppRole::Helper : AppRole::Work, {}};
            if (QLatin1StringView(app.bundleID) == QLatin1StringView("org.mozilla.firefox")) {
                rule.sites = {QStringLiteral("figma.com"), QStringLiteral("frame.io")};
            }
            db.rules.append(rule);
        }
    }

    QStringList bundleIDs;
    QStringList names;
    for (const App &app : apps) {
        bundleIDs.append(QString::fromLatin1(app.bundleID));
        names.append(QString::fromLatin1(app.name));
    }

    QDate day = end.addYears(-years);
    const QDate activityFrom = end.addDays(-30);
    // A year has at most 262 weekdays, so five years reserve room for 157200 sessions and the list
    // need not grow on the way.
    db.sessions.reserve(qsizetype(years) * 262 * 120);
    for (; day < end; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5) {
            continue;
        }
        // Projects of the period: a window of 8 that moves through the 40 over the years.
        const int window = int(qint64(day.toJulianDay()) / 45 % 33);
        int second = 8 * 3600;
        QMap<QString, double> usage;
        for (int s = 0; s < 120; ++s) {
            // window is 0 to 32, so the highest pick is 39, the last project. It moves on by one
            // every 45 days: 27 February 2026 is Julian day 2461099, which gives 54691 and then
            // 10, so that day draws from Projects 11 to 18.
            const Project &p = db.projects.at(window + g.below(8));
            const int appIndex = g.below(appCount);
            const int length = 60 + g.below(600);
            Session session{g.uuid(), p.id, bundleIDs.at(appIndex), names.at(appIndex), at(day, second), at(day, second + length),
                            std::nullopt};
            if (g.below(10) < 7) {
                session.phaseID = p.phases.at(g.below(int(p.phases.size()))).phaseID;
            }
            db.sessions.append(session);
            usage[bundleIDs.at(appIndex)] += length;
            // Sessions may overlap: after one of 600 seconds the next starts 200 to 319 seconds
            // in. The usage above still counts each length in full.
            second += length / 3 + g.below(120);
        }
        db.appUsage.insert(day.toString(Qt::ISODate), usage);
        // Weekends are already skipped, so the default end gives blocks for the 20 weekdays from 2
        // to 27 February.
        if (day >= activityFrom) {
            // This name hides the function at() inside the block, hence the QDateTime spelled out
            // below. Each block starts where the one before ended.
            int at = 8 * 3600;
            for (int b = 0; b < 200; ++b) {
                const int length = 20 + g.below(300);
                db.activity.append(ActivityBlock{bundleIDs.at(g.below(appCount)), QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(at),
                                                 QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(at + length)});
                at += length;
            }
        }
    }
    db.preferences.alwaysAsk = {AlwaysAskApp{bundleIDs.at(7), names.at(7)}};
    return db;
}

} // namespace wl::bench
