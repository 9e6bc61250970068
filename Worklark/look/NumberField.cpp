/*
 * Shows a number in a line edit between two optional labels and paints the rounded frame around
 * them itself. Typed text stays in the editor until editing finishes; commit() then parses it,
 * stores and shows the result, and signals it. The editor's modified flag decides who owns the
 * text: while it is set, setValue() leaves the text alone, and showValue() clears it again. Focus
 * is watched through an event filter on the editor and drives both the text look, which switches
 * at once, and an animated amount that paintEvent() uses to blend the frame.
 */
#include "NumberField.h"

#include "CardText.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace wl {

namespace {

qreal mix(qreal from, qreal to, qreal amount)
{
    return from + (to - from) * amount;
}

} // namespace

NumberField::NumberField(QWidget *parent)
    : QWidget(parent)
    , m_prefix(new QLabel(this))
    , m_editor(new QLineEdit(this))
    , m_suffix(new QLabel(this))
    , m_focusAnimation(new QVariantAnimation(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(6);
    for (QLabel *label : { m_prefix, m_suffix }) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(cardFont(TextRole::Body));
        // Clicks on the prefix or suffix fall through to the field, whose mousePressEvent() moves
        // the focus to the editor.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        makeSecondary(label);
        label->hide();
    }
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editor->setPlaceholderText(QStringLiteral("0"));
    m_editor->setAutoFillBackground(false);
    m_editor->installEventFilter(this);
    row->addWidget(m_prefix);
    row->addWidget(m_editor, 1);
    row->addWidget(m_suffix);
    setFixedWidth(fieldWidth);
    // Focus given to the field lands on the editor, which is why the focus state is read from the
    // editor's events.
    setFocusProxy(m_editor);
    setCursor(Qt::IBeamCursor);

    m_focusAnimation->setDuration(200);
    m_focusAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_focusAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &amount) {
        m_focusAmount = amount.toReal();
        update();
    });
    connect(m_editor, &QLineEdit::editingFinished, this, &NumberField::commit);

    applyTextLook();
    showValue();
}

void NumberField::setValue(double value)
{
    m_value = value;
    // The new value is stored even while the user types. If the typing then turns out invalid,
    // commit() shows this value rather than the one from before.
    if (!m_editor->isModified()) {
        showValue();
    }
}

void NumberField::setPrefix(const QString &prefix)
{
    const QString trimmed = prefix.trimmed();
    m_prefix->setText(trimmed);
    m_prefix->setVisible(!trimmed.isEmpty());
}

void NumberField::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix);
    m_suffix->setVisible(!suffix.isEmpty());
}

QString NumberField::prefix() const
{
    return m_prefix->text();
}

QString NumberField::suffix() const
{
    return m_suffix->text();
}

void NumberField::setEmphasis(Emphasis emphasis)
{
    if (m_emphasis == emphasis) {
        return;
    }
    m_emphasis = emphasis;
    applyTextLook();
    update();
}

// Focus outranks emphasis for fill, border opacity, dashes and text colour, while weight and
// border width follow emphasis alone. A focused derived field thus has fill 0.09, a solid border
// of 0.35 and width 1, and normal weight in the full text colour.
NumberField::Look NumberField::look(Emphasis emphasis, bool focused)
{
    const bool agreed = emphasis == Emphasis::Agreed;
    const bool derived = emphasis == Emphasis::Derived;
    Look result;
    result.fillOpacity = focused ? 0.09 : (derived ? 0.0 : 0.05);
    result.semibold = !derived;
    result.secondaryText = derived && !focused;
    result.dashed = derived && !focused;
    result.borderWidth = agreed ? 1.5 : 1.0;
    if (focused) {
        result.borderOpacity = 0.35;
    } else if (agreed) {
        result.borderOpacity = 0.6;
    } else if (derived) {
        result.borderOpacity = 0.18;
    } else {
        result.borderOpacity = 0.08;
    }
    return result;
}

QString NumberField::displayText(double value, const QLocale &locale)
{
    if (value == 0) {
        return QString();
    }
    // Infinity and NaN have no hundredths to count, so they leave before the remainders are taken.
    if (!std::isfinite(value)) {
        return locale.toString(value);
    }
    // Two fraction digits at most, and no trailing zeros among them.
    const double cents = std::round(std::abs(value) * 100);
    int digits = 2;
    // The hundredths are a whole number here, so the remainders are exact: 12 gives 1200 and no
    // digits, 12.5 gives 1250 and one, 3.14 gives 314 and two. A value of 0.004 gives 0 and shows
    // "0", not an empty field.
    if (std::fmod(cents, 100) == 0) {
        digits = 0;
    } else if (std::fmod(cents, 10) == 0) {
        digits = 1;
    }
    return locale.toString(value, 'f', digits);
}

