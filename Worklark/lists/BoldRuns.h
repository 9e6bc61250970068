#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wl {

// A sentence as plain runs and bold runs.
struct TextRun
{
    QString text;
    bool bold = false;
    friend bool operator==(const TextRun &, const TextRun &) = default;
};

// Splits a translated sentence at its "**" marks into alternating plain and bold
// runs, then puts the values in place of %1 … %9. The values are inserted after
// the split and never read again, so a name or a currency text holding "**",
// "%2", brackets or tags stays exactly what it is.
QList<TextRun> boldRuns(const QString &sentence, const QStringList &values);

QString plainText(const QList<TextRun> &runs);
// Rich text for a label: every run escaped, bold runs in <b>.
QString richText(const QList<TextRun> &runs);

} // namespace wl
