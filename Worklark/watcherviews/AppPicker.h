#pragma once

#include "datastore/AppRole.h"
#include "platform/InstalledApp.h"

#include <QDialog>
#include <QUuid>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace wl {

class AppCatalog;
class AppPickerRow;
class Haptics;
class Store;
class Workspace;
struct Database;

// The sheet in which the user picks applications for a project, a phase, or the list of
// applications in which the program always asks what the user works on. Every click
// changes the store at once; the sheet has no cancel.
class AppPicker : public QDialog
{
    Q_OBJECT
public:
    struct Target
    {
        enum class Kind { project, phase, alwaysAsk };
        Kind kind = Kind::alwaysAsk;
        QUuid id;
        AppRole role = AppRole::Work;

        static Target project(const QUuid &projectID, AppRole role) { return {Kind::project, projectID, role}; }
        static Target phase(const QUuid &phaseID) { return {Kind::phase, phaseID, AppRole::Work}; }
        static Target alwaysAsk() { return {}; }
    };

    struct RowState
    {
        bool checked = false;
        QString caption;
        bool operator==(const RowState &) const = default;
    };

    struct Section
    {
        QString title;
        QList<InstalledApp> apps;
    };

    AppPicker(Store *store, AppCatalog *catalog, const Workspace *workspace, Haptics *haptics, const Target &target,
              QWidget *parent = nullptr);

    QString title() const;
    QString explanation() const;
    QLineEdit *searchField() const { return m_search; }
    QList<Section> sections() const { return m_sections; }
    // Adds the application to the target, or takes it out when it is there.
    void toggle(const InstalledApp &app);

    static QString trimmedQuery(const QString &search);
    static QList<Section> sectionsFor(const QString &query, const QList<InstalledApp> &catalogue,
                                      const QList<InstalledApp> &running);
    static RowState rowState(const Database &db, const Target &target, const QString &bundleID);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    bool sameRowsAs(const QList<Section> &sections) const;

    QScrollArea *m_scroll = nullptr;
    QList<AppPickerRow *> m_rowWidgets;
    QString m_shownQuery;

    Store *m_store;
    AppCatalog *m_catalog;
    const Workspace *m_workspace;
    Haptics *m_haptics;
    Target m_target;
    QLineEdit *m_search = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QProgressBar *m_busy = nullptr;
    QLabel *m_noResults = nullptr;
    QList<Section> m_sections;
};

} // namespace wl
