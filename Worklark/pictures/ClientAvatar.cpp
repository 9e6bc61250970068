/*
 * Draws a client as its logo in a circle, or as initials on its colour when the logo does not
 * load. The logo goes through FramedPicture::paint, with the client's stored framing or one worked
 * out from the picture, while the initials are painted here. The widget holds a copy of the client
 * and repaints when a different one is set.
 */
#include "ClientAvatar.h"

#include "Avatar.h"
#include "FramedPicture.h"

#include "look/Palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace wl {

Framing defaultFraming(const Picture &picture)
{
    const QSizeF size = picture.image.deviceIndependentSize();
    // Fitting leaves the shorter side short by the aspect ratio, so that ratio is the zoom that
    // fills the circle: 300 by 200 needs 1.5. The size test keeps a zero side out of the division.
    if (picture.fillsShape && size.width() > 0 && size.height() > 0) {
        return {std::max(size.width() / size.height(), size.height() / size.width()), 0, 0};
    }
    return {0.72, 0, 0};
}

QString clientInitials(const QString &name)
{
    const QString letters = initials(name);
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

ClientAvatar::ClientAvatar(const Client &client, int size, QWidget *parent)
    : QWidget(parent)
    , m_client(client)
    , m_size(size)
{
    setFixedSize(size, size);
}

void ClientAvatar::setClient(const Client &client)
{
    if (m_client == client) {
        return;
    }
    m_client = client;
    update();
}

bool ClientAvatar::showsLogo() const
{
    return loadPicture(m_client.logo).has_value();
}

void ClientAvatar::paint(QPainter &painter, const QRectF &frame, const Client &client, const QPalette &palette)
{
    // The logo is loaded on each paint; a stored framing wins over the default even when the
    // picture has opaque corners.
    if (const std::optional<Picture> picture = loadPicture(client.logo)) {
        FramedPicture::paint(painter, frame, *picture, client.logoFraming.value_or(defaultFraming(*picture)),
                             separatorColour(palette));
        return;
    }
    paintInitials(painter, frame, client);
}

void ClientAvatar::paintInitials(QPainter &painter, const QRectF &frame, const Client &client)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The colour with a light fall from top to bottom, as a filled shape is shaded.
    const QColor colour = projectColour(client.color);
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, colour.lighter(118));
    gradient.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(frame);
    QFont font = painter.font();
    // The letter size follows the frame, not the widget, so any frame keeps the proportion: a
    // width of 50 gives 19 pixels.
    font.setPixelSize(std::max(1, int(std::lround(frame.width() * 0.38))));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(frame, Qt::AlignCenter, clientInitials(client.name));
    painter.restore();
}

void ClientAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_client, palette());
}

} // namespace wl

#include "moc_ClientAvatar.cpp"
