#pragma once

#include "datastore/ProjectGroup.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace wl {

// The symbols a group can wear, in the picker's order.
const QStringList &groupIconSymbols();

// A group's image in a rounded square (filling it when its corners are opaque,
// fitted otherwise), or, without a readable image, its symbol in the caller's
// colour.
class GroupIcon : public QWidget
{
    Q_OBJECT
public:
    GroupIcon(const ProjectGroup &group, int size, const QColor &symbolColour, QWidget *parent = nullptr);

    void setGroup(const ProjectGroup &group);
    bool showsImage() const;
    // The symbol drawn smaller than the frame, centred in it, as a symbol font of
    // that size would; the image always fills the frame.
    void setSymbolSize(qreal size);

    static void paint(QPainter &painter, const QRectF &frame, const ProjectGroup &group, const QColor &symbolColour);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProjectGroup m_group;
    int m_size;
    QColor m_symbolColour;
    qreal m_symbolSize = 0;
};

} // namespace wl
