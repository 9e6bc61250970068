/*
 * Holds what the main window should show as plain state, changed through setters and announced by
 * signals. The signals carry no values, so a listener reads the matching getter. A flag stays set
 * until some code clears it, and setting it again before that is not announced. Nothing here is
 * stored between runs.
 */
#pragma once

#include "Destination.h"
#include "datastore/Period.h"
#include "SummaryRequest.h"

#include <QObject>

#include <optional>

namespace wl {

// The main window's navigation state. Flags and the selection notify only when
// their value really changes; every summary request notifies.
class Navigator : public QObject
{
    Q_OBJECT
public:
    explicit Navigator(QObject *parent = nullptr);

    std::optional<Destination> selection() const { return m_selection; }
    void setSelection(const std::optional<Destination> &selection);

    bool wantsNewGroup() const { return m_wantsNewGroup; }
    void setWantsNewGroup(bool wants);
    bool showBugReport() const { return m_showBugReport; }
    void setShowBugReport(bool show);
    bool showGreeting() const { return m_showGreeting; }
    void setShowGreeting(bool show);
    bool showWhatsNew() const { return m_showWhatsNew; }
    void setShowWhatsNew(bool show);

    // An empty value means no summary is wanted; listeners must check for it, since clearing also
    // signals.
    std::optional<SummaryRequest> summary() const { return m_summary; }
    void setSummary(const std::optional<SummaryRequest> &summary);

Q_SIGNALS:
    void selectionChanged();
    void wantsNewGroupChanged();
    void showBugReportChanged();
    void showGreetingChanged();
    void showWhatsNewChanged();
    void summaryChanged();

private:
    // Starts on the overview, so a first request for that page sends no signal.
    std::optional<Destination> m_selection = Destination::page(Destination::Kind::overview);
    bool m_wantsNewGroup = false;
    bool m_showBugReport = false;
    bool m_showGreeting = false;
    bool m_showWhatsNew = false;
    std::optional<SummaryRequest> m_summary;
};

} // namespace wl
