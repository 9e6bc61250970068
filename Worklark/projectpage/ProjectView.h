#pragma once

#include "ProjectPageParts.h"
#include "ProjectPageTexts.h"

#include "datastore/Project.h"
#include "mainwindow/PageContext.h"
#include "mainwindow/PageToolbar.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QScrollArea>
#include <QSet>

#include <optional>

class QVBoxLayout;

namespace wl {

class AppChip;
class FlowLayout;
class ProjectSection;
class RoundsCard;
class SessionList;

// The page of one project: its name, client, group and pay line, the month's
// figure, the foldable sections (pay, work apps, helper apps, recognised
// places, phases), the feedback rounds and the recent work, with the toolbar
// to start, stop, add time, finish and delete. Every write goes through the
// store by the project's identifier; a project that is gone leaves the page
// empty and its edits are dropped.
class ProjectView : public QScrollArea, public PageToolbar
{
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 760;
    static constexpr qsizetype recentRowsPerBatch = 8;

    ProjectView(const PageContext &context, const QUuid &projectID, const ProjectPageParts &parts = {},
                QWidget *parent = nullptr);
    ~ProjectView() override;

    QUuid projectID() const { return m_projectID; }
    // Reads the store and the tracker again; their changes call it.
    void refresh();
    QWidget *makeToolbar() override;

    // The page's state.
    const QSet<QString> &unfolded() const { return m_unfolded; }
    void toggle(const QString &key, bool wasUnfolded);
    bool showingFinish() const { return m_finishSheet != nullptr; }
    bool confirmingDelete() const { return m_deleteDialog != nullptr; }
    std::optional<AppRole> picking() const;

    // The actions.
    void startCounting();
    void stopCounting();
    void finish();
    void askToDelete();
    void deleteNow();
    void unarchive();
    void seeSummary();
    void pickApps(AppRole role);
    void removeApp(const QString &bundleID);
    void forgetPlace(const QStringList &keys);
    void chooseClient(const QUuid &clientID);
    void askNewClient();

    // For tests and the window: the pieces as shown now.
    QWidget *body() const { return m_body; }
    QWidget *archiveBanner() const { return m_banner; }
    QLineEdit *nameField() const { return m_name; }
    QToolButton *clientButton() const { return m_client; }
    // The client menu as it is built when opened.
    QMenu *makeClientMenu();
    QString subtitleText() const;
    ProjectSection *section(const QString &key) const;
    QList<ProjectSection *> shownSections() const;
    QList<AppChip *> appChips(AppRole role) const;
    QWidget *finderChip() const { return m_finderChip; }
    QList<QWidget *> placeChips() const;
    QWidget *headline() const { return m_headline; }
    QWidget *phasesCard() const { return m_phasesCard; }
    RoundsCard *roundsCard() const { return m_rounds; }
    QWidget *recentWork() const { return m_recent; }
    SessionList *sessionList() const { return m_sessionList; }
    QDialog *appPicker() const { return m_picker; }
    QMessageBox *deleteDialog() const { return m_deleteDialog; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QDialog *finishSheet() const { return m_finishSheet; }
    // Toolbar items (null before the toolbar is made, or hidden while archived).
    QToolButton *startStopButton() const { return m_startStop; }
    QToolButton *finishButton() const { return m_finish; }
    QToolButton *moreButton() const { return m_more; }
    QMenu *moreMenu() const { return m_moreMenu; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<Project> currentProject() const;
    QDateTime trackerNow() const;
    bool isCounting() const;
    void prepareOnAppear(const Project &project);
    void buildBody();
    QWidget *makeBanner();
    QWidget *makeHeader();
    QWidget *makeSectionsCard();
    ProjectSection *addSection(QVBoxLayout *column, const QString &key, const QString &symbol, const QString &title);
    void refreshHeader(const Project &project);
    void refreshHeadline(const Project &project, const QDateTime &now);
    void refreshSections(const Project &project);
    void refreshApps(AppRole role, const Project &project);
    void refreshPlaces(const Project &project);
    void refreshPhases(const Project &project);
    void refreshRecent(const QDateTime &now);
    void refreshToolbar(const Project &project);
    void ensureContent(ProjectSection *section, const Project &project);
    QWidget *makeAppsContent(AppRole role, const Project &project);
    QWidget *makePlacesContent();
    QWidget *makePlaceChip(const ProjectPageTexts::ShownPlace &place);

    PageContext m_context;
    QUuid m_projectID;
    ProjectPageParts m_parts;
    QSet<QString> m_unfolded;
    bool m_appeared = false;
    std::optional<AppRole> m_picking;

    QWidget *m_body = nullptr;
    QWidget *m_banner = nullptr;
    QVBoxLayout *m_iconHost = nullptr;
    QWidget *m_icon = nullptr;
    std::optional<Project> m_iconProject;
    quint64 m_iconRevision = 0;
    QLineEdit *m_name = nullptr;
    QToolButton *m_client = nullptr;
    QLabel *m_groupDot = nullptr;
    QLabel *m_group = nullptr;
    QLabel *m_rate = nullptr;
    QVBoxLayout *m_headlineHost = nullptr;
    QPointer<QWidget> m_headline;
    std::optional<ProjectPageTexts::HeadlineFigures> m_headlineFigures;
    QHash<QString, ProjectSection *> m_sections;
    QHash<QString, QWidget *> m_dividers;
    // The apps sections' chips, kept while the same applications are listed.
    struct AppsContent
    {
        QLabel *explanation = nullptr;
        FlowLayout *flow = nullptr;
        QList<AppChip *> chips;
        QStringList shown;
    };
    QHash<int, AppsContent> m_apps;
    QWidget *m_finderChip = nullptr;
    QLabel *m_placesExplanation = nullptr;
    FlowLayout *m_placesFlow = nullptr;
    QStringList m_shownPlaces;
    QList<QWidget *> m_placeChips;
    QVBoxLayout *m_phasesHost = nullptr;
    QPointer<QWidget> m_phasesCard;
    RoundsCard *m_rounds = nullptr;
    QWidget *m_recent = nullptr;
    SessionList *m_sessionList = nullptr;

    QPointer<QDialog> m_picker;
    QPointer<QDialog> m_finishSheet;
    QPointer<QMessageBox> m_deleteDialog;
    QPointer<QPushButton> m_deleteButton;
    QPointer<QWidget> m_toolbar;
    QPointer<QToolButton> m_startStop;
    QPointer<QToolButton> m_finish;
    QPointer<QToolButton> m_more;
    QPointer<QMenu> m_moreMenu;
};

} // namespace wl
