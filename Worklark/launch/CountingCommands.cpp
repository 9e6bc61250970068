#include "CountingCommands.h"

#include "texts/SafeText.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wl::CountingCommands {

bool isCommand(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        return false;
    }
    const QString &command = arguments.first();
    return command == start || command == stop || command == today;
}

int report(const std::optional<SingleInstance::Reply> &reply, QTextStream &out, QTextStream &error)
{
    if (!reply) {
        error << QCoreApplication::translate("ActionsCommandLine", "Worklark isn't running.") << '\n';
        error.flush();
        return 1;
    }
    QTextStream &stream = reply->succeeded ? out : error;
    // Names in the answer come from the data file: no escape sequence of theirs reaches the terminal.
    stream << withoutControls(reply->text, u"\n\t") << '\n';
    stream.flush();
    return reply->succeeded ? 0 : 1;
}

} // namespace wl::CountingCommands
