/*
 * Shows one project as a scrolling page and passes its edits to the store. The widgets are built
 * once; after that the store's and the tracker's signals lead to refresh, which reads the project
 * again by its identifier and hands it to one step for each part of the page. As refresh can run
 * often, the costlier steps compare with what they last showed and rebuild only on a difference.
 * Actions write to the store or tracker and mostly leave the display to those signals. Pickers,
 * sheets and cards come from the factories in m_parts, several of which may be absent.
 */
#include "ProjectView.h"

#include "AppChip.h"
#include "ChipLook.h"
#include "FinderChip.h"
#include "look/FlowLayout.h"
#include "PayCard.h"
#include "ProjectSection.h"
#include "RoundsCard.h"

#include "datastore/Store.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/GlassButtonStyle.h"
#include "look/MenuText.h"
#include "look/PlainLabel.h"
#include "pictures/ProjectIcon.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "mainwindow/ProjectMenu.h"
#include "overview/SessionList.h"
#include "platform/HapticFeedback.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "sessionediting/AddTimeButton.h"
#include "tracking/Tracker.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

using namespace ProjectPageTexts;

// A recognised place: a capsule in a faint tint of the text colour.
class PlaceCapsule : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { paintChip(this); }
};

QLabel *explanationLabel()
{
    auto *label = plainLabel();
    label->setWordWrap(true);
    makeSecondary(label);
    return label;
}

QToolButton *toolbarButton(const QString &text, const QString &symbol, const QString &tip)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setIcon(symbolIcon(symbol, button->palette().color(QPalette::ButtonText)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(tip);
    return button;
}

// These free functions borrow ProjectView::tr, so their texts are translated in the context of
// that class.
QString appsExplanation(AppRole role, const QString &name)
{
    return role == AppRole::Work
        ? ProjectView::tr("Opening one of these asks whether to start %1.").arg(name)
        : ProjectView::tr("Counted only while %1 is running. Click a browser to choose which websites count.").arg(name);
}

} // namespace

// The order matters: refresh needs the widgets of buildBody, and the set of unfolded sections must
// be settled before the first refresh decides which contents to make. The store is required, while
// the tracker may be null. A project that is already gone skips the settings and goes straight to
// the empty page.
ProjectView::ProjectView(const PageContext &context, const QUuid &projectID, const ProjectPageParts &parts,
                         QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_projectID(projectID)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("projectView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    buildBody();
    connect(m_context.services.store, &Store::dbChanged, this, &ProjectView::refresh);
    if (Tracker *tracker = m_context.services.tracker) {
        connect(tracker, &Tracker::nowChanged, this, &ProjectView::refresh);
        connect(tracker, &Tracker::activeProjectIDChanged, this, &ProjectView::refresh);
    }
    if (const std::optional<Project> project = currentProject()) {
        prepareOnAppear(*project);
    }
    refresh();
}

ProjectView::~ProjectView()
{
    // Deleted here, while this object's members still exist; children left to the QWidget
    // destructor would go only after those members. Deleting null does nothing, so no check is
    // needed.
    delete m_picker;
    delete m_finishSheet;
    delete m_deleteDialog;
}

// ---- reading ----

std::optional<Project> ProjectView::currentProject() const
{
    return m_context.services.store->project(m_projectID);
}

QDateTime ProjectView::trackerNow() const
{
    return m_context.services.trackerNow();
}

// False without a tracker, and false while another project is counted. Callers that get true may
// therefore use the tracker without a check of their own, as finish and deleteNow do.
bool ProjectView::isCounting() const
{
    return m_context.services.tracker && m_context.services.tracker->activeProjectID() == m_projectID;
}

std::optional<AppRole> ProjectView::picking() const
{
    // m_picking keeps the last role after the picker has closed, so it counts only while a picker
    // exists.
    return m_picker ? m_picking : std::nullopt;
}

// ---- building ----

void ProjectView::buildBody()
{
    auto *page = new QWidget;
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(28, 28, 28, 28);
    // Everything the page shows lives in this column, which refresh hides as a whole once the
    // project is gone. It is capped in width, and the row around it centres it in a wider window.
    m_body = new QWidget;
    m_body->setMaximumWidth(maximumColumnWidth);
    centre->addWidget(m_body);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    m_banner = makeBanner();
    column->addWidget(m_banner);
    column->addWidget(makeHeader());
    // An empty layout keeps the headline's place in the column, so a widget that is replaced later
    // returns to the same spot. The phases card has a host of its own for the same reason.
    m_headlineHost = new QVBoxLayout;
    m_headlineHost->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headlineHost);
    column->addWidget(makeSectionsCard());
    m_phasesHost = new QVBoxLayout;
    m_phasesHost->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_phasesHost);
    m_rounds = new RoundsCard(m_context.services.store, m_context.services.clock, m_projectID);
    column->addWidget(m_rounds);

    m_recent = new QWidget;
    auto *recent = new QVBoxLayout(m_recent);
    recent->setContentsMargins(0, 0, 0, 0);
    recent->setSpacing(12);
    auto *title = new QLabel(tr("Recent work"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    recent->addWidget(title);
    m_sessionList = new SessionList(m_context.services.store, m_context.services.tracker, m_parts.sessionEditor);
    // The recent work sits below the fold: it starts with a screenful and grows as the page scrolls.
    m_sessionList->setRowsPerBatch(recentRowsPerBatch);
    recent->addWidget(m_sessionList);
    column->addWidget(m_recent);
    column->addStretch(1);
    // Handed over last, with the layout complete: QScrollArea takes ownership of the page and
    // sizes it by that layout.
    setWidget(page);
}

QWidget *ProjectView::makeBanner()
{
    auto *banner = new Card(14);
    banner->setObjectName(QStringLiteral("archiveBanner"));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *symbol = new QLabel;
    symbol->setPixmap(symbolIcon(QStringLiteral("archivebox"), secondaryTextColour(palette())).pixmap(20, 20));
    row->addWidget(symbol);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *heading = new QLabel(tr("Archived"));
    QFont bold = heading->font();
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);
    texts->addWidget(heading);
    auto *line = explanationLabel();
    line->setText(tr("Its hours are kept. It won't ask to start when its apps open."));
    texts->addWidget(line);
    row->addLayout(texts, 1);
    auto *summary = new QPushButton(tr("See summary"));
    summary->setObjectName(QStringLiteral("seeSummary"));
    connect(summary, &QPushButton::clicked, this, &ProjectView::seeSummary);
    row->addWidget(summary);
    auto *unarchiveButton = new QPushButton(tr("Unarchive"));
    unarchiveButton->setObjectName(QStringLiteral("unarchive"));
    connect(unarchiveButton, &QPushButton::clicked, this, &ProjectView::unarchive);
    row->addWidget(unarchiveButton);
    banner->setContent(content);
    applyGlassButtonStyle(banner);
    // Hidden until refresh has read whether the project is archived.
    banner->hide();
    return banner;
}

