/*
 * Builds the card that asks which project an application's work belongs to, and turns the answer
 * into calls on the store and the tracker. The constructor computes the offered projects first,
 * since the rows, the menu of others and the Return key depend on them, and then adds the sections
 * from top to bottom. The typed name and chosen group live in the PromptView::State passed in, so
 * they outlast the card. An answer goes through pick or createProject, or gives the tracker no
 * project; the tracker's change in turn lets PromptView replace the card.
 */
#include "QuestionCard.h"

#include "look/CardText.h"
#include "FieldCapsule.h"
#include "RowButton.h"

#include "datastore/Store.h"
#include "look/Symbols.h"
#include "pictures/ProjectIcon.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace wl {

QuestionCard::QuestionCard(const PanelContext &context, const InstalledApp &app, PromptView::State &state,
                           QWidget *parent)
    : CardFrame(24, 440, 18, Qt::AlignLeft, Appear::Scale, parent)
    , m_context(context)
    , m_app(app)
    , m_state(state)
{
    m_offered = offeredProjects(*context.store, *context.tracker, app.bundleID);
    addHeader();
    addProjects();
    addNewProject();
    addFooter();
    // This Return action picks the first offered project, but only while the name is blank, the
    // same condition that shows the return glyph on that row.
    setReturnAction([this] {
        if (trimmedName().isEmpty() && !m_offered.isEmpty()) {
            pick(m_offered.first());
        }
    });
    setEscapeAction([this] { m_context.tracker->answerPrompt(std::nullopt); });
    takeReturnFrom(m_nameField, [this] { submitName(); });
    // Run once by hand, because the field's text was set before its signal was connected; this
    // gives the Start button and the glyph their first state. It needs both the button and the
    // rows to exist.
    nameEdited(m_state.newName);
}

// Takes the store's projects for the application in their order and moves the one recognised from
// the open place to the front, where Return picks it. With A, B, C offered and C recognised, the
// result is C, A, B. A recognised project that isn't in the list is not added.
QList<Project> QuestionCard::offeredProjects(const Store &store, const Tracker &tracker, const QString &bundleID)
{
    QList<Project> offered = store.projectsForApp(bundleID);
    const auto places = tracker.openPlaces();
    if (!places.contains(bundleID)) {
        return offered;
    }
    const std::optional<Project> recognised = store.projectForPlace(places.value(bundleID));
    if (!recognised) {
        return offered;
    }
    for (qsizetype i = 0; i < offered.size(); ++i) {
        if (offered.at(i).id == recognised->id) {
            offered.move(i, 0);
            break;
        }
    }
    return offered;
}

// Keeps the active projects whose id is not among the offered ones, so no project appears both as
// a row and in the menu.
QList<Project> QuestionCard::otherProjects(const Store &store, const QList<Project> &offered)
{
    QList<Project> others;
    for (const Project &project : store.activeProjects()) {
        const bool isOffered = std::any_of(offered.begin(), offered.end(), [&](const Project &candidate) {
            return candidate.id == project.id;
        });
        if (!isOffered) {
            others.append(project);
        }
    }
    return others;
}

void QuestionCard::addHeader()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    auto *icon = new QLabel(this);
    icon->setPixmap(AppCatalog::shared().icon(m_app.bundleID).pixmap(52, 52));
    icon->setFixedSize(52, 52);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *title = plainLabel(tr("%1 is open").arg(m_app.name), TextRole::Title3, this, QFont::DemiBold);
    title->setObjectName(QStringLiteral("title"));
    texts->addWidget(title);
    texts->addWidget(plainLabel(tr("What are you working on?"), TextRole::Body, this, QFont::Normal, true));
    row->addLayout(texts, 1);
    content()->addLayout(row);
}

