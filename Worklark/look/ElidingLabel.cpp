/*
 * Shows as much of a stored text as the current width allows. The full text is kept apart from the
 * label's displayed text, so each resize, font or mode change cuts afresh from the whole and a
 * widened label regains its words.
 */
#include "ElidingLabel.h"

#include <QEvent>

namespace wl {

ElidingLabel::ElidingLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_fullText(text)
{
    setTextFormat(Qt::PlainText);
    // Ignored lets a layout squeeze or stretch the label regardless of its hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(text);
    elide();
}

void ElidingLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(text);
    elide();
    updateGeometry();
}

void ElidingLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    elide();
}

QSize ElidingLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QSize ElidingLabel::sizeHint() const
{
    // Measured on the full text; the displayed one may already be cut.
    return QSize(fontMetrics().horizontalAdvance(m_fullText), QLabel::sizeHint().height());
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A font set after the text measures the cut again.
    if (event->type() == QEvent::FontChange) {
        elide();
        updateGeometry();
    }
}

void ElidingLabel::elide()
{
    QString line = m_fullText;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A width of at least 1 is passed even before the label has any room.
    setText(fontMetrics().elidedText(line, m_mode, std::max(width(), 1)));
}

} // namespace wl

#include "moc_ElidingLabel.cpp"
