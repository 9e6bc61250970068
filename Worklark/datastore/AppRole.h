#pragma once

#include <QString>

#include <optional>

namespace wl {

// Whether an application does a project's work or only helps with it. Stored as its text.
enum class AppRole {
    Work,
    Helper,
};

QString appRoleText(AppRole role);
std::optional<AppRole> appRoleFromText(QStringView text);

} // namespace wl
