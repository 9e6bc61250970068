#pragma once

#include <QLabel>

namespace wl {

// The small orange "BETA" capsule beside the title of a feature still being tried out.
class BetaTag : public QLabel
{
    Q_OBJECT
public:
    explicit BetaTag(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace wl
