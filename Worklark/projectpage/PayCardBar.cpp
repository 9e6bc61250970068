/*
 * Draws how much of a budget is used, keeping the true fraction apart from the one on screen. A
 * new fraction slides the shown value towards it, capped at 1, and each animation step repaints.
 * Painting uses the shown value unless the budget is exceeded.
 */
#include "PayCardBar.h"

#include "PayCardFigures.h"

#include "look/Capsule.h"
#include "look/Palette.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace wl {

PayCardBar::PayCardBar(QWidget *parent)
    : QWidget(parent)
    , m_slide(new QVariantAnimation(this))
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slide->setDuration(400);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &shown) {
        m_shown = shown.toDouble();
        update();
    });
}

void PayCardBar::setFraction(double fraction)
{
    if (fraction == m_fraction) {
        return;
    }
    m_fraction = fraction;
    // Stopping leaves m_shown at the last step drawn, so the next slide continues from there
    // without a jump.
    m_slide->stop();
    if (isVisible()) {
        // Past the end the bar is simply full, so the slide need not travel further.
        m_slide->setStartValue(std::min(m_shown, 1.0));
        m_slide->setEndValue(std::min(fraction, 1.0));
        m_slide->start();
    } else {
        m_shown = std::min(fraction, 1.0);
    }
    update();
}

void PayCardBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.08f);
    fillCapsule(painter, QRectF(rect()), track);
    const QColor fill = isOver() ? QColor(Qt::red) : inkColour(appearanceOf(palette()));
    // A value above 1 makes payBarFillWidth() return the whole width, so an exceeded bar is full
    // at once instead of following the slide.
    const double shown = isOver() ? 2.0 : m_shown;
    const double filled = std::min<double>(payBarFillWidth(shown, width()), width());
    fillCapsule(painter, QRectF(0, 0, filled, height()), fill);
}

} // namespace wl

#include "moc_PayCardBar.cpp"
