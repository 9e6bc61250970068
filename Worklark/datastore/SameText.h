#pragma once

#include <QStringList>

namespace wl {

// Texts typed on different systems may hold the same characters in composed and
// decomposed form; records treat those as equal.
bool sameText(const QString &a, const QString &b);
bool sameTexts(const QStringList &a, const QStringList &b);

// A hash that agrees with sameText.
size_t textHash(const QString &text, size_t seed = 0);

} // namespace wl
