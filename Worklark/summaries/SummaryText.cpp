/*
 * Writes a finished summary out as plain text, block by block in the order it already has. Times
 * go through formatHours and amounts through the store's money format, in the lines as well as in
 * the totals.
 */
#include "SummaryText.h"

#include "SummaryData.h"

#include "datastore/Store.h"
#include "texts/DurationText.h"

#include <QCoreApplication>

namespace wl {

namespace {

QString totalText(const Store &store, double seconds, double amount)
{
    // Both values go in with one arg call, so a percent sign and digit in the first could not be
    // taken for the second placeholder.
    return QCoreApplication::translate("SummaryText", "Total: %1 \u00B7 %2", "Hours, then money")
        .arg(formatHours(seconds), store.money(amount));
}

QString blockHeading(const SummaryData::Block &block)
{
    return block.client ? block.client->name : QCoreApplication::translate("SummaryText", "No client");
}

} // namespace

QString summaryText(const Store &store, const SummaryData &summary)
{
    const QString lineFeed = QStringLiteral("\n");
    const QString indent = QStringLiteral("  ");
    // The second line feed after the range leaves an empty line. With no blocks the grand total
    // follows right after it.
    QString text = summary.title + lineFeed + summary.range + lineFeed + lineFeed;
    for (const SummaryData::Block &block : summary.blocks) {
        text += blockHeading(block) + lineFeed;
        for (const SummaryData::Line &line : block.lines) {
            text += indent + line.project.name + QStringLiteral(": ") + formatHours(line.seconds)
                + QStringLiteral(" \u00B7 ") + store.money(line.amount) + lineFeed;
        }
        text += indent + totalText(store, block.totalSeconds(), block.totalAmount()) + lineFeed + lineFeed;
    }
    text += totalText(store, summary.totalSeconds(), summary.totalAmount()) + lineFeed;
    return text;
}

} // namespace wl