QWidget *ProjectView::makeHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    m_iconHost = new QVBoxLayout;
    m_iconHost->setContentsMargins(0, 4, 0, 0);
    row->addLayout(m_iconHost);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("projectName"));
    m_name->setPlaceholderText(tr("Project name"));
    makeSeeThrough(m_name);
    QFont nameFont = m_name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.0);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    // Every edit is written at once, by the project's identifier: a project that
    // is gone takes nothing.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited is emitted for the user's edits only, not for setText, so the text
        // refreshHeader puts in never comes back here as a rename.
        m_context.services.store->renameProject(m_projectID, text);
    });
    lines->addWidget(m_name);

    auto *subtitle = new QHBoxLayout;
    subtitle->setSpacing(6);
    m_client = new QToolButton;
    m_client->setObjectName(QStringLiteral("clientMenu"));
    m_client->setAutoRaise(true);
    m_client->setToolTip(tr("The client this work is for"));
    m_client->setCursor(Qt::PointingHandCursor);
    makeSecondary(m_client);
    connect(m_client, &QToolButton::clicked, this, [this] {
        // Made on each click, so it lists the clients as they are at that moment, and it deletes
        // itself when it closes. It opens at the button's lower left corner.
        QMenu *menu = makeClientMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_client->mapToGlobal(QPoint(0, m_client->height())));
    });
    subtitle->addWidget(m_client);
    // This dot is a member because it must vanish together with the group; the dot before the rate
    // is always shown and needs no handle.
    m_groupDot = plainLabel(QStringLiteral("·"));
    makeSecondary(m_groupDot);
    subtitle->addWidget(m_groupDot);
    m_group = plainLabel();
    makeSecondary(m_group);
    subtitle->addWidget(m_group);
    auto *rateDot = plainLabel(QStringLiteral("·"));
    makeSecondary(rateDot);
    subtitle->addWidget(rateDot);
    m_rate = plainLabel();
    m_rate->setObjectName(QStringLiteral("rateSummary"));
    // Long names give way to a narrow window instead of widening the page.
    m_rate->setMinimumWidth(1);
    makeSecondary(m_rate);
    subtitle->addWidget(m_rate);
    subtitle->addStretch(1);
    lines->addLayout(subtitle);
    row->addLayout(lines, 1);
    return header;
}

