/*
 * Shows the navigation list of pages, teams, projects, groups, clients and archive above a fixed
 * footer. Clicks set the selection in the navigator, whose signal comes back to repaint the
 * highlights. Changes in the store and tracker are gathered into one deferred refresh, which
 * compares a hash of the data with the one taken at the last build and either rebuilds the rows or
 * updates the week times in place. Folding rebuilds at once. A refresh that falls due during a
 * drag is put off until the drag ends.
 */
#include "Sidebar.h"

#include "FoldButton.h"
#include "Navigator.h"
#include "ProjectMenu.h"
#include "SidebarRow.h"
#include "WaveformMark.h"

#include "datastore/Period.h"
#include "datastore/Store.h"
#include "look/GlassButtonStyle.h"
#include "look/Palette.h"
#include "look/PlainLabel.h"
#include "look/RefreshWhenSeen.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "pictures/ClientAvatar.h"
#include "pictures/ProjectIcon.h"
#include "pictures/TeamBadge.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

constexpr int nestedIndent = 18;

QColor tertiaryColour(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.35);
    return colour;
}

void paintText(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The Ignored policy keeps the text's width out of the layout's demands, so a long name is cut
// instead of widening the list; 20 pixels always remain.
QLabel *shrinkingLabel(const QString &text, QWidget *parent)
{
    auto *label = plainLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(20);
    return label;
}

// Sizes the label in logical pixels: a pixmap of 32 by 32 at ratio 2 gives a label of 16 by 16.
QLabel *iconLabel(const QPixmap &pixmap, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    return label;
}

// Asks for twice the pixels of the logical size, so that symbols stay sharp on high-density
// screens.
QPixmap symbolPixmap(const QString &name, const QColor &colour, int size)
{
    return symbolIcon(name, colour).pixmap(QSize(size, size), 2.0);
}

} // namespace

Sidebar::Sidebar(const MainWindowServices &services, Naming naming, Create onCreate, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_naming(std::move(naming))
    , m_onCreate(std::move(onCreate))
    , m_drops(services)
{
    setObjectName(QStringLiteral("sidebar"));
    // Does nothing if the flag has been cleared meanwhile: a direct rebuild(), for instance from a
    // fold button, has already brought the rows up to date.
    m_sight = new RefreshWhenSeen(this, [this] {
        if (m_rebuildScheduled) {
            refresh();
        }
    });
    // The sidebar sits a shade apart from the page beside it.
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, tinted.color(QPalette::Window).darker(104));
    setPalette(tinted);
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(m_scroll);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 8, 8, 8);
    m_listLayout->setSpacing(1);
    m_scroll->setWidget(m_list);
    outer->addWidget(m_scroll, 1);
    buildFooter(outer);

    // Every tick changes the data (the running session grows): the rows stay and only
    // their week times follow, unless what the rows show changed.
    connect(m_services.store, &Store::dbChanged, this, &Sidebar::scheduleRefresh);
    // A new selection changes only how rows are painted, so it skips the scheduling and touches no
    // row's content.
    connect(m_services.navigator, &Navigator::selectionChanged, this, &Sidebar::refreshHighlights);
    if (m_services.tracker) {
        connect(m_services.tracker, &Tracker::nowChanged, this, &Sidebar::scheduleRefresh);
        connect(m_services.tracker, &Tracker::activeProjectIDChanged, this, &Sidebar::scheduleRefresh);
    }
    if (m_services.account) {
        // Account information is not part of structure(), so a plain refresh would not notice new
        // teams or staff rights; the rebuild has to be asked for outright.
        connect(m_services.account, &Account::infoChanged, this, &Sidebar::scheduleRebuild);
    }
    // Builds the first rows directly, without waiting for the event loop. It needs the list layout
    // created above.
    rebuild();
}

