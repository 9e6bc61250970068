/*
 * Works out what a start asks for from its arguments, and holds the help and version texts. parse
 * runs the words through QCommandLineParser and then decides in a fixed order: a parse error,
 * help, version, a counting command, and last the window, for links or no words at all. It only
 * returns the decision; nothing here prints or exits.
 */
#include "CommandLineHelp.h"

#include "CountingCommands.h"
#include "program/VersionTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace wl::CommandLineHelp {

namespace {

// The options QGuiApplication and QApplication take from the command line themselves.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("name"), QStringLiteral("style"),
    QStringLiteral("stylesheet")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb"),
                              QStringLiteral("sync"), QStringLiteral("widgetcount")};

bool isLink(const QString &argument)
{
    return argument.startsWith(QStringLiteral("worklark:"), Qt::CaseInsensitive);
}

} // namespace

Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform offscreen), as X programs have them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList {QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QString &name : kQtOptionsWithValue) {
        // The value name makes the parser take the next word along. Without it, `-platform
        // offscreen` would leave offscreen behind as a positional word, and the start would be
        // refused as an unknown command.
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
    }
    for (const QString &name : kQtFlags) {
        parser.addOption(QCommandLineOption(name));
    }
    if (!parser.parse(QStringList{QStringLiteral("worklark")} + arguments)) {
        return {Request::Kind::usageError, parser.errorText()};
    }
    if (parser.isSet(help)) {
        return {Request::Kind::help, {}};
    }
    if (parser.isSet(version)) {
        return {Request::Kind::version, {}};
    }
    const QStringList positional = parser.positionalArguments();
    // This comes before the link check, which would refuse a command's own words, such as the
    // project in `start Garden`.
    if (CountingCommands::isCommand(positional)) {
        return {Request::Kind::counting, {}};
    }
    // One word that is no link refuses the whole start, even beside valid links; an empty list
    // falls through to the window.
    for (const QString &argument : positional) {
        if (!isLink(argument)) {
            return {Request::Kind::usageError,
                    QCoreApplication::translate("CommandLineHelp", "Unknown command: %1").arg(argument)};
        }
    }
    return {Request::Kind::window, {}};
}

QString versionText()
{
    return QStringLiteral("Worklark ") + VersionTexts::appVersionText() + QLatin1Char('\n');
}

QString text()
{
    // The English text is itself the key to its translation, so after any change here existing
    // translations no longer match and the help appears in English until they are updated.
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
        "  -v, --version               print the version\n"
        "  -h, --help                  print this help\n");
}

} // namespace wl::CommandLineHelp
