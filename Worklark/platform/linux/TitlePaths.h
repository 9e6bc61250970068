#pragma once

#include <QString>
#include <QStringList>

namespace wl {

// Editors, office programs and shells write the file or folder they show into
// the window title in a few common forms: "notes.txt (~/Work/Film) - Editor",
// "~/Work/Film/cut.kdenlive - Video editor", "ana@desk: ~/Work/Film". These
// read the paths such a title may name; the title alone never proves one.
namespace TitlePaths {

// The paths the title may name, "~" expanded against home, most likely first.
// Nothing here looks at the disk.
QStringList candidates(const QString &title, const QString &home);

// "~" and "~/…" made absolute; other texts unchanged.
QString expandHome(const QString &path, const QString &home);

// Whether the file name stands in the title as a name of its own (not as part of a longer word).
bool titleNames(const QString &title, const QString &fileName);

} // namespace TitlePaths

} // namespace wl
