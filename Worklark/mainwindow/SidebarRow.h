#pragma once

#include "Destination.h"
#include "DropTarget.h"

#include <QColor>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QMenu;

namespace wl {

class Sidebar;

// One entry of the sidebar's list: a page row, a section title, a project, group,
// team or client row, or the hint. It selects its page when clicked, offers its
// context menu, takes drops for its target and drags its project.
class SidebarRow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { page, section, project, group, team, client, hint, teamsTitle };

    SidebarRow(Sidebar *sidebar, Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QHBoxLayout *content() const { return m_layout; }

    // The main label; its text is what tests and the accessibility tree read.
    QLabel *label() const { return m_label; }
    void setLabel(QLabel *label) { m_label = label; }
    QString text() const;

    void setTag(const Destination &tag) { m_tag = tag; }
    const std::optional<Destination> &tag() const { return m_tag; }
    void setDropTarget(const DropTarget &target);
    const std::optional<DropTarget> &dropTarget() const { return m_dropTarget; }
    void setDragProject(const QUuid &id) { m_dragProject = id; }
    const std::optional<QUuid> &dragProject() const { return m_dragProject; }
    using MenuFactory = std::function<QMenu *(QWidget *parent)>;
    void setMenu(MenuFactory factory) { m_menuFactory = std::move(factory); }
    bool hasMenu() const { return static_cast<bool>(m_menuFactory); }
    // The row's context menu as the right click shows it; the caller owns it.
    QMenu *makeMenu(QWidget *parent) const;
    void setIndent(int points);
    void setSecondary(bool secondary) { m_secondary = secondary; }
    bool isSecondary() const { return m_secondary; }

    bool isSelected() const;
    bool isHighlighted() const;
    // What the row lays under its contents: invalid when it shows the sidebar's own ground.
    QColor fill() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startDrag();

    Sidebar *m_sidebar;
    Kind m_kind;
    QHBoxLayout *m_layout;
    QLabel *m_label = nullptr;
    std::optional<Destination> m_tag;
    std::optional<DropTarget> m_dropTarget;
    std::optional<QUuid> m_dragProject;
    MenuFactory m_menuFactory;
    bool m_secondary = false;
    QPoint m_pressPosition;
    bool m_pressed = false;
};

} // namespace wl
