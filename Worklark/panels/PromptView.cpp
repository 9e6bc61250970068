/*
 * Holds one card for the tracker's pending questions and swaps it when they change. The tracker's
 * signals lead to refresh, which picks a kind, compares it and its question with what was
 * remembered at the last rebuild, and replaces the card only on a difference. Cards receive their
 * question at construction, so a changed question needs a new card.
 */
#include "PromptView.h"

#include "QuestionCard.h"
#include "RoundCard.h"
#include "StillWorkingCard.h"
#include "SummaryCard.h"
#include "SwitchCard.h"

#include "tracking/Tracker.h"

#include <QVBoxLayout>

namespace wl {

PromptView::PromptView(const PanelContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    Tracker *tracker = context.tracker;
    for (auto signal : {&Tracker::promptChanged, &Tracker::summaryChanged, &Tracker::switchPromptChanged,
                        &Tracker::roundAskChanged, &Tracker::stillWorkingChanged}) {
        connect(tracker, signal, this, &PromptView::refresh);
    }
    refresh();
}

// The order of the tests is the priority: an application question hides a pending summary, which
// gets its card once the earlier ones are gone.
PromptView::Kind PromptView::choose(const Tracker &tracker)
{
    if (tracker.prompt()) {
        return Kind::Question;
    }
    if (tracker.stillWorking()) {
        return Kind::StillWorking;
    }
    if (tracker.roundAsk()) {
        return Kind::Round;
    }
    if (tracker.switchPrompt()) {
        return Kind::Switch;
    }
    if (tracker.summary()) {
        return Kind::Summary;
    }
    return Kind::None;
}

// Compares only the question of the given kind; a change in one that is waiting behind it leaves
// the current card and its input alone.
bool PromptView::sameQuestion(Kind kind) const
{
    const Tracker &tracker = *m_context.tracker;
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::Question:
        return m_prompt == tracker.prompt();
    case Kind::StillWorking:
        return m_stillWorking == tracker.stillWorking();
    case Kind::Round:
        return m_roundAsk == tracker.roundAsk();
    case Kind::Switch:
        return m_switchPrompt == tracker.switchPrompt();
    case Kind::Summary:
        return m_summary == tracker.summary();
    }
    return false;
}

void PromptView::rememberQuestion()
{
    const Tracker &tracker = *m_context.tracker;
    m_prompt = tracker.prompt();
    m_stillWorking = tracker.stillWorking();
    m_roundAsk = tracker.roundAsk();
    m_switchPrompt = tracker.switchPrompt();
    m_summary = tracker.summary();
}

void PromptView::refresh()
{
    const Kind kind = choose(*m_context.tracker);
    if (kind == m_kind && sameQuestion(kind)) {
        return;
    }
    if (kind == Kind::Question && m_kind != Kind::Question) {
        // A name typed for one application never carries over to the next question.
        m_state.newName.clear();
    }
    rememberQuestion();
    m_kind = kind;
    if (m_card) {
        m_card->hide();
        // The change may come from a click in this very card, whose slot is still running, so it
        // is hidden now and deleted later.
        m_card->deleteLater();
        m_card = nullptr;
    }
    // Null for Kind::None; card() then reports that nothing is shown.
    m_card = buildCard(kind);
    if (m_card) {
        m_layout->addWidget(m_card);
        // Children added to a view already on screen stay hidden until shown.
        m_card->show();
        m_layout->activate();
        m_card->setFocus();
    }
    Q_EMIT cardChanged();
}

CardFrame *PromptView::buildCard(Kind kind)
{
    const Tracker &tracker = *m_context.tracker;
    switch (kind) {
    case Kind::None:
        return nullptr;
    case Kind::Question:
        // The card works on m_state by reference, so a typed name and a chosen group are kept here
        // when the card is replaced.
        return new QuestionCard(m_context, *tracker.prompt(), m_state, this);
    case Kind::StillWorking:
        return new StillWorkingCard(m_context, *tracker.stillWorking(), this);
    case Kind::Round:
        return new RoundCard(m_context, *tracker.roundAsk(), this);
    case Kind::Switch:
        return new SwitchCard(m_context, *tracker.switchPrompt(), this);
    case Kind::Summary:
        return new SummaryCard(m_context, *tracker.summary(), this);
    }
    return nullptr;
}

} // namespace wl

#include "moc_PromptView.cpp"
