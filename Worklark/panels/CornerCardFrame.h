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

    // Rows, 12 apart, aligned to the leading edge.
    QVBoxLayout *content() const { return m_content; }

    static constexpr int margin = 10;
    static constexpr int padding = 16;
    static constexpr int width = 320;

private:
    QVBoxLayout *m_content;
};

} // namespace wl
