#include "MoreInfo.h"

#include "SecondaryText.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

MoreInfo::MoreInfo(const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_toggle(new QToolButton(this))
    , m_text(new QLabel(text, this))
{
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_toggle->setText(title);
    m_toggle->setFont(caption);
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(caption);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeSecondary(m_text);
    m_text->hide();
    column->addWidget(m_toggle, 0, Qt::AlignLeft);
    column->addWidget(m_text);
    connect(m_toggle, &QToolButton::toggled, this, [this](bool open) {
        m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_text->setVisible(open);
        Q_EMIT expandedChanged(open);
    });
}

bool MoreInfo::isExpanded() const
{
    return m_toggle->isChecked();
}

void MoreInfo::setExpanded(bool expanded)
{
    m_toggle->setChecked(expanded);
}

} // namespace wl
