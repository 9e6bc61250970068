/*
 * Turns values from the service into strings for the staff pages and their exports. No function
 * changes shared state, so they can be called in any order. A message body passes from
 * messageBodyText to htmlToPlainText when its plain text is blank, and the people list passes from
 * csvText through quotedCsvCell to csvField, cell by cell.
 */
#include "StaffPageTexts.h"

#include "summaries/SessionsCsv.h"
#include "texts/CountedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace wl {

QString groupedIban(const QString &iban)
{
    QStringList groups;
    for (qsizetype at = 0; at < iban.size(); at += 4) {
        // mid stops at the end of the text, so 22 characters give five groups of four and one of
        // two.
        groups.append(iban.mid(at, 4));
    }
    return groups.join(QLatin1Char(' '));
}

// The order of the replacements matters: hidden elements go while their tags still mark them,
// line-breaking tags go before the sweep of all tags, and entities are decoded after it, so that a
// decoded angle bracket is not swept away as a tag.
QString htmlToPlainText(const QString &html)
{
    // The back-reference ends a match at the closing tag of the same name; the dot has to match
    // line feeds because style and script bodies span lines.
    static const QRegularExpression hidden(QStringLiteral("<(style|script|head)[^>]*>.*?</\\1>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>|</p>|</div>|</tr>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression emptyLines(QStringLiteral("\\n\\s*\\n+"));
    QString text = html.left(maxMessageHtml);
    text.replace(hidden, QStringLiteral(" "));
    text.replace(breaks, QStringLiteral("\n"));
    text.replace(tags, QStringLiteral(" "));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(blanks, QStringLiteral(" "));
    text.replace(emptyLines, QStringLiteral("\n\n"));
    return text.trimmed();
}

QString messageBodyText(const std::optional<QString> &text, const std::optional<QString> &html)
{
    if (text) {
        if (const QString trimmed = text->trimmed(); !trimmed.isEmpty()) {
            return trimmed;
        }
    }
    if (html) {
        if (const QString converted = htmlToPlainText(*html); !converted.isEmpty()) {
            return converted;
        }
    }
    return QCoreApplication::translate("wl::StaffPageTexts", "This message has no text.");
}

bool opensAsAttachment(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// 0 and 2047 bytes both give 1, 2048 gives 2.
qint64 attachmentKilobytes(qint64 bytes)
{
    return bytes < 1024 ? 1 : bytes / 1024;
}

QString statementFileName(const std::optional<QString> &fromService)
{
    QString name = fromService.value_or(QString());
    // Backslashes become slashes first, so that a Windows path is also cut down to its last
    // component.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    name.remove(QStringLiteral(".."));
    name.remove(QLatin1Char('/'));
    name.remove(QChar(0));
    return name.trimmed().isEmpty() ? QStringLiteral("statement.pdf") : name;
}

// csvField quotes any text that contains a double quote, so a leading one means the field is
// already wrapped and must not be wrapped again.
QString quotedCsvCell(const QString &text)
{
    const QString field = csvField(text);
    // The rule quotes only where it must; the people list quotes every cell.
    return field.startsWith(QLatin1Char('"')) ? field : QLatin1Char('"') + field + QLatin1Char('"');
}

QByteArray csvText(const QList<QStringList> &lines)
{
    QStringList joined;
    joined.reserve(lines.size());
    for (const QStringList &cells : lines) {
        QStringList quoted;
        quoted.reserve(cells.size());
        for (const QString &cell : cells) {
            quoted.append(quotedCsvCell(cell));
        }
        joined.append(quoted.join(QLatin1Char(',')));
    }
    return joined.join(QLatin1Char('\n')).toUtf8();
}

QString peopleCsvFileName(const QDate &utcToday)
{
    return QStringLiteral("worklark-people-") + utcToday.toString(Qt::ISODate) + QStringLiteral(".csv");
}

// asprintf ignores the user's locale, which keeps the full stop: 5 cents give "€0.05".
QString payoutMoney(qint64 cents)
{
    return QStringLiteral("€") + QString::asprintf("%.2f", double(cents) / 100.0);
}

QString countText(qint64 count, const char *one, const char *many)
{
    return countedText("wl::StaffCounts", count, one, many);
}

} // namespace wl
