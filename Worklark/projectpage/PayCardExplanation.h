#pragma once

#include <QLabel>

namespace wl {

// A sentence about the figures, on a faint rounded panel, wrapping to fit. Hidden while
// there is nothing to say, it keeps the room of one line: the sentence that comes with a
// rate just typed then takes that room, and what lies below stays under the pointer that
// clicked away from the field.
class PayCardExplanation : public QLabel
{
    Q_OBJECT
public:
    explicit PayCardExplanation(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace wl
