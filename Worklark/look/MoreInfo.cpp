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
    // A plain disclosure: the arrow says whether it is open, not a pressed-in button.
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
    connect(m_toggle, &QToolButton::clicked, this, [this] { setExpanded(!isExpanded()); });
}

bool MoreInfo::isExpanded() const
{
    return m_expanded;
}

void MoreInfo::setExpanded(bool expanded)
{
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    m_toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_text->setVisible(expanded);
    Q_EMIT expandedChanged(expanded);
}

} // namespace wl
