// The program's nudges: focus rounds, wellbeing, the review request, budget alerts and the weekly digest.

#include "ProgramParts.h"

#include "datastore/Store.h"
#include "menubar/FocusState.h"
#include "platform/Settings.h"
#include "summaries/BudgetAlerts.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/WeeklyDigest.h"
#include "summaries/Wellbeing.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QApplication>

namespace wl {

// Makes the focus timer, its menu state, wellbeing and the review request together, once.
// m_focusTimer marks the whole group as made. Nothing here needs the store; startWellbeing and
// startReviewAsk hand it over later.
void ProgramParts::ensureNudges()
{
    if (m_focusTimer) {
        return;
    }
    m_focusTimer = std::make_unique<Focus>(m_settings, m_clock, m_platform.notifications, m_platform.haptics);
    m_focusTimer->setFallbackSound([] { QApplication::beep(); });
    // A state that already exists is kept, so pointers to it handed out earlier stay valid.
    if (!m_focus) {
        m_focus = std::make_unique<FocusState>();
    }
    Focus *focus = m_focusTimer.get();
    FocusState *state = m_focus.get();
    // Copies the timer's phase into the state on each change: no phase becomes none, focusing
    // stays focusing, and whatever else there is counts as a break. With state as the context, the
    // connection ends when the state is destroyed.
    QObject::connect(focus, &Focus::changed, state, [focus, state] {
        const std::optional<Focus::Phase> phase = focus->phase();
        state->setPhase(!phase ? FocusPhase::none
                               : *phase == Focus::Phase::focusing ? FocusPhase::focusing : FocusPhase::onBreak);
        state->setBreakOver(focus->breakOver());
    });
    // Wellbeing is given the plain focus pointer, so the timer is made before it.
    m_wellbeing = std::make_unique<Wellbeing>(m_settings, m_clock, m_platform.idle, m_platform.microphone,
                                              m_platform.workspace, focus);
    m_reviewAsk = std::make_unique<ReviewAsk>(m_settings, m_clock);

    // Switching a nudge off, wherever it is done, ends what it shows now.
    Wellbeing *wellbeing = m_wellbeing.get();
    Settings *settings = m_settings;
    QObject::connect(settings, &Settings::changed, wellbeing, [settings, focus, wellbeing](const QString &key) {
        // Only a value equal to false goes on; switching a nudge on changes nothing here.
        if (settings->strictBoolValue(key) != false) {
            return;
        }
        if (key == QLatin1String("focusTimer")) {
            focus->stop();
        } else if (key == QLatin1String("breakReminder")) {
            wellbeing->resetBreakTimer();
        } else if (key == QLatin1String("morningRecap")) {
            wellbeing->dismissRecap();
        }
    });
}

void ProgramParts::createBudgetAlerts()
{
    // The tracker is looked up once, here. Made before the tracker exists, the alerts would keep
    // getting no active project, even after one is created.
    Tracker *tracker = m_tracker.get();
    m_budgetAlerts = std::make_unique<BudgetAlerts>(
        m_store.get(), [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; }, m_settings,
        m_platform.notifications);
}

void ProgramParts::startWellbeing()
{
    ensureNudges();
    // Turns a bundle ID into a name by searching the catalog from the start: the first match wins,
    // and an unknown ID gives no name.
    m_wellbeing->start(m_store.get(), [](const QString &bundleID) -> std::optional<QString> {
        for (const InstalledApp &app : AppCatalog::shared().apps()) {
            if (app.bundleID == bundleID) {
                return app.name;
            }
        }
        return std::nullopt;
    });
}

void ProgramParts::startReviewAsk()
{
    ensureNudges();
    m_reviewAsk->start(m_store.get());
}

// Stands apart from ensureNudges, and each call replaces the digest made before.
void ProgramParts::createWeeklyDigest(NotificationAction open)
{
    m_weeklyDigest = std::make_unique<WeeklyDigest>(m_store.get(), std::move(open), m_settings,
                                                    m_platform.notifications, m_clock);
}

void ProgramParts::saveWellbeing()
{
    if (m_wellbeing) {
        m_wellbeing->save();
    }
}

// A timer that was never made counts as idle. Being const, this only looks and doesn't create one.
bool ProgramParts::focusIsIdle() const
{
    return !m_focusTimer || !m_focusTimer->phase();
}

void ProgramParts::startFocus()
{
    ensureNudges();
    m_focusTimer->startFocus();
}

} // namespace wl
