/*
 * A flat button that shows the project's current phase as a coloured square with a title, and
 * switches phase through its menu. Signals from the store and the tracker lead to a refresh, which
 * touches the face only when something on it differs. The menu is filled separately, each time it
 * is about to open. Choosing an item only informs the tracker; the face follows when one of those
 * signals arrives. Store and tracker are used without null checks, so both must be valid for as
 * long as the button is.
 */
#include "PhaseSwitcher.h"

#include "PhaseFigures.h"

#include "datastore/Store.h"
#include "look/TextStyle.h"
#include "look/DiscardLater.h"
#include "look/MenuText.h"
#include "look/Symbols.h"
#include "phases/PhaseOperations.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "sessionediting/PhaseDot.h"
#include "tracking/Tracker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace wl {

PhaseSwitcher::PhaseSwitcher(Store *store, Tracker *tracker, Haptics *haptics, const QUuid &projectID, QWidget *parent)
    : QToolButton(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_haptics(haptics)
    , m_projectID(projectID)
    , m_menu(new QMenu(this))
    , m_square(new QLabel(this))
    , m_title(new QLabel(this))
    , m_chevron(new QLabel(this))
{
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    // The face is drawn by its own labels; the arrow of a menu button is not shown.
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; } QToolButton::menu-indicator { image: none; width: 0; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    for (QLabel *label : {m_square, m_title, m_chevron}) {
        // The labels cover the button, so mouse events have to fall through them for a press on
        // the face to open the menu.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label, 0, Qt::AlignVCenter);
    }
    m_title->setObjectName(QStringLiteral("title"));
    // A phase name containing something like <b> is shown literally instead of being read as rich
    // text.
    m_title->setTextFormat(Qt::PlainText);
    applyTextStyle(m_title, TextStyle::Subheadline);
    makeSecondary(m_title);
    m_chevron->setPixmap(symbolIcon(QStringLiteral("chevron.down"), secondaryTextColour(palette())).pixmap(8, 8));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The items walk the project's sessions: made when the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &PhaseSwitcher::rebuildMenu);
    connect(m_store, &Store::dbChanged, this, &PhaseSwitcher::refresh);
    connect(m_tracker, &Tracker::phaseKnownChanged, this, &PhaseSwitcher::refresh);
    refresh();
}

std::function<QWidget *(const Project &, QWidget *)> PhaseSwitcher::maker(Store *store, Tracker *tracker, Haptics *haptics)
{
    // Only the project's id goes into the button, which looks the project up again at each
    // refresh. The captured pointers must still be valid whenever the function is called.
    return [store, tracker, haptics](const Project &project, QWidget *parent) -> QWidget * {
        return new PhaseSwitcher(store, tracker, haptics, project.id, parent);
    };
}

QString PhaseSwitcher::title() const
{
    return m_title->text();
}

QSize PhaseSwitcher::sizeHint() const
{
    // The button has no text or icon of its own, so its built-in hint would ignore the labels.
    return layout()->sizeHint();
}

void PhaseSwitcher::refresh()
{
    const std::optional<Project> project = m_store->project(m_projectID);
    const bool known = m_tracker->phaseKnown();
    // Empty when the tracker doesn't know the phase or the project is gone, even if the project
    // still has a phase stored.
    std::optional<QUuid> current = known && project ? project->currentPhaseID : std::nullopt;
    const std::optional<QString> name = phaseTitle(*m_store, current);
    // An id that yields no title is treated like no phase at all, so the dot agrees with the
    // "Which phase?" text.
    const QColor dot = phaseDotColour(*m_store, name ? current : std::nullopt, secondaryTextColour(palette()));
    const QString title = name ? *name : tr("Which phase?");
    const QString projectName = project ? project->name : QString();
    const QString tip = known ? tr("Which part of %1 you're working on").arg(projectName)
                              : tr("Worklark can't tell from the apps which part of %1 this is").arg(projectName);
    // Every tick writes the store; most leave the phase as it was.
    if (m_refreshed && dot == m_dot && title == m_title->text() && tip == toolTip()) {
        return;
    }
    // Until this is set the comparison above is bypassed, so the first call fills the face
    // whatever the labels hold.
    m_refreshed = true;
    m_dot = dot;
    m_square->setPixmap(phaseDotIcon(m_dot, 8, 2).pixmap(8, 8));
    m_title->setText(title);
    setToolTip(tip);
    // The size policy is fixed and the hint depends on the title's length, so the surrounding
    // layout has to ask again.
    updateGeometry();
}

QMenu *PhaseSwitcher::phaseMenu()
{
    // Callers get a filled menu without having to show it first.
    rebuildMenu();
    return m_menu;
}

void PhaseSwitcher::rebuildMenu()
{
    // Later, not now: the action that chose a phase may still be running.
    clearMenuLater(m_menu);
    const std::optional<Project> project = m_store->project(m_projectID);
    if (!project) {
        return;
    }
    const bool known = m_tracker->phaseKnown();
    m_menu->addSection(known ? tr("Phase") : tr("Which phase is this?"));
    for (const PhaseLine &line : phaseLines(*m_store, *project)) {
        QAction *item = m_menu->addAction(menuText(PhaseFigures::lineTitle(line)));
        item->setData(line.phase.id);
        // Uses the same condition as the face: while the phase is unknown nothing is ticked, even
        // if the project has one stored.
        if (known && project->currentPhaseID == line.phase.id) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        // The handler runs long after the loop's line is gone, so it needs its own copy of the id.
        const QUuid id = line.phase.id;
        connect(item, &QAction::triggered, this, [this, id] { choose(id); });
    }
    fitSectionHeaders(m_menu);
}

void PhaseSwitcher::choose(const QUuid &phaseID)
{
    m_tracker->setPhase(phaseID);
    alignmentHaptic(m_haptics);
}

} // namespace wl

#include "moc_PhaseSwitcher.cpp"