std::optional<double> NumberField::parseText(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return 0.0;
    }
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    // The locale can read words such as "inf" and "nan" as numbers, hence the finite check. The
    // limit itself is accepted.
    if (!ok || !std::isfinite(value) || value > largestValue) {
        return std::nullopt;
    }
    return value > 0 ? value : 0.0;
}

void NumberField::commit()
{
    // Return followed by leaving the field can finish editing twice; the second time the text is
    // unmodified and nothing is signalled again.
    if (!m_editor->isModified()) {
        return;
    }
    const std::optional<double> typed = parseText(m_editor->text(), QLocale());
    if (typed) {
        m_value = *typed;
    }
    // Comes before the signal because setting the text clears the modified flag. An owner that
    // answers valueEdited() with setValue() then gets its stored value shown. After invalid text
    // this puts the old value back.
    showValue();
    if (typed) {
        Q_EMIT valueEdited(*typed);
    }
}

void NumberField::showValue()
{
    m_editor->setText(displayText(m_value, QLocale()));
}

bool NumberField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::FocusIn) {
            setFocused(true);
            // After the click that gave focus has placed the cursor, so typing replaces the whole number.
            QTimer::singleShot(0, m_editor, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            setFocused(false);
        }
    }
    // The event is passed on, so the editor still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

void NumberField::mousePressEvent(QMouseEvent *event)
{
    m_editor->setFocus(Qt::MouseFocusReason);
    event->accept();
}

void NumberField::setFocused(bool focused)
{
    if (m_focused == focused) {
        return;
    }
    m_focused = focused;
    applyTextLook();
    m_focusAnimation->stop();
    // Starts from the amount reached so far, so a change of focus halfway does not jump: leaving
    // at 0.4 runs from 0.4 down to 0.
    m_focusAnimation->setStartValue(m_focusAmount);
    m_focusAnimation->setEndValue(focused ? 1.0 : 0.0);
    m_focusAnimation->start();
}

void NumberField::applyTextLook()
{
    const Look current = look(m_emphasis, m_focused);
    m_editor->setFont(cardFont(TextRole::Body, current.semibold ? QFont::DemiBold : QFont::Normal));
    QPalette palette = m_editor->palette();
    const QColor text = this->palette().color(QPalette::WindowText);
    palette.setColor(QPalette::Text, current.secondaryText ? secondaryTextColour(this->palette()) : text);
    // A transparent base lets the fill painted by the field show through the editor.
    palette.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(palette);
}

void NumberField::changeEvent(QEvent *event)
{
    // The editor holds its own copy of the text colours and must be given new ones. The frame
    // reads the palette at each paint.
    if (event->type() == QEvent::PaletteChange) {
        applyTextLook();
    }
    QWidget::changeEvent(event);
}

void NumberField::paintEvent(QPaintEvent *)
{
    // Both looks are blended by the focus amount: halfway, an agreed field's border opacity is
    // between 0.6 and 0.35, at 0.475.
    const Look resting = look(m_emphasis, false);
    const Look focused = look(m_emphasis, true);
    const qreal amount = m_focusAmount;
    const qreal borderWidth = mix(resting.borderWidth, focused.borderWidth, amount);
    QColor fill = palette().color(QPalette::WindowText);
    QColor border = fill;
    fill.setAlphaF(mix(resting.fillOpacity, focused.fillOpacity, amount));
    border.setAlphaF(mix(resting.borderOpacity, focused.borderOpacity, amount));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, fill);

    // The border lies inside the shape, so it is inset by half its width.
    const qreal inset = borderWidth / 2;
    QPen pen(border, borderWidth);
    // Dashes cannot be blended, so they switch at the halfway point. Qt counts a dash pattern in
    // pen widths; dividing by the width keeps 4 pixels drawn and 3 left open.
    if (amount < 0.5 && resting.dashed) {
        pen.setDashPattern({ 4 / borderWidth, 3 / borderWidth });
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by the inset too, so the border's corners stay concentric with those of
    // the fill.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius - inset, cornerRadius - inset);
}

} // namespace wl

#include "moc_NumberField.cpp"
