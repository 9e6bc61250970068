/*
 * Puts a borderless line edit in a row behind a plus mark and paints the capsule under both. The
 * field's own frame, focus ring and base colour are switched off so that the painted shape is the
 * only outline.
 */
#include "FieldCapsule.h"

#include "look/CardText.h"
#include "look/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace wl {

FieldCapsule::FieldCapsule(const QString &placeholder, QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 9, 14, 9);
    row->setSpacing(8);
    auto *plus = new QLabel(this);
    plus->setPixmap(symbolIcon(QStringLiteral("plus"), secondaryTextColour(palette())).pixmap(12, 12));
    row->addWidget(plus);
    m_field->setFrame(false);
    m_field->setPlaceholderText(placeholder);
    m_field->setFont(cardFont(TextRole::Body, QFont::Normal, m_field->font()));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Only the base colour is changed, on a copy of the field's palette, so text and placeholder
    // keep their colours while the capsule shows through.
    QPalette colours = m_field->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(colours);
    // The stretch gives the field all the spare width, which keeps controls from addTrailing() at
    // the far end.
    row->addWidget(m_field, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FieldCapsule::addTrailing(QWidget *widget)
{
    layout()->addWidget(widget);
}

void FieldCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.06f);
    const QRectF bounds = QRectF(rect());
    QPainterPath capsule;
    // Half the height as radius makes the ends full half circles: 18 for a capsule 36 high.
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, fill);
}

} // namespace wl

#include "moc_FieldCapsule.cpp"
