#pragma once

#include <QColor>
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;

namespace wl {

class CapsuleButton;

// The greeting's last screen: the program's icon bursts out of a ring of dots, a
// title and a subtitle rise into view, and one button ends the greeting.
class Celebration : public QWidget
{
    Q_OBJECT
public:
    static constexpr int dotCount = 14;
    static constexpr qreal burstDistance = 78;

    Celebration(const QString &title, const QString &subtitle, std::function<void()> onDone, QWidget *parent = nullptr);

    bool burst() const { return m_burst; }
    // Starts the burst once; the celebration does so when it comes on screen.
    void startBurst();
    // How far the burst has gone, 0 to 1 (the spring may overshoot a little).
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    // Where dot i sits, from the burst's centre, and its size, at a point of the burst.
    static QPointF dotOffset(int index, qreal progress);
    static qreal dotDiameter(int index);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    CapsuleButton *doneButton() const { return m_done; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Burst;
    Burst *m_burstView;
    QLabel *m_title;
    QLabel *m_subtitle;
    QColor m_titleColour;
    QColor m_subtitleColour;
    QWidget *m_texts;
    CapsuleButton *m_done;
    QVariantAnimation m_animation;
    bool m_burst = false;
    qreal m_progress = 0;
};

} // namespace wl
