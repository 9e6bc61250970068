/*
 * Builds the card that asks which project a newly opened place belongs to and hands the answer to
 * the tracker. The constructor reads the running project, then lays out header, choice buttons and
 * footer in that order, since the footer uses the menu that the buttons step may have made. A
 * click on a project goes through answer(), while a new name goes through startNamed(), which
 * first creates the project and its rules. Escape and Not now dismiss the question instead of
 * answering it.
 */
#include "SwitchCard.h"

#include "look/CardText.h"
#include "FieldCapsule.h"
#include "RowButton.h"

#include "datastore/AppRule.h"
#include "datastore/Store.h"
#include "pictures/ProjectIcon.h"
#include "look/Symbols.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QBoxLayout>
#include <QCollator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace wl {

namespace {

// Only a Work rule for exactly this bundle counts: a project that has the application as a Helper
// gets no preference in choices().
bool hasWorkRule(const Database &db, const QUuid &project, const QString &bundleID)
{
    return std::any_of(db.rules.begin(), db.rules.end(), [&](const AppRule &rule) {
        return rule.projectID == project && rule.role == AppRole::Work && rule.bundleID == bundleID;
    });
}

} // namespace

SwitchCard::SwitchCard(const PanelContext &context, const SwitchPrompt &ask, QWidget *parent)
    : CardFrame(24, 400, 16, Qt::AlignLeft, Appear::Scale, parent)
    , m_context(context)
    , m_ask(ask)
{
    // Must be set before addButtons(), which uses it to put the running project first and to mark
    // its row.
    m_running = runningProject();
    addHeader();
    addButtons();
    addFooter();
    // Return keeps the running project. It does nothing while a new name is being typed, so that a
    // half-written name isn't answered with the old project, nor when no project runs.
    setReturnAction([this] {
        if (!m_naming && m_running) {
            answer(m_running->id);
        }
    });
    setEscapeAction([this] { m_context.tracker->dismissSwitch(); });
}

// Empty when the tracker has no active project, and also when the store finds none for its id.
std::optional<Project> SwitchCard::runningProject() const
{
    const auto active = m_context.tracker->activeProjectID();
    if (!active) {
        return std::nullopt;
    }
    return m_context.store->project(*active);
}

// Orders the projects as running first, then those with a Work rule for the application, then the
// others; inside each group the store's order stays. With running R, other open projects A to E
// and a Work rule on C only, the order is R, C, A, B, D, E, so the buttons are R, C, A, B and the
// menu holds D and E.
SwitchCard::Choices SwitchCard::choices(const Store &store, const std::optional<Project> &running,
                                        const QString &bundleID)
{
    QList<Project> others;
    for (const Project &project : store.activeProjects()) {
        if (!running || project.id != running->id) {
            others.append(project);
        }
    }
    QList<Project> list;
    if (running) {
        list.append(*running);
    }
    QList<Project> rest;
    for (const Project &project : others) {
        (hasWorkRule(store.db(), project.id, bundleID) ? list : rest).append(project);
    }
    list.append(rest);
    if (list.size() >= 5) {
        list = list.mid(0, 4);
    }
    Choices result;
    result.choices = list;
    // Going over others again, rather than taking the cut-off tail, gives the menu the store's
    // order, without the preference for Work rules.
    for (const Project &project : others) {
        const bool chosen = std::any_of(list.begin(), list.end(), [&](const Project &p) { return p.id == project.id; });
        if (!chosen) {
            result.more.append(project);
        }
    }
    return result;
}

QString SwitchCard::title(const SwitchPrompt &ask)
{
    // A new file is tested first, so its label is ignored even when it has one.
    if (ask.place.kind == Place::Kind::NewFile) {
        return tr("Which project is this new document for?");
    }
    if (ask.label && !ask.label->isEmpty()) {
        return tr("Which project is \u201C%1\u201D?").arg(*ask.label);
    }
    return tr("Which project is this?");
}

QString SwitchCard::explanation(const SwitchPrompt &ask)
{
    if (ask.place.kind == Place::Kind::NewFile) {
        return tr("In %1. It isn't saved yet.").arg(ask.app.name);
    }
    return tr("Just opened in %1. You choose once: next time, Worklark switches by itself.").arg(ask.app.name);
}

void SwitchCard::addHeader()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    auto *icon = new QLabel(this);
    icon->setPixmap(AppCatalog::shared().icon(m_ask.app.bundleID).pixmap(44, 44));
    icon->setFixedSize(44, 44);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *titleLabel = plainLabel(title(m_ask), TextRole::Title3, this, QFont::DemiBold);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    auto *explain = plainLabel(explanation(m_ask), TextRole::Body, this, QFont::Normal, true);
    explain->setObjectName(QStringLiteral("explanation"));
    explain->setWordWrap(true);
    texts->addWidget(explain);
    row->addLayout(texts, 1);
    content()->addLayout(row);
}

