#pragma once

#include "Picture.h"

#include "datastore/Client.h"

#include <QWidget>

class QPainter;

namespace wl {

// The framing of a picture that has none stored: a photo (opaque corners) is
// enlarged until its shorter side fills the circle, a logo on a transparent
// ground sits inside it with a margin.
Framing defaultFraming(const Picture &picture);

// The letters of a client: its initials, or "?" when the name has no word.
QString clientInitials(const QString &name);

// A client as a round picture: its logo placed by its framing, or its initials
// in white on a circle of its colour.
class ClientAvatar : public QWidget
{
    Q_OBJECT
public:
    ClientAvatar(const Client &client, int size, QWidget *parent = nullptr);

    void setClient(const Client &client);
    const Client &client() const { return m_client; }
    // Whether the logo is shown, rather than the initials.
    bool showsLogo() const;

    static void paint(QPainter &painter, const QRectF &frame, const Client &client, const QPalette &palette);
    static void paintInitials(QPainter &painter, const QRectF &frame, const Client &client);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Client m_client;
    int m_size;
};

} // namespace wl
