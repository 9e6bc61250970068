#pragma once

#include "CardFrame.h"
#include "PanelContext.h"
#include "PromptView.h"

#include "datastore/Project.h"

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace wl {

class CapsuleButton;

// "What are you working on?": the application that came to the front, its projects,
// the other active projects, and a new project.
class QuestionCard : public CardFrame
{
    Q_OBJECT
public:
    QuestionCard(const PanelContext &context, const InstalledApp &app, PromptView::State &state,
                 QWidget *parent = nullptr);

    // The projects offered as buttons and those in the "Another project" menu.
    static QList<Project> offeredProjects(const Store &store, const Tracker &tracker, const QString &bundleID);
    static QList<Project> otherProjects(const Store &store, const QList<Project> &offered);

    void pick(const Project &project);
    void submitName();
    void createProject();

    QList<CapsuleButton *> projectButtons() const { return m_projectButtons; }
    QMenu *anotherMenu() const { return m_anotherMenu; }
    QMenu *groupMenu() const { return m_groupMenu; }
    QToolButton *groupButton() const { return m_groupButton; }
    QLineEdit *nameField() const { return m_nameField; }
    CapsuleButton *startButton() const { return m_startButton; }
    QLabel *returnGlyph() const { return m_returnGlyph; }

private:
    void addHeader();
    void addProjects();
    void addNewProject();
    void addFooter();
    void nameEdited(const QString &text);
    void updateGroupLabel();
    QString trimmedName() const { return m_state.newName.trimmed(); }

    PanelContext m_context;
    InstalledApp m_app;
    PromptView::State &m_state;
    QList<Project> m_offered;
    QList<CapsuleButton *> m_projectButtons;
    QMenu *m_anotherMenu = nullptr;
    QMenu *m_groupMenu = nullptr;
    QToolButton *m_groupButton = nullptr;
    QLineEdit *m_nameField = nullptr;
    CapsuleButton *m_startButton = nullptr;
    QLabel *m_returnGlyph = nullptr;
};

} // namespace wl