QWidget *ProjectView::makeSectionsCard()
{
    auto *card = new Card(4);
    card->setObjectName(QStringLiteral("sectionsCard"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This is the order on the page, and shownSections repeats it. The first section gets no
    // divider, so neither of the sections that refreshSections hides together with their dividers
    // may come first.
    addSection(column, payKey, QStringLiteral("eurosign.circle"), tr("Pay"));
    addSection(column, workKey, QStringLiteral("app.badge"), tr("Work apps"));
    addSection(column, helperKey, QStringLiteral("globe"), tr("Helper apps"));
    addSection(column, knownKey, QStringLiteral("checkmark.seal"), tr("Recognised as"));
    addSection(column, phasesKey, QStringLiteral("square.stack.3d.up"), tr("Phases"));
    card->setContent(content);
    return card;
}

ProjectSection *ProjectView::addSection(QVBoxLayout *column, const QString &key, const QString &symbol,
                                        const QString &title)
{
    // Checked before the new section is inserted, so the first finds the map empty and gets no
    // line above it. Each divider is stored under the key of the section below it, which lets both
    // be hidden together.
    if (!m_sections.isEmpty()) {
        auto *inset = new QWidget;
        auto *divider = new QHBoxLayout(inset);
        // The 44 pixels match the left margin of a section's content: 12 of row margin, 20 of
        // symbol and 12 of spacing. The line thus starts level with the titles.
        divider->setContentsMargins(44, 0, 0, 0);
        divider->addWidget(makeDivider());
        column->addWidget(inset);
        m_dividers.insert(key, inset);
    }
    auto *section = new ProjectSection(key, symbol, title);
    connect(section, &ProjectSection::toggleRequested, this, &ProjectView::toggle);
    column->addWidget(section);
    m_sections.insert(key, section);
    return section;
}

// ---- the appear step and folding ----

void ProjectView::prepareOnAppear(const Project &project)
{
    Settings *settings = m_context.services.settings;
    const QString key = unfoldedSettingsKey(m_projectID);
    if (settings && settings->contains(key)) {
        const QVariant stored = settings->value(key);
        // A list written by this page; anything else is not ours and gives the defaults.
        if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString || !stored.isValid()) {
            // toStringList turns a lone string into a list of one and an invalid value into an
            // empty list, so a stored "pay" still unfolds that section. An empty string would
            // become a list holding one empty key, which is removed below.
            const QStringList keys = stored.toStringList();
            m_unfolded = QSet<QString>(keys.cbegin(), keys.cend());
            m_unfolded.remove(QString());
            return;
        }
    }
    m_unfolded = defaultUnfolded(*m_context.services.store, project);
}

void ProjectView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // A widget gets a show event each time it reappears; focus is set on the first one only, so
    // coming back to the page does not move it.
    if (m_appeared) {
        return;
    }
    m_appeared = true;
    const std::optional<Project> project = currentProject();
    // The name is compared with the translated text and with the English one, so a project named
    // under an English interface is still recognised under a translated one.
    if (project && (project->name == tr("New project") || project->name == QStringLiteral("New project"))) {
        m_name->setFocus();
        // Typing replaces the stand-in name.
        m_name->selectAll();
    } else if (!window()->focusWidget()) {
        // Otherwise the name, first in line, would take the keys when the window activates.
        setFocus();
    }
}

// Goes by the state the header showed when clicked and changes only the set; the section itself
// turns in the refresh at the end. Without a settings object the choice lasts as long as this
// page.
void ProjectView::toggle(const QString &key, bool wasUnfolded)
{
    if (wasUnfolded) {
        m_unfolded.remove(key);
    } else {
        m_unfolded.insert(key);
    }
    if (Settings *settings = m_context.services.settings) {
        QStringList keys(m_unfolded.cbegin(), m_unfolded.cend());
        // A QSet has no fixed order. Sorting stores the same choice as the same list each time:
        // work and pay unfolded give "pay", "work", whichever was opened first.
        keys.sort();
        settings->setValue(unfoldedSettingsKey(m_projectID), keys);
    }
    refresh();
}

// ---- refreshing ----

