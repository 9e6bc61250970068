#pragma once

#include "MenuText.h"
#include "PlainLabel.h"
#include "SecondaryText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace wl {

// Text roles of the cards, in the sizes the desktop's small windows use.
enum class TextRole { Title2, Title3, Body, Callout, Subheadline, Caption };

QFont cardFont(TextRole role, QFont::Weight weight = QFont::Normal, const QFont &base = QFont());

// A label that shows its text as it is: names come from the user's data and
// window titles, never markup.
QLabel *plainLabel(const QString &text, TextRole role, QWidget *parent = nullptr,
                   QFont::Weight weight = QFont::Normal, bool secondary = false);

// One menu entry per item, titled with its name as stored; choosing one hands its
// identifier to `chosen`.
struct NamedItem
{
    QUuid id;
    QString name;
};
void addItemActions(QMenu *menu, const QList<NamedItem> &items, const std::function<void(const QUuid &)> &chosen);

// A flat button with a text in the role's size, for the quiet answers of a card.
QPushButton *borderlessButton(const QString &text, QWidget *parent = nullptr, TextRole role = TextRole::Callout);

// A small symbol by its system name, in one colour; a text glyph stands in for the
// symbols the program has no drawing for.
QLabel *symbolLabel(const QString &name, const QColor &colour, int size, QWidget *parent = nullptr);


} // namespace wl
