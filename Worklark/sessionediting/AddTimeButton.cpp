/*
 * Opens an editor for new time in a popover below the button and allows one at a time. The popover
 * pointer doubles as the open state: open sets it, and the closed signal clears it.
 */
#include "AddTimeButton.h"

#include "EditorPopover.h"

#include "look/Symbols.h"

#include <QEvent>

namespace wl {

AddTimeButton::AddTimeButton(const std::optional<QUuid> &project, SessionEditorMaker editor, QWidget *parent)
    : QToolButton(parent)
    , m_project(project)
    , m_editor(std::move(editor))
{
    setText(tr("Add time"));
    setToolTip(tr("Add time you worked without Worklark counting"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setEnabled(static_cast<bool>(m_editor));
    updateIcon();
    connect(this, &QToolButton::clicked, this, &AddTimeButton::open);
}

AddTimeButton::~AddTimeButton()
{
    // The popover is not the button's child, so it would otherwise stay on screen.
    if (m_popover) {
        m_popover->close();
    }
}

void AddTimeButton::open()
{
    if (!m_editor || m_popover) {
        return;
    }
    m_popover = openEditorPopover(m_editor, std::nullopt, m_project, this, Popover::Edge::Bottom);
    connect(m_popover, &Popover::closed, this, [this] {
        // The popover deletes itself later; clearing now lets the next click open a new one.
        m_popover = nullptr;
    });
}

void AddTimeButton::updateIcon()
{
    setIcon(symbolIcon(QStringLiteral("plus.circle"), palette().color(QPalette::ButtonText)));
}

void AddTimeButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // The icon is drawn in a palette colour, so it must be redrawn.
    if (event->type() == QEvent::PaletteChange) {
        updateIcon();
    }
}

} // namespace wl

#include "moc_AddTimeButton.cpp"