void Sidebar::buildFooter(QVBoxLayout *outer)
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("sidebarFooter"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    const QColor ink = palette().color(QPalette::ButtonText);

    auto *newProject = new QPushButton(symbolIcon(QStringLiteral("plus"), ink), tr("New project"), footer);
    newProject->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    newProject->setMinimumHeight(30);
    // No group is passed here; the menu of a group calls the same callback with that group's id.
    connect(newProject, &QPushButton::clicked, this, [this] { m_onCreate(std::nullopt); });
    m_newProject = newProject;

    auto *groupButton = new QToolButton(footer);
    groupButton->setIcon(symbolIcon(QStringLiteral("folder.badge.plus"), ink));
    groupButton->setAccessibleName(tr("New group"));
    groupButton->setToolTip(tr("New group, to keep related projects together"));
    groupButton->setFixedSize(30, 30);
    connect(groupButton, &QToolButton::clicked, this, [this] {
        m_naming(NameRequest::make(tr("New group"), QString(), [this](const QString &name) { newGroup(name); }));
    });
    m_newGroup = groupButton;

    auto *settings = new QToolButton(footer);
    settings->setIcon(symbolIcon(QStringLiteral("gearshape"), ink));
    settings->setAccessibleName(tr("Settings"));
    settings->setToolTip(tr("Settings"));
    settings->setFixedSize(30, 30);
    connect(settings, &QToolButton::clicked, this, [this] { select(Destination::page(Destination::Kind::settings)); });
    m_settings = settings;

    row->addWidget(newProject, 1);
    row->addWidget(groupButton);
    row->addWidget(settings);
    applyGlassButtonStyle(footer);
    outer->addWidget(footer);
}

// ---- state ----

std::optional<Destination> Sidebar::selection() const
{
    // The navigator holds the selection and the sidebar keeps no copy, so the two cannot disagree.
    return m_services.navigator->selection();
}

void Sidebar::select(const Destination &destination)
{
    m_services.navigator->setSelection(destination);
}

// remove() returns false when the id was not in the set, and then it is inserted, which makes the
// call a toggle. The set holds the closed groups, so a new group starts open. Fold state is not
// part of structure(), hence the direct rebuild.
void Sidebar::toggleGroup(const QUuid &id)
{
    if (!m_collapsed.remove(id)) {
        m_collapsed.insert(id);
    }
    rebuild();
}

void Sidebar::toggleTeam(const QString &id)
{
    if (!m_closedTeams.remove(id)) {
        m_closedTeams.insert(id);
    }
    rebuild();
}

// This set holds the open clients, the reverse of groups and teams, so a client starts closed.
void Sidebar::toggleClient(const QUuid &id)
{
    if (!m_openClients.remove(id)) {
        m_openClients.insert(id);
    }
    rebuild();
}

void Sidebar::setShowArchive(bool show)
{
    m_showArchive = show;
    rebuild();
}

// Called as a drag enters or leaves a target. Once no drag remains, it makes up for a refresh that
// was put off.
void Sidebar::hover(bool isTargeted, const DropTarget &target)
{
    trackDropTarget(isTargeted, m_dropTarget, target);
    refreshHighlights();
    // The order of the two tests matters: while a drag goes on, the exchange is not reached and
    // the flag stays set for later.
    if (!dragging() && std::exchange(m_refreshAfterDrag, false)) {
        scheduleRefresh();
    }
}

bool Sidebar::drop(const QStringList &texts, const DropTarget &target)
{
    return m_drops.acceptDrop(texts, target);
}

// ---- actions ----

void Sidebar::newProjectForClient(const QUuid &clientID)
{
    // The project is created without a group and then changed by id, because the returned value is
    // a copy and the store's own record is the one that must carry the client.
    const Project project = m_services.store->addProject(std::nullopt);
    m_services.store->updateProject(project.id, [&](Project &record) {
        record.clientID = clientID;
        record.followsClientRate = true;
    });
    // Opens the client, since its projects get rows only while it is open and the new one would
    // otherwise stay hidden beneath it.
    m_openClients.insert(clientID);
    select(Destination::project(project.id));
    m_services.alignmentHaptic();
    // The set of open clients is not covered by structure(), so the rebuild is requested
    // explicitly.
    scheduleRebuild();
}

