#pragma once

#include <QTimer>
#include <QWidget>

namespace wl {

// The running project's mark: five bars that light up one after another for as
// long as the mark is shown.
class WaveformMark : public QWidget
{
    Q_OBJECT
public:
    explicit WaveformMark(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {16, 14}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace wl