void QuestionCard::addProjects()
{
    auto *stack = new QVBoxLayout;
    stack->setSpacing(8);
    // One time for all rows; the tracker's own time stands in when the context has no clock.
    const QDateTime now = m_context.clock ? m_context.clock->now() : m_context.tracker->now();
    for (qsizetype i = 0; i < m_offered.size(); ++i) {
        const Project project = m_offered.at(i);
        auto *button = new RowButton(i == 0, this);
        button->addLeading(new ProjectIcon(m_context.store, project, 18, button));
        button->addLeadingText(project.name);
        const double seconds = m_context.tracker->secondsOnDay(project.id, now);
        // Under a minute no figure is shown: 59 seconds gives a bare row, 60 gives a figure.
        if (seconds >= 60) {
            auto *today = new QLabel(tr("%1 today").arg(formatClock(seconds)), button);
            // The row's own face: its digits keep one width already, and a typewriter face
            // would set the figure apart from the name beside it.
            today->setFont(button->QWidget::font());
            QPalette colours = today->palette();
            colours.setColor(QPalette::WindowText, button->textColour(true));
            today->setPalette(colours);
            // The project's name gives way, never the figure (longer in some languages).
            today->setMinimumWidth(today->sizeHint().width());
            button->addTrailing(today);
        }
        if (i == 0) {
            m_returnGlyph = symbolLabel(QStringLiteral("return"), button->textColour(true), 11, button);
            m_returnGlyph->setObjectName(QStringLiteral("returnGlyph"));
            button->addTrailing(m_returnGlyph);
        }
        connect(button, &QAbstractButton::clicked, this, [this, project] { pick(project); });
        m_projectButtons.append(button);
        stack->addWidget(button);
    }
    const QList<Project> others = otherProjects(*m_context.store, m_offered);
    if (!others.isEmpty()) {
        auto *another = new CapsuleButton(tr("Another project"), false, this);
        another->setObjectName(QStringLiteral("anotherProject"));
        another->setControlSize(ControlSize::Large);
        another->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_anotherMenu = new QMenu(another);
        QList<NamedItem> items;
        for (const Project &project : others) {
            items.append({project.id, project.name});
        }
        addItemActions(m_anotherMenu, items, [this](const QUuid &id) {
            // Looked up again at the click, since the menu holds ids from when the card was built;
            // a project gone by then is ignored.
            if (const auto project = m_context.store->project(id)) {
                pick(*project);
            }
        });
        connect(another, &QAbstractButton::clicked, this, [this, another] {
            m_anotherMenu->popup(another->mapToGlobal(QPoint(0, another->height())));
        });
        stack->addWidget(another);
    }
    content()->addLayout(stack);
}

void QuestionCard::addNewProject()
{
    auto *stack = new QVBoxLayout;
    stack->setSpacing(8);
    stack->addWidget(plainLabel(tr("Or start something new"), TextRole::Subheadline, this, QFont::Medium, true));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *capsule = new FieldCapsule(tr("New project name"), this);
    m_nameField = capsule->field();
    // Filled before the connection below: nameEdited uses the Start button, which is created later
    // in this method.
    m_nameField->setText(m_state.newName);
    connect(m_nameField, &QLineEdit::textChanged, this, &QuestionCard::nameEdited);
    if (!m_context.store->db().groups.isEmpty()) {
        m_groupButton = new QToolButton(capsule);
        m_groupButton->setObjectName(QStringLiteral("groupMenu"));
        m_groupButton->setAutoRaise(true);
        m_groupButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_groupButton->setPopupMode(QToolButton::InstantPopup);
        m_groupButton->setFont(cardFont(TextRole::Callout, QFont::Normal, m_groupButton->font()));
        m_groupButton->setIcon(symbolIcon(QStringLiteral("folder"), secondaryTextColour(palette())));
        m_groupMenu = new QMenu(m_groupButton);
        QAction *none = m_groupMenu->addAction(tr("No group"));
        connect(none, &QAction::triggered, this, [this] {
            m_state.newGroup.reset();
            updateGroupLabel();
        });
        m_groupMenu->addSeparator();
        QList<NamedItem> groups;
        for (const ProjectGroup &group : m_context.store->db().groups) {
            groups.append({group.id, group.name});
        }
        addItemActions(m_groupMenu, groups, [this](const QUuid &id) {
            m_state.newGroup = id;
            updateGroupLabel();
        });
        m_groupButton->setMenu(m_groupMenu);
        capsule->addTrailing(m_groupButton);
        // A group chosen for an earlier question is still in the state, so the label must show it
        // from the start.
        updateGroupLabel();
    }
    row->addWidget(capsule, 1);
    m_startButton = new CapsuleButton(tr("Start"), true, this);
    m_startButton->setObjectName(QStringLiteral("start"));
    m_startButton->setControlSize(ControlSize::Large);
    connect(m_startButton, &QAbstractButton::clicked, this, &QuestionCard::createProject);
    row->addWidget(m_startButton);
    stack->addLayout(row);
    content()->addLayout(stack);
}

