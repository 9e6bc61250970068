#pragma once

#include <QIcon>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace wl {

class AppCatalog;

// The icon and the two lines both chips start with.
QWidget *chipLabel(const QIcon &icon, QLabel *name, QLabel *caption, QWidget *parent);
QIcon chipIcon(AppCatalog *catalog, const QString &bundleID);

// The capsule behind a chip, and the row of its items.
void paintChip(QWidget *chip);
QHBoxLayout *chipRow(QWidget *chip);
// A caption line under a chip's name.
QLabel *captionLabel();

} // namespace wl
