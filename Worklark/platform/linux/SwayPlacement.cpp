#include "SwayPlacement.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

namespace wl {

namespace {

constexpr int attempts = 20;
constexpr int retryMilliseconds = 50;
constexpr quint32 runCommand = 0;

// Runs one command over Sway's socket; true when Sway carried it out.
bool swayCommand(const QByteArray &command)
{
    QLocalSocket socket;
    socket.connectToServer(qEnvironmentVariable("SWAYSOCK"));
    if (!socket.waitForConnected(200)) {
        return false;
    }
    QByteArray message("i3-ipc");
    quint32 header[2] = {quint32(command.size()), runCommand};
    message.append(reinterpret_cast<const char *>(header), sizeof(header));
    message.append(command);
    socket.write(message);
    QByteArray reply;
    while (reply.size() < 14 || reply.size() < 14 + qFromUnaligned<quint32>(reply.constData() + 6)) {
        if (!socket.waitForReadyRead(200)) {
            return false;
        }
        reply += socket.readAll();
    }
    const QJsonArray results = QJsonDocument::fromJson(reply.mid(14)).array();
    return !results.isEmpty() && results.first().toObject().value(QStringLiteral("success")).toBool();
}

// The window is mapped by Sway some moments after it is shown; until then no window matches.
void place(QPointer<QWindow> window, QPoint position, int attemptsLeft)
{
    if (!window || !window->isVisible()) {
        return;
    }
    const QByteArray command = "[id=" + QByteArray::number(quint64(window->winId())) + "] move absolute position "
        + QByteArray::number(position.x()) + ' ' + QByteArray::number(position.y());
    if (!swayCommand(command) && attemptsLeft > 1) {
        QTimer::singleShot(retryMilliseconds, window, [window, position, attemptsLeft] { place(window, position, attemptsLeft - 1); });
    }
}

} // namespace

bool drawnThroughXWaylandOnSway()
{
    return !qEnvironmentVariableIsEmpty("SWAYSOCK") && QGuiApplication::platformName() == QStringLiteral("xcb");
}

void showWithoutKeyboardOnSway(QWindow *window)
{
    static const char asked[] = "wlNoFocusOnSway";
    if (!window || window->property(asked).toBool() || !drawnThroughXWaylandOnSway()
        || window->flags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return;
    }
    // Before the window maps, so the rule is there when Sway decides on the keyboard.
    if (swayCommand("no_focus [id=" + QByteArray::number(quint64(window->winId())) + ']')) {
        window->setProperty(asked, true);
    }
}

void keepPlaceOnSway(QWindow *window)
{
    static const char kept[] = "wlPlaceKeptOnSway";
    // An unmanaged window stands where it asks to be by itself.
    if (!window || window->property(kept).toBool() || !drawnThroughXWaylandOnSway()
        || window->flags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return;
    }
    window->setProperty(kept, true);
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (visible) {
            // Asked for now, before Sway's centring reaches the window's position.
            const QPoint position = window->position();
            QTimer::singleShot(0, window, [window = QPointer<QWindow>(window), position] { place(window, position, attempts); });
        }
    });
}

} // namespace wl
