#pragma once

#include "Picture.h"

#include "datastore/Framing.h"

#include <QWidget>

class QPainter;

namespace wl {

// A picture in a circle of side `size`: fitted, scaled by the framing's zoom
// about the centre and moved by its shift, on white, with a thin ring in the
// separator colour.
class FramedPicture : public QWidget
{
    Q_OBJECT
public:
    FramedPicture(const Picture &picture, const Framing &framing, int size, QWidget *parent = nullptr);

    void setFraming(const Framing &framing);
    const Framing &framing() const { return m_framing; }

    static void paint(QPainter &painter, const QRectF &frame, const Picture &picture, const Framing &framing,
                      const QColor &separator);
    // Where the framing puts the picture in a frame.
    static QRectF placement(const QRectF &frame, QSizeF pictureSize, const Framing &framing);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
    Framing m_framing;
    int m_size;
};

// The ring's colour: the text colour at 12 %, as dividers use it.
QColor separatorColour(const QPalette &palette);

} // namespace wl
