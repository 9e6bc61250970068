/*
 * Each class implements one platform interface on plain members: a test sets what the service will
 * answer, or reads back what was asked of it. A setter tells nobody, so the new value is seen at
 * the next question; signals go out only when a test calls answer or report. Only SimScripting
 * guards its state with a mutex.
 */
#pragma once

#include "platform/Services.h"

#include <QHash>
#include <QMutex>
#include <QPointer>

#include <functional>
#include <vector>

// Scriptable stand-ins for the small platform services, for tests and headless runs.
namespace wl {

// Time does not pass by itself here: after setSeconds(300) each question gives 300 until another
// value is set.
class SimIdleTime final : public IdleTime
{
public:
    double secondsSinceLastInput() const override { return m_seconds; }
    void setSeconds(double seconds) { m_seconds = seconds; }

private:
    double m_seconds = 0;
};

class SimOpenFiles final : public OpenFiles
{
public:
    // A process without an entry has an empty list; setFiles replaces the whole list of a process.
    QStringList openFiles(qint64 pid) const override { return m_files.value(pid); }
    void setFiles(qint64 pid, const QStringList &files) { m_files.insert(pid, files); }

private:
    QHash<qint64, QStringList> m_files;
};

// Answers scripts from a handler set by the test; without one, "not available".
class SimScripting final : public Scripting
{
public:
    using Handler = std::function<ScriptReply(const QString &bundleID, const QString &script, int timeoutMilliseconds)>;

    ScriptReply ask(const QString &bundleID, const QString &script, int timeoutMilliseconds) override;
    void setHandler(Handler handler);
    QStringList askedScripts() const;

private:
    // Guards m_handler and m_asked; mutable so that the const askedScripts can lock it.
    mutable QMutex m_mutex;
    Handler m_handler;
    // In the order asked, repeats included.
    QStringList m_asked;
};

class SimMicrophoneUsers final : public MicrophoneUsers
{
public:
    QStringList applications() const override { return m_applications; }
    void setApplications(const QStringList &applications) { m_applications = applications; }

private:
    QStringList m_applications;
};

// Access alone decides whether events are returned; serviceAvailable is only reported and does not
// empty the list.
class SimCalendarSource final : public CalendarSource
{
public:
    bool serviceAvailable() const override { return m_serviceAvailable; }
    CalendarAccess access() const override { return m_access; }
    bool requestFullAccess() override;
    void setServiceAvailable(bool available) { m_serviceAvailable = available; }
    QList<CalendarEvent> events(const QDateTime &from, const QDateTime &to) const;
    // Answers at once.
    void readEvents(const QDateTime &from, const QDateTime &to, EventsRead done) override { done(events(from, to)); }
    // Sets any state directly, also back to notDetermined, after which requestFullAccess decides
    // anew.
    void setAccess(CalendarAccess access) { m_access = access; }
    // Read only by a request made while access is notDetermined; it does not change access already
    // decided.
    void setGrantsAccess(bool grants) { m_grants = grants; }
    void setEvents(const QList<CalendarEvent> &events) { m_events = events; }

private:
    CalendarAccess m_access = CalendarAccess::notDetermined;
    bool m_grants = true;
    bool m_serviceAvailable = true;
    QList<CalendarEvent> m_events;
};

// Numbers are matched as exact strings: a name set for "0123 4" is not found under "01234".
class SimContacts final : public Contacts
{
public:
    std::optional<QString> nameForPhone(const QString &phone) const override;
    void setName(const QString &phone, const QString &name) { m_names.insert(phone, name); }

private:
    QHash<QString, QString> m_names;
};

// Keeps at most one notification per identifier, newest last. Posts are recorded even when
// allowed() is false, so a caller that ignores it shows up in posted().
class SimNotifications final : public Notifications
{
    Q_OBJECT
public:
    // The order of the fields matters: the post methods fill them by position, and post leaves
    // sound at its default.
    struct Posted
    {
        QString identifier;
        QString title;
        QString body;
        QList<NotificationAction> actions;
        bool sound = false;
    };

    using Notifications::Notifications;
    void post(const QString &identifier, const QString &title, const QString &body,
              const QList<NotificationAction> &actions = {}) override;
    void postWithSound(const QString &identifier, const QString &title, const QString &body) override;
    void withdraw(const QString &identifier) override;
    bool allowed() const override { return m_allowed; }

    QList<Posted> posted() const { return m_posted; }
    // Emits the signal whether or not such a notification is posted, and leaves it in the list;
    // withdraw or clear takes it out.
    void answer(const QString &identifier, const QString &actionID) { Q_EMIT answered(identifier, actionID); }
    void setAllowed(bool allowed) { m_allowed = allowed; }
    void clear() { m_posted.clear(); }

private:
    QList<Posted> m_posted;
    bool m_allowed = true;
};

class SimLoginItem final : public LoginItem
{
public:
    bool isEnabled() const override { return m_enabled; }
    // Succeeds for either value, so a refusal by the desktop cannot be played with this class.
    bool setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        return true;
    }

private:
    bool m_enabled = false;
};

