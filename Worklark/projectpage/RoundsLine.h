#pragma once

#include <QWidget>

class QLabel;

namespace wl {

class RoundsBar;

// One line of the feedback rounds card: the stretch's name, its bar and its time.
class RoundsLine : public QWidget
{
    Q_OBJECT
public:
    // position 0 is the first edit; 1 and later are the rounds in start order.
    RoundsLine(int position, const QString &name, const QString &duration, RoundsBar *bar, QWidget *parent = nullptr);

    int position() const { return m_position; }
    QString name() const { return m_name; }
    QString durationText() const;
    RoundsBar *bar() const { return m_bar; }

    static constexpr int nameWidth = 130;
    static constexpr int durationWidth = 80;

private:
    int m_position;
    QString m_name;
    QLabel *m_duration;
    RoundsBar *m_bar;
};

} // namespace wl