void Sidebar::newGroup(const QString &name)
{
    const ProjectGroup group = m_services.store->addGroup(name);
    select(Destination::group(group.id));
    m_services.alignmentHaptic();
}

void Sidebar::renameGroup(const QUuid &groupID, const QString &name)
{
    m_services.store->updateGroup(groupID, [&name](ProjectGroup &group) { group.name = name; });
}

// Returns at once; the answer arrives through finished(). The box deletes itself on closing, and
// the team is captured by value because the caller's object may be gone by then.
void Sidebar::askToLeave(const AccountTeam &team)
{
    m_leaving = team;
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("leaveTeam"));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("Leave %1?").arg(team.name));
    box->setText(tr("Leave %1?").arg(team.name));
    box->setInformativeText(tr("The team's projects stay on this computer as your own, and nothing more goes to the team. "
                               "Your hours so far stay with the team."));
    QPushButton *leave = box->addButton(tr("Leave team"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter does not leave the team.
    box->setDefaultButton(QMessageBox::Cancel);
    connect(box, &QMessageBox::finished, this, [this, box, leave, team] {
        // Compares the button itself, so Cancel, Escape and closing the box all count as a
        // refusal.
        const bool confirmed = box->clickedButton() == leave;
        m_leaving.reset();
        if (confirmed) {
            leaveTeam(team);
        }
    });
    m_leaveConfirmation = box;
    box->open();
}

// Removes the signed-in user from the team. Without an account, or without its information, there
// is no user id to send and nothing happens.
void Sidebar::leaveTeam(const AccountTeam &team)
{
    Account *account = m_services.account;
    if (!account || !account->info()) {
        return;
    }
    QPointer<Sidebar> self(this);
    const QString teamID = team.id;
    // The reply may come after the sidebar is destroyed, so the callback holds a QPointer and
    // tests it first. It moves to the overview only if the removal was accepted and the team's
    // page is still selected; a user who has gone elsewhere stays there.
    account->removeMember(account->info()->id, teamID, [self, teamID](bool accepted) {
        if (self && accepted && self->selection() == Destination::forTeam(teamID)) {
            self->select(Destination::page(Destination::Kind::overview));
        }
    });
}

// Draws a capsule with a dot and the project's name. For a name 60 wide and a font 17 high, the
// size is 10 + 12 + 6 + 60 + 10 = 98 by 17 + 12 = 29, held in a pixmap of 196 by 58. A project
// that is no longer in the store gives a capsule without a name.
QPixmap Sidebar::dragPreview(const QUuid &projectID) const
{
    const std::optional<Project> project = m_services.store->project(projectID);
    const QString name = project ? project->name : QString();
    QFont font = this->font();
    const QFontMetrics metrics(font);
    const int iconSize = 12;
    const QSize size(10 + iconSize + 6 + metrics.horizontalAdvance(name) + 10, std::max(iconSize, metrics.height()) + 12);
    const qreal ratio = 2.0;
    QPixmap pixmap(size * ratio);
    // Set before the painter is opened, so that all the drawing below can use logical coordinates.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents; without this the corners outside the capsule could show
    // them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2.0, size.height() / 2.0);
    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.92);
    painter.fillPath(capsule, material);
    const QColor text = palette().color(QPalette::WindowText);
    painter.drawPixmap(QRect(10, (size.height() - iconSize) / 2, iconSize, iconSize),
                       symbolPixmap(QStringLiteral("circle.fill"), text, iconSize));
    painter.setPen(text);
    painter.setFont(font);
    painter.drawText(QRect(10 + iconSize + 6, 0, size.width(), size.height()), Qt::AlignVCenter, name);
    return pixmap;
}

// ---- building ----

void Sidebar::scheduleRebuild()
{
    // The flag outlives a refresh put off by a drag, so the rebuild still happens afterwards even
    // if the hash has not changed.
    m_rebuildWanted = true;
    scheduleRefresh();
}

