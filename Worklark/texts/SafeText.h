#pragma once

#include <QString>
#include <QStringView>

namespace wl {

// Outside text (names, titles, window captions) shown where it could rearrange or
// hide what is around it: control characters (terminal escapes among them), line
// and paragraph separators and invisible format characters (bidi overrides,
// zero-width characters) become U+FFFD. The characters in kept stay.
QString withoutControls(const QString &text, QStringView kept = {});

} // namespace wl
