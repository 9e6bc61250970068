#pragma once

#include <QTextEdit>

namespace wl {

// A mail's body as selectable plain text that wraps inside any width: a long
// unbroken line (an address, a token) breaks where it must instead of widening
// the page past its window, as a word-wrapped label would.
class MessageText : public QTextEdit
{
public:
    explicit MessageText(const QString &text, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace wl
