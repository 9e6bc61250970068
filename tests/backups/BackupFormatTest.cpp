/*
 * Pins the backup format down with fixed inputs: folder names, rounded hours, the data hash, the
 * manifest's JSON and the settings property list. The manifest tests encode sampleManifest and
 * decode the text, whole or after an edit. The last two tests build small folder trees with put in
 * a temporary directory and hand the paths to list and findBackup. No test leaves state for
 * another, so they run in any order.
 */
#include "backups/BackupFormat.h"
#include "backups/PropertyList.h"
#include "datastore/DataCodec.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::Backups;

namespace {

// The values fill Manifest by position. The breakage test searches the encoded text for this app
// name, the 3 projects and the automatic flag, so its search strings must change along with them.
Manifest sampleManifest(const QDateTime &created, bool automatic = true)
{
    return {QStringLiteral("Worklark"), QStringLiteral("1.4 (57)"), created, QStringLiteral("studio"), automatic, 3, 2, 1.5,
            QStringLiteral("0123456789abcdef01234567")};
}

// Returns void because ASSERT_TRUE needs that; a failed open leaves only put, not the calling
// test. The file closes on return, so its bytes are on disk for whatever reads them next.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(BackupFormat, FolderNamesUseLocalMinuteAndSuffix)
{
    // The 59 seconds are cut off, not rounded: 09:05:59 gives 0905, not 0906.
    const QDateTime local(QDate(2025, 3, 7), QTime(9, 5, 59));
    EXPECT_EQ(folderName(local, {}), QStringLiteral("Worklark-data-2025-03-07-0905"));
    // The same moment in UTC must give the same name. One hour east of UTC, folderName gets
    // 08:05:59 here and still has to write 0905.
    EXPECT_EQ(folderName(local.toUTC(), QLatin1String(kBeforeRestore)),
              QStringLiteral("Worklark-data-2025-03-07-0905-before-restore"));
}

TEST(BackupFormat, HoursRoundHalvesAwayFromZero)
{
    // Hours keep one decimal: 5430 s is 1.508 h and gives 1.5, 180 s is exactly 0.05 h and goes up
    // to 0.1, while 179 s falls just short and gives 0.0. The negative case goes to -0.1, not to
    // 0.
    const struct { qint64 seconds; double hours; } cases[] = {
        {5430, 1.5}, {180, 0.1}, {179, 0.0}, {0, 0.0}, {36000, 10.0}, {540, 0.2}, {-180, -0.1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundedHours(c.seconds), c.hours) << c.seconds;
}

TEST(BackupFormat, DataHashIsTwelveBytesOfSha256)
{
    // SHA-256 of "abc" begins ba7816bf8f01cfea414140de.
    EXPECT_EQ(dataHash("abc"), QStringLiteral("ba7816bf8f01cfea414140de"));
}

TEST(BackupFormat, ManifestRoundTripsWithSortedKeysAndUtcDates)
{
    const Manifest m = sampleManifest(QDateTime(QDate(2025, 3, 7), QTime(8, 5, 12), Qt::UTC));
    const QByteArray json = encodeManifest(m);
    EXPECT_TRUE(json.contains("\"created\": \"2025-03-07T08:05:12Z\"")) << json.constData();
    const QList<QByteArray> order = {"app", "automatic", "clients", "created", "dataHash", "hours", "mac", "projects", "version"};
    // indexOf gives -1 for an absent key, and last starts at -1, so a missing key fails the strict
    // comparison just as one out of order does.
    qsizetype last = -1;
    for (const QByteArray &key : order) {
        const qsizetype at = json.indexOf(QByteArray("\"" + key + "\""));
        EXPECT_GT(at, last) << key.constData();
        last = at;
    }
    EXPECT_EQ(decodeManifest(json), m);
}

TEST(BackupFormat, ManifestWithMissingOrMistypedMemberIsUnreadable)
{
    const QByteArray good = encodeManifest(sampleManifest(QDateTime(QDate(2025, 3, 7), QTime(8, 5), Qt::UTC)));
    const QList<QPair<QByteArray, QByteArray>> breakages = {
        {"\"app\": \"Worklark\",", ""},
        {"\"automatic\": true", "\"automatic\": \"yes\""},
        {"\"projects\": 3", "\"projects\": 2.5"},
        {"2025-03-07T08:05:00Z", "yesterday"},
    };
    for (const auto &[from, to] : breakages) {
        QByteArray broken = good;
        broken.replace(from, to);
        // replace does nothing when the text isn't found. Without this check a change in the
        // encoder's spacing would leave the manifest whole, and the next line would fail for the
        // wrong reason.
        ASSERT_NE(broken, good) << from.constData();
        EXPECT_FALSE(decodeManifest(broken)) << from.constData();
    }
    // An unknown member is ignored, so a manifest with extra members still reads.
    QByteArray extra = good;
    extra.replace("\"app\"", "\"other\": 1, \"app\"");
    EXPECT_TRUE(decodeManifest(extra));
}

TEST(BackupFormat, PropertyListKeepsTypesAndOrder)
{
    const QVariantMap values = {
        {QStringLiteral("userName"), QStringLiteral("Ana <& Co>")},
        {QStringLiteral("showInDock"), false},
        {QStringLiteral("floatingTimerMode"), 2},
        {QStringLiteral("weeklyDigest"), 1.25},
        {QStringLiteral("when"), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {QStringLiteral("bytes"), QByteArray("\x00\x01", 2)},
        {QStringLiteral("list"), QVariantList{1, QStringLiteral("a")}},
    };
    // QVariantMap sorts by key, which would put showInDock before userName. The written order
    // therefore has to be passed separately, and the indexOf comparison below shows that it is
    // followed.
    const QStringList order = {QStringLiteral("userName"), QStringLiteral("showInDock"), QStringLiteral("floatingTimerMode"),
                               QStringLiteral("weeklyDigest"), QStringLiteral("when"), QStringLiteral("bytes"),
                               QStringLiteral("list")};
    const std::optional<QByteArray> xml = PropertyList::write(values, order);
    ASSERT_TRUE(xml);
    EXPECT_TRUE(xml->contains("<plist version=\"1.0\">"));
    EXPECT_LT(xml->indexOf("userName"), xml->indexOf("showInDock"));
    const std::optional<QVariantMap> back = PropertyList::read(*xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, values);
    // QVariant compares numbers across types, so a false read back as integer 0 could still equal
    // the original. The type ids settle what was actually read.
    EXPECT_EQ(back->value(QStringLiteral("showInDock")).typeId(), QMetaType::Bool);
    EXPECT_EQ(back->value(QStringLiteral("floatingTimerMode")).typeId(), QMetaType::Int);

    EXPECT_FALSE(PropertyList::write(QVariantMap{{QStringLiteral("x"), QVariant::fromValue(QPointF(1, 2))}}));
    for (const QByteArray &bad : {QByteArray("<plist><dict><key>a</key></dict></plist>"),
                                  QByteArray("<plist><dict><key>a</key><integer>x</integer></dict></plist>"),
                                  QByteArray("<dict/>"), QByteArray("not xml")})
        EXPECT_FALSE(PropertyList::read(bad)) << bad.constData();
}

TEST(BackupFormat, PropertyListNestedFarPastAnySettingsIsRefused)
{
    // Builds a dict whose single value is an array nested levels deep. The two calls bracket the
    // reader's limit: 60 levels must pass, 200000 must not.
    const auto nested = [](int levels) -> QByteArray {
        return QByteArray("<plist version=\"1.0\"><dict><key>a</key>") + QByteArray("<array>").repeated(levels)
            + QByteArray("</array>").repeated(levels) + QByteArray("</dict></plist>");
    };
    EXPECT_TRUE(PropertyList::read(nested(60)));
    // Deep enough to run out of stack when read one call per level.
    EXPECT_FALSE(PropertyList::read(nested(200000)));
}

TEST(BackupFormat, ListingSkipsStagingAndFoldersWithoutData)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QDateTime t(QDate(2025, 3, 7), QTime(8, 0), Qt::UTC);
    // A data file isn't enough: the leading dot and .partial mark a backup still being put
    // together, and it must stay out of the list.
    put(d.filePath(".Worklark-data-2025-03-07-0900.partial/data.json"), "{}");
    EXPECT_TRUE(list(dir.path()).isEmpty());

    put(d.filePath("Worklark-data-empty/backup.json"), encodeManifest(sampleManifest(t)));
    put(d.filePath("Worklark-data-old/data.json"), "{}");
    put(d.filePath("Worklark-data-old/backup.json"), encodeManifest(sampleManifest(t)));
    put(d.filePath("Worklark-data-new/data.json"), "{}");
    put(d.filePath("Worklark-data-new/backup.json"), encodeManifest(sampleManifest(t.addDays(1))));
    put(d.filePath("Worklark-data-damaged/data.json"), "{}");
    put(d.filePath("Worklark-data-damaged/backup.json"), "{ broken");
    put(d.filePath("Other/data.json"), "{}");

    // The order is newest first. The new one is dated a day after the old one, and the damaged one
    // outranks both as long as the computer's clock is past 8 March 2025.
    const QList<Listed> listed = list(dir.path());
    ASSERT_EQ(listed.size(), 3);
    // The damaged one is dated by its data file, written just now: the newest.
    EXPECT_TRUE(listed[0].folder.endsWith("Worklark-data-damaged"));
    EXPECT_FALSE(listed[0].manifest);
    EXPECT_TRUE(listed[1].folder.endsWith("Worklark-data-new"));
    EXPECT_TRUE(listed[2].folder.endsWith("Worklark-data-old"));
    EXPECT_TRUE(list(d.filePath("missing")).isEmpty());
}

TEST(BackupFormat, FindBackupAcceptsBackupsDataFoldersAndJsonFiles)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QDateTime t(QDate(2025, 3, 7), QTime(8, 0), Qt::UTC);
    Database db;
    Project project;
    project.id = QUuid::createUuid();
    project.name = QStringLiteral("Site");
    db.projects.append(project);
    const QByteArray data = QByteArray::fromStdString(DataCodec::encodeDatabase(db));
    put(d.filePath("Backups/Worklark-data-a/data.json"), data);
    put(d.filePath("Backups/Worklark-data-a/backup.json"), encodeManifest(sampleManifest(t)));
    put(d.filePath("Support/Worklark/data.json"), data);
    put(d.filePath("loose/export.json"), data);
    // Named like a backup and decodable, but with no project or session in it; findBackup treats
    // that as no backup at all.
    put(d.filePath("nothing/Worklark-data-x/data.json"), QByteArray::fromStdString(DataCodec::encodeDatabase(Database())));
    QDir().mkpath(d.filePath("empty"));

    struct Case { QString picked; QString folder; };
    // What may be picked: the folder holding backups, one backup, the data file in it, the parent
    // of a data folder, or a loose JSON file. A picked file resolves to the folder it is in.
    const Case good[] = {
        {d.filePath("Backups"), d.filePath("Backups/Worklark-data-a")},
        {d.filePath("Backups/Worklark-data-a"), d.filePath("Backups/Worklark-data-a")},
        {d.filePath("Backups/Worklark-data-a/data.json"), d.filePath("Backups/Worklark-data-a")},
        {d.filePath("Support"), d.filePath("Support/Worklark")},
        {d.filePath("loose/export.json"), d.filePath("loose")},
    };
    for (const Case &c : good) {
        const auto found = findBackup(c.picked, t);
        if (!std::holds_alternative<Found>(found)) {
            ADD_FAILURE() << c.picked.toStdString() << ": " << std::get<Problem>(found).description.toStdString();
            continue;
        }
        EXPECT_EQ(QDir::cleanPath(std::get<Found>(found).folder), QDir::cleanPath(c.folder));
    }
    EXPECT_EQ(std::get<Found>(findBackup(d.filePath("Backups"), t)).created, t);

    for (const QString &bad : {d.filePath("empty"), d.filePath("nothing")}) {
        const auto found = findBackup(bad, t);
        ASSERT_TRUE(std::holds_alternative<Problem>(found)) << bad.toStdString();
        EXPECT_EQ(std::get<Problem>(found).description,
                  QStringLiteral("That isn't a Worklark backup. Choose a folder starting with “Worklark-data-”, "
                                 "or the Worklark Backups folder."));
    }
}
