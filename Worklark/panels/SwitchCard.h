#pragma once

#include "CardFrame.h"
#include "PanelContext.h"

#include "datastore/Project.h"
#include "tracking/TrackerQuestions.h"

class QLabel;
class QLineEdit;
class QMenu;

namespace wl {

class CapsuleButton;

// "Which project is this?": a work application opened a place no project is known
// for. Every answer goes to the tracker, which switches and learns the place.
class SwitchCard : public CardFrame
{
    Q_OBJECT
public:
    SwitchCard(const PanelContext &context, const SwitchPrompt &ask, QWidget *parent = nullptr);

    struct Choices
    {
        QList<Project> choices;
        QList<Project> more;
    };
    // The large buttons (at most four) and the rest of the open projects.
    static Choices choices(const Store &store, const std::optional<Project> &running, const QString &bundleID);
    static QString title(const SwitchPrompt &ask);
    static QString explanation(const SwitchPrompt &ask);

    void answer(const QUuid &project);
    void startNamed();

    QList<CapsuleButton *> choiceButtons() const { return m_choiceButtons; }
    CapsuleButton *newProjectButton() const { return m_newProjectButton; }
    QLineEdit *nameField() const { return m_nameField; }
    CapsuleButton *startButton() const { return m_startButton; }
    QMenu *moreMenu() const { return m_moreMenu; }
    bool naming() const { return m_naming; }

private:
    void addHeader();
    void addButtons();
    void addFooter();
    void showNameRow();
    std::optional<Project> runningProject() const;
    QString trimmedName() const;

    PanelContext m_context;
    SwitchPrompt m_ask;
    bool m_naming = false;
    std::optional<Project> m_running;
    QList<CapsuleButton *> m_choiceButtons;
    CapsuleButton *m_newProjectButton = nullptr;
    QWidget *m_nameRow = nullptr;
    QLineEdit *m_nameField = nullptr;
    CapsuleButton *m_startButton = nullptr;
    QMenu *m_moreMenu = nullptr;
};

} // namespace wl
