/*
 * Makes a text edit behave like a label that grows with its text. The frame and both scroll bars
 * are off, so the widget has to be as tall as its wrapped text: heightForWidth() measures that
 * height, and sizeHint() and resizeEvent() pass it on to the layout.
 */
#include "MessageText.h"

#include <QScopedPointer>
#include <QTextDocument>

#include <cmath>

namespace wl {

MessageText::MessageText(const QString &text, QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setPlainText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool MessageText::hasHeightForWidth() const
{
    return true;
}

int MessageText::heightForWidth(int width) const
{
    // A copy is laid out, because setting a width on the shown document would disturb its layout.
    const QScopedPointer<QTextDocument> laidOut(document()->clone());
    laidOut->setDefaultTextOption(document()->defaultTextOption());
    // A negative text width would mean no wrapping at all, hence at least 1.
    laidOut->setTextWidth(qMax(1, width - 2 * frameWidth()));
    return int(std::ceil(laidOut->size().height())) + 2 * frameWidth();
}

QSize MessageText::sizeHint() const
{
    const int width = qMax(minimumSizeHint().width(), QTextEdit::sizeHint().width());
    return {width, heightForWidth(width)};
}

QSize MessageText::minimumSizeHint() const
{
    // Any width will do: the text wraps inside it.
    return {fontMetrics().averageCharWidth() * 8, fontMetrics().lineSpacing()};
}

void MessageText::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // Layouts that ignore heights for widths still get the height the text needs.
    const int wanted = heightForWidth(width());
    // A new minimum may cause another resize; equal heights end the round.
    if (minimumHeight() != wanted) {
        setMinimumHeight(wanted);
    }
}

} // namespace wl
