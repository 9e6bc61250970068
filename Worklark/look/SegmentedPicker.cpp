/*
 * Builds a row of checkable tool buttons held by an exclusive button group, which keeps the state:
 * a segment's position in the list is its button id, and that id is what current(), setCurrent()
 * and chosen() pass around.
 */
#include "SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace wl {

SegmentedPicker::SegmentedPicker(const QString &title, const QList<Segment> &segments, int current, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int index = 0; index < segments.size(); ++index) {
        const Segment &segment = segments.at(index);
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(false);
        if (segment.icon.isNull()) {
            button->setText(segment.title);
        } else {
            button->setIcon(segment.icon);
            button->setToolTip(segment.title);
        }
        button->setAccessibleName(segment.title);
        m_group->addButton(button, index);
        row->addWidget(button);
    }
    m_group->setExclusive(true);
    setCurrent(current);
    // setChecked() does not raise idClicked, so setCurrent() stays silent.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedPicker::chosen);
}

int SegmentedPicker::current() const
{
    // The result is -1 while no segment is checked, as with an empty list.
    return m_group->checkedId();
}

void SegmentedPicker::setCurrent(int index)
{
    // An index outside the list finds no button and leaves the choice as it was.
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
    }
}

QList<QAbstractButton *> SegmentedPicker::segments() const
{
    return m_group->buttons();
}

} // namespace wl

#include "moc_SegmentedPicker.cpp"
