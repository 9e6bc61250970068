#pragma once

#include "FocusState.h"

#include "datastore/Project.h"
#include "datastore/Session.h"
#include "look/CardBackground.h"
#include "platform/WholeSecondTimer.h"


#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace wl {

class AppCatalog;
class RefreshWhenSeen;
class SteadyLabel;
class Clock;
class Haptics;
class Settings;
class Store;
class Tracker;

// The outside pieces the card shows or calls; any of them may be missing.
struct NowCardParts
{
    Clock *clock = nullptr;       // the moments of the one-second figure; the tracker's time without it
    Settings *settings = nullptr; // the focusTimer default
    FocusState *focus = nullptr;
    Haptics *haptics = nullptr;
    AppCatalog *catalog = nullptr;
    // The phase switcher of a project that lists phases.
    std::function<QWidget *(const Project &project, QWidget *parent)> phaseSwitcher;
    // The focus timer's own button and line.
    std::function<QWidget *(QWidget *parent)> focusButton;
    std::function<QWidget *(QWidget *parent)> focusLine;
};

// The project counting now, with its time today and its controls; when nothing
// counts it says why and offers to start a project.
class NowCard : public CardBackground
{
    Q_OBJECT
public:
    static constexpr qreal tintOpacity = 0.18;

    NowCard(Store *store, Tracker *tracker, bool compact, NowCardParts parts = {}, QWidget *parent = nullptr);

    bool compact() const { return m_compact; }
    QString statusLine() const;
    // The seconds the figure shows at a moment.
    double shownSeconds(const QDateTime &moment) const;
    bool focusOn() const;

    // Redraws the time figure and money for the moment now; the one-second timer calls it.
    void refreshFigure();
    // Rebuilds the whole card from the tracker and the store.
    void rebuild();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::optional<Project> runningProject() const;
    // What the card's layout depends on, so that the tracker's frequent writes to the
    // data rebuild it (and close an open start menu) only when something shown changed.
    QStringList signature() const;
    void rebuildIfChanged();
    QDateTime moment() const;
    QWidget *makeIcon(const std::optional<Project> &project, QWidget *parent) const;
    QWidget *makeTitleBlock(const std::optional<Project> &project, QWidget *parent);
    QWidget *makeControls(QWidget *parent);
    QWidget *makeStartControl(QWidget *parent);
    QWidget *makeFocusButton(QWidget *parent) const;
    SteadyLabel *makeFigure(QWidget *parent);
    QWidget *makeFocusSection(QWidget *parent) const;
    bool focusButtonDue() const;
    void refreshTexts();
    void start(const QUuid &project);
    void togglePause();
    void stop();
    void feedback();

    Store *m_store;
    Tracker *m_tracker;
    bool m_compact;
    NowCardParts m_parts;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_body = nullptr;
    QLabel *m_status = nullptr;
    SteadyLabel *m_figure = nullptr;
    SteadyLabel *m_money = nullptr;
    WholeSecondTimer m_timeline;
    RefreshWhenSeen *m_sight = nullptr;
    QStringList m_signature;
};

// The seconds of the moment's day since the session's stored end, when the moment is later.
double liveSeconds(const std::optional<Session> &current, const QDateTime &moment);

} // namespace wl
