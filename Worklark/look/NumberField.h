#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QLocale;
class QVariantAnimation;

namespace wl {

// A compact field for one non-negative number, with an optional prefix (the
// currency) and unit, drawn so that an agreed figure stands apart from one
// derived from the others. An empty field shows a "0" placeholder and means 0.
//
// The typed number is taken when editing finishes (Return or leaving the
// field); valueEdited() then carries it, and the owner hands back what it
// stored through setValue().
class NumberField : public QWidget
{
    Q_OBJECT
public:
    enum class Emphasis { Plain, Agreed, Derived };

    explicit NumberField(QWidget *parent = nullptr);

    double value() const { return m_value; }
    // Shows the value, unless the user is in the middle of typing another one.
    void setValue(double value);
    // Blanks around the prefix are dropped; an empty text shows none.
    void setPrefix(const QString &prefix);
    void setSuffix(const QString &suffix);
    QString prefix() const;
    QString suffix() const;
    Emphasis emphasis() const { return m_emphasis; }
    void setEmphasis(Emphasis emphasis);
    bool isFocused() const { return m_focused; }
    QLineEdit *editor() const { return m_editor; }

    // How a field is drawn in each state; opacities are of the text colour.
    struct Look
    {
        qreal fillOpacity;
        qreal borderOpacity;
        qreal borderWidth;
        bool dashed;
        bool semibold;
        bool secondaryText;
        friend bool operator==(const Look &, const Look &) = default;
    };
    static Look look(Emphasis emphasis, bool focused);

    // The text for a value: up to two fraction digits, empty for exactly 0.
    static QString displayText(double value, const QLocale &locale);
    // What typed text stores: 0 for an empty field or a negative number, none
    // for text that is not a finite number or is above largestValue (the shown
    // value then stays).
    static std::optional<double> parseText(const QString &text, const QLocale &locale);

    // No rate, price or budget comes near this; larger typing is a slip, and
    // it would make every sum of money meaningless.
    static constexpr double largestValue = 1e9;

    static constexpr int fieldWidth = 180;
    static constexpr qreal cornerRadius = 10;

Q_SIGNALS:
    void valueEdited(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void commit();
    void showValue();
    void setFocused(bool focused);
    void applyTextLook();

    QLabel *m_prefix;
    QLineEdit *m_editor;
    QLabel *m_suffix;
    Emphasis m_emphasis = Emphasis::Plain;
    double m_value = 0;
    bool m_focused = false;
    // 0 unfocused, 1 focused; in between while the look changes.
    qreal m_focusAmount = 0;
    QVariantAnimation *m_focusAnimation;
};

} // namespace wl
