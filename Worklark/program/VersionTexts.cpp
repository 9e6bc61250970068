/*
 * Builds the version text from two compile-time strings, and the system text from an os-release
 * file plus the kernel release that QSysInfo reports. The parsing functions work on whatever text
 * they are given, while systemVersionText() reads the real sources and keeps the result. Missing
 * parts turn into "?" or drop out, so neither finished text is ever empty.
 */
#include "VersionTexts.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

#ifndef WORKLARK_VERSION
// A build that defines neither macro still compiles and reports "? (?)".
#define WORKLARK_VERSION ""
#endif
#ifndef WORKLARK_BUILD_NUMBER
#define WORKLARK_BUILD_NUMBER ""
#endif

namespace wl::VersionTexts {

namespace {

QString orQuestionMark(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed;
}

// Undoes the quoting os-release allows: one pair of double or single quotes,
// and backslash escapes inside double quotes.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.front() == QLatin1Char('\'') && value.back() == QLatin1Char('\'')) {
        return value.mid(1, value.size() - 2);
    }
    if (value.size() < 2 || value.front() != QLatin1Char('"') || value.back() != QLatin1Char('"')) {
        return value;
    }
    QString result;
    const QString inner = value.mid(1, value.size() - 2);
    for (qsizetype index = 0; index < inner.size(); ++index) {
        // The character after a backslash is taken as it is, so an escaped quote gives a plain
        // one; a backslash at the very end has nothing to escape and stays.
        if (inner.at(index) == QLatin1Char('\\') && index + 1 < inner.size()) {
            ++index;
        }
        result.append(inner.at(index));
    }
    return result;
}

QString readOsRelease()
{
    // The first file that opens wins, even when it is empty; the second is tried only when the
    // first cannot be opened.
    for (const QString &path : {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // os-release is a few hundred bytes; a larger read is not one.
            return QString::fromUtf8(file.read(64 * 1024));
        }
    }
    return {};
}

} // namespace

QString appVersion()
{
    return QStringLiteral(WORKLARK_VERSION);
}

QString buildNumber()
{
    return QStringLiteral(WORKLARK_BUILD_NUMBER);
}

QString appVersionTextFor(const QString &version, const QString &build)
{
    return orQuestionMark(version) % QStringLiteral(" (") % orQuestionMark(build) % QLatin1Char(')');
}

QString appVersionText()
{
    return appVersionTextFor(appVersion(), buildNumber());
}

QString osReleaseValue(const QString &osRelease, const QString &key)
{
    // With "=" included, VERSION does not match a VERSION_ID line; matching at the line's start
    // keeps NAME from finding PRETTY_NAME.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : osRelease.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(prefix)) {
            return unquoted(trimmed.mid(prefix.size())).trimmed();
        }
    }
    return {};
}

QString systemVersionTextFrom(const QString &osRelease, const QString &kernelRelease)
{
    QString distribution = osReleaseValue(osRelease, QStringLiteral("PRETTY_NAME"));
    if (distribution.isEmpty()) {
        const QString name = osReleaseValue(osRelease, QStringLiteral("NAME"));
        const QString version = osReleaseValue(osRelease, QStringLiteral("VERSION_ID"));
        // Trimming removes the space an absent part leaves: NAME=Debian without VERSION_ID gives
        // "Debian", and with both absent the lone space becomes empty.
        distribution = QStringList {name, version}.join(QLatin1Char(' ')).trimmed();
    }
    const QString kernel = QStringLiteral("Linux ") % orQuestionMark(kernelRelease);
    return distribution.isEmpty() ? kernel : distribution % QStringLiteral(", ") % kernel;
}

QString systemVersionText()
{
    // C++ runs this initialiser once, and threads that arrive meanwhile wait for it.
    static const QString text = systemVersionTextFrom(readOsRelease(), QSysInfo::kernelVersion());
    return text;
}

} // namespace wl::VersionTexts
