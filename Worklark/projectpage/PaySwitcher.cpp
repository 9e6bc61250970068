/*
 * Lets the user pick a pay kind from a row of segments and slides a highlight behind them. A click
 * goes through choose(), which updates the selection before it emits selected(); setSelection()
 * alone emits nothing, so an owner can call it without getting a signal back. The animation
 * supplies only a progress from 0 to 1, and the rectangle is worked out from it at each paint.
 */
#include "PaySwitcher.h"

#include "PaySwitcherSegment.h"

#include "look/Capsule.h"
#include "look/Palette.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

namespace wl {

namespace {

// Moves each edge value in proportion: x going from 3 to 83 is at 23 when the amount is 0.25.
QRectF between(const QRectF &from, const QRectF &to, qreal amount)
{
    return { from.x() + (to.x() - from.x()) * amount, from.y() + (to.y() - from.y()) * amount,
        from.width() + (to.width() - from.width()) * amount, from.height() + (to.height() - from.height()) * amount };
}

} // namespace

PaySwitcher::PaySwitcher(Haptics *haptics, QWidget *parent)
    : QWidget(parent)
    , m_haptics(haptics)
    , m_slide(new QVariantAnimation(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    for (PayKind kind : allPayKinds) {
        auto *segment = new PaySwitcherSegment(kind, this);
        segment->setSelected(kind == m_selection);
        connect(segment, &QAbstractButton::clicked, this, [this, kind] { choose(kind); });
        row->addWidget(segment);
        m_segments.append(segment);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setDuration(300);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

PaySwitcherSegment *PaySwitcher::segment(PayKind kind) const
{
    for (PaySwitcherSegment *segment : m_segments) {
        if (segment->kind() == kind) {
            return segment;
        }
    }
    return nullptr;
}

void PaySwitcher::setSelection(PayKind kind)
{
    if (kind == m_selection) {
        return;
    }
    // Must be read before the selection changes and the slide stops. During a slide it yields the
    // place now drawn, so a quick second choice carries on from there.
    const QRectF from = highlightRect();
    m_selection = kind;
    for (PaySwitcherSegment *segment : m_segments) {
        segment->setSelected(segment->kind() == kind);
    }
    // start() does nothing on a running animation, so a slide under way has to be stopped before
    // it can begin anew.
    m_slide->stop();
    if (isVisible()) {
        m_slideFrom = from;
        m_slide->start();
    }
    update();
}

void PaySwitcher::choose(PayKind kind)
{
    // Does nothing for the kind already selected, yet the haptic and the signal below still
    // follow.
    setSelection(kind);
    alignmentHaptic(m_haptics);
    Q_EMIT selected(kind);
}

QRectF PaySwitcher::targetRect() const
{
    const PaySwitcherSegment *chosen = segment(m_selection);
    // A kind without a segment gives an empty rectangle.
    return chosen ? QRectF(chosen->geometry()) : QRectF();
}

QRectF PaySwitcher::highlightRect() const
{
    // The end of the slide follows the layout, so a resize during the slide lands right.
    if (m_slide->state() == QAbstractAnimation::Running) {
        return between(m_slideFrom, targetRect(), m_slide->currentValue().toReal());
    }
    return targetRect();
}

void PaySwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.06f);
    fillCapsule(painter, QRectF(rect()), track);
    // Drawn above the track but below the labels, because child widgets paint after their parent.
    fillCapsule(painter, highlightRect(), inkColour(appearanceOf(palette())));
}

} // namespace wl

#include "moc_PaySwitcher.cpp"
