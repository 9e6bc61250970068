/*
 * Shows a wrapped sentence in secondary colour on a faint panel and never asks for less height
 * than one line of text. The three size overrides share one minimum, and the retained size policy
 * makes a layout keep that room while the label is hidden.
 */
#include "PayCardExplanation.h"

#include "look/CardText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace wl {

PayCardExplanation::PayCardExplanation(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(cardFont(TextRole::Callout));
    setContentsMargins(12, 9, 12, 9);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, secondaryTextColour(secondary));
    setPalette(secondary);
    // Must follow the setSizePolicy() call above, which would otherwise replace the policy and
    // drop the retain flag.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

namespace {

// The 9 pixel margins above and below count too: a font 16 pixels high gives 34.
int oneLine(const QLabel &label)
{
    const QMargins margins = label.contentsMargins();
    return label.fontMetrics().height() + margins.top() + margins.bottom();
}

} // namespace

QSize PayCardExplanation::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    return {hint.width(), std::max(hint.height(), oneLine(*this))};
}

QSize PayCardExplanation::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    return {hint.width(), std::max(hint.height(), oneLine(*this))};
}

int PayCardExplanation::heightForWidth(int width) const
{
    return std::max(QLabel::heightForWidth(width), oneLine(*this));
}

void PayCardExplanation::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor panel = palette().color(QPalette::WindowText);
        panel.setAlphaF(0.04f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, panel);
    }
    QLabel::paintEvent(event);
}

} // namespace wl

#include "moc_PayCardExplanation.cpp"
