#pragma once

#include <QWidget>

class QVBoxLayout;

namespace wl {

// The frame of the corner card's away, suggestion and question cards: a 320 pt wide
// rounded card background padded by 16, with a transparent margin of 10 around it.
class CornerCardFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CornerCardFrame(QWidget *parent = nullptr);

    // Fills a card with a frame that sets the card's size; the card itself stays
    // see-through so that only the rounded background shows.
    static CornerCardFrame *fill(QWidget *card);

    // The card's last row: the way out on the leading edge, the main answer on the trailing one.
    void addButtons(QWidget *leading, QWidget *trailing);

    // Rows, 12 apart, aligned to the leading edge.
    QVBoxLayout *content() const { return m_content; }

    static constexpr int margin = 10;
    static constexpr int padding = 16;
    static constexpr int width = 320;

private:
    QVBoxLayout *m_content;
};

} // namespace wl
