#include "AccessibilityTree.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QUuid>

namespace wl::AccessibilityTree {

namespace {

constexpr int callMilliseconds = 1000;
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
// Bits of an element's state set.
constexpr int activeState = 1;
constexpr int selectedState = 25;

struct Element
{
    QString service;
    QString path;
};

QList<Element> elementsOf(const QDBusMessage &reply)
{
    QList<Element> elements;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return elements;
    }
    const QDBusArgument argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Element element;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> element.service >> path;
        argument.endStructure();
        element.path = path.path();
        elements.append(element);
    }
    argument.endArray();
    return elements;
}

class Reader
{
public:
    explicit Reader(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    QDBusMessage call(const Element &element, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, callMilliseconds);
    }

    QVariant property(const Element &element, const QString &interface, const QString &name) const
    {
        const QDBusMessage reply = call(element, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {interface, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    QList<Element> children(const Element &element) const
    {
        return elementsOf(call(element, accessibleInterface, QStringLiteral("GetChildren")));
    }

    bool hasState(const Element &element, int bit) const
    {
        const QDBusMessage reply = call(element, accessibleInterface, QStringLiteral("GetState"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return false;
        }
        QList<uint> words;
        reply.arguments().constFirst().value<QDBusArgument>() >> words;
        const int word = bit / 32;
        return word < words.size() && (words.at(word) & (1u << (bit % 32))) != 0;
    }

    QString text(const Element &element) const
    {
        const QDBusMessage interfaces = call(element, accessibleInterface, QStringLiteral("GetInterfaces"));
        if (interfaces.type() != QDBusMessage::ReplyMessage || interfaces.arguments().isEmpty()
            || !interfaces.arguments().constFirst().toStringList().contains(textInterface)) {
            return {};
        }
        const QDBusMessage reply = call(element, textInterface, QStringLiteral("GetText"), {0, -1});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            ? reply.arguments().constFirst().toString()
            : QString();
    }

    qint64 processOf(const QString &service) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                              QStringLiteral("org.freedesktop.DBus"),
                                                              QStringLiteral("GetConnectionUnixProcessID"));
        message << service;
        const QDBusReply<uint> reply = m_bus.call(message, QDBus::Block, callMilliseconds);
        return reply.isValid() ? qint64(reply.value()) : 0;
    }

    void walk(const Element &element, int depth, int &budget, QStringList &lines) const
    {
        if (depth > deepest || budget < 1) {
            return;
        }
        --budget;
        const QDBusMessage roleReply = call(element, accessibleInterface, QStringLiteral("GetRoleName"));
        const QString role = roleReply.type() == QDBusMessage::ReplyMessage && !roleReply.arguments().isEmpty()
            ? roleReply.arguments().constFirst().toString()
            : QString();
        QStringList parts;
        const std::pair<QString, QString> attributes[] = {
            {QStringLiteral("Title"), property(element, accessibleInterface, QStringLiteral("Name")).toString()},
            {QStringLiteral("Value"), text(element)},
            {QStringLiteral("Description"), property(element, accessibleInterface, QStringLiteral("Description")).toString()},
            {QStringLiteral("Help"), property(element, accessibleInterface, QStringLiteral("HelpText")).toString()},
        };
        for (const auto &[name, value] : attributes) {
            if (!value.isEmpty() && value.size() < 200) {
                parts << name + QStringLiteral("=\"") + value + QLatin1Char('"');
            }
        }
        if (!parts.isEmpty() || role == QLatin1String("page tab list") || role == QLatin1String("radio button")) {
            const QString selected = hasState(element, selectedState) ? QStringLiteral(" SELECTED") : QString();
            lines << QString(2 * (depth + 1), QLatin1Char(' ')) + role + selected + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
        }
        for (const Element &child : children(element)) {
            walk(child, depth + 1, budget, lines);
        }
    }

    std::optional<QStringList> focusedTree(const WindowInfo &focused) const
    {
        const Element root {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Element &application : children(root)) {
            if (processOf(application.service) != focused.pid) {
                continue;
            }
            const QList<Element> windows = children(application);
            std::optional<Element> window;
            for (const Element &candidate : windows) {
                if (hasState(candidate, activeState)
                    || property(candidate, accessibleInterface, QStringLiteral("Name")).toString() == focused.title) {
                    window = candidate;
                    break;
                }
            }
            if (!window) {
                return std::nullopt;
            }
            QStringList lines;
            int budget = mostElements;
            walk(*window, 0, budget, lines);
            return lines;
        }
        return std::nullopt;
    }

private:
    QDBusConnection m_bus;
};

QString accessibilityBusAddress(const QString &sessionAddress)
{
    const QString given = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!given.isEmpty()) {
        return given;
    }
    const QString name = QStringLiteral("wl-probe-session-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString address;
    {
        QDBusConnection session = sessionAddress.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                                           : QDBusConnection::connectToBus(sessionAddress, name);
        if (session.isConnected()) {
            QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                              QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            const QDBusReply<QString> reply = session.call(ask, QDBus::Block, callMilliseconds);
            if (reply.isValid()) {
                address = reply.value();
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return address;
}

} // namespace

std::optional<QStringList> focusedWindowTree(const WindowInfo &focused, const QString &sessionAddress)
{
    const QString address = accessibilityBusAddress(sessionAddress);
    if (address.isEmpty()) {
        return std::nullopt;
    }
    const QString name = QStringLiteral("wl-probe-a11y-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<QStringList> tree;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (bus.isConnected()) {
            tree = Reader(bus).focusedTree(focused);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return tree;
}

} // namespace wl::AccessibilityTree