void SwitchCard::addButtons()
{
    auto *stack = new QVBoxLayout;
    stack->setSpacing(8);
    const Choices found = choices(*m_context.store, m_running, m_ask.app.bundleID);
    for (const Project &project : found.choices) {
        const bool counting = m_running && project.id == m_running->id;
        auto *button = new RowButton(counting, this);
        button->addLeading(new ProjectIcon(m_context.store, project, 18, button));
        button->addLeadingText(project.name);
        if (counting) {
            // A paused project is the running one, but it counts nothing now.
            auto *now = new QLabel(m_context.tracker->paused() ? tr("paused") : tr("counting now"), button);
            now->setFont(cardFont(TextRole::Caption, QFont::Normal, now->font()));
            QPalette colours = now->palette();
            colours.setColor(QPalette::WindowText, button->textColour(true));
            now->setPalette(colours);
            button->addTrailing(now);
        }
        const QUuid id = project.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { answer(id); });
        m_choiceButtons.append(button);
        stack->addWidget(button);
    }

    auto *newProject = new RowButton(false, this);
    newProject->setObjectName(QStringLiteral("newProject"));
    auto *plus = new QLabel(newProject);
    plus->setPixmap(symbolIcon(QStringLiteral("plus"), newProject->textColour(false)).pixmap(12, 12));
    newProject->addLeading(plus);
    newProject->addLeadingText(tr("New project"));
    connect(newProject, &QAbstractButton::clicked, this, &SwitchCard::showNameRow);
    m_newProjectButton = newProject;
    stack->addWidget(newProject);

    // The name row is built hidden and takes the place of the New project button once
    // showNameRow() runs.
    m_nameRow = new QWidget(this);
    auto *nameRow = new QHBoxLayout(m_nameRow);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(8);
    auto *capsule = new FieldCapsule(tr("New project name"), m_nameRow);
    m_nameField = capsule->field();
    nameRow->addWidget(capsule, 1);
    m_startButton = new CapsuleButton(tr("Start"), true, m_nameRow);
    m_startButton->setObjectName(QStringLiteral("start"));
    m_startButton->setControlSize(ControlSize::Large);
    m_startButton->setEnabled(false);
    nameRow->addWidget(m_startButton);
    connect(m_nameField, &QLineEdit::textChanged, this,
            [this] { m_startButton->setEnabled(!trimmedName().isEmpty()); });
    connect(m_startButton, &QAbstractButton::clicked, this, &SwitchCard::startNamed);
    takeReturnFrom(m_nameField, [this] { startNamed(); });
    m_nameRow->hide();
    stack->addWidget(m_nameRow);
    content()->addLayout(stack);

    if (!found.more.isEmpty()) {
        m_moreMenu = new QMenu(this);
        QList<NamedItem> items;
        for (const Project &project : found.more) {
            items.append({project.id, project.name});
        }
        addItemActions(m_moreMenu, items, [this](const QUuid &id) { answer(id); });
    }
}

void SwitchCard::addFooter()
{
    auto *row = new QHBoxLayout;
    if (m_moreMenu) {
        auto *more = new QPushButton(tr("More projects"), this);
        more->setObjectName(QStringLiteral("moreProjects"));
        more->setFlat(true);
        more->setFont(cardFont(TextRole::Callout, QFont::Normal, more->font()));
        more->setMenu(m_moreMenu);
        row->addWidget(more);
    }
    row->addStretch(1);
    auto *notNow = new QPushButton(tr("Not now"), this);
    notNow->setObjectName(QStringLiteral("notNow"));
    notNow->setFlat(true);
    notNow->setFont(cardFont(TextRole::Callout, QFont::Normal, notNow->font()));
    connect(notNow, &QAbstractButton::clicked, this, [this] { m_context.tracker->dismissSwitch(); });
    row->addWidget(notNow);
    content()->addLayout(row);
}

void SwitchCard::showNameRow()
{
    // Stays true for the rest of the card's life, so from now on the card's Return action no
    // longer picks the running project.
    m_naming = true;
    m_newProjectButton->hide();
    m_nameRow->show();
    m_nameField->setFocus();
}

QString SwitchCard::trimmedName() const
{
    return m_nameField->text().trimmed();
}

void SwitchCard::answer(const QUuid &project)
{
    // The copy keeps the haptic call independent of the card, in case answering leads to the card
    // being deleted.
    const PanelContext context = m_context;
    context.tracker->answerSwitch(project);
    context.levelChangeHaptic();
}

void SwitchCard::startNamed()
{
    const QString name = trimmedName();
    // Return in the field calls this directly, past the disabled Start button, so a blank name
    // must be stopped here too.
    if (name.isEmpty()) {
        return;
    }
    const PanelContext context = m_context;
    Store &store = *context.store;
    // Read afresh instead of from m_running, because the tracker may have moved on while the card
    // was open. The new project joins the running project's group, or none when nothing runs.
    const std::optional<Project> running = runningProject();
    const Project project = store.addProject(running ? running->groupID : std::nullopt);
    store.renameProject(project.id, name);
    store.addRule(m_ask.app, project.id, AppRole::Work);
    if (running) {
        // The helpers are collected in a list of their own first, so that addRule() below isn't
        // called while a loop walks the store's rules.
        QList<AppRule> helpers;
        for (const AppRule &rule : store.db().rules) {
            if (rule.projectID == running->id && rule.role == AppRole::Helper) {
                helpers.append(rule);
            }
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Rules go in by application name, ignoring case; the stable sort leaves equal names in
        // the store's order.
        std::stable_sort(helpers.begin(), helpers.end(), [&](const AppRule &a, const AppRule &b) {
            return collator.compare(a.appName, b.appName) < 0;
        });
        for (const AppRule &rule : helpers) {
            // The rule is made first, because setRuleSites() then addresses it by the same bundle,
            // project and role.
            store.addRule(InstalledApp {rule.bundleID, rule.appName, QUrl()}, project.id, AppRole::Helper);
            store.setRuleSites(rule.sites, rule.bundleID, project.id, AppRole::Helper);
        }
    }
    // Comes last, so the tracker switches to a project that already has its name and rules.
    context.tracker->answerSwitch(project.id);
    context.levelChangeHaptic();
}

} // namespace wl

#include "moc_SwitchCard.cpp"
