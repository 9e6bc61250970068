#pragma once

#include "CardFrame.h"
#include "PanelContext.h"

#include "tracking/TrackerQuestions.h"

namespace wl {

class CapsuleButton;
class PhaseQuestion;

// Closes a sitting on a friendly note: a greeting, what was worked on, the sitting
// table, the phase question when there is one, and Close.
class SummaryCard : public CardFrame
{
    Q_OBJECT
public:
    SummaryCard(const PanelContext &context, const RunSummary &summary, QWidget *parent = nullptr);

    static QString sentence(const Store &store, const RunSummary &summary);

    CapsuleButton *closeButton() const { return m_close; }
    PhaseQuestion *phaseQuestion() const { return m_phaseQuestion; }

private:
    void close();

    PanelContext m_context;
    CapsuleButton *m_close = nullptr;
    PhaseQuestion *m_phaseQuestion = nullptr;
};

} // namespace wl