void ProjectView::refresh()
{
    const std::optional<Project> project = currentProject();
    if (!project) {
        // Gone: nothing shows and nothing is written.
        m_body->hide();
        setWindowTitle(QString());
        if (m_toolbar) {
            m_toolbar->hide();
        }
        return;
    }
    m_body->show();
    setWindowTitle(project->name);
    // Read from the tracker's clock once, so that the headline and the recent work are reckoned
    // from the same instant.
    const QDateTime now = trackerNow();
    m_banner->setVisible(project->archived);
    refreshHeader(*project);
    refreshHeadline(*project, now);
    refreshSections(*project);
    refreshPhases(*project);
    refreshRecent(now);
    refreshToolbar(*project);
}

void ProjectView::refreshHeader(const Project &project)
{
    Store *store = m_context.services.store;
    // The icon is rebuilt when the project differs in any compared field or when the store's
    // revision has moved, as the icon is given the store as well and may depend on more than the
    // project.
    if (!m_icon || m_iconProject != project || m_iconRevision != store->revision()) {
        discardLater(m_icon);
        m_icon = new ProjectIcon(store, project, 40, nullptr, m_parts.catalog);
        m_iconHost->addWidget(m_icon);
        m_iconProject = project;
        m_iconRevision = store->revision();
    }
    // While the user types, the store normally holds the same text already, and the field is left
    // alone with its cursor and selection. Otherwise setText would throw the cursor to the end, so
    // its position is put back: a cursor at 3 stays at 3, and in a name shorter than that it ends
    // up at the end.
    if (m_name->text() != project.name) {
        const int cursor = m_name->cursorPosition();
        m_name->setText(project.name);
        m_name->setCursorPosition(cursor);
    }
    // An identifier whose client is no longer in the store reads like no client at all, and the
    // button offers to add one. A missing group hides its label and dot in the same way.
    const std::optional<Client> client = project.clientID ? store->client(*project.clientID) : std::nullopt;
    m_client->setText(client ? client->name : tr("Add client"));
    const std::optional<ProjectGroup> group = project.groupID ? store->group(*project.groupID) : std::nullopt;
    m_groupDot->setVisible(group.has_value());
    m_group->setVisible(group.has_value());
    m_group->setText(group ? group->name : QString());
    m_rate->setText(rateSummary(*store, project));
}

void ProjectView::refreshHeadline(const Project &project, const QDateTime &now)
{
    if (!m_parts.headline) {
        return;
    }
    const HeadlineFigures figures = headlineFigures(*m_context.services.store, project, now);
    // All four figures are compared, the seconds and days exactly, so the slightest change makes a
    // new headline. If the factory returned null there is nothing to keep, and the next refresh
    // asks it again.
    if (m_headline && m_headlineFigures == figures) {
        return;
    }
    discardLater(m_headline);
    m_headline = m_parts.headline(figures, m_body);
    m_headlineFigures = figures;
    if (m_headline) {
        m_headlineHost->addWidget(m_headline);
    }
}

// Works in a fixed order: visibility first, because the loop below makes content only for sections
// that can be seen; then summaries and contents; and last the chips, which need the layouts that
// the contents bring.
void ProjectView::refreshSections(const Project &project)
{
    const Database &db = m_context.services.store->db();
    const bool hasPlaces = !project.knownAs.isEmpty();
    const bool hasPhases = !project.phases.isEmpty();
    m_sections.value(knownKey)->setVisible(hasPlaces);
    m_dividers.value(knownKey)->setVisible(hasPlaces);
    // The phases section shows only while the project has none, which is why its summary can
    // always read "Off". Once there are phases, refreshPhases shows a card of its own further down
    // instead.
    m_sections.value(phasesKey)->setVisible(!hasPhases);
    m_dividers.value(phasesKey)->setVisible(!hasPhases);

    m_sections.value(payKey)->setSummary(rateSummary(*m_context.services.store, project));
    m_sections.value(workKey)->setSummary(appsSummary(sectionRules(db, m_projectID, AppRole::Work), AppRole::Work));
    m_sections.value(helperKey)->setSummary(
        appsSummary(sectionRules(db, m_projectID, AppRole::Helper), AppRole::Helper));
    m_sections.value(knownKey)->setSummary(placesSummary(project.knownAs));
    m_sections.value(phasesKey)->setSummary(tr("Off"));

    for (ProjectSection *section : std::as_const(m_sections)) {
        // isVisibleTo asks whether the section would show if its parent did. isVisible would be
        // false for the refresh in the constructor, when nothing is on screen yet, and no content
        // would be made.
        const bool unfolded = m_unfolded.contains(section->key()) && section->isVisibleTo(section->parentWidget());
        if (unfolded) {
            ensureContent(section, project);
        }
        // The content is in place by now, so unfolding can show it at once. A hidden section also
        // takes its state here, and is unfolded as soon as it appears, with its content made in
        // that same refresh.
        section->setUnfolded(m_unfolded.contains(section->key()));
    }
    refreshApps(AppRole::Work, project);
    refreshApps(AppRole::Helper, project);
    refreshPlaces(project);
}

