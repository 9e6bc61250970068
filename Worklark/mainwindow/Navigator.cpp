/*
 * Each setter stores its value before it emits, so a handler that reads the navigator back sees
 * the new state. A handler may also call a setter again: an equal value stops at assign() without
 * a signal, which ends such loops.
 */
#include "Navigator.h"

namespace wl {

namespace {

// Stores the value and tells whether observers need to hear of it.
template<typename T>
bool assign(T &field, const T &value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
}

void Navigator::setSelection(const std::optional<Destination> &selection)
{
    if (assign(m_selection, selection)) {
        Q_EMIT selectionChanged();
    }
}

void Navigator::setWantsNewGroup(bool wants)
{
    if (assign(m_wantsNewGroup, wants)) {
        Q_EMIT wantsNewGroupChanged();
    }
}

void Navigator::setShowBugReport(bool show)
{
    if (assign(m_showBugReport, show)) {
        Q_EMIT showBugReportChanged();
    }
}

void Navigator::setShowGreeting(bool show)
{
    if (assign(m_showGreeting, show)) {
        Q_EMIT showGreetingChanged();
    }
}

void Navigator::setShowWhatsNew(bool show)
{
    if (assign(m_showWhatsNew, show)) {
        Q_EMIT showWhatsNewChanged();
    }
}

void Navigator::setSummary(const std::optional<SummaryRequest> &summary)
{
    // Stored without a comparison, so asking twice for the same summary signals twice. Clearing it
    // signals too.
    m_summary = summary;
    Q_EMIT summaryChanged();
}

} // namespace wl

#include "moc_Navigator.cpp"
