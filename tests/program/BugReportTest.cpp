#include "TestSupport.h"

#include "program/BugReport.h"
#include "program/VersionTexts.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush();
    if (modified.isValid()) {
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
}

TEST(BugReportTest, LongAttachmentKeepsItsLastCharactersWhole)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("places.log"));
    // 600,000 characters; the cut falls right after a flag that takes four code units.
    QString text = QString(99998, QLatin1Char('a')) + QStringLiteral("🇳🇱") + QString(500000 - 1, QLatin1Char('b'))
        + QLatin1Char('c');
    writeFile(log, text.toUtf8());
    const auto attached = readAttachment(log);
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->size(), 500000);
    EXPECT_TRUE(attached->startsWith(QLatin1Char('b')));
    EXPECT_TRUE(attached->endsWith(QLatin1Char('c')));

    // A cut that would fall inside the flag keeps it whole.
    EXPECT_EQ(lastCharacters(QStringLiteral("x🇳🇱yz"), 3), QStringLiteral("🇳🇱yz"));
    EXPECT_EQ(lastCharacters(QStringLiteral("🇳🇱yz"), 3), QStringLiteral("🇳🇱yz"));
    EXPECT_EQ(lastCharacters(QString(), 3), QString());
}

TEST(BugReportTest, ReportCarriesTrimmedTextsAndOnlyReadableAttachments)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("places.log"));
    const QString crash = folder.filePath(QStringLiteral("Worklark-1.crash"));
    writeFile(log, "seen: editor\n");
    writeFile(crash, "signal 11\n");

    BugReportInput input;
    input.happened = QStringLiteral("  \n It froze \n");
    input.expected = QStringLiteral("\t");
    input.replyTo = QStringLiteral(" me@example.org ");
    QJsonObject report = bugReportJson(input, log, crash, QStringLiteral("abc123"));
    EXPECT_EQ(report.value(QStringLiteral("happened")).toString(), QStringLiteral("It froze"));
    EXPECT_EQ(report.value(QStringLiteral("expected")).toString(), QString());
    EXPECT_EQ(report.value(QStringLiteral("replyTo")).toString(), QStringLiteral("me@example.org"));
    EXPECT_EQ(report.value(QStringLiteral("mac")).toString(), QStringLiteral("abc123"));
    EXPECT_EQ(report.value(QStringLiteral("version")).toString(), VersionTexts::appVersionText());
    EXPECT_EQ(report.value(QStringLiteral("macOS")).toString(), VersionTexts::systemVersionText());
    EXPECT_EQ(report.value(QStringLiteral("log")).toString(), QStringLiteral("seen: editor\n"));
    EXPECT_EQ(report.value(QStringLiteral("crash")).toString(), QStringLiteral("signal 11\n"));

    // Switched off, missing, or not UTF-8: the key is left out.
    writeFile(crash, QByteArray("\xff\xfe broken", 9));
    input.attachLog = false;
    report = bugReportJson(input, log, crash, QString());
    EXPECT_FALSE(report.contains(QStringLiteral("log")));
    EXPECT_FALSE(report.contains(QStringLiteral("crash")));
    input.attachLog = true;
    report = bugReportJson(input, folder.filePath(QStringLiteral("missing.log")), std::nullopt, QString());
    EXPECT_FALSE(report.contains(QStringLiteral("log")));
    EXPECT_EQ(report.size(), 6);
}

TEST(BugReportTest, PlainTextForTheClipboard)
{
    BugReportInput input;
    input.happened = QStringLiteral(" It froze\n");
    input.replyTo = QStringLiteral("me@example.org");
    const QString versions = QStringLiteral("\n—\nWorklark ") + VersionTexts::appVersionText() + QLatin1Char('\n')
        + VersionTexts::systemVersionText() + QStringLiteral(" (") + QSysInfo::prettyProductName() + QStringLiteral(")\n");
    EXPECT_EQ(bugReportPlainText(input), QStringLiteral("What happened:\nIt froze\n") + versions);
    input.expected = QStringLiteral(" To keep counting ");
    EXPECT_EQ(bugReportPlainText(input),
              QStringLiteral("What happened:\nIt froze\n\nWhat I expected:\nTo keep counting\n") + versions);
}

TEST(BugReportTest, NewestCrashNoteByModificationTime)
{
    QTemporaryDir folder;
    EXPECT_FALSE(newestCrashNote(folder.filePath(QStringLiteral("absent"))));
    EXPECT_FALSE(newestCrashNote(folder.path()));
    const QDateTime base(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    writeFile(folder.filePath(QStringLiteral("Worklark-1.crash")), "a", base);
    writeFile(folder.filePath(QStringLiteral("Worklark-2.crash")), "b", base.addSecs(60));
    writeFile(folder.filePath(QStringLiteral("Worklark-3.crash")), "c", base.addSecs(60));
    writeFile(folder.filePath(QStringLiteral("Worklark-9.crash.txt")), "d", base.addSecs(600));
    writeFile(folder.filePath(QStringLiteral("worklark-9.crash")), "e", base.addSecs(600));
    writeFile(folder.filePath(QStringLiteral("Other-9.crash")), "f", base.addSecs(600));
    EXPECT_EQ(newestCrashNote(folder.path()), folder.filePath(QStringLiteral("Worklark-2.crash")));
}

} // namespace
} // namespace wl::test
