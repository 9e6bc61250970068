#pragma once

#include "platform/Services.h"

#include <QString>

namespace wl {

// Launch at login through an XDG autostart entry that starts the program.
class AutostartLoginItem final : public LoginItem
{
public:
    // $XDG_CONFIG_HOME/autostart/<desktop entry>.desktop
    static QString standardEntryFile(const QString &desktopEntry);

    AutostartLoginItem(const QString &entryFile, const QString &program);

    bool isEnabled() const override;
    bool setEnabled(bool enabled) override;

    static QByteArray entryText(const QString &program, const QString &icon);
    // One argument of an Exec line, quoted and escaped so that any path starts as itself.
    static QString execArgument(const QString &argument);

private:
    QString m_entryFile;
    QString m_program;
};

} // namespace wl
