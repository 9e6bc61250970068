// The program's front door. What a script or a browser asks of it (help, the version, the
// counting commands and the browser's host) is answered with Qt Core and Network alone;
// the windowed program, with every view and Qt Widgets, is a library of its own that is
// loaded only when the windows are wanted, so `worklark today` never pays for loading them.
#include "launch/BrowserHost.h"
#include "launch/CommandLineHelp.h"
#include "launch/CountingCommands.h"
#include "launch/Language.h"
#include "launch/ProgramName.h"
#include "launch/SingleInstance.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// A counting command from a script is answered by the running program; it never starts one.
int runCountingCommand(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    wl::nameTheProgram();
    wl::installTranslators(application, wl::Settings());
    wl::SingleInstance instance;
    QTextStream out(stdout);
    QTextStream error(stderr);
    return wl::CountingCommands::report(instance.ask(QCoreApplication::arguments().mid(1)), out, error);
}

// Started by a browser for its extension: hand the extension's reports to the running program.
int runBrowserHost(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    wl::nameTheProgram();
    return wl::browserHost::run(STDIN_FILENO, wl::SingleInstance::defaultServerName());
}

QStringList launchArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

// The windowed program's library: beside the program in the build, else in the library folder
// the build was configured with, found from the program's own folder so a moved tree still works.
std::filesystem::path windowedLibrary()
{
    const char *const name = "worklark-windowed.so";
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = folder / WORKLARK_WINDOWED_FOLDER / name;
    return std::filesystem::exists(folder / name, error) || !std::filesystem::exists(installed, error) ? folder / name
                                                                                                       : installed;
}

int runWindowedProgram(int argc, char *argv[])
{
    const std::filesystem::path library = windowedLibrary();
    void *const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char **);
    const auto entry = handle ? reinterpret_cast<Entry>(dlsym(handle, "worklarkWindowedMain")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "Worklark can't load its windows from %s: %s\n", library.c_str(), dlerror());
        return 1;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = launchArguments(argc, argv);
    if (wl::browserHost::isHostLaunch(arguments)) {
        return runBrowserHost(argc, argv);
    }
    const wl::CommandLineHelp::Request request = wl::CommandLineHelp::parse(arguments);
    switch (request.kind) {
    case wl::CommandLineHelp::Request::Kind::help:
    case wl::CommandLineHelp::Request::Kind::usageError: {
        // In the language the program would show, still without a display.
        QCoreApplication application(argc, argv);
        wl::nameTheProgram();
        wl::installTranslators(application, wl::Settings());
        if (request.kind == wl::CommandLineHelp::Request::Kind::help) {
            QTextStream(stdout) << wl::CommandLineHelp::text();
            return 0;
        }
        QTextStream(stderr) << "worklark: " << request.error << "\n\n" << wl::CommandLineHelp::text();
        return 2;
    }
    case wl::CommandLineHelp::Request::Kind::version:
        QTextStream(stdout) << wl::CommandLineHelp::versionText();
        return 0;
    case wl::CommandLineHelp::Request::Kind::counting:
        return runCountingCommand(argc, argv);
    case wl::CommandLineHelp::Request::Kind::window:
        break;
    }
    return runWindowedProgram(argc, argv);
}
