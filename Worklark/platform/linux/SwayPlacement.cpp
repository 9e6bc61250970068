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

#include <utility>

namespace wl {

namespace {

constexpr int attempts = 20;
constexpr int retryMilliseconds = 50;
constexpr quint32 runCommand = 0;
constexpr int headerSize = 14;

// One command over Sway's socket; `answered` learns whether Sway carried it out. The socket
// stays open until Sway answers, however long that takes on a busy machine: Sway drops a
// command whose sender hung up before Sway read it. A socket that fails counts as a refusal.
class SwayCommand : public QObject
{
public:
    SwayCommand(const QByteArray &command, QObject *context, std::function<void(bool)> answered)
        : QObject(context)
        , m_answered(std::move(answered))
    {
        m_message = QByteArray("i3-ipc");
        const quint32 header[2] = {quint32(command.size()), runCommand};
        m_message.append(reinterpret_cast<const char *>(header), sizeof(header));
        m_message.append(command);
        connect(&m_socket, &QLocalSocket::connected, this, [this] { m_socket.write(m_message); });
        connect(&m_socket, &QLocalSocket::readyRead, this, &SwayCommand::read);
        connect(&m_socket, &QLocalSocket::errorOccurred, this, [this] { finish(false); });
        m_socket.connectToServer(qEnvironmentVariable("SWAYSOCK"));
    }

private:
    void read()
    {
        m_reply += m_socket.readAll();
        if (m_reply.size() < headerSize || m_reply.size() < headerSize + qFromUnaligned<quint32>(m_reply.constData() + 6)) {
            return;
        }
        const QJsonArray results = QJsonDocument::fromJson(m_reply.mid(headerSize)).array();
        finish(!results.isEmpty() && results.first().toObject().value(QStringLiteral("success")).toBool());
    }

    void finish(bool carriedOut)
    {
        if (!m_answered) {
            return;
        }
        // Called back from the event loop, never from inside the caller's own request.
        QTimer::singleShot(0, this, [this, answered = std::exchange(m_answered, nullptr), carriedOut] {
            deleteLater();
            answered(carriedOut);
        });
    }

    QLocalSocket m_socket;
    QByteArray m_message;
    QByteArray m_reply;
    std::function<void(bool)> m_answered;
};

QByteArray criteria(const QWindow *window)
{
    return "[id=" + QByteArray::number(quint64(window->winId())) + ']';
}

// The window is mapped by Sway some moments after it is shown; until then no window matches.
void place(QPointer<QWindow> window, QPoint position, int attemptsLeft)
{
    if (!window || !window->isVisible()) {
        return;
    }
    const QByteArray command = criteria(window) + " move absolute position " + QByteArray::number(position.x()) + ' '
        + QByteArray::number(position.y());
    new SwayCommand(command, window, [window, position, attemptsLeft](bool carriedOut) {
        if (!carriedOut && attemptsLeft > 1 && window) {
            QTimer::singleShot(retryMilliseconds, window, [window, position, attemptsLeft] { place(window, position, attemptsLeft - 1); });
        }
    });
}

} // namespace

bool drawnThroughXWaylandOnSway()
{
    return !qEnvironmentVariableIsEmpty("SWAYSOCK") && QGuiApplication::platformName() == QStringLiteral("xcb");
}

NoFocusOnSway::NoFocusOnSway(QObject *parent, std::function<void()> show)
    : QObject(parent)
    , m_show(std::move(show))
{
}

bool NoFocusOnSway::mayMap(QWindow *window)
{
    if (m_mapping || !window || !drawnThroughXWaylandOnSway() || window->flags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return true;
    }
    const WId id = window->winId();
    if (id == m_ruled) {
        return true;
    }
    m_wanted = true;
    if (m_asking == id) {
        return false;
    }
    m_asking = id;
    new SwayCommand("no_focus " + criteria(window), this, [this, id](bool carriedOut) {
        if (m_asking != id) {
            return; // the native window was made again meanwhile, and asks for its own rule
        }
        m_asking = 0;
        // Refused, it is asked again at the next showing; the window shows either way.
        m_ruled = carriedOut ? id : 0;
        if (std::exchange(m_wanted, false)) {
            m_mapping = true;
            m_show();
            m_mapping = false;
        }
    });
    return false;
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