void Sidebar::scheduleRefresh()
{
    // Several signals in one turn of the event loop lead to a single refresh.
    if (m_rebuildScheduled) {
        return;
    }
    m_rebuildScheduled = true;
    // Once the event that asked is over; out of sight, once the window is back.
    QTimer::singleShot(0, m_sight, &RefreshWhenSeen::request);
}

// Hashes what decides which rows exist and what they show: the app usage setting, the groups,
// clients and projects, and the running project. Each hash seeds the next, so a change of order
// counts as well. Week times, account information and fold states are left out: the first are
// updated in place, and the other two ask for a rebuild themselves.
size_t Sidebar::structure() const
{
    const Database &db = m_services.store->db();
    size_t seed = qHashMulti(0, db.preferences.trackAppUsage, db.groups.size(), db.clients.size());
    for (const Project &project : db.projects) {
        seed = qHash(project, seed);
    }
    for (const ProjectGroup &group : db.groups) {
        seed = qHash(group, seed);
    }
    for (const Client &client : db.clients) {
        seed = qHash(client, seed);
    }
    if (m_services.tracker) {
        const std::optional<QUuid> active = m_services.tracker->activeProjectID();
        // Whether there is an active project is hashed beside its id, so that none and a null id
        // do not look the same.
        seed = qHashMulti(seed, active.has_value(), active.value_or(QUuid()));
    }
    return seed;
}

void Sidebar::refresh()
{
    // Cleared before the drag test: left set, it would make scheduleRefresh() return early, and
    // the refresh asked for after the drag would not be queued.
    m_rebuildScheduled = false;
    if (dragging()) {
        // Rows taken away under a held drag would end it and could leave a target lit.
        m_refreshAfterDrag = true;
        return;
    }
    // Rebuilds on an explicit request or a changed hash. On an ordinary tick neither holds, and
    // only the times are rewritten.
    if (m_rebuildWanted || structure() != m_builtStructure) {
        rebuild();
    } else {
        updateWeekTimes();
    }
}

// Either sign is enough: a drag announced through setDragging(), or a target that hover() has
// recorded and not yet cleared.
bool Sidebar::dragging() const
{
    return m_dragging || m_dropTarget.has_value();
}

// The end of a drag also drops the remembered target, so no row stays lit if no leave event came,
// and then makes up for a refresh that was put off.
void Sidebar::setDragging(bool dragging)
{
    m_dragging = dragging;
    if (!dragging) {
        m_dropTarget.reset();
        refreshHighlights();
        if (std::exchange(m_refreshAfterDrag, false)) {
            scheduleRefresh();
        }
    }
}

// The week is the one around the tracker's current time, worked out with the default locale and
// the system's time zone.
QHash<QUuid, double> Sidebar::currentWeekTotals() const
{
    return m_services.store->secondsByProject(weekAround(m_services.trackerNow(), QLocale(), QTimeZone::systemTimeZone()));
}

void Sidebar::updateWeekTimes()
{
    m_weekTotals = currentWeekTotals();
    for (SidebarRow *row : std::as_const(m_rows)) {
        if (row->kind() != SidebarRow::Kind::project || !row->tag()) {
            continue;
        }
        // The running project's row has no such label, only the waveform mark, and is passed over.
        // A project may have several rows, for instance under its group and its client, and each
        // one is updated.
        if (auto *time = row->findChild<QLabel *>(QStringLiteral("weekTime"))) {
            const double week = m_weekTotals.value(row->tag()->id);
            const QString text = formatClock(week);
            // Sets the text only when it differs, so a tick that leaves the shown time alone
            // causes no new layout or painting.
            if (time->text() != text) {
                time->setText(text);
            }
            // Less than a minute is not shown: 59 seconds hides the label and 60 shows it. A
            // project missing from the totals counts as 0.
            time->setVisible(week >= 60);
        }
    }
}