void QuestionCard::addFooter()
{
    auto *row = new QHBoxLayout;
    auto *open = borderlessButton(tr("Open Worklark"), this);
    open->setObjectName(QStringLiteral("openApp"));
    connect(open, &QAbstractButton::clicked, this, [this] {
        // Not a decline: the application may be asked about again.
        const PanelContext context = m_context;
        // Clears the prompt directly, whereas "Not now" and Escape go through answerPrompt with no
        // project. The context was copied first because clearing the prompt can replace this card.
        context.tracker->setPrompt(std::nullopt);
        if (context.openApp) {
            context.openApp();
        }
    });
    row->addWidget(open);
    row->addStretch(1);
    auto *notNow = borderlessButton(tr("Not now"), this);
    notNow->setObjectName(QStringLiteral("notNow"));
    connect(notNow, &QAbstractButton::clicked, this, [this] { m_context.tracker->answerPrompt(std::nullopt); });
    row->addWidget(notNow);
    content()->addLayout(row);
}

// Needs m_groupButton, which exists only when the store has groups, so it is called only where
// that button was made. An id whose group no longer exists reads as "No group", matching what
// createProject does with it.
void QuestionCard::updateGroupLabel()
{
    std::optional<ProjectGroup> group;
    if (m_state.newGroup) {
        group = m_context.store->group(*m_state.newGroup);
    }
    m_groupButton->setText(group ? menuText(group->name) : tr("No group"));
}

// Writes each edit into the shared state, which trimmedName reads. Start is enabled and the return
// glyph hidden as soon as the name holds more than spaces; the glyph is null when nothing is
// offered.
void QuestionCard::nameEdited(const QString &text)
{
    m_state.newName = text;
    const bool blank = trimmedName().isEmpty();
    m_startButton->setEnabled(!blank);
    if (m_returnGlyph) {
        m_returnGlyph->setVisible(blank);
    }
}

void QuestionCard::pick(const Project &project)
{
    // Copied because the answer can retire this card before the haptic call.
    const PanelContext context = m_context;
    context.tracker->answerPrompt(project.id);
    context.levelChangeHaptic();
}

// Return in the name field: a typed name creates a project, a blank one picks the first offered
// project. With a blank name and nothing offered, createProject returns without doing anything.
void QuestionCard::submitName()
{
    if (!trimmedName().isEmpty() || m_offered.isEmpty()) {
        createProject();
        return;
    }
    pick(m_offered.first());
}

void QuestionCard::createProject()
{
    const QString name = trimmedName();
    if (name.isEmpty()) {
        return;
    }
    // The card goes away during the answer: keep what the rest of the work needs.
    const PanelContext context = m_context;
    const InstalledApp app = m_app;
    std::optional<QUuid> groupID = m_state.newGroup;
    // The remembered group may have been deleted since it was chosen; the project is then created
    // without one.
    if (groupID && !context.store->group(*groupID)) {
        groupID.reset();
    }
    // The project gets its name and its rule for the application before the tracker is given its
    // id, so the answer refers to a finished project.
    const Project project = context.store->addProject(groupID);
    context.store->renameProject(project.id, name);
    context.store->addRule(app, project.id, AppRole::Work);
    context.tracker->answerPrompt(project.id);
    context.levelChangeHaptic();
}

} // namespace wl

#include "moc_QuestionCard.cpp"
