#pragma once

#include <QPointer>
#include <QWidget>

namespace wl {

class WindowShape;

// A small window beside a control that holds one piece of content and closes
// on a click outside it. It belongs to nobody: the code that opens it keeps a
// pointer and deletes it, so that the content may outlive the control that
// opened it while one of its own slots still runs.
class Popover : public QWidget
{
    Q_OBJECT
public:
    // The anchor's edge the popover's arrow points at.
    enum class Edge { Bottom, Trailing };

    explicit Popover(QWidget *content = nullptr);

    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    Edge edge() const { return m_edge; }

    // Shows the popover against the anchor's edge, kept on the anchor's screen.
    void showAt(QWidget *anchor, Edge edge);

    static constexpr int arrowSize = 8;
    static constexpr qreal cornerRadius = 12;

Q_SIGNALS:
    // Sent once, whether it closed by a click outside, Escape or close().
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyMargins();

    WindowShape *m_shape = nullptr;
    QPointer<QWidget> m_content;
    Edge m_edge = Edge::Bottom;
    bool m_closedSent = false;
};

} // namespace wl