// Makes a section's content when it is first needed and keeps it through later folding. The apps
// and places contents start without chips; the refresh steps that follow in refreshSections fill
// them.
void ProjectView::ensureContent(ProjectSection *section, const Project &project)
{
    if (section->hasContent()) {
        return;
    }
    const QString key = section->key();
    if (key == payKey) {
        section->setContent(new PayCard(m_context.services.store, m_projectID, true, m_context.services.haptics));
    } else if (key == workKey) {
        section->setContent(makeAppsContent(AppRole::Work, project));
    } else if (key == helperKey) {
        section->setContent(makeAppsContent(AppRole::Helper, project));
    } else if (key == knownKey) {
        section->setContent(makePlacesContent());
    } else if (key == phasesKey && m_parts.phasesCard) {
        section->setContent(m_parts.phasesCard(m_projectID, m_context.naming, true, nullptr));
    }
}

QWidget *ProjectView::makeAppsContent(AppRole role, const Project &project)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    AppsContent apps;
    apps.explanation = explanationLabel();
    apps.explanation->setText(appsExplanation(role, project.name));
    column->addWidget(apps.explanation);
    auto *flowHost = new QWidget;
    apps.flow = new FlowLayout(8, flowHost);
    column->addWidget(flowHost);
    // The entry in m_apps tells refreshApps that this role has widgets to fill. Its pointers
    // belong to the content widget, which the section owns.
    m_apps.insert(static_cast<int>(role), apps);
    return content;
}

// Brings the chips of one role up to date by the mildest means that will do. The same applications
// in the same order keep their chips and only get new rules; an unchanged empty list keeps what is
// there; anything else clears the flow and builds it anew.
void ProjectView::refreshApps(AppRole role, const Project &project)
{
    const auto found = m_apps.find(static_cast<int>(role));
    if (found == m_apps.end()) {
        return;
    }
    AppsContent &apps = *found;
    // Set each time because the text contains the project's name, which can be edited on this very
    // page.
    apps.explanation->setText(appsExplanation(role, project.name));
    const QList<AppRule> rules = sectionRules(m_context.services.store->db(), m_projectID, role);
    QStringList shown;
    for (const AppRule &rule : rules) {
        // Only identifier and name decide whether chips are rebuilt, so a change elsewhere in a
        // rule goes through setRule. The line break keeps the two apart: "ab" with "c" and "a"
        // with "bc" would otherwise look the same.
        shown.append(rule.bundleID + u'\n' + rule.appName);
    }
    if (shown == apps.shown && !apps.chips.isEmpty()) {
        // The same applications: the chips take their rules in place, so an
        // open websites editor stays open.
        for (qsizetype i = 0; i < rules.size(); ++i) {
            apps.chips.at(i)->setRule(rules.at(i));
        }
        return;
    }
    // Without rules there are no chips to go by, so the flow's count tells whether it was ever
    // filled. For work apps the first call finds 0 items and goes on to add the button; the next
    // finds 1 and stops here.
    if (shown == apps.shown && apps.flow->count() > 0) {
        return;
    }
    apps.shown = shown;
    discardLayoutItems(apps.flow);
    apps.chips.clear();
    if (role == AppRole::Helper) {
        m_finderChip = new FinderChip(m_parts.catalog);
        apps.flow->addWidget(m_finderChip);
    }
    for (const AppRule &rule : rules) {
        // The handler runs long after this list of rules is gone, so it holds a copy of the
        // identifier and not the rule.
        const QString bundleID = rule.bundleID;
        auto *chip = new AppChip(m_context.services.store, m_context.services.haptics, m_parts.catalog, rule,
                                 [this, bundleID] { removeApp(bundleID); });
        apps.flow->addWidget(chip);
        apps.chips.append(chip);
    }
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("addApp"));
    add->setText(tr("Add app"));
    add->setIcon(symbolIcon(QStringLiteral("plus"), add->palette().color(QPalette::ButtonText)));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QToolButton::clicked, this, [this, role] { pickApps(role); });
    apps.flow->addWidget(add);
    applyGlassButtonStyle(add);
}

