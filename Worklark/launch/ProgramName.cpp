/*
 * Sets the application-wide names and version that Qt classes such as QSettings and QStandardPaths
 * build on.
 */
#include "ProgramName.h"

#include "program/VersionTexts.h"

#include <QCoreApplication>

namespace wl {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Worklark"));
    QCoreApplication::setOrganizationName(QStringLiteral("Worklark"));
    QCoreApplication::setApplicationVersion(VersionTexts::appVersion());
}

} // namespace wl
