#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <tuple>

namespace wl {

// The running project's mark: five bars that light up one after another for as
// long as the mark is shown, more slowly while its window is not the active one.
class WaveformMark : public QWidget
{
    Q_OBJECT
public:
    explicit WaveformMark(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {16, 14}; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int stepMilliseconds() const;
    void keepPace();
    QColor ground() const;
    void drawFrames(const QColor &ground, const QColor &ink, qreal ratio);

    QTimer m_timer;
    int m_step = 0;
    std::array<QPixmap, 5> m_frames;
    std::tuple<QRgb, QRgb, qreal> m_framesDrawn {};
};

} // namespace wl
