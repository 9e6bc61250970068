/*
 * Checks tab reports and cuts them down, whether they come as an extension's JSON or as a host's
 * argument list. Both ways meet in fromTexts, which reduces the address to scheme and host and the
 * title to one plain line. Input of the wrong form or size gives nothing, while an address that
 * may not be kept gives a report with both texts empty.
 */
#include "TabReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace wl::tabReports {

namespace {

constexpr qsizetype maximumUrlLength = 8 * 1024;

QString reducedAddress(const QString &url)
{
    if (url.isEmpty()) {
        return {};
    }
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || parsed.host().isEmpty()) {
        return {};
    }
    // Built anew from two parts instead of stripped, so a user name, port, path or query is never
    // carried over: a host with port 8443 comes out without it.
    QUrl site;
    site.setScheme(scheme);
    // The encoded host is plain ASCII, so reducing the result again gives the same text, which
    // fromArguments relies on.
    site.setHost(parsed.host(QUrl::FullyEncoded), QUrl::StrictMode);
    return site.isValid() ? site.toString(QUrl::FullyEncoded) : QString();
}

QString plainTitle(const QString &title)
{
    QString plain;
    plain.reserve(std::min(title.size(), maximumTitleLength));
    for (const QChar character : title) {
        // Counts UTF-16 units before simplified() runs, so repeated spaces use up the limit too.
        if (plain.size() >= maximumTitleLength) {
            break;
        }
        // Line breaks and other controls would split or disguise the title where it is shown.
        const QChar::Category category = character.category();
        const bool control = category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        // A space rather than nothing keeps the words around a line break apart; simplified() then
        // folds a run of them into one.
        plain.append(control ? QChar(QLatin1Char(' ')) : character);
    }
    return plain.simplified();
}

} // namespace

std::optional<TabReport> fromTexts(const QString &url, const QString &title)
{
    // A title of 501 to 16384 units is shortened later, and only a longer one refuses the report.
    // An address is never shortened: above 8192 units the report is refused.
    if (url.size() > maximumUrlLength || title.size() > maximumMessageBytes) {
        return std::nullopt;
    }
    const QString address = reducedAddress(url);
    // A title without a readable address would tell something of a page that may not be read.
    return TabReport {address, address.isEmpty() ? QString() : plainTitle(title)};
}

std::optional<TabReport> fromExtensionMessage(const QByteArray &json)
{
    // Measured before parsing, so no work goes into an oversized message.
    if (json.size() > maximumMessageBytes) {
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue url = object.value(QStringLiteral("url"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    // A missing text fails isString, and the count refuses an object with further members.
    if (object.size() != 2 || !url.isString() || !title.isString()) {
        return std::nullopt;
    }
    return fromTexts(url.toString(), title.toString());
}

const QString &messageKind()
{
    static const QString kind = QStringLiteral("--browser-tab");
    return kind;
}

QStringList toArguments(const TabReport &report)
{
    return {messageKind(), report.address, report.title};
}

bool isReport(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == messageKind();
}

std::optional<TabReport> fromArguments(const QStringList &arguments)
{
    if (!isReport(arguments) || arguments.size() != 3) {
        return std::nullopt;
    }
    // An address already reduced comes back unchanged, while one with a path comes back shorter
    // and fails the comparison below. An empty address passes, as the report of a window that
    // shows nothing readable. The title is not compared, only cleaned again.
    const auto report = fromTexts(arguments.at(1), arguments.at(2));
    // What the host sends is already cut down; anything else did not come from it.
    if (!report || report->address != arguments.at(1)) {
        return std::nullopt;
    }
    return report;
}

} // namespace wl::tabReports