// Rows are deleted later, not here, because a rebuild can start from the click of a fold button
// inside one of them, which must outlive its own signal. They are hidden at once so that old and
// new rows do not show together. The layout item does not own its widget and is deleted
// separately; a stretch has no widget.
void Sidebar::clearRows()
{
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Keeps refreshHighlights() and updateWeekTimes() from reaching rows that are about to be
    // deleted.
    m_rows.clear();
}

// Enters a row in both the layout and m_rows. A row missing from m_rows would get neither
// highlights nor week times.
SidebarRow *Sidebar::addRow(SidebarRow *row)
{
    m_listLayout->addWidget(row);
    m_rows.append(row);
    return row;
}

// Builds the whole list anew from the store, the account and the fold sets. Both request flags are
// cleared and the hash is taken first, so that later refreshes compare with the data these rows
// were made from.
void Sidebar::rebuild()
{
    m_rebuildScheduled = false;
    m_rebuildWanted = false;
    m_builtStructure = structure();
    const Store &store = *m_services.store;
    const Database &db = store.db();
    // Must come before the rows, since addProjectRow() reads the totals from this field.
    m_weekTotals = currentWeekTotals();

    QList<Project> looseProjects;
    for (const Project &project : store.projectsInGroup(std::nullopt)) {
        // Keeps the projects that have neither a group nor a team, those with a team being listed
        // under it. An empty team id counts as no team.
        if (!project.teamID || project.teamID->isEmpty()) {
            looseProjects.append(project);
        }
    }
    const std::optional<AccountInfo> info = m_services.account ? m_services.account->info() : std::nullopt;

    clearRows();
    addPageRow(tr("Overview"), QStringLiteral("square.grid.2x2"), Destination::Kind::overview);
    addPageRow(tr("Calendar"), QStringLiteral("calendar"), Destination::Kind::calendar);
    // Without clients a page row leads to their page; once there are some, the header of the
    // Clients section does so instead.
    if (db.clients.isEmpty()) {
        addPageRow(tr("Clients"), QStringLiteral("person.2"), Destination::Kind::clients);
    }
    if (db.preferences.trackAppUsage) {
        addPageRow(tr("Apps"), QStringLiteral("app.badge.clock"), Destination::Kind::apps);
    }
    if (info && info->isStaff()) {
        addPageRow(tr("Admin"), QStringLiteral("lock.shield"), Destination::Kind::admin);
    }
    if (info && !info->teams.isEmpty()) {
        addTeamsSection(*info);
    }
    // Groups alone are enough to show this section, so that a project can be dragged out of its
    // group even when no loose project is left.
    if (!looseProjects.isEmpty() || !db.groups.isEmpty()) {
        addProjectsSection(looseProjects);
    }
    if (!db.groups.isEmpty()) {
        addSectionHeader(tr("Groups"), Destination::Kind::groups, tr("Show all groups"));
        for (const ProjectGroup &group : db.groups) {
            addGroupEntry(group);
        }
    }
    if (!db.clients.isEmpty()) {
        addSectionHeader(tr("Clients"), Destination::Kind::clients, tr("Show all clients"));
        for (const Client &client : db.clients) {
            addClientEntry(client);
        }
    }
    // Depends on there being any project, not an archived one, so the header is there as a drop
    // target for the first project to be archived.
    if (!db.projects.isEmpty()) {
        addArchivedSection();
    }
    m_listLayout->addStretch(1);
    // Section titles get their colour only here, so this has to follow the building of the rows.
    refreshHighlights();
}

void Sidebar::refreshHighlights()
{
    const std::optional<Destination> selected = selection();
    for (SidebarRow *row : std::as_const(m_rows)) {
        if (row->kind() == SidebarRow::Kind::section && row->label()) {
            // Testing the tag first keeps a header without one from matching when nothing is
            // selected, as two empty optionals compare equal.
            const bool current = row->tag() && selected == row->tag();
            paintText(row->label(), current ? palette().color(QPalette::WindowText) : secondaryTextColour(palette()));
        }
        row->update();
    }
}

