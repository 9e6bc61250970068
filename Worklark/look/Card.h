#pragma once

#include <QWidget>

namespace wl {

// A rounded tile (radius 16) on the window's secondary background, padding its content
// on every edge and taking the full width offered.
class Card : public QWidget
{
    Q_OBJECT
public:
    explicit Card(int padding, QWidget *parent = nullptr);

    // Puts the content into the card (the card takes it over).
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    int padding() const { return m_padding; }

    static constexpr qreal cornerRadius = 16;
    // The secondary level of the window background, which cards are filled with.
    static QColor fillColour(const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_padding;
    QWidget *m_content = nullptr;
};

} // namespace wl
