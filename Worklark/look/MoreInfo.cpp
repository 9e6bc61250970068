#include "MoreInfo.h"

#include "SecondaryText.h"

#include <QLabel>
#include <QToolButton>
#include <QResizeEvent>

namespace wl {

namespace {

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
    setFont(captionFont(font()));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_disclosure->setText(title);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setArrowType(Qt::RightArrow);
    m_disclosure->setCursor(Qt::PointingHandCursor);
    makeSecondary(m_disclosure);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeSecondary(m_text);
    m_text->hide();
    connect(m_disclosure, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
}

// Laid out by hand: a wrapping text in a box layout asks its height before it
// knows its width, and the page then keeps too much or too little room for it.
int MoreInfo::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int title = m_disclosure->sizeHint().height();
    if (!m_expanded) {
        return margins.top() + title + margins.bottom();
    }
    const int inner = std::max(1, width - margins.left() - margins.right());
    return margins.top() + title + textGap + m_text->heightForWidth(inner) + margins.bottom();
}

QSize MoreInfo::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = m_disclosure->sizeHint().width() + margins.left() + margins.right();
    return {width, heightForWidth(std::max(width, 300))};
}

QSize MoreInfo::minimumSizeHint() const
{
    // Made open before it has been laid out (a view making its rows again), it has no width
    // yet: one word a line would ask for a column of text. Its first width corrects this.
    return {m_disclosure->sizeHint().width(), heightForWidth(testAttribute(Qt::WA_Resized) ? width() : 300)};
}

void MoreInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect inner = contentsRect();
    const QSize title = m_disclosure->sizeHint();
    m_disclosure->setGeometry(inner.left(), inner.top(), std::min(title.width(), inner.width()), title.height());
    const int top = inner.top() + title.height() + textGap;
    m_text->setGeometry(inner.left(), top, inner.width(), m_text->heightForWidth(inner.width()));
    // A new width may wrap the text onto another number of lines.
    if (m_expanded && height() != heightForWidth(width())) {
        updateGeometry();
    }
}

void MoreInfo::setExpanded(bool expanded)
{
    if (m_expanded == expanded) {
        return;
    }
    m_expanded = expanded;
    m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_text->setVisible(expanded);
    updateGeometry();
    Q_EMIT expandedChanged(expanded);
}

} // namespace wl

#include "moc_MoreInfo.cpp"
