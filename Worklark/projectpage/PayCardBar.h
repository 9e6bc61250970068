#pragma once

#include <QWidget>

class QVariantAnimation;

namespace wl {

// The budget bar of the pay card: a faint track and a fill from the leading edge,
// red and full once the budget is exceeded.
class PayCardBar : public QWidget
{
    Q_OBJECT
public:
    explicit PayCardBar(QWidget *parent = nullptr);

    double fraction() const { return m_fraction; }
    // Slides the fill to the new fraction while the bar is shown.
    void setFraction(double fraction);
    bool isOver() const { return m_fraction > 1; }

    QSize sizeHint() const override { return { 120, barHeight }; }

    static constexpr int barHeight = 8;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0;
    double m_shown = 0;
    QVariantAnimation *m_slide;
};

} // namespace wl
