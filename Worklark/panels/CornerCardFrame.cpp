#include "CornerCardFrame.h"

#include "look/CardBackground.h"

#include <QVBoxLayout>

namespace wl {

CornerCardFrame::CornerCardFrame(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(margin, margin, margin, margin);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *background = new CardBackground(CardShape::rounded(22), this);
    background->setFixedWidth(width);
    outer->addWidget(background);
    m_content = new QVBoxLayout(background);
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->setSpacing(12);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace wl
