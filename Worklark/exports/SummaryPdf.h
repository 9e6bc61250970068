#pragma once

#include "SummaryPage.h"

#include "datastore/Period.h"

#include <QByteArray>
#include <QString>

namespace wl {

// The summary as a one-page PDF: 595 points wide and at least an A4 page high,
// the page at its top; a longer summary makes a taller page, never a second one.
// Empty when it could not be drawn.
QByteArray renderSummaryPDF(const SummaryData &data, const MoneyText &money);

// The PDF's file name: the title, a space, the period's title and ".pdf", made safe
// as a file name.
QString summaryPDFName(const SummaryData &data, Period period);

// Where the PDF was written, or why it could not be.
struct SummaryPdfFile
{
    QString path;
    QString failure;
    QByteArray bytes;

    bool written() const { return failure.isEmpty(); }
};

// Writes the PDF under its name into a folder of this process's own, which only the
// user can read, so no one else can put a file or a link in its place.
SummaryPdfFile summaryPDF(const SummaryData &data, Period period, const MoneyText &money);

} // namespace wl
