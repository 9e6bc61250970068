#pragma once

#include <QString>

namespace wl {

// The short texts that name this program's version and the system it runs on,
// wherever the program reports itself (backup manifests, bug reports, the
// support mail, the software-updates fold). Safe on any thread; never fail.
namespace VersionTexts {

// The version people see, such as "1.4", and the build number, such as "57".
QString appVersion();
QString buildNumber();

// "1.4 (57)"; a missing part is written "?".
QString appVersionText();
QString appVersionTextFor(const QString &version, const QString &build);

// The distribution's name and version and the kernel release, such as
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64". Read once per run.
QString systemVersionText();

// The same text from the contents of an os-release file and a kernel release;
// without a distribution it is only the kernel's part, a missing release "?".
QString systemVersionTextFrom(const QString &osRelease, const QString &kernelRelease);

// The value of one key of an os-release file (shell-style quoting undone), or
// an empty text when the key is absent.
QString osReleaseValue(const QString &osRelease, const QString &key);

} // namespace VersionTexts

} // namespace wl