void Sidebar::addPageRow(const QString &title, const QString &symbol, Destination::Kind kind)
{
    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::page, m_list));
    row->setObjectName(QStringLiteral("page:") + title);
    row->setTag(Destination::page(kind));
    row->content()->setSpacing(8);
    row->content()->addWidget(iconLabel(symbolPixmap(symbol, inkColour(), 16), row));
    auto *label = shrinkingLabel(title, row);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
}

// Returns the row so that the caller can add a drop target or a fold button. The title's colour is
// left to refreshHighlights(), since it depends on the selection.
SidebarRow *Sidebar::addSectionHeader(const QString &title, Destination::Kind kind, const QString &help)
{
    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::section, m_list));
    row->setObjectName(QStringLiteral("section:") + title);
    row->setTag(Destination::page(kind));
    row->setToolTip(help);
    row->setAccessibleName(title);
    row->setAccessibleDescription(help);
    row->setContentsMargins(0, 10, 0, 0);
    auto *label = shrinkingLabel(title, row);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
    return row;
}

// This title has no page behind it and gets no tag. As refreshHighlights() colours only rows of
// the section kind, the colour is set here.
void Sidebar::addTeamsSection(const AccountInfo &info)
{
    auto *title = addRow(new SidebarRow(this, SidebarRow::Kind::teamsTitle, m_list));
    title->setObjectName(QStringLiteral("section:Teams"));
    title->setContentsMargins(0, 10, 0, 0);
    auto *label = shrinkingLabel(tr("Teams"), title);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    paintText(label, secondaryTextColour(palette()));
    title->setLabel(label);
    title->content()->addWidget(label, 1);
    for (const AccountTeam &team : info.teams) {
        addTeamEntry(team);
    }
}

void Sidebar::addTeamEntry(const AccountTeam &team)
{
    QList<Project> projects;
    for (const Project &project : m_services.store->activeProjects()) {
        if (project.teamID == team.id) {
            projects.append(project);
        }
    }
    const bool open = !m_closedTeams.contains(team.id);
    // The team's row and the project rows under it share one target, so a drop on any of them
    // means the same team.
    const DropTarget target = DropTarget::forTeam(team.id);

    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::team, m_list));
    row->setTag(Destination::forTeam(team.id));
    row->setDropTarget(target);
    auto *fold = new FoldButton(open, row);
    // With no projects there is nothing to unfold.
    fold->setInert(projects.isEmpty());
    const QString teamID = team.id;
    connect(fold, &FoldButton::clicked, this, [this, teamID] { toggleTeam(teamID); });
    row->content()->addWidget(fold);
    row->content()->addWidget(iconLabel(TeamBadge::pixmap(team.name, team.id, 18), row));
    auto *label = shrinkingLabel(team.name, row);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
    // The number is shown from two members up; a team of one gets no label.
    if (team.members >= 2) {
        auto *members = new QLabel(QString::number(team.members), row);
        QFont font = label->font();
        font.setPointSizeF(label->font().pointSizeF() * 0.85);
        members->setFont(font);
        paintText(members, secondaryTextColour(palette()));
        members->setToolTip(tr("%n people", nullptr, team.members));
        members->setObjectName(QStringLiteral("members"));
        row->content()->addWidget(members);
    }
    // The team is captured by value: the account information it comes from is local to rebuild(),
    // while the menu is made later.
    row->setMenu([this, team](QWidget *parent) {
        auto *menu = new QMenu(parent);
        fillTeamMenu(menu, team);
        return menu;
    });
    if (open) {
        for (const Project &project : projects) {
            addProjectRow(project, nestedIndent)->setDropTarget(target);
        }
    }
}

