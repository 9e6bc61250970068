#pragma once

#include <QHash>
#include <QString>

namespace wl {

// More bodies of 16 by 16 SVG drawings, in the form symbolIcon takes them: the
// symbols a group can wear, and the person of an avatar without initials.
const QHash<QString, QString> &groupSymbolDrawings();

} // namespace wl
