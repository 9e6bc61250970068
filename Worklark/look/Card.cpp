/*
 * Keeps one content widget in a padded vertical layout and paints a rounded tile behind it in a
 * shade derived from the palette.
 */
#include "Card.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace wl {

Card::Card(int padding, QWidget *parent)
    : QWidget(parent)
    , m_padding(padding)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Card::setContent(QWidget *content)
{
    if (m_content) {
        // The old content is deleted once control is back in the event loop, so it may still be
        // running a handler when replaced.
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        layout()->addWidget(content);
    }
}

QColor Card::fillColour(const QPalette &palette)
{
    // A light grey of 240 becomes about 231, a dark grey of 40 becomes 52.
    const QColor window = palette.color(QPalette::Window);
    // One step away from the window colour: darker on light windows, lighter on dark ones.
    return window.lightness() > 128 ? window.darker(104) : window.lighter(130);
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, fillColour(palette()));
}

} // namespace wl

#include "moc_Card.cpp"
