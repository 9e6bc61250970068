#pragma once

#include <QString>

#include <array>
#include <optional>

namespace wl {

// How a project or client is paid. Stored as its text.
enum class PayKind {
    Hourly,
    Daily,
    Fixed,
};

// In picker order.
inline constexpr std::array<PayKind, 3> allPayKinds{PayKind::Hourly, PayKind::Daily, PayKind::Fixed};

QString payKindText(PayKind kind);
std::optional<PayKind> payKindFromText(QStringView text);

} // namespace wl
