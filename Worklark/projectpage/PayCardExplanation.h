#pragma once

#include <QLabel>

namespace wl {

// A sentence about the figures, on a faint rounded panel, wrapping to fit.
class PayCardExplanation : public QLabel
{
    Q_OBJECT
public:
    explicit PayCardExplanation(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace wl
