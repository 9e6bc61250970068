/*
 * Puts a card's content on a background that fades in when shown, with an optional slide, and
 * routes Return and Escape to the card's actions. setProgress turns a value from 0 to 1 into
 * opacity and position; the animation drives it, hideEvent sets it back to 0 and finishAppear
 * jumps to 1. Return typed in a registered field is caught by the event filter before it can reach
 * the card's own key handling.
 */
#include "CardFrame.h"

#include "FloatingWindow.h"

#include "look/CardBackground.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace wl {

namespace {

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CardFrame::CardFrame(int padding, int width, int spacing, Qt::Alignment alignment, Appear appear, QWidget *parent)
    : QWidget(parent)
    , m_background(new CardBackground(CardShape::rounded(cornerRadius), this))
    , m_content(new QVBoxLayout)
    , m_appear(appear)
    , m_padding(padding)
    , m_opacity(new QGraphicsOpacityEffect(this))
    , m_animation(new QVariantAnimation(this))
{
    // The card itself can hold the focus, so keys reach it even when it has no field.
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(outerPadding, outerPadding, outerPadding, outerPadding);
    outer->addWidget(m_background);
    m_background->setFixedWidth(width);
    auto *inner = new QVBoxLayout(m_background);
    inner->setContentsMargins(padding, padding, padding, padding);
    inner->addLayout(m_content);
    m_content->setSpacing(spacing);
    m_content->setAlignment(alignment);

    // Starts invisible, so the card does not flash at full strength before the first animation
    // step.
    m_opacity->setOpacity(0);
    m_background->setGraphicsEffect(m_opacity);
    m_animation->setDuration(appearMilliseconds);
    // A critically damped spring: fast at first, settling without overshoot.
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        setProgress(value.toDouble());
    });
    // The card has slid into its place: a window shaped after it takes the final shape.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (auto *floating = qobject_cast<FloatingWindow *>(window())) {
            floating->updateShape();
        }
    });
}

void CardFrame::setProgress(qreal progress)
{
    m_opacity->setOpacity(progress);
    if (m_appear == Appear::SlideFromRight) {
        // At progress 0.25 the offset is 18: the left margin grows by 18 and the right one shrinks
        // by 18. Their sum stays the same, so the card moves without changing the total width.
        const int offset = int((1.0 - progress) * 24);
        m_background->parentWidget()->layout()->setContentsMargins(outerPadding + offset, outerPadding,
                                                                    outerPadding - offset, outerPadding);
    }
}

// Only one field is served at a time; a later call replaces both the field and its action.
void CardFrame::takeReturnFrom(QLineEdit *field, std::function<void()> action)
{
    m_field = field;
    m_fieldAction = std::move(action);
    field->installEventFilter(this);
}

bool CardFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isReturn(key->key())) {
            if (m_fieldAction) {
                m_fieldAction();
            }
            // The key is used up even when the action is empty. Otherwise the line edit would
            // handle Return as well, and the card's own action might run too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CardFrame::keyPressEvent(QKeyEvent *event)
{
    if (isReturn(event->key()) && m_returnAction) {
        m_returnAction();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_escapeAction) {
        m_escapeAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CardFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Further show events without a hide in between do not restart the animation.
    if (!m_appeared) {
        m_appeared = true;
        m_animation->start();
    }
}

void CardFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_appeared = false;
    // Stopped before the reset, or a later step would overwrite the zero.
    m_animation->stop();
    setProgress(0);
}

// Meant for a card already shown: m_appeared is not set here, so a first show event afterwards
// would still start the animation from the beginning.
void CardFrame::finishAppear()
{
    m_animation->stop();
    setProgress(1);
}

} // namespace wl

#include "moc_CardFrame.cpp"