void Sidebar::fillTeamMenu(QMenu *menu, const AccountTeam &team)
{
    const QString teamID = team.id;
    menu->addAction(tr("Open team page"), this, [this, teamID] { select(Destination::forTeam(teamID)); });
    // The owner is not offered the way out; any other role is.
    if (team.role != QLatin1String("owner")) {
        menu->addSeparator();
        menu->addAction(tr("Leave team…"), this, [this, team] { askToLeave(team); });
    }
}

void Sidebar::addProjectsSection(const QList<Project> &looseProjects)
{
    addSectionHeader(tr("Projects"), Destination::Kind::projects, tr("Show all projects"))
        ->setDropTarget(DropTarget::loose());
    for (const Project &project : looseProjects) {
        addProjectRow(project, 0)->setDropTarget(DropTarget::loose());
    }
    // Without loose projects the section would be a bare header, so a hint row is added that
    // explains the drop and accepts it as well.
    if (looseProjects.isEmpty()) {
        auto *hint = addRow(new SidebarRow(this, SidebarRow::Kind::hint, m_list));
        hint->setDropTarget(DropTarget::loose());
        auto *label = shrinkingLabel(tr("Drag a project here to take it out of its group"), hint);
        label->setWordWrap(true);
        // The hint wraps instead of being cut, so it returns to the Preferred width that
        // shrinkingLabel() replaces.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
        paintText(label, tertiaryColour(palette()));
        hint->setLabel(label);
        hint->content()->addWidget(label, 1);
    }
}

void Sidebar::addGroupEntry(const ProjectGroup &group)
{
    // A group is open unless its id is in the collapsed set. Unlike a team or client, an empty
    // group keeps a working fold button.
    const bool open = !m_collapsed.contains(group.id);
    const DropTarget target = DropTarget::group(group.id);
    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::group, m_list));
    row->setTag(Destination::group(group.id));
    row->setDropTarget(target);
    auto *fold = new FoldButton(open, row);
    const QUuid groupID = group.id;
    connect(fold, &FoldButton::clicked, this, [this, groupID] { toggleGroup(groupID); });
    row->content()->addWidget(fold);
    // A stored symbol name that is not known falls back to the folder.
    const QString symbol = hasSymbol(group.symbol) ? group.symbol : QStringLiteral("folder");
    row->content()->addWidget(iconLabel(symbolPixmap(symbol, inkColour(), 16), row));
    auto *label = shrinkingLabel(group.name, row);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
    row->setMenu([this, group](QWidget *parent) {
        auto *menu = new QMenu(parent);
        fillGroupMenu(menu, group);
        return menu;
    });
    if (open) {
        for (const Project &project : m_services.store->projectsInGroup(group.id)) {
            addProjectRow(project, nestedIndent)->setDropTarget(target);
        }
    }
}

void Sidebar::fillGroupMenu(QMenu *menu, const ProjectGroup &group)
{
    const QUuid groupID = group.id;
    menu->addAction(menuText(tr("New project in %1").arg(group.name)), this, [this, groupID] { m_onCreate(groupID); });
    menu->addAction(tr("Rename…"), this, [this, group] {
        m_naming(NameRequest::make(tr("Rename group"), group.name,
                                   [this, groupID = group.id](const QString &name) { renameGroup(groupID, name); }));
    });
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("Delete group"), this, [this, groupID] {
        // Leaves the group's page before the group is deleted, so that the selection does not
        // point at something that no longer exists.
        if (selection() == Destination::group(groupID)) {
            select(Destination::page(Destination::Kind::overview));
        }
        m_services.store->deleteGroup(groupID);
    });
    remove->setObjectName(QStringLiteral("destructive"));
}

