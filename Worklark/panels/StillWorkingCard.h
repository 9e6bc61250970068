#pragma once

#include "CardFrame.h"
#include "PanelContext.h"

#include "tracking/TrackerQuestions.h"

#include <QMap>

namespace wl {

class CapsuleButton;

// Asks during a helper run whether the user still works on the project.
class StillWorkingCard : public CardFrame
{
    Q_OBJECT
public:
    StillWorkingCard(const PanelContext &context, const StillWorkingAsk &ask, QWidget *parent = nullptr);

    // The minutes in question, at least one.
    static qint64 wholeMinutes(double counted);

    // The answer buttons by the code they send.
    QMap<int, CapsuleButton *> answerButtons() const { return m_buttons; }

private:
    CapsuleButton *answerButton(const QString &text, bool filled, int code);
    void answer(int code);

    PanelContext m_context;
    QMap<int, CapsuleButton *> m_buttons;
};

} // namespace wl
