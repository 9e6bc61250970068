/*
 * Offers starting, stopping, today's total and the project list to other programs over D-Bus.
 * registerOn exports the object first and takes the bus name second; after that, slot calls run in
 * this process on the ShortcutActions it was given. Start and Stop build the same words as the
 * command line, and Start, Stop and Today all end in answer, which turns a failure into a bus
 * error. The destructor gives back what a successful registration took.
 */
#include "ActionsBus.h"

#include "ActionsCommandLine.h"
#include "ShortcutActions.h"

#include "platform/Log.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>

namespace wl {

// The field order and the structure brackets are the wire format, two strings as (ss), and must
// match operator>> below.
QDBusArgument &operator<<(QDBusArgument &argument, const BusProject &project)
{
    argument.beginStructure();
    argument << project.id << project.name;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, BusProject &project)
{
    argument.beginStructure();
    argument >> project.id >> project.name;
    argument.endStructure();
    return argument;
}

QString ActionsBus::serviceName()
{
    return QStringLiteral("nl.tobrindunhaveld.worklark");
}

QString ActionsBus::objectPath()
{
    return QStringLiteral("/Actions");
}

QString ActionsBus::interfaceName()
{
    return QStringLiteral("nl.tobrindunhaveld.worklark.Actions");
}

QString ActionsBus::failedError()
{
    return QStringLiteral("nl.tobrindunhaveld.worklark.Error.Failed");
}

ActionsBus::ActionsBus(ShortcutActions *actions, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
{
    // QtDBus can only carry custom types it has been told about, so both the struct and the list
    // that Projects returns are registered before anything is exported.
    qDBusRegisterMetaType<BusProject>();
    qDBusRegisterMetaType<QList<BusProject>>();
}

ActionsBus::~ActionsBus()
{
    // The name is stored only after a full registration, so a failed attempt leaves nothing to
    // undo here.
    if (!m_connectionName.isEmpty()) {
        QDBusConnection connection(m_connectionName);
        connection.unregisterObject(objectPath());
        connection.unregisterService(serviceName());
    }
}

bool ActionsBus::registerOn(QDBusConnection connection)
{
    if (!connection.isConnected()) {
        logLine(QStringLiteral("No session bus; the counting actions are not offered on it"));
        return false;
    }
    // The object goes up before the name, so a client that sees the name already finds the object
    // behind it.
    if (!connection.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots)) {
        logLine(QStringLiteral("Could not offer the counting actions on the session bus: ") % connection.lastError().message());
        return false;
    }
    if (!connection.registerService(serviceName())) {
        // Takes the export back, so that false means nothing stays behind on the connection.
        connection.unregisterObject(objectPath());
        logLine(QStringLiteral("Could not take the bus name ") % serviceName() % QStringLiteral(": ")
                % connection.lastError().message());
        return false;
    }
    m_connectionName = connection.name();
    return true;
}

bool ActionsBus::registerOnSessionBus()
{
    return registerOn(QDBusConnection::sessionBus());
}

QString ActionsBus::answer(const QStringList &arguments)
{
    // The words must form a counting command: run gives an empty optional for others, and it is
    // dereferenced unchecked.
    return answer(*ActionsCommandLine::run(*m_actions, arguments));
}

QString ActionsBus::answer(const SingleInstance::Reply &reply)
{
    // Called directly from within the program there is no bus message to answer, so a failure is
    // then just the returned text. Once an error reply is sent, QtDBus does not send the return
    // value.
    if (!reply.succeeded && calledFromDBus()) {
        sendErrorReply(failedError(), reply.text);
    }
    return reply.text;
}

QString ActionsBus::Start(const QString &project)
{
    // The name travels as one argument, whatever it holds.
    return answer({QStringLiteral("start"), project});
}

QString ActionsBus::Stop()
{
    return answer({QStringLiteral("stop")});
}

QString ActionsBus::Today()
{
    // The action's one sentence; the command line adds the projects below it.
    const ShortcutActions::Answer today = m_actions->todaysHours();
    // An empty value marks failure, and the dialog text then serves as the error message.
    return answer(SingleInstance::Reply {!today.value.isEmpty(), today.dialog});
}

QList<BusProject> ActionsBus::Projects()
{
    QList<BusProject> projects;
    for (const ProjectEntity &project : m_actions->suggestedEntities()) {
        // Start accepts this form back, since QUuid parses identifiers without braces and in
        // either case.
        projects.append({project.id.toString(QUuid::WithoutBraces).toUpper(), project.name});
    }
    return projects;
}

} // namespace wl

#include "moc_ActionsBus.cpp"
