#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The small platform services: each is an interface with a Linux backend and a
// scriptable sim backend.
namespace wl {

class IdleTime
{
public:
    virtual ~IdleTime() = default;
    virtual double secondsSinceLastInput() const = 0;
};

class OpenFiles
{
public:
    virtual ~OpenFiles() = default;
    // Absolute paths of the regular files and folders a process has open.
    virtual QStringList openFiles(qint64 pid) const = 0;
};

struct ScriptReply
{
    enum class Status { Ok, NotAllowed, Failed, TimedOut, NotAvailable };
    Status status = Status::NotAvailable;
    QString text;
    int errorCode = 0;
};

// Questions asked of another application (its open document, its tabs).
// Called from a worker thread; implementations must be thread-safe.
class Scripting
{
public:
    virtual ~Scripting() = default;
    virtual ScriptReply ask(const QString &bundleID, const QString &script, int timeoutMilliseconds) = 0;
};

class MicrophoneUsers
{
public:
    virtual ~MicrophoneUsers() = default;
    // The applications (bundle identifiers, helper processes included) that take audio
    // input right now, in the order the sound server lists them.
    virtual QStringList applications() const = 0;
};

struct CalendarAttendee
{
    enum class Status { unknown, pending, accepted, declined, tentative, delegated, completed, inProcess };
    bool isCurrentUser = false;
    Status status = Status::unknown;

    bool operator==(const CalendarAttendee &) const = default;
};

struct CalendarEvent
{
    enum class Availability { notSupported, busy, free, tentative, unavailable };

    QString id; // the same for every occurrence of a repeating event
    QString title;
    QDateTime start; // invalid when the event has none
    QDateTime end;
    bool allDay = false;
    Availability availability = Availability::busy;
    QList<CalendarAttendee> attendees;

    bool operator==(const CalendarEvent &) const = default;
};

enum class CalendarAccess { notDetermined, restricted, denied, fullAccess, writeOnly };

class CalendarSource
{
public:
    virtual ~CalendarSource() = default;
    // False when the desktop runs no calendar service at all: then access can never be granted.
    virtual bool serviceAvailable() const { return true; }
    virtual CalendarAccess access() const = 0;
    // Asks the user for full access where the desktop can; true when it is granted.
    virtual bool requestFullAccess() = 0;
    using EventsRead = std::function<void(const QList<CalendarEvent> &)>;
    // Calls done with the events of every calendar that overlap the span, in the
    // source's order. A source that asks another process answers from the event
    // loop once it has everything, and never blocks the caller meanwhile; done is
    // not called once the source is gone.
    virtual void readEvents(const QDateTime &from, const QDateTime &to, EventsRead done) = 0;
};

class Contacts
{
public:
    virtual ~Contacts() = default;
    virtual std::optional<QString> nameForPhone(const QString &phone) const = 0;
};

struct NotificationAction
{
    QString id;
    QString title;
};

class Notifications : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void post(const QString &identifier, const QString &title, const QString &body,
                      const QList<NotificationAction> &actions = {}) = 0;
    virtual void withdraw(const QString &identifier) = 0;
    // Posts with the desktop's sound for a finished timer.
    virtual void postWithSound(const QString &identifier, const QString &title, const QString &body)
    {
        post(identifier, title, body);
    }
    // Whether a notification can be shown at all (a notification service is there).
    virtual bool allowed() const { return true; }

Q_SIGNALS:
    // actionID is empty when the notification itself was clicked.
    void answered(const QString &identifier, const QString &actionID);
};

class LoginItem
{
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    virtual bool setEnabled(bool enabled) = 0;
};

// The desktop's file manager and trash.
class FileManager
{
public:
    virtual ~FileManager() = default;
    // Opens the file manager on the item's folder with the item selected.
    virtual void showItem(const QString &path) = 0;
    virtual void openFolder(const QString &path) = 0;
    virtual bool moveToTrash(const QString &path) = 0;
};

class MachineIdentity
{
public:
    virtual ~MachineIdentity() = default;
    // The computer's own stable identifier, unhashed; empty when unknown.
    virtual QString platformUUID() const = 0;
};

// Secrets (account key, staff pass) in the user's keyring, or where none answers, in a private file.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString &key) const = 0;
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;
    // True once no keyring answered and the secrets are kept in a private file instead.
    virtual bool keptInFile() const { return false; }

    // The same without waiting for the keyring: done runs once it answered (at once when
    // no keyring need be asked), and never once context is gone. A keyring that takes
    // too long answers as one that holds nothing (read) or takes nothing (write).
    using ReadDone = std::function<void(const std::optional<QString> &value)>;
    using WriteDone = std::function<void(bool written)>;
    virtual void readLater(const QString &key, QObject *context, ReadDone done) const
    {
        Q_UNUSED(context);
        done(read(key));
    }
    virtual void writeLater(const QString &key, const QString &value, QObject *context, WriteDone done)
    {
        Q_UNUSED(context);
        const bool written = write(key, value);
        if (done) {
            done(written);
        }
    }
};

class Haptics
{
public:
    virtual ~Haptics() = default;
    virtual void perform(const QString &pattern) = 0;
};

struct ScreenInfo
{
    QRect frame;        // in top-left-origin desktop coordinates
    QRect visibleFrame; // less panels and docks
    bool primary = false;

    bool operator==(const ScreenInfo &) const = default;
};

class Screens
{
public:
    virtual ~Screens() = default;
    virtual QList<ScreenInfo> screens() const = 0;
};

class WidgetReloader
{
public:
    virtual ~WidgetReloader() = default;
    virtual void reloadTimelines() = 0;
};

// A phone paired with the desktop's phone relay.
struct PhoneDevice
{
    QString id;
    QString name;
    bool reachable = false;
    bool operator==(const PhoneDevice &) const = default;
};

// What the desktop's phone relay tells of the calls on the user's phone.
enum class PhoneRelayState {
    running,    // the relay answers and a phone is paired with it
    noPhone,    // the relay answers, but no phone is paired
    notRunning, // no relay answers on the session bus
};

// The program that relays an Android phone's calls to the desktop (KDE Connect), on the
// session bus. It tells calls as they ring, are answered or missed; never when one ends.
class PhoneRelay : public QObject
{
    Q_OBJECT
public:
    // Whether another relay that tells other programs nothing of calls (GSConnect) runs.
    virtual bool silentRelayRunning() const { return false; }
    virtual bool relayRunning() const = 0;
    virtual QList<PhoneDevice> devices() const = 0;
    PhoneRelayState state() const
    {
        if (!relayRunning()) {
            return PhoneRelayState::notRunning;
        }
        return devices().isEmpty() ? PhoneRelayState::noPhone : PhoneRelayState::running;
    }

    // What a relay reports of a call; anything else it may report is dropped.
    enum class CallEvent { ringing, talking, missed };

Q_SIGNALS:
    // Whether a relay runs, or which phones are paired, changed.
    void changed();
    void callReported(const QString &device, wl::PhoneRelay::CallEvent event, const QString &number,
                      const std::optional<QString> &name);
};

// Whether the desktop shows tray icons (our menu-bar extra).
class Tray
{
public:
    virtual ~Tray() = default;
    virtual bool available() const = 0;
};

} // namespace wl
