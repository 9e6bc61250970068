#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

namespace wl::PropertyList {

// An XML property list (version 1.0) whose top level is a dictionary. Values may be
// texts, Booleans, whole and decimal numbers, dates, raw bytes, lists and nested
// dictionaries; anything else cannot be written and gives none.
std::optional<QByteArray> write(const QVariantMap &dictionary);
// The same with the top-level keys in the given order.
std::optional<QByteArray> write(const QVariantMap &dictionary, const QStringList &order);

// None when the text is not such a property list.
std::optional<QVariantMap> read(const QByteArray &xml);

} // namespace wl::PropertyList
