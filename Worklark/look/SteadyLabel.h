#pragma once

#include <QLabel>

namespace wl {

// A one-line label whose text changes while it is seen (a running time, a growing sum).
// It holds itself at the size its text needs, so a new text of the same size repaints the
// label alone; a plain label would make its window lay out every widget again on each
// change. Only a text of another size moves its neighbours.
class SteadyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SteadyLabel(QWidget *parent = nullptr);
    explicit SteadyLabel(const QString &text, QWidget *parent = nullptr);

    // Hides QLabel::setText: the size follows the text.
    void setText(const QString &text);
    // The narrowest the label is, whatever its text.
    void setLeastWidth(int width);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fit();

    int m_leastWidth = 0;
};

} // namespace wl
