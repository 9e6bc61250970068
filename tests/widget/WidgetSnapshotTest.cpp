/*
 * Checks how widget snapshot JSON is decoded and how it is read back from disk. Most decoding
 * cases take one valid document and alter a fragment of it, so a changed result points at that
 * fragment. The file tests write the same document into a temporary folder and expect reading to
 * agree with decoding. The tests share constant data, plus the process environment, which one of
 * them changes and restores.
 */
#include "SnapshotFile.h"
#include "widgetshared/WidgetSnapshot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wl;
using namespace wl::widget;

namespace {

const QByteArray kFull = R"({"project":"Brand film","running":true,"todaySeconds":3600.5,)"
                         R"("todayMoney":"€50,00","lines":[{"name":"Brand film","seconds":3000},)"
                         R"({"name":"Logo","seconds":600.5}],"updated":"2026-03-04T09:15:00Z"})";

// Works on a copy, since QByteArray::replace edits in place. A fragment that doesn't match kFull
// byte for byte leaves the document unchanged, so edit both together.
QByteArray replaced(const char *from, const char *to)
{
    return QByteArray(kFull).replace(from, to);
}

} // namespace

TEST(WidgetSnapshotDecoding, ReadsEveryField)
{
    const std::optional<WidgetSnapshot> snapshot = WidgetSnapshot::decode(kFull);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->project, QStringLiteral("Brand film"));
    EXPECT_TRUE(snapshot->running);
    // Exact comparison works because 3600.5 has an exact binary representation.
    EXPECT_EQ(snapshot->todaySeconds, 3600.5);
    EXPECT_EQ(snapshot->todayMoney, QStringLiteral("€50,00"));
    const QList<WidgetSnapshot::Line> lines{{QStringLiteral("Brand film"), 3000}, {QStringLiteral("Logo"), 600.5}};
    EXPECT_EQ(snapshot->lines, lines);
    EXPECT_EQ(snapshot->updated, QDateTime(QDate(2026, 3, 4), QTime(9, 15), Qt::UTC));
}

TEST(WidgetSnapshotDecoding, MissingOrNullProjectAndExtraKeysAreFine)
{
    // The trailing comma goes too, so the JSON stays well formed and only the missing key is
    // tested.
    const QByteArray missing = replaced(R"("project":"Brand film",)", "");
    const QByteArray null = replaced(R"("project":"Brand film")", R"("project":null)");
    // Adds unknown keys at two levels: a number inside a line and a nested object at the top.
    const QByteArray extra = replaced(R"("seconds":3000})", R"("seconds":3000,"colour":3})")
                                 .replace(R"("running")", R"("theme":{"a":[1]},"running")");
    for (const QByteArray &json : {missing, null}) {
        const std::optional<WidgetSnapshot> snapshot = WidgetSnapshot::decode(json);
        ASSERT_TRUE(snapshot) << json.constData();
        EXPECT_FALSE(snapshot->project);
    }
    EXPECT_EQ(WidgetSnapshot::decode(extra), WidgetSnapshot::decode(kFull));
}

TEST(WidgetSnapshotDecoding, AnyViolationRejectsTheWholeFile)
{
    // The edited entries remain valid JSON, so decoding has to reject them for their content.
    // Turning "lines" into an object takes two replacements, one for the opening {"x":[ and one
    // for the closing ]}.
    const QList<QByteArray> broken{
        "",
        "not json",
        "[]",
        replaced(R"(,"updated":"2026-03-04T09:15:00Z")", ""),
        replaced(R"("running":true)", R"("running":1)"),
        replaced(R"(,"seconds":600.5)", ""),
        replaced(R"("name":"Logo")", R"("name":7)"),
        replaced(R"("todaySeconds":3600.5)", R"("todaySeconds":"3600")"),
        replaced(R"("todayMoney":"€50,00")", R"("todayMoney":null)"),
        replaced(R"("project":"Brand film")", R"("project":12)"),
        replaced(R"("lines":[)", R"("lines":{"x":[)").replace(R"(}],"updated")", R"(}]},"updated")"),
        replaced(R"({"name":"Logo")", R"("Logo",{"name":"Logo")"),
        replaced("2026-03-04T09:15:00Z", "2026-03-04"),
        replaced("2026-03-04T09:15:00Z", "yesterday"),
    };
    for (const QByteArray &json : broken) {
        EXPECT_FALSE(WidgetSnapshot::decode(json)) << json.constData();
    }
}

TEST(SnapshotFile, LivesInTheSharedFolderAndReadsAsNothingWhenMissing)
{
    // In the session's runtime folder (no disk writes every minute), else in the data home.
    EXPECT_EQ(WidgetSnapshot::fileLocation(), qEnvironmentVariable("XDG_RUNTIME_DIR")
                  + QStringLiteral("/4TZQ8RM2KD.nl.tobrindunhaveld.worklark/widget.json"));
    // The environment belongs to the whole process, so the value is saved and put back for later
    // tests. EXPECT carries on after a failure, so the restore is still reached.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(WidgetSnapshot::fileLocation(), qEnvironmentVariable("XDG_DATA_HOME")
                  + QStringLiteral("/4TZQ8RM2KD.nl.tobrindunhaveld.worklark/widget.json"));
    qputenv("XDG_RUNTIME_DIR", runtime);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("widget.json"));
    EXPECT_FALSE(readSnapshot(file));
    EXPECT_FALSE(readSnapshot(QString()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kFull);
    // Closing flushes QFile's buffer; before that the reader might find an incomplete file.
    out.close();
    EXPECT_EQ(readSnapshot(file), WidgetSnapshot::decode(kFull));
}

TEST(SnapshotFile, OnlyARegularFileOfASnapshotsSizeIsRead)
{
    QTemporaryDir folder;
    // A FIFO with no writer would block the widget for good.
    const QString fifo = folder.filePath(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(readSnapshot(fifo));
    EXPECT_FALSE(readSnapshot(folder.path()));
    // A snapshot followed by a gigabyte of nothing is not read whole: it is refused.
    const QString huge = folder.filePath(QStringLiteral("huge.json"));
    QFile out(huge);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kFull);
    // Extends the file to 2^30 bytes, 1,073,741,824, after a valid beginning.
    ASSERT_TRUE(out.resize(qint64(1) << 30));
    out.close();
    EXPECT_FALSE(readSnapshot(huge));
}
