#pragma once

#include "datastore/PhaseLine.h"
#include "mainwindow/NameRequest.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;

namespace wl {

class AppCatalog;
class Haptics;
class NumberField;
class Store;
class Workspace;

// What the phase views call outside themselves; any of it may be missing.
struct PhaseViewServices
{
    AppCatalog *catalog = nullptr;
    Haptics *haptics = nullptr;
    const Workspace *workspace = nullptr; // the running applications, for templates and the app picker
};

// Labels inside a clickable row or tile take the page's text colours, not a
// button's: a label reads the foreground of its parent's background role.
void usePageColours(QWidget *widget);

// The label of small remove buttons.
QIcon removeIcon(const QPalette &palette);

// The editor of one phase of one project, unfolded under its row. The name, the
// colour and the apps belong to the phase and so change in every project that
// lists it; the planned days, "now" and removal concern this project only.
class PhaseDetail : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void(const NameRequest &)> naming;
        std::function<void(const QUuid &phaseID)> pickApps;
        std::function<void()> close;
    };

    PhaseDetail(Store *store, const QUuid &projectID, const PhaseLine &line, Hooks hooks, PhaseViewServices services,
                QWidget *parent = nullptr);

    QUuid phaseID() const { return m_line.phase.id; }
    QLineEdit *nameField() const { return m_name; }
    NumberField *plannedField() const { return m_planned; }
    QLineEdit *siteField(const QString &bundleID) const;

    // Adds the host of a typed address to a browser app of the phase; false when
    // the text gives no host or the app has it already.
    static bool addSite(Store &store, const QUuid &phaseID, const QString &bundleID, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    Phase shownPhase() const;
    QString signature(const Phase &phase) const;
    void rebuild(const Phase &phase);
    QWidget *makeSwatches(const Phase &phase);
    QWidget *makeNowPart(bool current);
    QWidget *makeAppsBlock(const Phase &phase);
    QWidget *makeAppChip(const Phase &phase, const PhaseApp &app);
    QWidget *makeSiteRow(const Phase &phase, const PhaseApp &app);
    QWidget *makeSubPhaseRow(const Phase &phase);
    QWidget *makeSharingRow(const Phase &phase);
    void chooseColour(qint64 index);
    void workOnThisNow();
    void askSubPhaseName();
    void removeFromProject();

    Store *m_store;
    QUuid m_projectID;
    PhaseLine m_line;
    Hooks m_hooks;
    PhaseViewServices m_services;
    QHash<QString, QString> m_siteDraft; // typed site per browser app
    QString m_signature;
    QString m_focusedSite; // the site field that had the keyboard, kept across rebuilds

    QLineEdit *m_name;
    QBoxLayout *m_nameRow;
    QPointer<QWidget> m_swatches;
    QPointer<QWidget> m_nowPart;
    NumberField *m_planned;
    QBoxLayout *m_lower;
    QPointer<QWidget> m_lowerContent;
};

} // namespace wl
