/*
 * Paints one sidebar row and turns mouse, menu and drag events into calls on the Sidebar, which
 * holds the selection and the hovered drop target. The row keeps only its own tag, target and
 * project, and compares them with the sidebar's state each time it paints. A left press becomes
 * either a click on release or, after enough movement, a drag. A drag carries the project's
 * identifier as text, and dropEvent hands such text to the sidebar line by line.
 */
#include "SidebarRow.h"

#include "Sidebar.h"

#include "datastore/AppRule.h"
#include "datastore/Store.h"
#include "look/Palette.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace wl {

SidebarRow::SidebarRow(Sidebar *sidebar, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_sidebar(sidebar)
    , m_kind(kind)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setSpacing(6);
    setMinimumHeight(kind == Kind::section || kind == Kind::teamsTitle ? 26 : 28);
}

QString SidebarRow::text() const
{
    return m_label ? m_label->text() : QString();
}

void SidebarRow::setDropTarget(const DropTarget &target)
{
    m_dropTarget = target;
    setAcceptDrops(true);
}

// Replaces the left margin rather than adding to it: setIndent(16) gives 24 however often it is
// called.
void SidebarRow::setIndent(int points)
{
    QMargins margins = m_layout->contentsMargins();
    margins.setLeft(8 + points);
    m_layout->setContentsMargins(margins);
}

bool SidebarRow::isSelected() const
{
    // Without the m_tag check, a row that has no page would match an empty selection and light up.
    // Section rows stay unlit even when they have a tag.
    return m_kind != Kind::section && m_tag && m_sidebar->selection() == m_tag;
}

bool SidebarRow::isHighlighted() const
{
    return m_dropTarget && m_sidebar->dropTarget() == m_dropTarget;
}

QMenu *SidebarRow::makeMenu(QWidget *parent) const
{
    return m_menuFactory ? m_menuFactory(parent) : nullptr;
}

QColor SidebarRow::fill() const
{
    // A default QColor is invalid, which tells paintEvent to draw nothing. The drop highlight wins
    // over the selection when both apply.
    QColor fill;
    if (isHighlighted()) {
        fill = inkColour();
        fill.setAlphaF(0.15);
    } else if (isSelected()) {
        fill = palette().color(QPalette::Highlight);
        fill.setAlphaF(0.22);
    }
    return fill;
}

void SidebarRow::paintEvent(QPaintEvent *)
{
    const QColor fill = this->fill();
    if (!fill.isValid()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), 6, 6);
    painter.fillPath(shape, fill);
}

void SidebarRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPosition = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void SidebarRow::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a drag distance of 10, moving 6 across and 4 down
    // starts the drag.
    if (m_pressed && m_dragProject
        && (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag, so that no later move starts a second one and no later release
        // counts as a click.
        m_pressed = false;
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void SidebarRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is let go outside the row is no click, so sliding off the row cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_tag) {
        m_sidebar->select(*m_tag);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SidebarRow::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu belongs to the sidebar: its actions may rebuild the rows, this one included.
    std::unique_ptr<QMenu> menu(makeMenu(m_sidebar));
    if (menu) {
        menu->exec(event->globalPos());
    }
}

void SidebarRow::startDrag()
{
    auto *data = new QMimeData;
    data->setText(uuidText(*m_dragProject));
    // The drag takes ownership of the mime data given to it.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(m_sidebar->dragPreview(*m_dragProject));
    // The sidebar may be told to rebuild while the drag is held: it waits, so this row lives on.
    m_sidebar->setDragging(true);
    // exec returns only once the drag has ended, so the two setDragging calls enclose all of it.
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    m_sidebar->setDragging(false);
}

void SidebarRow::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_dropTarget && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        m_sidebar->hover(true, *m_dropTarget);
    }
}

void SidebarRow::dragLeaveEvent(QDragLeaveEvent *)
{
    if (m_dropTarget) {
        m_sidebar->hover(false, *m_dropTarget);
    }
}

void SidebarRow::dropEvent(QDropEvent *event)
{
    if (!m_dropTarget) {
        return;
    }
    const DropTarget target = *m_dropTarget;
    // No leave event follows a drop, so the highlight has to be cleared here.
    m_sidebar->hover(false, target);
    const bool taken = m_sidebar->drop(event->mimeData()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts), target);
    event->setAccepted(taken);
    if (taken) {
        event->acceptProposedAction();
    }
}

} // namespace wl

#include "moc_SidebarRow.cpp"
