/*
 * Builds capsule buttons whose symbol and text are two child labels in a row, while the button's
 * own text stays empty. One overload hands both labels out, and its caller sets the symbol and
 * calls fitCapsule(); the other does both itself. The text colour is read from the button's
 * palette once, while building.
 */
#include "SymbolCapsule.h"

#include "CapsuleButton.h"
#include "Palette.h"
#include "Symbols.h"

#include <QHBoxLayout>
#include <QLabel>

namespace wl {

namespace {

constexpr int symbolSize = 12;

QLabel *passiveLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Clicks go through to the button beneath instead of ending at the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QColor capsuleTextColour(const CapsuleButton *button)
{
    return button->filled() ? onInkColour(appearanceOf(button->palette()))
                            : button->palette().color(QPalette::WindowText);
}

QPixmap symbolPixmap(const QString &name, const QColor &colour, const QWidget *widget)
{
    return symbolIcon(name, colour).pixmap(QSize(symbolSize, symbolSize), widget->devicePixelRatioF());
}

void fitCapsule(CapsuleButton *button)
{
    // Applies waiting layout changes first, so the size hint counts the symbol and text as they
    // are now.
    button->layout()->activate();
    button->setFixedSize(button->layout()->sizeHint());
}

CapsuleButton *symbolCapsule(const QString &text, bool filled, QWidget *parent, QLabel **icon, QLabel **label)
{
    auto *button = new CapsuleButton(QString(), filled, parent);
    // The button gets an empty text, so assistive tools need the name from here.
    button->setAccessibleName(text);
    const QMarginsF padding = CapsuleButton::padding(button->controlSize());
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(
        qRound(padding.left()), qRound(padding.top()), qRound(padding.right()), qRound(padding.bottom()));
    row->setSpacing(5);
    *icon = passiveLabel(button);
    *label = passiveLabel(button);
    (*label)->setText(text);
    (*label)->setFont(button->QWidget::font());
    QPalette palette = (*label)->palette();
    palette.setColor(QPalette::WindowText, capsuleTextColour(button));
    (*label)->setPalette(palette);
    row->addWidget(*icon);
    row->addWidget(*label);
    return button;
}

CapsuleButton *symbolCapsule(const QString &text, const QString &symbol, bool filled, QWidget *parent)
{
    QLabel *icon = nullptr;
    QLabel *label = nullptr;
    CapsuleButton *button = symbolCapsule(text, filled, parent, &icon, &label);
    // The symbol goes in before the size is fixed, or its width would not be counted.
    icon->setPixmap(symbolPixmap(symbol, capsuleTextColour(button), button));
    fitCapsule(button);
    return button;
}

} // namespace wl