QWidget *ProjectView::makePlacesContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_placesExplanation = explanationLabel();
    m_placesExplanation->setText(tr("When one of these is open in a work app, Worklark knows it's this project and "
                                    "doesn't ask. Remove one it got wrong."));
    column->addWidget(m_placesExplanation);
    auto *flowHost = new QWidget;
    m_placesFlow = new FlowLayout(6, flowHost);
    column->addWidget(flowHost);
    return content;
}

void ProjectView::refreshPlaces(const Project &project)
{
    // The stored keys are compared, not the names shown. When they differ all the chips are made
    // anew, and there can be fewer chips than keys: three keys, two of them showing as the same
    // folder, give two chips.
    if (!m_placesFlow || m_shownPlaces == project.knownAs) {
        return;
    }
    m_shownPlaces = project.knownAs;
    discardLayoutItems(m_placesFlow);
    m_placeChips.clear();
    for (const ShownPlace &place : shownPlaces(project.knownAs)) {
        QWidget *chip = makePlaceChip(place);
        m_placesFlow->addWidget(chip);
        m_placeChips.append(chip);
    }
}

QWidget *ProjectView::makePlaceChip(const ShownPlace &place)
{
    auto *chip = new PlaceCapsule;
    chip->setObjectName(QStringLiteral("placeChip"));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    auto *symbol = new QLabel;
    symbol->setPixmap(symbolIcon(place.folder ? QStringLiteral("folder") : QStringLiteral("doc"),
                                 secondaryTextColour(palette()))
                          .pixmap(14, 14));
    row->addWidget(symbol);
    const QString &name = place.name;
    row->addWidget(plainLabel(name));
    auto *forget = symbolButton(QStringLiteral("xmark.circle.fill"), QStringLiteral("forgetPlace"));
    forget->setToolTip(tr("Forget %1").arg(name));
    // The chip stands for every key that shows as this name: forgetting it forgets them all.
    connect(forget, &QToolButton::clicked, this, [this, keys = place.keys] { forgetPlace(keys); });
    row->addWidget(forget);
    return chip;
}

// The card is made once and then left alone here, since it gets the project's identifier rather
// than its present phases. It goes away when the last phase does, and a later first phase brings a
// new one.
void ProjectView::refreshPhases(const Project &project)
{
    const bool wanted = !project.phases.isEmpty() && m_parts.phasesCard;
    if (!wanted) {
        // The card's own control may have removed the last phase.
        discardLater(m_phasesCard);
        m_phasesCard = nullptr;
        return;
    }
    if (!m_phasesCard) {
        m_phasesCard = m_parts.phasesCard(m_projectID, m_context.naming, false, m_body);
        if (m_phasesCard) {
            m_phasesHost->addWidget(m_phasesCard);
        }
    }
}

void ProjectView::refreshRecent(const QDateTime &now)
{
    const QList<Session> sessions = recentSessions(*m_context.services.store, m_projectID, now);
    m_sessionList->setSessions(sessions);
    // Without recent sessions the heading goes too, so no title stands over an empty list.
    m_recent->setVisible(!sessions.isEmpty());
}

// ---- the toolbar ----

QWidget *ProjectView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_startStop = toolbarButton(tr("Start"), QStringLiteral("play.fill"), QString());
    m_startStop->setObjectName(QStringLiteral("startStop"));
    connect(m_startStop, &QToolButton::clicked, this, [this] {
        // The state is asked at the moment of the click and not read from the button's text, so
        // the action fits what the tracker is doing then.
        if (isCounting()) {
            stopCounting();
        } else {
            startCounting();
        }
    });
    row->addWidget(m_startStop);
    row->addWidget(new AddTimeButton(m_projectID, m_parts.sessionEditor));
    m_finish = toolbarButton(tr("Finish project"), QStringLiteral("flag.checkered"),
                             tr("Mark this project as done and see how it went"));
    m_finish->setObjectName(QStringLiteral("finishProject"));
    connect(m_finish, &QToolButton::clicked, this, &ProjectView::finish);
    row->addWidget(m_finish);
    m_more = toolbarButton(tr("More"), QStringLiteral("ellipsis"), QString());
    m_more->setObjectName(QStringLiteral("more"));
    connect(m_more, &QToolButton::clicked, this, [this] {
        const std::optional<Project> project = currentProject();
        if (!project) {
            return;
        }
        // Only one such menu exists at a time. It is given the project as read at this click.
        delete m_moreMenu;
        m_moreMenu = new ProjectMenu(m_context.services, *project, m_context.naming, [this] { askToDelete(); });
        m_moreMenu->setAttribute(Qt::WA_DeleteOnClose);
        m_moreMenu->popup(m_more->mapToGlobal(QPoint(0, m_more->height())));
    });
    row->addWidget(m_more);
    applyGlassButtonStyle(items);
    // Assigned before the refresh below, which returns at once while m_toolbar is null.
    m_toolbar = items;
    if (const std::optional<Project> project = currentProject()) {
        refreshToolbar(*project);
    } else {
        items->hide();
    }
    return items;
}

