#pragma once

#include "datastore/Session.h"

#include <QUuid>

#include <functional>
#include <optional>

class QWidget;

namespace wl {

// Makes the editor of one session, or of new time when there is no session
// (then starting on the preset project when one is given). done closes the
// popover the editor lives in.
using SessionEditorMaker = std::function<QWidget *(const std::optional<Session> &session,
                                                   const std::optional<QUuid> &presetProject,
                                                   std::function<void()> done, QWidget *parent)>;

} // namespace wl
