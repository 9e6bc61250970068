#pragma once

#include "CornerCardSource.h"
#include "NudgeCards.h"

namespace wl {

class Clock;
class ReviewAsk;
class Wellbeing;

// The break nudge, shown until answered or for two minutes; its time-out counts as a break.
class BreakCardSource final : public CornerCardSource
{
    Q_OBJECT
public:
    explicit BreakCardSource(Wellbeing *wellbeing, QObject *parent = nullptr);

    bool hasCard() const override;
    QWidget *makeCard() override;
    std::optional<int> timeoutSeconds() const override { return 120; }
    void timedOut() override;

private:
    Wellbeing *m_wellbeing;
};

// The morning recap: folded, it goes after a minute and a half; unfolded, it stays.
class RecapCardSource final : public CornerCardSource
{
    Q_OBJECT
public:
    RecapCardSource(Wellbeing *wellbeing, Clock *clock, QObject *parent = nullptr);

    bool hasCard() const override;
    QWidget *makeCard() override;
    std::optional<int> timeoutSeconds() const override;
    void timedOut() override;

private:
    Wellbeing *m_wellbeing;
    Clock *m_clock;
};

// The review request, for two minutes.
class ReviewCardSource final : public CornerCardSource
{
    Q_OBJECT
public:
    ReviewCardSource(ReviewAsk *ask, ReviewCard::Actions actions, QObject *parent = nullptr);

    bool hasCard() const override;
    QWidget *makeCard() override;
    std::optional<int> timeoutSeconds() const override { return 120; }
    void timedOut() override;

private:
    ReviewAsk *m_ask;
    ReviewCard::Actions m_actions;
};

} // namespace wl
