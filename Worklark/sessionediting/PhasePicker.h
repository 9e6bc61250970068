#pragma once

#include "datastore/Project.h"

#include <QPointer>
#include <QPushButton>
#include <QUuid>

#include <optional>

class QMenu;

namespace wl {

class Store;

// A menu of one project's phases: "Not in a phase", then each phase in the
// order of the project's phase list. Its face shows the chosen phase.
class PhasePicker : public QPushButton
{
    Q_OBJECT
public:
    PhasePicker(Store *store, const Project &project, QWidget *parent = nullptr);

    std::optional<QUuid> selection() const { return m_selection; }
    // Shows a selection without reporting it.
    void setSelection(const std::optional<QUuid> &selection);
    const Project &project() const { return m_project; }
    // A newer state of the project (its phases changed, or another project).
    void setProject(const Project &project);

    // The menu with its items up to date.
    QMenu *phaseMenu();

Q_SIGNALS:
    // The user chose an item; none is "Not in a phase".
    void picked(const std::optional<QUuid> &phaseID);

private:
    void rebuildMenu();
    void rebuildMenuIfStale();
    void updateLabel();
    void choose(const std::optional<QUuid> &phaseID);

    QPointer<Store> m_store;
    Project m_project;
    std::optional<QUuid> m_selection;
    QMenu *m_menu = nullptr;
    bool m_menuStale = false;
};

} // namespace wl
