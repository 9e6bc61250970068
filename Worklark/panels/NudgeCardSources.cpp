/*
 * Presents the break nudge, the recap and the review request as corner cards. The sources keep no
 * copy of the card's state: hasCard() and makeCard() ask the model each time, and the model's
 * change signal is passed on as changed(). A time-out is written back to the model just as a
 * button on the card would do it.
 */
#include "NudgeCardSources.h"

#include "summaries/ReviewAsk.h"
#include "summaries/Wellbeing.h"

namespace wl {

BreakCardSource::BreakCardSource(Wellbeing *wellbeing, QObject *parent)
    : CornerCardSource(parent)
    , m_wellbeing(wellbeing)
{
    connect(m_wellbeing, &Wellbeing::changed, this, &CornerCardSource::changed);
}

bool BreakCardSource::hasCard() const
{
    return m_wellbeing->breakNudge().has_value();
}

QWidget *BreakCardSource::makeCard()
{
    // Call only while hasCard() is true, since the optional is dereferenced here.
    return new BreakCard(*m_wellbeing->breakNudge(), m_wellbeing);
}

void BreakCardSource::timedOut()
{
    // The same call as the "Taking one" button, not the one behind "Later".
    m_wellbeing->takeBreak();
}

RecapCardSource::RecapCardSource(Wellbeing *wellbeing, Clock *clock, QObject *parent)
    : CornerCardSource(parent)
    , m_wellbeing(wellbeing)
    , m_clock(clock)
{
    connect(m_wellbeing, &Wellbeing::changed, this, &CornerCardSource::changed);
}

bool RecapCardSource::hasCard() const
{
    return m_wellbeing->recap().has_value();
}

QWidget *RecapCardSource::makeCard()
{
    // Needs a recap to be present, as hasCard() reports.
    return new RecapCard(*m_wellbeing->recap(), m_wellbeing, m_clock);
}

std::optional<int> RecapCardSource::timeoutSeconds() const
{
    // Someone reading the details is not hurried away.
    return m_wellbeing->recapExpanded() ? std::nullopt : std::optional<int>(90);
}

void RecapCardSource::timedOut()
{
    m_wellbeing->dismissRecap();
}

ReviewCardSource::ReviewCardSource(ReviewAsk *ask, ReviewCard::Actions actions, QObject *parent)
    : CornerCardSource(parent)
    , m_ask(ask)
    , m_actions(std::move(actions))
{
    connect(m_ask, &ReviewAsk::showingChanged, this, &CornerCardSource::changed);
}

bool ReviewCardSource::hasCard() const
{
    return m_ask->showing();
}

QWidget *ReviewCardSource::makeCard()
{
    // The actions are passed as a copy, so a later card gets them too.
    return new ReviewCard(m_ask, m_actions);
}

void ReviewCardSource::timedOut()
{
    m_ask->setShowing(false);
}

} // namespace wl

#include "moc_NudgeCardSources.cpp"
