/*
 * Builds the small parts that cards are made of: labels, flat buttons, symbols and menu entries.
 * Text sizes go through one table from role to pixel size, applied by cardFont() on top of a base
 * font, so family and other traits of the base are kept. The widgets are returned unplaced; a
 * given parent owns them, and without one the caller does.
 */
#include "CardText.h"

#include "Symbols.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QHash>
#include <QPalette>
#include <QPushButton>

namespace wl {

namespace {

int pixelSize(TextRole role)
{
    switch (role) {
    case TextRole::Title2:
        return 17;
    case TextRole::Title3:
        return 15;
    case TextRole::Body:
        return 13;
    case TextRole::Callout:
        return 12;
    case TextRole::Subheadline:
        return 11;
    case TextRole::Caption:
        return 10;
    }
    // Reached when the value matches no enumerator; it then counts as body text.
    return 13;
}

} // namespace

QFont cardFont(TextRole role, QFont::Weight weight, const QFont &base)
{
    QFont font = base;
    font.setPixelSize(pixelSize(role));
    font.setWeight(weight);
    return font;
}

QLabel *plainLabel(const QString &text, TextRole role, QWidget *parent, QFont::Weight weight, bool secondary)
{
    // The overload without a role makes the label; this one adds font and colour.
    auto *label = plainLabel(text, parent);
    label->setFont(cardFont(role, weight, label->font()));
    if (secondary) {
        QPalette palette = label->palette();
        // Set on the label's own palette copy, so the parent's colours stay as they are.
        palette.setColor(QPalette::WindowText, secondaryTextColour(palette));
        label->setPalette(palette);
    }
    return label;
}

QPushButton *borderlessButton(const QString &text, QWidget *parent, TextRole role)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setFont(cardFont(role, QFont::Normal, button->font()));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *symbolLabel(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(symbolIcon(name, colour).pixmap(size, size));
    return label;
}


void addItemActions(QMenu *menu, const QList<NamedItem> &items, const std::function<void(const QUuid &)> &chosen)
{
    for (const NamedItem &item : items) {
        QAction *action = menu->addAction(menuText(item.name));
        action->setData(item.id);
        const QUuid id = item.id;
        // The callback and identifier are captured by value because the entry is chosen long after
        // this loop. With the menu as context, the connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu, [chosen, id] { chosen(id); });
    }
}

} // namespace wl
