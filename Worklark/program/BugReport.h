#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace wl {

// What the user wrote in the bug report and which attachments stay on.
struct BugReportInput
{
    QString happened;
    QString expected;
    QString replyTo;
    bool attachLog = true;
    bool attachCrash = true;
};

// Attachments are cut to their last this many user-perceived characters, so a report
// stays near a megabyte whatever the size of the files.
constexpr int bugReportAttachmentCharacters = 500000;

// The last `count` user-perceived characters of the text (a character is never split).
QString lastCharacters(const QString &text, int count);

// A file as an attachment: its last characters, or nothing when it is missing or is
// not UTF-8 text.
std::optional<QString> readAttachment(const QString &path);

// The report as the service takes it; every value is a text.
QJsonObject bugReportJson(const BugReportInput &input, const QString &logPath, const std::optional<QString> &crashPath,
                          const QString &machineID);

// The report for pasting into a mail when sending fails: what the user wrote and the
// versions, without the reply address, the machine or the attachments.
QString bugReportPlainText(const BugReportInput &input);

// The program's crash notes: files named "Worklark…crash" in the log folder.
QString crashNoteFileName(qint64 secondsSinceEpoch);
// The newest crash note in the folder (by modification time; among equal times the
// first by name), or nothing.
std::optional<QString> newestCrashNote(const QString &folder);

// Posts one report; `finished` says whether the service took it (exactly 201).
class BugReportSender : public QObject
{
    Q_OBJECT
public:
    BugReportSender(QNetworkAccessManager *network, QObject *parent = nullptr);

    void send(const QUrl &endpoint, const QJsonObject &report);
    static constexpr int timeoutMilliseconds = 20000;

Q_SIGNALS:
    void finished(bool accepted);

private:
    QNetworkAccessManager *m_network;
};

} // namespace wl