void ProjectView::refreshToolbar(const Project &project)
{
    if (!m_toolbar) {
        return;
    }
    // Undoes the hiding that refresh does when the project is gone. An archived project keeps the
    // other items but can be neither started nor finished.
    m_toolbar->show();
    m_startStop->setVisible(!project.archived);
    m_finish->setVisible(!project.archived);
    const bool counting = isCounting();
    m_startStop->setText(counting ? tr("Stop") : tr("Start"));
    m_startStop->setIcon(symbolIcon(counting ? QStringLiteral("stop.fill") : QStringLiteral("play.fill"),
                                    m_startStop->palette().color(QPalette::ButtonText)));
    m_startStop->setToolTip(counting ? tr("Stop this project") : tr("Start counting this project now"));
}

// ---- actions ----

void ProjectView::startCounting()
{
    // The project is looked up first, so that counting cannot start for one that has been deleted.
    if (!m_context.services.tracker || !currentProject()) {
        return;
    }
    m_context.services.tracker->start(m_projectID);
    levelChangeHaptic(m_context.services.haptics);
}

void ProjectView::stopCounting()
{
    if (!m_context.services.tracker) {
        return;
    }
    // The stop names no project and so ends whatever is being counted; the toolbar button comes
    // here only after isCounting has said that it is this one.
    m_context.services.tracker->stop(Tracker::StopMode::user);
    levelChangeHaptic(m_context.services.haptics);
}

void ProjectView::finish()
{
    if (!currentProject()) {
        return;
    }
    // Counting stops before the project is archived, and only if it is this project's: finishing
    // one while another runs leaves the other running. The summary opens last, over a project that
    // is already archived.
    if (isCounting()) {
        m_context.services.tracker->stop(Tracker::StopMode::silent);
    }
    m_context.services.store->archive(m_projectID);
    levelChangeHaptic(m_context.services.haptics);
    seeSummary();
}

void ProjectView::seeSummary()
{
    // One sheet at a time: a second request while it is open does nothing. open returns at once,
    // and the sheet deletes itself when closed.
    if (m_finishSheet || !m_parts.finishSheet) {
        return;
    }
    m_finishSheet = m_parts.finishSheet(m_projectID, this);
    if (!m_finishSheet) {
        return;
    }
    m_finishSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_finishSheet->open();
}

void ProjectView::unarchive()
{
    m_context.services.store->unarchive(m_projectID);
    alignmentHaptic(m_context.services.haptics);
}

// Only asks. The hours named in the message are those at the moment of opening, and the deletion
// happens in deleteNow if the destructive button is clicked.
void ProjectView::askToDelete()
{
    const std::optional<Project> project = currentProject();
    if (!project || m_deleteDialog) {
        return;
    }
    const double seconds = allTimeSeconds(*m_context.services.store, m_projectID);
    m_deleteDialog = new QMessageBox(QMessageBox::Warning, deleteTitle(project->name), deleteTitle(project->name),
                                     QMessageBox::Cancel, this);
    m_deleteDialog->setObjectName(QStringLiteral("deleteDialog"));
    // Keeps a project name that contains markup, such as "<b>", from being read as rich text.
    m_deleteDialog->setTextFormat(Qt::PlainText);
    m_deleteDialog->setInformativeText(deleteMessage(seconds));
    m_deleteButton = m_deleteDialog->addButton(tr("Delete project and its hours"), QMessageBox::DestructiveRole);
    // Return must not delete.
    m_deleteDialog->setDefaultButton(QMessageBox::Cancel);
    m_deleteDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_deleteButton, &QPushButton::clicked, this, &ProjectView::deleteNow);
    m_deleteDialog->open();
}

