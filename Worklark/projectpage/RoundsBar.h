#pragma once

#include <QColor>
#include <QWidget>

namespace wl {

// The bar of one line of the feedback rounds card: a capsule whose length
// compares the line's time with the longest line's, in the width the bar gets.
class RoundsBar : public QWidget
{
    Q_OBJECT
public:
    // The first edit's bar is drawn in ink, the rounds' bars in orange.
    enum class Kind { Edit, Round };

    RoundsBar(double seconds, double longest, Kind kind, QWidget *parent = nullptr);

    // Taken when drawn, so that the ink follows a change of appearance.
    QColor fill() const;
    // The capsule's width at the bar's current width.
    double capsuleWidth() const;

    static constexpr int barHeight = 8;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_seconds;
    double m_longest;
    Kind m_kind;
};

} // namespace wl
