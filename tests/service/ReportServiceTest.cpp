#include "ServiceProcess.h"
#include "TestSupport.h"

#include "program/BugReport.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

class ReportServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.problem().toStdString(); }

    std::optional<bool> send(const QUrl &endpoint, const QJsonObject &report)
    {
        QNetworkAccessManager network;
        BugReportSender sender(&network);
        QSignalSpy finished(&sender, &BugReportSender::finished);
        sender.send(endpoint, report);
        if (!finished.wait(BugReportSender::timeoutMilliseconds)) {
            return std::nullopt;
        }
        return finished.at(0).at(0).toBool();
    }

    ServiceProcess service;
};

TEST_F(ReportServiceTest, ProgramsReportIsReceivedAndStoredWithTheLogsLastCharacters)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("places.log"));
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100000, 'o') + QByteArray(499999, 'n') + "!");
    }
    BugReportInput input;
    input.happened = QStringLiteral("The panel stayed open");
    input.replyTo = QStringLiteral("me@example.org");
    input.attachCrash = false;
    const QJsonObject report = bugReportJson(input, log, std::nullopt, QStringLiteral("machine-1"));

    EXPECT_EQ(send(service.baseAddress().resolved(QUrl(QStringLiteral("api/report"))), report), true);
    if (service.usesPostgres()) {
        return; // the stored row is read back from the SQLite file only
    }
    EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT happened FROM bug_reports")).value_or(QString()),
              QStringLiteral("The panel stayed open"));
    EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT reply_to FROM bug_reports")).value_or(QString()),
              QStringLiteral("me@example.org"));
    const QString storedLog = service.sqliteText(QStringLiteral("SELECT log FROM bug_reports")).value_or(QString());
    EXPECT_EQ(storedLog.size(), 500000);
    EXPECT_FALSE(storedLog.contains(QLatin1Char('o')));
    EXPECT_TRUE(storedLog.endsWith(QLatin1Char('!')));
}

TEST_F(ReportServiceTest, BothAttachmentsFullOfWideCharactersFitTheBodyLimit)
{
    // The largest report the program makes: both attachments cut to 500,000
    // characters, here of four- and three-byte ones, well over a megabyte in all.
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("places.log"));
    const QString crash = folder.filePath(QStringLiteral("Worklark-1.crash"));
    for (const auto &[path, character, count] : {std::tuple {log, QStringLiteral("\U0001F600"), 600000},
                                                 std::tuple {crash, QStringLiteral("\u20AC"), 500000}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(character.repeated(count).toUtf8());
    }
    BugReportInput input;
    input.happened = QStringLiteral("Everything at once");
    const QJsonObject report = bugReportJson(input, log, crash, QStringLiteral("machine-1"));
    const qint64 body = QJsonDocument(report).toJson(QJsonDocument::Compact).size();
    EXPECT_GT(body, 3 * 1024 * 1024);
    EXPECT_LT(body, 8 * 1024 * 1024);

    EXPECT_EQ(send(service.baseAddress().resolved(QUrl(QStringLiteral("api/report"))), report), true);
    if (service.usesPostgres()) {
        return;
    }
    const QString storedLog = service.sqliteText(QStringLiteral("SELECT log FROM bug_reports")).value_or(QString());
    EXPECT_EQ(storedLog.size(), 2 * 500000);
    EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT crash FROM bug_reports")).value_or(QString()).size(), 500000);
}

TEST_F(ReportServiceTest, OptionalTextsMayBeLeftOut)
{
    for (const QJsonObject &report : {QJsonObject {{QStringLiteral("happened"), QStringLiteral("It froze")}},
                                      QJsonObject {{QStringLiteral("happened"), QStringLiteral("It froze")},
                                                   {QStringLiteral("expected"), QJsonValue::Null},
                                                   {QStringLiteral("mac"), QString()}}}) {
        const auto answer = service.post(QStringLiteral("api/report"), report);
        EXPECT_EQ(answer.status, 201) << answer.statusText();
    }
}

TEST_F(ReportServiceTest, RefusedOrUnreachableIsNotSuccess)
{
    const QUrl endpoint = service.baseAddress().resolved(QUrl(QStringLiteral("api/report")));
    // Nothing written: the service refuses it.
    EXPECT_EQ(send(endpoint, {{QStringLiteral("happened"), QStringLiteral("  ")}}), false);
    EXPECT_EQ(send(endpoint, {{QStringLiteral("happened"), 3}}), false);
    // A path that is not the report endpoint.
    EXPECT_EQ(send(service.baseAddress().resolved(QUrl(QStringLiteral("api/nothing"))), {}), false);
    EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT COUNT(*) FROM bug_reports")).value_or(QStringLiteral("0")),
              QStringLiteral("0"));
}

} // namespace
} // namespace wl::test
