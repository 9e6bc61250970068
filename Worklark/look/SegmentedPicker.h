#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace wl {

// A small row of mutually exclusive segments, one checked; a click on another
// segment announces its index.
class SegmentedPicker : public QWidget
{
    Q_OBJECT
public:
    struct Segment
    {
        QString title;
        QIcon icon; // an icon-only segment keeps its title as tooltip and accessible name
    };

    SegmentedPicker(const QString &title, const QList<Segment> &segments, int current, QWidget *parent = nullptr);

    int current() const;
    // Checks a segment without announcing it.
    void setCurrent(int index);
    QList<QAbstractButton *> segments() const;

Q_SIGNALS:
    void chosen(int index);

private:
    QButtonGroup *m_group;
};

} // namespace wl
