/*
 * Wires an editor and its popover together, so that finishing closes the popover and closing
 * deletes it.
 */
#include "EditorPopover.h"

namespace wl {

Popover *openEditorPopover(const SessionEditorMaker &maker, const std::optional<Session> &session,
                           const std::optional<QUuid> &presetProject, QWidget *anchor, Popover::Edge edge)
{
    auto *popover = new Popover;
    // Turns null with the popover, so a late call of done does nothing.
    QPointer<Popover> guard(popover);
    auto done = [guard] {
        if (guard) {
            guard->close();
        }
    };
    popover->setContent(maker(session, presetProject, done, popover));
    QObject::connect(popover, &Popover::closed, popover, &QObject::deleteLater);
    popover->showAt(anchor, edge);
    return popover;
}

} // namespace wl
