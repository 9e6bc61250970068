/*
 * Shows a small caption-sized button with an arrow that opens and closes a wrapped text below it.
 * A click goes through setExpanded(), which keeps m_expanded, the arrow and the text's visibility
 * in step; the text starts hidden.
 */
#include "MoreInfo.h"

#include "look/SecondaryText.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// Works on its own copy of the font: 12 points become 10.2.
QFont captionFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

MoreInfo::MoreInfo(const QString &text, QWidget *parent)
    : MoreInfo(text, tr("More info"), parent)
{
}

MoreInfo::MoreInfo(const QString &text, const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_disclosure(new QToolButton(this))
    , m_text(new QLabel(text, this))
{
    setObjectName(QStringLiteral("moreInfo"));
    // Set on the whole widget, so the button and the text inherit the smaller size.
    setFont(captionFont(font()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_disclosure->setText(title);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setArrowType(Qt::RightArrow);
    m_disclosure->setCursor(Qt::PointingHandCursor);
    makeSecondary(m_disclosure);
    layout->addWidget(m_disclosure, 0, Qt::AlignLeft);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long text wraps rather than widening the page.
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    makeSecondary(m_text);
    m_text->hide();
    layout->addWidget(m_text);
    connect(m_disclosure, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
}

void MoreInfo::setExpanded(bool expanded)
{
    // Setting the state it already has changes nothing, so callers needn't check first.
    if (m_expanded == expanded) {
        return;
    }
    m_expanded = expanded;
    m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_text->setVisible(expanded);
}

} // namespace wl
