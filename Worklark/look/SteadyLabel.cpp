/*
 * Keeps a label's minimum and maximum size equal to its size hint, measured again after a change
 * of text, least width, font, style or contents rectangle.
 */
#include "SteadyLabel.h"

#include <QEvent>

namespace wl {

SteadyLabel::SteadyLabel(QWidget *parent)
    : SteadyLabel(QString(), parent)
{
}

SteadyLabel::SteadyLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    fit();
}

void SteadyLabel::setText(const QString &text)
{
    // Held at a fixed size, the label's own geometry update stops at the label.
    QLabel::setText(text);
    fit();
}

void SteadyLabel::setLeastWidth(int width)
{
    m_leastWidth = width;
    fit();
}

void SteadyLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        fit();
        break;
    default:
        break;
    }
}

void SteadyLabel::fit()
{
    // A hint 40 wide with a least width of 60 gives 60; the height stays the hint's.
    const QSize needed = sizeHint().expandedTo(QSize(m_leastWidth, 0));
    // An equal size is left alone, so the layout around the label is not woken.
    if (minimumSize() != needed || maximumSize() != needed) {
        setFixedSize(needed);
    }
}

} // namespace wl

#include "moc_SteadyLabel.cpp"
