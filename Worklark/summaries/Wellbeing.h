#pragma once

#include "platform/WholeSecondTimer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Focus;
class IdleTime;
class MicrophoneUsers;
class Settings;
class Store;
class Workspace;

// Whether the user is really at the computer, apart from counting projects: active
// seconds per day, the current unbroken stretch of activity, the break nudge after a
// long stretch, and the morning recap of the last day of use.
class Wellbeing : public QObject
{
    Q_OBJECT
public:
    struct BreakNudge
    {
        QString line;
        double stretch = 0; // seconds, as long as the stretch was when the nudge came

        bool operator==(const BreakNudge &) const = default;
    };

    struct Recap
    {
        struct App
        {
            QString name;
            double seconds = 0;

            bool operator==(const App &) const = default;
        };

        QDateTime day; // its local midnight
        double active = 0;
        double onProjects = 0;
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
        QList<App> apps;

        bool operator==(const Recap &) const = default;
    };

    // An application's display name by its identifier; none when it is not installed.
    using AppName = std::function<std::optional<QString>(const QString &bundleID)>;

    // Any of the platform pieces may be missing: no idle time reads as active, no
    // microphone as none in use, no workspace as never asleep.
    Wellbeing(Settings *settings, Clock *clock, IdleTime *idle, MicrophoneUsers *microphone, Workspace *workspace,
              Focus *focus, QObject *parent = nullptr);

    // Reads the stored totals, follows sleep and wake and starts the ten-second step;
    // a second call does nothing.
    void start(Store *store, AppName appName = {});
    bool started() const { return m_store != nullptr; }

    std::optional<Recap> recap() const { return m_recap; }
    bool recapExpanded() const { return m_recapExpanded; }
    std::optional<BreakNudge> breakNudge() const { return m_breakNudge; }
    void setRecap(const std::optional<Recap> &recap);
    void setRecapExpanded(bool expanded);
    // The recap is done with: gone, and collapsed for the next one.
    void dismissRecap();

    void tick();
    void didSleep();
    void didWake();
    void save();

    void takeBreak();
    void remindLater();
    void resetBreakTimer();
    void checkRecap(const QDateTime &now);

    // The break line for the next nudge; moves the rotation on.
    QString nextBreakLine();
    static QStringList breakLines();

    // The sample recap and nudge that WORKLARK_SAMPLE_WELLBEING shows.
    void showSampleRecap();
    void showSampleNudge();

    const QHash<QString, double> &activeByDay() const { return m_activeByDay; }
    std::optional<QDateTime> stretchStart() const { return m_stretchStart; }
    std::optional<QDateTime> nextBreakAt() const { return m_nextBreakAt; }

    static constexpr int intervalSeconds = 10;
    // A step this long after the last one means the computer slept or stalled.
    static constexpr int gapSeconds = 60;
    static constexpr int largestStepSeconds = 20;
    static constexpr int idleSeconds = 120;
    static constexpr int pauseSeconds = 300;
    static constexpr int laterSeconds = 900;
    static constexpr int recapFromHour = 5;
    static constexpr int recapShortestDaySeconds = 600;
    static constexpr int recapLookBackDays = 7;
    static constexpr int sampleNudgeDelaySeconds = 8;

Q_SIGNALS:
    // The recap, its expanded state or the nudge changed.
    void changed();

private:
    void addActive(const QDateTime &moment, double seconds);
    void checkBreak(const QDateTime &now, double idle);
    void setBreakNudge(const std::optional<BreakNudge> &nudge);
    bool microphoneInUse() const;
    bool focusRuns() const;
    bool focusOnBreak() const;
    int breakAfterSeconds() const;
    void loadTotals();
    std::optional<Recap> recapOfDay(const QDate &day) const;

    Settings *m_settings;
    Clock *m_clock;
    IdleTime *m_idle;
    MicrophoneUsers *m_microphone;
    Workspace *m_workspace;
    Focus *m_focus;
    Store *m_store = nullptr;
    AppName m_appName;
    std::optional<Recap> m_recap;
    bool m_recapExpanded = false;
    std::optional<BreakNudge> m_breakNudge;
    WholeSecondTimer m_timer;
    bool m_asleep = false;
    QDateTime m_lastTick;
    QHash<QString, double> m_activeByDay;
    int m_unsaved = 0;
    std::optional<QDateTime> m_stretchStart;
    std::optional<QDateTime> m_nextBreakAt;
};

// The recap card's texts. The title names "Yesterday" when the recapped day is the day
// before `now`, else its weekday.
QString recapTitle(const Wellbeing::Recap &recap, const QDateTime &now);
QString recapSubtitle(const Wellbeing::Recap &recap);
// "From 9:12 AM to 6:47 PM"; empty when the day has no activity blocks.
QString recapSpan(const Wellbeing::Recap &recap);
// "2 h 05 m at your computer without a break."
QString breakStretchText(const Wellbeing::BreakNudge &nudge);

} // namespace wl
