/*
 * Splits a sentence at its ** marks into plain and bold runs, and joins such runs again, either as
 * bare text or as escaped HTML.
 */
#include "BoldRuns.h"

namespace wl {

namespace {

QString fillIn(const QString &piece, const QStringList &values)
{
    QString filled;
    for (qsizetype at = 0; at < piece.size(); ++at) {
        const QChar c = piece.at(at);
        if (c == QLatin1Char('%') && at + 1 < piece.size() && piece.at(at + 1).isDigit()) {
            // %1 stands for values[0]. %0, or %3 with only two values, has no value and stays as
            // written. One digit is read, so %12 gives the first value followed by a 2.
            const int index = piece.at(at + 1).digitValue() - 1;
            if (index >= 0 && index < values.size()) {
                filled += values.at(index);
                ++at;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace

QList<TextRun> boldRuns(const QString &sentence, const QStringList &values)
{
    QList<TextRun> runs;
    const QStringList pieces = sentence.split(QStringLiteral("**"));
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        QString text = fillIn(pieces.at(index), values);
        if (!text.isEmpty()) {
            // "a **b** c" splits into three pieces and only index 1 is bold. Empty pieces are
            // dropped but still counted, so a sentence starting with a mark keeps its bold parts
            // right.
            runs.append({std::move(text), index % 2 == 1});
        }
    }
    return runs;
}

QString plainText(const QList<TextRun> &runs)
{
    QString text;
    for (const TextRun &run : runs) {
        text += run.text;
    }
    return text;
}

QString richText(const QList<TextRun> &runs)
{
    QString html;
    for (const TextRun &run : runs) {
        const QString escaped = run.text.toHtmlEscaped();
        html += run.bold ? QStringLiteral("<b>") + escaped + QStringLiteral("</b>") : escaped;
    }
    return html;
}

} // namespace wl
