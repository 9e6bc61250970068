#include "PayCardExplanation.h"

#include "panels/CardText.h"

#include <QPainter>
#include <QPainterPath>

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
