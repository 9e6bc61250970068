#include "RowButton.h"

#include "look/ElidingLabel.h"
#include "look/Palette.h"

#include <QHBoxLayout>
#include <QLabel>

namespace wl {

RowButton::RowButton(bool filled, QWidget *parent)
    : CapsuleButton(QString(), filled, parent)
    , m_row(new QHBoxLayout(this))
{
    setControlSize(ControlSize::Large);
    const QMarginsF margins = padding(ControlSize::Large);
    m_row->setContentsMargins(int(margins.left()), int(margins.top()), int(margins.right()), int(margins.bottom()));
    m_row->setSpacing(10);
    m_trailingAt = 0;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor RowButton::textColour(bool secondary) const
{
    QColor colour = filled() ? onInkColour(appearanceOf(palette())) : palette().color(QPalette::WindowText);
    if (secondary) {
        colour.setAlphaF(0.6f);
    }
    return colour;
}

void RowButton::addLeading(QWidget *widget)
{
    // Children of a button draw in its button-text role otherwise.
    widget->setForegroundRole(QPalette::WindowText);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_row->insertWidget(m_trailingAt, widget);
    ++m_trailingAt;
}

QLabel *RowButton::addLeadingText(const QString &text)
{
    // A long name ends in an ellipsis at the button's edge rather than widening the card.
    auto *label = new ElidingLabel(text, this);
    label->setFont(QWidget::font());
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, textColour(false));
    label->setPalette(colours);
    addLeading(label);
    // The text takes the free width, which keeps the trailing pieces at the far edge.
    m_row->setStretchFactor(label, 1);
    return label;
}

void RowButton::addTrailing(QWidget *widget)
{
    widget->setForegroundRole(QPalette::WindowText);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_row->addWidget(widget);
}

QSize RowButton::sizeHint() const
{
    return m_row->sizeHint().expandedTo(CapsuleButton::sizeHint());
}

QSize RowButton::minimumSizeHint() const
{
    return QSize(m_row->minimumSize().width(), sizeHint().height());
}

} // namespace wl

#include "moc_RowButton.cpp"
