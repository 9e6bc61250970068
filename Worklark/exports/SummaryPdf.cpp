/*
 * Renders a summary to PDF bytes in memory, then writes them under a readable name into a
 * temporary folder shared by all calls in the process. Drawing comes before writing, so a page
 * that fails to draw leaves no file. Each step's failure comes back as text in the result.
 */
#include "SummaryPdf.h"

#include "SaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>

namespace wl {

namespace {

constexpr qreal a4Height = 842;

// Made on first use, removed when the program ends.
const QTemporaryDir *privateFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/worklark-XXXXXX"));
    return folder.isValid() ? &folder : nullptr;
}

} // namespace

QByteArray renderSummaryPDF(const SummaryData &data, const MoneyText &money)
{
    const SummaryPageDrawing page(data, money);
    // A page laid out 500 high still gets 842; one of 1200 gets 1200.
    const qreal height = std::max(a4Height, page.height());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One unit a point, as the page is laid out.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(SummaryPageDrawing::width, height), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Worklark"));
    writer.setTitle(data.title);
    QPainter painter;
    if (!painter.begin(&writer)) {
        // summaryPDF takes empty bytes as the sign of failure.
        return {};
    }
    page.paint(painter);
    // Ending the painter completes the document, so the buffer may be read only after this.
    painter.end();
    return buffer.data();
}

QString summaryPDFName(const SummaryData &data, Period period)
{
    return fileNameFrom(data.title + QLatin1Char(' ') + periodTitle(period) + QStringLiteral(".pdf"));
}

SummaryPdfFile summaryPDF(const SummaryData &data, Period period, const MoneyText &money)
{
    const QTemporaryDir *folder = privateFolder();
    if (!folder) {
        return {QString(), QCoreApplication::translate("SummaryPdf", "There is no private temporary folder.")};
    }
    // The same title and period give the same path, so a later call replaces the earlier file.
    const QString path = folder->filePath(summaryPDFName(data, period));
    const QByteArray bytes = renderSummaryPDF(data, money);
    if (bytes.isEmpty()) {
        return {path, QCoreApplication::translate("SummaryPdf", "The page could not be drawn.")};
    }
    if (const std::optional<QString> failure = writeAtomically(path, bytes)) {
        // The bytes are returned even though no file was written.
        return {path, *failure, bytes};
    }
    return {path, QString(), bytes};
}

} // namespace wl
