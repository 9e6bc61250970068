#pragma once

#include "platform/Services.h"

#include <QDBusConnection>
#include <QObject>

namespace wl {

// The file manager through its freedesktop D-Bus interface (any file manager
// that offers org.freedesktop.FileManager1), the folder opened by the desktop's
// default handler when none answers, and the freedesktop trash.
class DesktopFileManager final : public FileManager
{
public:
    explicit DesktopFileManager(const QDBusConnection &bus);

    void showItem(const QString &path) override;
    void openFolder(const QString &path) override;
    bool moveToTrash(const QString &path) override;

private:
    QDBusConnection m_bus;
    QObject m_context;
};

} // namespace wl
