/*
 * Parses translation files into messages and reports problems as readable lines, one per finding.
 * Text goes through a streaming XML reader into a Translation, which the two checks then examine
 * without changing it: one compares placeholders between source and translated texts, the other
 * looks for unfinished, empty or absent messages. The checks do not look at the error field, so a
 * caller has to test it first; otherwise a file that failed to load passes as one with few or no
 * messages.
 */
#include "TranslationCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace wl::translationcheck {

namespace {

// The context is part of the label because the same source text can occur in several contexts,
// each with its own translation.
QString where(const Message &message)
{
    return message.context + QStringLiteral(" / \u201c") + message.source + QStringLiteral("\u201d");
}

// A QSet has no fixed order, so sorting keeps the reports the same from run to run. The order is
// that of strings: %10 comes before %2.
QStringList sorted(QSet<QString> set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

// Goes through the document once. The latest name element supplies the context for the messages
// that follow it, so the result depends on document order. After a parse error the messages read
// so far are still returned, together with the error.
Translation read(const QString &tsText)
{
    Translation translation;
    QXmlStreamReader xml(tsText);
    QString context;
    // atEnd() is also true after a parse error, so malformed input ends the loop and is reported
    // below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("TS")) {
            translation.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            bool gone = false;
            // Visits the direct children of the message and stops at its end tag. Each branch must
            // consume its child completely, by reading its text or skipping it, or the loop would
            // end at the child's end tag and miss the rest.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const QStringView type = xml.attributes().value(QLatin1String("type"));
                    message.unfinished = type == QLatin1String("unfinished");
                    gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                    if (message.numerus) {
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("numerusform")) {
                                // An empty plural form is kept as an empty string, so the
                                // completeness check can tell that it has not been filled in.
                                message.translations.append(xml.readElementText());
                            } else {
                                xml.skipCurrentElement();
                            }
                        }
                    } else {
                        // Text inside nested elements is included; by default readElementText()
                        // would raise an error on meeting one.
                        message.translations.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            // A dropped message is still read to its end, which leaves the reader in the right
            // place for the next one.
            if (!gone) {
                translation.messages.append(message);
            }
        }
    }
    if (xml.hasError()) {
        translation.error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    }
    return translation;
}

// A file that cannot be opened gives a Translation with no messages and an error naming the path.
// Parse errors come from read(), which does not know the path and gives a line number instead.
Translation readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Translation unreadable;
        unreadable.error = path + QStringLiteral(": ") + file.errorString();
        return unreadable;
    }
    return read(QString::fromUtf8(file.readAll()));
}

QSet<QString> placeholders(const QString &text)
{
    // The number takes one or two digits and cannot start with zero, so %0 is ignored and %123 is
    // read as %12.
    static const QRegularExpression pattern(QStringLiteral("%L?(n|[1-9][0-9]?)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        // Only the captured part is kept, without the L, so %L1 and %1 count as the same
        // placeholder. Being a set, the result also ignores repeats.
        found.insert(QLatin1Char('%') + match.captured(1));
    }
    return found;
}

QStringList placeholderProblems(const Translation &translation)
{
    QStringList problems;
    for (const Message &message : translation.messages) {
        const QSet<QString> wanted = placeholders(message.source);
        // Each plural form is compared with the source on its own. For a source with %1 and %2, a
        // text with %1 and %3 gives two lines: one that loses %2 and one that adds %3.
        for (const QString &text : message.translations) {
            if (text.isEmpty()) {
                continue; // not translated: the source shows
            }
            const QSet<QString> there = placeholders(text);
            if (const QSet<QString> lost = wanted - there; !lost.isEmpty()) {
                problems.append(where(message) + QStringLiteral(": \u201c") + text + QStringLiteral("\u201d loses ")
                                + sorted(lost).join(QLatin1Char(' ')));
            }
            if (const QSet<QString> extra = there - wanted; !extra.isEmpty()) {
                problems.append(where(message) + QStringLiteral(": \u201c") + text + QStringLiteral("\u201d adds ")
                                + sorted(extra).join(QLatin1Char(' ')));
            }
        }
    }
    return problems;
}

QStringList completenessProblems(const Translation &translation, const Translation &expected)
{
    QStringList problems;
    QSet<QPair<QString, QString>> present;
    for (const Message &message : translation.messages) {
        // Unfinished messages are recorded as present too, so one message is not reported both as
        // unfinished and as missing.
        present.insert({message.context, message.source});
        // The list needs its own test because any_of is false for an empty one. For plurals, a
        // single empty form is enough to make the message unfinished.
        const bool empty = message.translations.isEmpty()
            || std::any_of(message.translations.cbegin(), message.translations.cend(),
                           [](const QString &text) { return text.isEmpty(); });
        if (message.unfinished || empty) {
            problems.append(where(message) + QStringLiteral(": unfinished"));
        }
    }
    // Only context and source are compared, so the state of the expected translations does not
    // matter. Messages that `expected` does not have are not reported.
    for (const Message &message : expected.messages) {
        if (!present.contains({message.context, message.source})) {
            problems.append(where(message) + QStringLiteral(": missing"));
        }
    }
    return problems;
}

} // namespace wl::translationcheck
