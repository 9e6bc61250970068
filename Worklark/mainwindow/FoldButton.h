#pragma once

#include <QAbstractButton>

namespace wl {

// The sidebar's chevron that folds a team, group or client: pointing right
// while folded, down while open. An inert one keeps its place but shows nothing.
class FoldButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit FoldButton(bool open, QWidget *parent = nullptr);

    bool isOpen() const { return m_open; }
    void setInert(bool inert);
    bool isInert() const { return m_inert; }

    QSize sizeHint() const override { return {12, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_open;
    bool m_inert = false;
};

} // namespace wl
