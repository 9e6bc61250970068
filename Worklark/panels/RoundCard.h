#pragma once

#include "CardFrame.h"
#include "PanelContext.h"

#include "tracking/TrackerQuestions.h"

namespace wl {

class CapsuleButton;

// Offers a new feedback round when work on a project resumes after a break.
class RoundCard : public CardFrame
{
    Q_OBJECT
public:
    RoundCard(const PanelContext &context, const RoundAsk &ask, QWidget *parent = nullptr);

    CapsuleButton *startButton() const { return m_start; }
    CapsuleButton *carryOnButton() const { return m_carryOn; }

private:
    void answer(bool start);

    PanelContext m_context;
    CapsuleButton *m_start = nullptr;
    CapsuleButton *m_carryOn = nullptr;
};

} // namespace wl
