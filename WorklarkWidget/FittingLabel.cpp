/*
 * Draws one line of text fitted to the widget's width. paintEvent takes its font from shownFont,
 * which shrinks it as far as allowed, and its text from shownText, which elides what still does
 * not fit. Both are worked out anew on each call, so a resize leaves nothing stale.
 */
#include "FittingLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace wl::widget {

FittingLabel::FittingLabel(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FittingLabel::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void FittingLabel::setMinimumScale(double scale)
{
    m_minimumScale = scale;
    updateGeometry();
    update();
}

void FittingLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void FittingLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QFont FittingLabel::shownFont() const
{
    QFont shown = font();
    const double available = width();
    const double natural = QFontMetricsF(shown).horizontalAdvance(m_text);
    if (natural <= available || m_minimumScale >= 1.0 || natural <= 0) {
        return shown;
    }
    // A text 200 wide in a label of 150 scales by 0.75; in one of 80, with a minimum of 0.5, it
    // stops at 0.5 and is elided. Pixel sizes round down so that rounding does not widen the text
    // again.
    const double scale = std::max(m_minimumScale, available / natural);
    if (shown.pixelSize() > 0) {
        shown.setPixelSize(std::max(1, int(std::floor(shown.pixelSize() * scale))));
    } else {
        shown.setPointSizeF(shown.pointSizeF() * scale);
    }
    return shown;
}

QString FittingLabel::shownText() const
{
    return QFontMetricsF(shownFont()).elidedText(m_text, Qt::ElideRight, width());
}

QSize FittingLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height())));
}

QSize FittingLabel::minimumSizeHint() const
{
    // A zero minimum width lets a layout squeeze the label below its text's natural width.
    return QSize(0, sizeHint().height());
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(shownFont());
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(m_alignment), shownText());
}

} // namespace wl::widget

#include "moc_FittingLabel.cpp"
