#include "CommandLineHelp.h"

#include "program/VersionTexts.h"

#include <QCoreApplication>

namespace wl::CommandLineHelp {

bool isAsked(const QStringList &arguments)
{
    return !arguments.isEmpty()
        && (arguments.first() == QStringLiteral("--help") || arguments.first() == QStringLiteral("-h"));
}

bool isVersionAsked(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QStringLiteral("--version");
}

QString versionText()
{
    return QStringLiteral("Worklark ") + VersionTexts::appVersionText() + QLatin1Char('\n');
}

QString text()
{
    return QCoreApplication::translate(
        "CommandLineHelp",
        "Usage: worklark [LINK]\n"
        "       worklark start PROJECT | stop | today\n"
        "\n"
        "Without arguments Worklark starts, or brings the running one's window to the front.\n"
        "\n"
        "Actions, answered by the running Worklark (it is never started for them):\n"
        "  start PROJECT   start counting the project with that name\n"
        "  stop            stop counting\n"
        "  today           print today's time per project\n"
        "\n"
        "Links (also handed to a running Worklark):\n"
        "  worklark://open              show the window\n"
        "  worklark://teams             open the team settings\n"
        "  worklark://join?invite=CODE  join a team\n"
        "  worklark://probe             write a diagnostic probe\n"
        "\n"
        "Environment:\n"
        "  WORKLARK_DATA=FOLDER        keep the data and the settings in FOLDER\n"
        "  WORKLARK_API=URL            the service address (https, or http to this machine only)\n"
        "  WORKLARK_LOG_STDERR=1       also write the diagnostic log to standard error\n"
        "\n"
        "Test switches (the first three only together with WORKLARK_DATA, so they never touch\n"
        "your own hours):\n"
        "  WORKLARK_SELFTEST=phases    run the phase self-test and quit\n"
        "  WORKLARK_TEST_REMOVE=1|keep remove everything at start (keep: keep the hours)\n"
        "  WORKLARK_TEST_RESTORE=FILE  restore the backup FILE and quit\n"
        "  WORKLARK_SAMPLE_ASKS=1      add sample questions to the question queue\n"
        "\n"
        "      --version               print the version\n"
        "  -h, --help                  print this help\n");
}

} // namespace wl::CommandLineHelp
