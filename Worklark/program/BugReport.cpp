#include "BugReport.h"

#include "VersionTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QSysInfo>
#include <QTextBoundaryFinder>

namespace wl {

QString lastCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    for (int taken = 0; taken < count; ++taken) {
        start = finder.toPreviousBoundary();
        if (start <= 0) {
            return text;
        }
    }
    return text.mid(start);
}

std::optional<QString> readAttachment(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return lastCharacters(text, bugReportAttachmentCharacters);
}

QJsonObject bugReportJson(const BugReportInput &input, const QString &logPath, const std::optional<QString> &crashPath,
                          const QString &machineID)
{
    QJsonObject report;
    report.insert(QStringLiteral("happened"), input.happened.trimmed());
    report.insert(QStringLiteral("expected"), input.expected.trimmed());
    report.insert(QStringLiteral("version"), VersionTexts::appVersionText());
    report.insert(QStringLiteral("macOS"), VersionTexts::systemVersionText());
    report.insert(QStringLiteral("replyTo"), input.replyTo.trimmed());
    report.insert(QStringLiteral("mac"), machineID);
    if (input.attachLog) {
        if (const auto log = readAttachment(logPath)) {
            report.insert(QStringLiteral("log"), *log);
        }
    }
    if (input.attachCrash && crashPath) {
        if (const auto crash = readAttachment(*crashPath)) {
            report.insert(QStringLiteral("crash"), *crash);
        }
    }
    return report;
}

QString bugReportPlainText(const BugReportInput &input)
{
    QString text = QStringLiteral("What happened:\n") + input.happened.trimmed() + QLatin1Char('\n');
    const QString expected = input.expected.trimmed();
    if (!expected.isEmpty()) {
        text += QStringLiteral("\nWhat I expected:\n") + expected + QLatin1Char('\n');
    }
    text += QStringLiteral("\n—\nWorklark ") + VersionTexts::appVersionText() + QLatin1Char('\n');
    text += VersionTexts::systemVersionText() + QStringLiteral(" (") + QSysInfo::prettyProductName() + QStringLiteral(")\n");
    return text;
}

QString crashNoteFileName(qint64 secondsSinceEpoch)
{
    return QStringLiteral("Worklark-%1.crash").arg(secondsSinceEpoch);
}

std::optional<QString> newestCrashNote(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        return std::nullopt;
    }
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("Worklark*.crash")}, QDir::Files | QDir::Hidden, QDir::SortFlags(QDir::Name));
    std::optional<QFileInfo> newest;
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().startsWith(QLatin1String("Worklark")) || entry.suffix() != QLatin1String("crash")) {
            continue;
        }
        if (!newest || newest->lastModified() < entry.lastModified()) {
            newest = entry;
        }
    }
    if (!newest) {
        return std::nullopt;
    }
    return newest->absoluteFilePath();
}

BugReportSender::BugReportSender(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

void BugReportSender::send(const QUrl &endpoint, const QJsonObject &report)
{
    QNetworkRequest request(endpoint);
    request.setTransferTimeout(timeoutMilliseconds);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Worklark-Client", "linux");
    QNetworkReply *reply = m_network->post(request, QJsonDocument(report).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Q_EMIT finished(reply->error() == QNetworkReply::NoError && status == 201);
    });
}

} // namespace wl

#include "moc_BugReport.cpp"
