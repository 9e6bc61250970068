/*
 * Builds the rounded background and the padded column that a card puts its rows in. A card calls
 * fill() on itself, adds its rows to content() and finishes with addButtons(), since that row goes
 * below whatever is already there.
 */
#include "CornerCardFrame.h"

#include "look/CardBackground.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace wl {

CornerCardFrame::CornerCardFrame(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(margin, margin, margin, margin);
    // The frame follows its content's size hint and cannot be resized by hand. The background's
    // fixed 320 plus a margin of 10 on both sides makes it 340 wide.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *background = new CardBackground(CardShape::rounded(22), this);
    background->setFixedWidth(width);
    outer->addWidget(background);
    m_content = new QVBoxLayout(background);
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->setSpacing(12);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CornerCardFrame *CornerCardFrame::fill(QWidget *card)
{
    card->setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(card);
    outer->setContentsMargins(0, 0, 0, 0);
    // The card must be fixed to its layout as well, so that growing content passes through the
    // frame to the card's own size.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *frame = new CornerCardFrame(card);
    outer->addWidget(frame);
    return frame;
}

void CornerCardFrame::addButtons(QWidget *leading, QWidget *trailing)
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(leading);
    buttons->addStretch(1);
    buttons->addWidget(trailing);
    m_content->addLayout(buttons);
}

} // namespace wl

#include "moc_CornerCardFrame.cpp"
