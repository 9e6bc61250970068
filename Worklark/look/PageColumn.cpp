/*
 * Nests a width-limited column inside a padded page that follows the scroll area's width, and
 * returns the column's empty layout for the caller to fill.
 */
#include "PageColumn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wl {

QVBoxLayout *makePageColumn(QScrollArea *area, int maximumWidth, int padding)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new QWidget;
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(padding, padding, padding, padding);
    auto *columnHost = new QWidget;
    columnHost->setMaximumWidth(maximumWidth);
    centre->addWidget(columnHost);
    auto *column = new QVBoxLayout(columnHost);
    column->setContentsMargins(0, 0, 0, 0);
    // Comes after the layouts are in place, as QScrollArea requires, and hands it ownership of the
    // page.
    area->setWidget(page);
    return column;
}

} // namespace wl
