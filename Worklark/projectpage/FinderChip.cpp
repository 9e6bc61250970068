/*
 * Builds a chip with the shared chip look but fixed content: it has no rule, no remove button and
 * no click handling.
 */
#include "FinderChip.h"

#include "ChipLook.h"
#include "ProjectPageTexts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace wl {

FinderChip::FinderChip(AppCatalog *catalog, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("finderChip"));
    auto *row = chipRow(this);
    auto *name = new QLabel(ProjectPageTexts::fileManagerName());
    auto *caption = captionLabel();
    caption->setText(tr("Always counts"));
    // The identifier only selects the icon; the name shown comes from ProjectPageTexts.
    row->addWidget(chipLabel(chipIcon(catalog, QStringLiteral("org.gnome.Nautilus")), name, caption, this));
    setToolTip(tr("Finding and moving files is part of the work, so the file manager counts on every project"));
}

void FinderChip::paintEvent(QPaintEvent *)
{
    paintChip(this);
}

} // namespace wl

#include "moc_FinderChip.cpp"
