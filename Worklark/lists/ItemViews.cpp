/*
 * Lays out and paints the two clickable forms of an item, the row and the gallery tile. Both are
 * bare buttons filled with child labels by the same helpers, and those children ignore the mouse
 * so that a press anywhere reaches the button. The labels paint themselves; the paint events add
 * only what lies behind them, which is the tile's background and the shade of a pressed button.
 */
#include "ItemRow.h"
#include "ItemTile.h"

#include "Chevron.h"
#include "look/TextStyle.h"

#include "look/Card.h"
#include "look/ElidingLabel.h"
#include "texts/DurationText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace wl {

namespace {

// Labels inside a button let clicks through to it.
template<typename Label>
Label *passive(Label *label)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *namedLabel(const QString &text, const QString &name)
{
    auto *label = passive(new QLabel(text));
    // Without this, QLabel would guess the format and could render a text that looks like markup
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

QWidget *faceFrame(const CollectionItem &item, int size)
{
    // An item without a face still gets an empty square of the same size, so its title lines up
    // with the others.
    QWidget *face = item.face ? item.face(size) : new QWidget;
    face->setFixedSize(size, size);
    passive(face);
    return face;
}

// Title over an optional subtitle, 1 point apart.
QVBoxLayout *textColumn(const CollectionItem &item, ElidingLabel *&title, ElidingLabel *&subtitle, bool headline)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    title = passive(new ElidingLabel(item.title));
    title->setObjectName(QStringLiteral("title"));
    if (headline) {
        applyTextStyle(title, TextStyle::Callout, true);
        QFont font = title->font();
        // Scales the size that applyTextStyle has just set, so it has to come after that call: 12
        // points become 13.
        font.setPointSizeF(font.pointSizeF() * 13.0 / 12.0);
        title->setFont(font);
    }
    column->addWidget(title);
    // With an empty subtitle the reference is left alone, and the caller's member keeps the null
    // it was initialised with.
    if (!item.subtitle.isEmpty()) {
        subtitle = passive(new ElidingLabel(item.subtitle));
        subtitle->setObjectName(QStringLiteral("subtitle"));
        applyTextStyle(subtitle, TextStyle::Caption);
        makeSecondary(subtitle);
        column->addWidget(subtitle);
    }
    return column;
}

// Lays 6 % of the text colour over the button while it is held down. Taking the colour from the
// palette makes the shade dark on light themes and light on dark ones.
void paintPressed(QAbstractButton *button)
{
    if (!button->isDown()) {
        return;
    }
    QPainter painter(button);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor shade = button->palette().color(QPalette::WindowText);
    shade.setAlphaF(0.06);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(button->rect()), 10, 10);
}

} // namespace

ItemRow::ItemRow(const CollectionItem &item, QWidget *parent)
    : QAbstractButton(parent)
{
    // The button's own text is not painted, since paintEvent is overridden and a label shows the
    // title; Qt still offers it to assistive tools as the button's name.
    setText(item.title);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(faceFrame(item, faceSize), 0, Qt::AlignVCenter);
    // The text column takes all the spare width, which keeps hours, money and chevron at the right
    // edge.
    row->addLayout(textColumn(item, m_title, m_subtitle, false), 1);
    m_hours = namedLabel(formatHours(item.seconds), QStringLiteral("hours"));
    m_hours->setFont(m_hours->font());
    makeSecondary(m_hours);
    row->addWidget(m_hours);
    m_money = namedLabel(item.money, QStringLiteral("money"));
    m_money->setFont(m_money->font());
    // Each row has a layout of its own, so a common minimum is what lines up the hours column
    // across rows; an amount wider than 90 still widens its label.
    m_money->setMinimumWidth(90);
    m_money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_money);
    auto *chevron = passive(new QLabel);
    chevron->setPixmap(rowChevron(palette()));
    row->addWidget(chevron);
    if (item.action) {
        connect(this, &QAbstractButton::clicked, this, item.action);
    }
}

void ItemRow::paintEvent(QPaintEvent *)
{
    paintPressed(this);
}

ItemTile::ItemTile(const CollectionItem &item, const QString &period, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(item.title);
    setCursor(Qt::PointingHandCursor);
    // A tile grows with its column but keeps the height its content asks for.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(faceFrame(item, faceSize), 0, Qt::AlignVCenter);
    header->addLayout(textColumn(item, m_title, m_subtitle, true), 1);
    stack->addLayout(header);
    auto *figures = new QVBoxLayout;
    figures->setSpacing(2);
    m_money = namedLabel(item.money, QStringLiteral("money"));
    applyTextStyle(m_money, TextStyle::Title3, true);
    m_money->setFont(m_money->font());
    figures->addWidget(m_money);
    // Both values go in through one arg call, so a percent sign inside the first could not be
    // taken for the second's marker.
    m_hours = namedLabel(tr("%1 %2", "1.7 h this week").arg(formatHours(item.seconds), period), QStringLiteral("hours"));
    applyTextStyle(m_hours, TextStyle::Caption);
    makeSecondary(m_hours);
    figures->addWidget(m_hours);
    stack->addLayout(figures);
    if (item.action) {
        connect(this, &QAbstractButton::clicked, this, item.action);
    }
}

void ItemTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Card::fillColour(palette()));
    painter.drawRoundedRect(QRectF(rect()), Card::cornerRadius, Card::cornerRadius);
    // paintPressed opens its own painter on this widget, and a widget can have only one active at
    // a time.
    painter.end();
    paintPressed(this);
}

} // namespace wl

#include "moc_ItemRow.cpp"
#include "moc_ItemTile.cpp"
