/*
 * Builds two kinds of button whose symbols take their colour from the button's own palette. A
 * capsule gets an empty text of its own and carries a row of two labels instead, so its accessible
 * name and minimum size are set by hand. The round button is a styled tool button whose picture
 * goes through setGlassSymbol(), which can be called again later to swap the symbol.
 */
#include "MenuButtons.h"

#include "MenuSymbols.h"

#include "Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace wl {

namespace {

// Labels laid over a button let the mouse through, so that hovering and clicking reach the button
// beneath. Plain text keeps markup in a name from being interpreted.
QLabel *transparentLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CapsuleButton *symbolCapsule(const QString &text, const QString &symbol, bool filled, ControlSize size,
                             QWidget *parent)
{
    auto *button = new CapsuleButton(QString(), filled, parent);
    button->setControlSize(size);
    button->setAccessibleName(text);
    // A filled capsule needs the colour that reads on ink; an unfilled one uses the ordinary text
    // colour.
    const QColor colour = filled ? onInkColour(appearanceOf(button->palette()))
                                 : button->palette().color(QPalette::WindowText);
    const QMarginsF padding = CapsuleButton::padding(size);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(qRound(padding.left()), qRound(padding.top()), qRound(padding.right()),
                            qRound(padding.bottom()));
    row->setSpacing(6);
    row->addStretch();
    auto *icon = transparentLabel(button);
    icon->setObjectName(QStringLiteral("symbol"));
    icon->setPixmap(menuSymbolPixmap(symbol, colour, 12, button->devicePixelRatioF()));
    row->addWidget(icon);
    auto *label = transparentLabel(button);
    label->setObjectName(QStringLiteral("text"));
    label->setText(text);
    label->setFont(button->QWidget::font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    row->addWidget(label);
    row->addStretch();
    button->setMinimumHeight(button->sizeHint().height());
    // The 18 is the 12 pixel symbol plus the 6 pixel gap of the row; change it together with those
    // two.
    button->setMinimumWidth(qRound(padding.left() + padding.right()) + 18 + label->sizeHint().width());
    return button;
}

QToolButton *glassSymbolButton(const QString &symbol, const QString &toolTip, int size, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFixedSize(size, size);
    button->setIconSize(QSize(size / 2, size / 2));
    button->setCursor(Qt::PointingHandCursor);
    // Half the size as radius makes the square a circle: 28 gives a radius of 14. The menu
    // indicator is removed so that it takes no room beside the symbol.
    button->setStyleSheet(QStringLiteral("QToolButton { border-radius: %1px; border: 1px solid rgba(128,128,128,90);"
                                         " background: rgba(128,128,128,40); }"
                                         "QToolButton:pressed { background: rgba(128,128,128,90); }"
                                         "QToolButton::menu-indicator { image: none; width: 0px; }")
                              .arg(size / 2));
    setGlassSymbol(button, symbol);
    return button;
}

void setGlassSymbol(QToolButton *button, const QString &symbol)
{
    // The name is kept as a property because the icon itself does not tell which symbol it shows.
    button->setProperty("symbol", symbol);
    button->setIcon(menuSymbol(symbol, button->palette().color(QPalette::WindowText)));
}

} // namespace wl
