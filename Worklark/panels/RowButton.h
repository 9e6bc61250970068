#pragma once

#include "look/CapsuleButton.h"

class QHBoxLayout;
class QLabel;

namespace wl {

// A capsule button whose label is a row spanning its width: pieces at the leading
// edge, a flexible space, pieces at the trailing edge.
class RowButton : public CapsuleButton
{
    Q_OBJECT
public:
    explicit RowButton(bool filled, QWidget *parent = nullptr);

    void addLeading(QWidget *widget);
    // A text on one line, in the button's own colour.
    QLabel *addLeadingText(const QString &text);
    void addTrailing(QWidget *widget);
    // The text colour on this button, optionally dimmed for secondary texts.
    QColor textColour(bool secondary) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QHBoxLayout *m_row;
    int m_trailingAt = 0;
};

} // namespace wl
