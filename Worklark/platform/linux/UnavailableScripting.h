#pragma once

#include "platform/Services.h"

namespace wl {

// Other applications on this desktop take no scripts: every question answers
// "not available", and readers fall back to window titles and open files.
class UnavailableScripting final : public Scripting
{
public:
    ScriptReply ask(const QString &, const QString &, int) override { return ScriptReply {ScriptReply::Status::NotAvailable, {}, 0}; }
};

} // namespace wl