void ProjectView::deleteNow()
{
    if (m_deleteDialog) {
        m_deleteDialog->close();
    }
    // The dialog does not block the program, so the project may have gone while it was open.
    if (!currentProject()) {
        return;
    }
    if (isCounting()) {
        m_context.services.tracker->stop(Tracker::StopMode::silent);
    }
    // The page is left before the records vanish; it may be gone when this returns.
    Store *store = m_context.services.store;
    // The store and the identifier are kept in locals because leaving the page may destroy this
    // object. No member may be touched after showOverview has been called.
    const QUuid id = m_projectID;
    if (m_context.showOverview) {
        m_context.showOverview();
    }
    store->deleteProject(id);
}

void ProjectView::pickApps(AppRole role)
{
    if (!m_parts.appPicker || m_picker) {
        return;
    }
    m_picker = m_parts.appPicker(m_projectID, role, this);
    if (!m_picker) {
        return;
    }
    // Set only once a picker really exists, as the factory may return null.
    m_picking = role;
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    m_picker->open();
}

void ProjectView::removeApp(const QString &bundleID)
{
    m_context.services.store->removeRule(bundleID, m_projectID);
    alignmentHaptic(m_context.services.haptics);
}

void ProjectView::forgetPlace(const QStringList &keys)
{
    // The function holds the keys by reference, so it must run before updateProject returns. Every
    // matching key goes in one update: from a, b and c, forgetting a and c leaves b.
    m_context.services.store->updateProject(m_projectID, [&keys](Project &project) {
        project.knownAs.removeIf([&keys](const QString &key) { return keys.contains(key); });
    });
}

void ProjectView::chooseClient(const QUuid &clientID)
{
    m_context.services.store->updateProject(m_projectID, [&clientID](Project &project) {
        project.clientID = clientID;
        // Choosing a client also makes the project follow that client's pay terms, even if it had
        // terms of its own.
        project.followsClientRate = true;
    });
}

void ProjectView::askNewClient()
{
    if (!m_context.naming) {
        return;
    }
    // The name may arrive after this page is gone, so the handler holds the store and the
    // identifier and never this object. The client is added first, because the project needs its
    // identifier.
    Store *store = m_context.services.store;
    const QUuid id = m_projectID;
    m_context.naming(NameRequest::make(tr("New client"), QString(), [store, id](const QString &name) {
        const Client client = store->addClient(name);
        store->updateProject(id, [&client](Project &project) {
            project.clientID = client.id;
            project.followsClientRate = true;
        });
    }));
}

// The menu is a child of the page and does not delete itself; the caller sets that. With no
// clients a single separator stands between the two fixed entries.
QMenu *ProjectView::makeClientMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("clientItems"));
    Store *store = m_context.services.store;
    const QUuid id = m_projectID;
    menu->addAction(tr("No client"), this, [store, id] { store->detachClient(id); });
    const QList<Client> clients = store->db().clients;
    if (!clients.isEmpty()) {
        menu->addSeparator();
    }
    for (const Client &client : clients) {
        // Copied for the handler, since the list of clients ends with this function.
        const QUuid clientID = client.id;
        menu->addAction(menuText(client.name), this, [this, clientID] { chooseClient(clientID); });
    }
    menu->addSeparator();
    menu->addAction(tr("New client…"), this, &ProjectView::askNewClient);
    return menu;
}

// ---- for tests ----

QString ProjectView::subtitleText() const
{
    QStringList parts {m_client->text()};
    // isVisibleTo answers for the group label even while the page is not on screen. With a group
    // the result has three parts, as in "Client · Group · rate", and without one two.
    if (m_group->isVisibleTo(m_body)) {
        parts.append(m_group->text());
    }
    parts.append(m_rate->text());
    return parts.join(QStringLiteral(" · "));
}

ProjectSection *ProjectView::section(const QString &key) const
{
    return m_sections.value(key);
}

QList<ProjectSection *> ProjectView::shownSections() const
{
    QList<ProjectSection *> shown;
    // The keys are spelled out in the order of the page, so the result does not depend on how
    // m_sections orders its entries.
    for (const QString &key : {payKey, workKey, helperKey, knownKey, phasesKey}) {
        ProjectSection *section = m_sections.value(key);
        if (section->isVisibleTo(section->parentWidget())) {
            shown.append(section);
        }
    }
    return shown;
}

QList<AppChip *> ProjectView::appChips(AppRole role) const
{
    // A role whose section was never unfolded has no entry, and value then gives a default one
    // with an empty list.
    return m_apps.value(static_cast<int>(role)).chips;
}

QList<QWidget *> ProjectView::placeChips() const
{
    return m_placeChips;
}

} // namespace wl

#include "moc_ProjectView.cpp"