// Records what was asked of it; nothing is opened and nothing is moved.
class SimFileManager final : public FileManager
{
public:
    void showItem(const QString &path) override { shown.append(path); }
    void openFolder(const QString &path) override { opened.append(path); }
    // Reports success for any path, whether or not something exists there.
    bool moveToTrash(const QString &path) override
    {
        trashed.append(path);
        return true;
    }

    // The three lists grow in the order of the calls and keep repeats.
    QStringList shown;
    QStringList opened;
    QStringList trashed;
};

class SimMachineIdentity final : public MachineIdentity
{
public:
    QString platformUUID() const override { return m_uuid; }
    void setPlatformUUID(const QString &uuid) { m_uuid = uuid; }

private:
    // A fixed value, so that runs which set none share the same identity.
    QString m_uuid = QStringLiteral("00000000-0000-4000-8000-000000000001");
};

// Keeps the secrets in memory, for as long as the object lives. keptInFile is a flag that is only
// reported; setting it does not change where values go.
class SimSecretStore final : public SecretStore
{
public:
    std::optional<QString> read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    bool keptInFile() const override { return m_keptInFile; }
    // As when no keyring answers and the secrets go to a file.
    void setKeptInFile(bool kept) { m_keptInFile = kept; }

    void readLater(const QString &key, QObject *context, ReadDone done) const override;
    void writeLater(const QString &key, const QString &value, QObject *context, WriteDone done) override;
    // A slow keyring: while held, the later calls answer only at answerHeld (never, if it is
    // not called), and a call that would wait for the keyring finds nothing, as when one
    // times out; such calls are counted.
    void holdAnswers(bool hold) { m_holding = hold; }
    // Includes answers whose context has been destroyed, until answerHeld drops them.
    int heldAnswers() const { return int(m_held.size()); }
    void answerHeld();
    int waitedCalls() const { return m_waitedCalls; }

private:
    QHash<QString, QString> m_values;
    bool m_keptInFile = false;
    // Ending the hold does not release what is queued: those answers still wait for answerHeld,
    // and calls made in the meantime are answered ahead of them.
    bool m_holding = false;
    // Counts read, write and remove calls made during a hold; readLater and writeLater do not
    // count.
    mutable int m_waitedCalls = 0;
    // In the order of the calls. The QPointer turns null when the context is destroyed, which
    // tells answerHeld to skip the entry. Mutable because readLater is const.
    mutable std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_held;
};

// Keeps the patterns in the order performed, so a test can check both their number and their
// sequence.
class SimHaptics final : public Haptics
{
public:
    void perform(const QString &pattern) override { m_performed.append(pattern); }
    QStringList performed() const { return m_performed; }

private:
    QStringList m_performed;
};

class SimScreens final : public Screens
{
public:
    QList<ScreenInfo> screens() const override { return m_screens; }
    void setScreens(const QList<ScreenInfo> &screens) { m_screens = screens; }

private:
    // One screen by default. The second rectangle starts 25 lower and is 25 shorter than the
    // first, so both end at 900.
    QList<ScreenInfo> m_screens {ScreenInfo {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true}};
};

// Reloads are only counted; two requests in a row count as two.
class SimWidgetReloader final : public WidgetReloader
{
public:
    void reloadTimelines() override { ++m_reloads; }
    int reloads() const { return m_reloads; }

private:
    int m_reloads = 0;
};

// The two running flags are independent: setting one leaves the other as it was.
class SimPhoneRelay final : public PhoneRelay
{
    Q_OBJECT
public:
    bool relayRunning() const override { return m_running; }
    bool silentRelayRunning() const override { return m_silent; }
    QList<PhoneDevice> devices() const override { return m_devices; }
    void setRunning(bool running) { m_running = running; }
    void setSilentRelayRunning(bool running) { m_silent = running; }
    void setDevices(const QList<PhoneDevice> &devices) { m_devices = devices; }
    // Emits without looking at the running flags or the device list, so a test can report a call
    // from a device that is not in devices(). The device comes last here, to have a default, but
    // first in the signal.
    void report(CallEvent event, const QString &number, const std::optional<QString> &name = std::nullopt,
                const QString &device = QStringLiteral("phone"))
    {
        Q_EMIT callReported(device, event, number, name);
    }

private:
    bool m_running = false;
    bool m_silent = false;
    QList<PhoneDevice> m_devices;
};

// Without a tray until a test sets one, so code runs its path for desktops that have none by
// default.
class SimTray final : public Tray
{
public:
    bool available() const override { return m_available; }
    void setAvailable(bool available) { m_available = available; }

private:
    bool m_available = false;
};

} // namespace wl
