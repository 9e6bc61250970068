#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace wl {

// Texts of the staff console's pages that are worked out from the service's values
// alone, kept apart from the widgets so they are tested as tables.

// An IBAN as the payout row shows it: groups of four characters from the start,
// joined by one blank; nothing removed, added or changed in case.
QString groupedIban(const QString &iban);

// The longest HTML body that is turned into text; the rest is cut before the
// conversion, so a huge mail can't hold the interface thread.
constexpr qsizetype maxMessageHtml = 200000;

// An HTML mail body as plain text: style, script and head dropped, line-break and
// closing block tags as line breaks, other tags as blanks, the common entities
// decoded, blanks and empty lines squeezed, trimmed. Input beyond maxMessageHtml is
// cut off first.
QString htmlToPlainText(const QString &html);

// A message's body: its trimmed plain text, else its HTML as text, else the
// "no text" sentence.
QString messageBodyText(const std::optional<QString> &text, const std::optional<QString> &html);

// Only web addresses open from the inbox; anything else (file:, a custom scheme)
// gets no link.
bool opensAsAttachment(const QUrl &address);

// The kilobytes an attachment is labelled with: 1 below 1024 bytes, else rounded down.
qint64 attachmentKilobytes(qint64 bytes);

// The file name offered for a statement: the service's name reduced to its last
// path component, without separators or "..", or "statement.pdf" when nothing is left.
QString statementFileName(const std::optional<QString> &fromService);

// One cell of the people list: the program's CSV field rule (formula guard
// included), always between double quotes.
QString quotedCsvCell(const QString &text);

// Lines of cells as the people list's CSV: cells joined by commas, lines by line
// feeds, no line feed at the end, UTF-8 without a byte order mark.
QByteArray csvText(const QList<QStringList> &lines);

// "worklark-people-2026-12-15.csv" for that day in UTC.
QString peopleCsvFileName(const QDate &utcToday);

// Euro cents with exactly two decimals and a full stop, as payouts show them: "€2.50", "€25.00".
QString payoutMoney(qint64 cents);

// "1 person", "3 people"-style counts, translated in the context wl::StaffCounts: one is the
// singular message ("1 person"), many the plural one ("%n people"), both marked with
// QT_TRANSLATE_NOOP / QT_TRANSLATE_N_NOOP.
QString countText(qint64 count, const char *one, const char *many);

} // namespace wl