void Sidebar::addClientEntry(const Client &client)
{
    QList<Project> projects;
    for (const Project &project : m_services.store->activeProjects()) {
        if (project.clientID == client.id) {
            projects.append(project);
        }
    }
    // A client without projects is drawn closed even if its id is in the open set. The id stays
    // there, so the client is open again once it has a project.
    const bool open = m_openClients.contains(client.id) && !projects.isEmpty();
    const DropTarget target = DropTarget::client(client.id);
    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::client, m_list));
    row->setTag(Destination::client(client.id));
    row->setDropTarget(target);
    auto *fold = new FoldButton(open, row);
    fold->setInert(projects.isEmpty());
    const QUuid clientID = client.id;
    connect(fold, &FoldButton::clicked, this, [this, clientID] { toggleClient(clientID); });
    row->content()->addWidget(fold);
    row->content()->addWidget(new ClientAvatar(client, 18, row));
    auto *label = shrinkingLabel(client.name, row);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
    row->setMenu([this, client](QWidget *parent) {
        auto *menu = new QMenu(parent);
        fillClientMenu(menu, client);
        return menu;
    });
    if (open) {
        for (const Project &project : projects) {
            addProjectRow(project, nestedIndent)->setDropTarget(target);
        }
    }
}

// The first action goes through newProjectForClient(), not the creation callback, because that
// callback takes only a group.
void Sidebar::fillClientMenu(QMenu *menu, const Client &client)
{
    const QUuid clientID = client.id;
    menu->addAction(menuText(tr("New project for %1").arg(client.name)), this,
                    [this, clientID] { newProjectForClient(clientID); });
    menu->addAction(tr("Show all clients"), this, [this] { select(Destination::page(Destination::Kind::clients)); });
}

void Sidebar::addArchivedSection()
{
    SidebarRow *header = addSectionHeader(tr("Archived"), Destination::Kind::archived, tr("Show all archived projects"));
    header->setDropTarget(DropTarget::archive());
    auto *disclosure = new FoldButton(m_showArchive, header);
    // Reads the flag at the moment of the click and turns it over; setShowArchive() then rebuilds,
    // which replaces this button too.
    connect(disclosure, &FoldButton::clicked, this, [this] { setShowArchive(!m_showArchive); });
    header->content()->addWidget(disclosure);
    if (!m_showArchive) {
        // While the section is closed no archived rows are made, but the header still takes drops.
        return;
    }
    for (const Project &project : m_services.store->db().projects) {
        if (project.archived) {
            addProjectRow(project, 0)->setSecondary(true);
        }
    }
}

// Makes the row for a project in any section. The caller adds the drop target, as it depends on
// the section and not on the project.
SidebarRow *Sidebar::addProjectRow(const Project &project, int indent)
{
    auto *row = addRow(new SidebarRow(this, SidebarRow::Kind::project, m_list));
    row->setIndent(indent);
    row->setTag(Destination::project(project.id));
    row->setDragProject(project.id);
    row->content()->setSpacing(10);
    row->content()->addWidget(new ProjectIcon(m_services.store, project, 18, row));
    auto *label = shrinkingLabel(project.name, row);
    row->setLabel(label);
    row->content()->addWidget(label, 1);
    if (project.archived) {
        paintText(label, secondaryTextColour(palette()));
    }
    const double week = m_weekTotals.value(project.id);
    // The running project shows a mark in place of its time. When another project starts, the hash
    // in structure() changes and the rebuild swaps mark and label.
    if (m_services.tracker && m_services.tracker->activeProjectID() == project.id) {
        auto *running = new WaveformMark(row);
        running->setObjectName(QStringLiteral("runningNow"));
        running->setToolTip(tr("Running now"));
        row->content()->addWidget(running);
    } else {
        // Kept while hidden, so that the ticks update the row in place.
        auto *time = new QLabel(formatClock(week), row);
        time->setObjectName(QStringLiteral("weekTime"));
        paintText(time, secondaryTextColour(palette()));
        row->content()->addWidget(time);
        time->setVisible(week >= 60);
    }
    // The menu is created only when the row asks for it, from the copy of the project captured
    // here. The empty delete callback leaves out the delete item.
    row->setMenu([this, project](QWidget *parent) -> QMenu * {
        return new ProjectMenu(m_services, project, m_naming, {}, parent);
    });
    return row;
}

} // namespace wl

#include "moc_Sidebar.cpp"
