#pragma once

#include "PanelContext.h"

#include "platform/InstalledApp.h"
#include "tracking/TrackerQuestions.h"

#include <QUuid>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace wl {

class CardFrame;

// The content of the prompt panel: one card at a time for the tracker's pending
// questions, chosen in a fixed order. It rebuilds its card whenever one of the five
// questions changes; the state below lives as long as the view.
class PromptView : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { None, StillWorking, Round, Switch, Summary, Question };

    // View state kept from one question to the next.
    struct State
    {
        QString newName;
        std::optional<QUuid> newGroup;
    };

    explicit PromptView(const PanelContext &context, QWidget *parent = nullptr);

    // Which card the tracker's questions call for.
    static Kind choose(const Tracker &tracker);

    Kind kind() const { return m_kind; }
    CardFrame *card() const { return m_card; }
    State &state() { return m_state; }

    // Brings the card in line with the tracker's questions.
    void refresh();

Q_SIGNALS:
    void cardChanged();

private:
    CardFrame *buildCard(Kind kind);
    bool sameQuestion(Kind kind) const;
    void rememberQuestion();

    PanelContext m_context;
    QVBoxLayout *m_layout;
    Kind m_kind = Kind::None;
    CardFrame *m_card = nullptr;
    State m_state;

    std::optional<InstalledApp> m_prompt;
    std::optional<StillWorkingAsk> m_stillWorking;
    std::optional<RoundAsk> m_roundAsk;
    std::optional<SwitchPrompt> m_switchPrompt;
    std::optional<RunSummary> m_summary;
};

} // namespace wl
