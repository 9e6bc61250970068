#pragma once

#include "look/SecondaryText.h"

#include <QIcon>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace wl {

class AppCatalog;

// The icon and the two lines both chips start with.
QWidget *chipLabel(const QIcon &icon, QLabel *name, QLabel *caption, QWidget *parent);
QIcon chipIcon(AppCatalog *catalog, const QString &bundleID);

// The capsule behind a chip, and the row of its items.
void paintChip(QWidget *chip);
QHBoxLayout *chipRow(QWidget *chip);
// A small borderless button showing only its symbol, as the chips' remove buttons.
QToolButton *symbolButton(const QString &symbol, const QString &objectName);
// A text field without frame or fill, on whatever lies behind it.
void makeSeeThrough(QLineEdit *field);

} // namespace wl
