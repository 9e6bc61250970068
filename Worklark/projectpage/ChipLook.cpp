/*
 * Holds the look that the chips share: capsule background, row margins, icon with two text lines,
 * and small symbol buttons. A chip calls chipRow() once, adds chipLabel() to that row, and calls
 * paintChip() from its own paintEvent.
 */
#include "ChipLook.h"

#include "look/Capsule.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "watchers/AppCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

void paintChip(QWidget *chip)
{
    QPainter painter(chip);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint tint of the text, so that the chip stands out on a card too.
    QColor tint = chip->palette().color(QPalette::WindowText);
    // Six percent opacity; since the tint comes from the palette's text colour, it follows light
    // and dark palettes.
    tint.setAlphaF(0.06);
    fillCapsule(painter, chip->rect(), tint);
}

QHBoxLayout *chipRow(QWidget *chip)
{
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(8);
    return row;
}

QToolButton *symbolButton(const QString &symbol, const QString &objectName)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    // The colour is taken from the palette now, so a later palette change does not recolour the
    // icon.
    button->setIcon(symbolIcon(symbol, secondaryTextColour(button->palette())));
    button->setIconSize(QSize(14, 14));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void makeSeeThrough(QLineEdit *field)
{
    field->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
}

QIcon chipIcon(AppCatalog *catalog, const QString &bundleID)
{
    // Without a catalogue the theme's generic program icon stands in.
    if (catalog) {
        return catalog->icon(bundleID);
    }
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

QWidget *chipLabel(const QIcon &icon, QLabel *name, QLabel *caption, QWidget *parent)
{
    auto *label = new QWidget(parent);
    // Mouse events pass through to the widget behind, so a click on the icon or texts reaches the
    // chip's own handlers.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *iconLabel = new QLabel;
    iconLabel->setFixedSize(24, 24);
    iconLabel->setPixmap(icon.pixmap(24, 24));
    row->addWidget(iconLabel);
    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // Names are shown literally; automatic detection could read a name containing tags as rich
    // text.
    name->setTextFormat(Qt::PlainText);
    lines->addWidget(name);
    lines->addWidget(caption);
    row->addLayout(lines);
    return label;
}

} // namespace wl
