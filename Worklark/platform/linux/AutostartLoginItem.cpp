/*
 * Turns launch at login on and off by writing or deleting one autostart entry file, so the file
 * itself is the only state and each question reads it afresh. Switching on makes the folder,
 * builds the text with entryText, which passes the program through execArgument, and replaces the
 * file in one step. Failures are logged and returned as false.
 */
#include "AutostartLoginItem.h"

#include "platform/Log.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wl {

QString AutostartLoginItem::standardEntryFile(const QString &desktopEntry)
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/autostart/") + desktopEntry + QStringLiteral(".desktop");
}

AutostartLoginItem::AutostartLoginItem(const QString &entryFile, const QString &program)
    : m_entryFile(entryFile)
    , m_program(program)
{
}

bool AutostartLoginItem::isEnabled() const
{
    QFile file(m_entryFile);
    // A missing or unreadable entry counts as off.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The desktop's own settings switch an entry off with one of these lines rather than deleting it.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed == "Hidden=true" || trimmed == "X-GNOME-Autostart-enabled=false") {
            return false;
        }
    }
    return true;
}

bool AutostartLoginItem::setEnabled(bool enabled)
{
    if (!enabled) {
        // An entry that is already gone is success, so switching off twice does no harm.
        if (!QFileInfo::exists(m_entryFile)) {
            return true;
        }
        const bool removed = QFile::remove(m_entryFile);
        if (!removed) {
            logLine(QStringLiteral("Could not remove the autostart entry ") + m_entryFile);
        }
        return removed;
    }
    if (!PrivateFiles::makeFolder(QFileInfo(m_entryFile).absolutePath())) {
        logLine(QStringLiteral("Could not make the autostart folder for ") + m_entryFile);
        return false;
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // earlier entry whole.
    QSaveFile file(m_entryFile);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        logLine(QStringLiteral("Could not write the autostart entry ") + m_entryFile);
        return false;
    }
    // The icon is named after the entry file: "a.b.desktop" gives "a.b", since completeBaseName
    // drops just the last suffix.
    file.write(entryText(m_program, QFileInfo(m_entryFile).completeBaseName()));
    // An earlier failed write also makes commit return false, so the result of write needs no
    // check of its own.
    const bool written = file.commit();
    if (!written) {
        logLine(QStringLiteral("Could not write the autostart entry ") + m_entryFile);
    }
    return written;
}

QByteArray AutostartLoginItem::entryText(const QString &program, const QString &icon)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Worklark\n")
        + QStringLiteral("Exec=") + execArgument(program) + u'\n' + QStringLiteral("Icon=") + icon + u'\n'
        + QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

QString AutostartLoginItem::execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString result;
    // An empty argument needs quotes, or it would vanish from the line.
    bool needsQuotes = argument.isEmpty();
    for (const QChar character : argument) {
        if (reserved.contains(character)) {
            needsQuotes = true;
        }
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\') {
            result.append(u'\\');
        }
        // Field codes start with "%": a literal one is doubled.
        if (character == u'%') {
            result.append(u'%');
        }
        result.append(character);
    }
    // Quotes go on after the loop, so they are not escaped themselves. For /a b$c the result here
    // is "/a b\$c", and the doubling below makes it "/a b\\$c".
    if (needsQuotes) {
        result = u'"' + result + u'"';
    }
    // The value itself is a desktop-entry string, whose own escapes apply before the quoting.
    result.replace(u'\\', QStringLiteral("\\\\"));
    // Newlines and tabs come after the backslashes, or the backslash added here would be doubled
    // too.
    result.replace(u'\n', QStringLiteral("\\n"));
    result.replace(u'\t', QStringLiteral("\\t"));
    return result;
}

} // namespace wl
