#pragma once

#include "UpdatesWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QTimer;
class QWidget;

namespace wl {

class Settings;
class Workspace;

// What an update feed offers: the newest build, its version for people and the
// page where it can be downloaded.
struct UpdateFeedItem
{
    qint64 build = 0;
    QString version;
    QUrl downloadPage;

    bool operator==(const UpdateFeedItem &) const = default;
};

// Knows whether a newer Worklark exists. It reads the update feed now and then
// and shows a window that leads to the download page; it never downloads or runs
// anything itself.
class Updates : public QObject
{
    Q_OBJECT
public:
    // What this build knows about itself.
    struct Info
    {
        QString feedAddress; // empty: this build has no update feed and never checks
        QString buildNumber; // a decimal integer that grows with every release
        QString version;     // for people
    };
    static Info thisBuild();

    Updates(const Info &info, Settings *settings, QNetworkAccessManager *network, Workspace *workspace,
            QObject *parent = nullptr);
    ~Updates() override;

    // The newer version to offer; never cleared during a run.
    std::optional<QString> available() const { return m_available; }
    // The last interactive or scheduled check found nothing newer and nothing is known.
    bool upToDate() const { return m_upToDate; }
    // Whether this build checks for updates at all (it names a feed).
    bool hasController() const { return m_controller; }
    QUrl downloadPage() const { return m_downloadPage; }

    // The quiet check that only ever makes an update known; it never shows anything.
    void checkFeed();
    // The check the user asks for: its answer comes in the update window.
    void checkForUpdates();
    // The check made a little after start; shows the window only when it finds an update.
    void checkInBackground();
    // The banner's and the settings' update button.
    void performUpdateAction();
    void bringUpdateWindowsForward();
    UpdatesWindow *window() const { return m_window; }

    // Whether this run is the first one after the build number went up. Remembers
    // this build for next time.
    static bool wasUpdatedSinceLastRun(Settings &settings, const QString &buildNumber);
    // The same for this build, worked out on the first call and kept for the run.
    static bool wasUpdatedThisRun(Settings &settings);

    // Feed reading, pure: the first version element and the first short-version
    // element of the text. None when there is no version, or it is not a number.
    static std::optional<UpdateFeedItem> parseFeed(const QString &text);
    static std::optional<qint64> parseBuildNumber(const QString &text);

Q_SIGNALS:
    void availableChanged();
    void upToDateChanged();
    void feedChecked();

private:
    enum class Check { Quiet, Background, Interactive };

    void fetch(Check kind);
    void finishCheck(Check kind, const std::optional<UpdateFeedItem> &item, bool reached);
    void setAvailable(const QString &version);
    void setUpToDate(bool upToDate);
    void showWindow();
    void scheduleFeedCheck(int milliseconds);

    Info m_info;
    Settings *m_settings;
    QNetworkAccessManager *m_network;
    bool m_controller = false;
    std::optional<QString> m_available;
    bool m_upToDate = false;
    QUrl m_downloadPage;
    QTimer *m_feedTimer = nullptr;
    bool m_checking = false;
    QPointer<UpdatesWindow> m_window;
};

} // namespace wl
