#pragma once

#include "SessionEditorMaker.h"

#include "panels/Popover.h"

namespace wl {

// Opens a popover with a fresh editor against the anchor. The editor's done
// closes it; once closed the popover deletes itself (later, as the editor may
// still be running).
Popover *openEditorPopover(const SessionEditorMaker &maker, const std::optional<Session> &session,
                           const std::optional<QUuid> &presetProject, QWidget *anchor, Popover::Edge edge);

} // namespace wl
