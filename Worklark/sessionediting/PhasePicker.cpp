#include "PhasePicker.h"

#include "PhaseDot.h"

#include "datastore/Store.h"
#include "look/MenuText.h"
#include "look/SecondaryText.h"
#include "phases/PhaseOperations.h"

#include <QMenu>

namespace wl {

PhasePicker::PhasePicker(Store *store, const Project &project, QWidget *parent)
    : QPushButton(parent)
    , m_store(store)
    , m_project(project)
    , m_menu(new QMenu(this))
{
    setMenu(m_menu);
    setIconSize(QSize(10, 10));
    // As wide as its face, however much room the editor has.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The items are made when the menu opens: listing phases walks every session,
    // too much for each of the tracker's writes.
    connect(m_store, &Store::dbChanged, this, [this] {
        m_menuStale = true;
        updateLabel();
    });
    connect(m_menu, &QMenu::aboutToShow, this, &PhasePicker::rebuildMenuIfStale);
    rebuildMenu();
    updateLabel();
}

void PhasePicker::setSelection(const std::optional<QUuid> &selection)
{
    m_selection = selection;
    updateLabel();
}

void PhasePicker::setProject(const Project &project)
{
    m_project = project;
    m_menuStale = true;
    updateLabel();
}

QMenu *PhasePicker::phaseMenu()
{
    rebuildMenuIfStale();
    return m_menu;
}

void PhasePicker::rebuildMenuIfStale()
{
    if (m_menuStale) {
        rebuildMenu();
    }
}

void PhasePicker::rebuildMenu()
{
    m_menuStale = false;
    // Later, not now: a write made by a phase's own action may lead here while it still runs.
    const QList<QAction *> old = m_menu->actions();
    for (QAction *action : old) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    // The face says which phase is chosen; the items carry no marks.
    QAction *none = m_menu->addAction(tr("Not in a phase"));
    connect(none, &QAction::triggered, this, [this] {
        choose(std::nullopt);
    });
    m_menu->addSeparator();
    if (!m_store) {
        return;
    }
    for (const PhaseLine &line : phaseLines(*m_store, m_project)) {
        // Sub-phases sit indented under their parent, as in the project's phase list.
        const QString indent = line.isSub ? QStringLiteral("    ") : QString();
        QAction *item = m_menu->addAction(indent + menuText(line.phase.name));
        item->setData(line.phase.id);
        const QUuid id = line.phase.id;
        connect(item, &QAction::triggered, this, [this, id] {
            choose(id);
        });
    }
}

void PhasePicker::updateLabel()
{
    std::optional<QString> title;
    if (m_store) {
        title = phaseTitle(*m_store, m_selection);
        setIcon(phaseDotIcon(phaseDotColour(*m_store, m_selection, secondaryTextColour(palette())), 10, 3));
    }
    // A button reads "&" as a shortcut mark, like a menu.
    setText(title ? menuText(*title) : tr("Not in a phase"));
}

void PhasePicker::choose(const std::optional<QUuid> &phaseID)
{
    setSelection(phaseID);
    Q_EMIT picked(phaseID);
}

} // namespace wl

#include "moc_PhasePicker.cpp"
