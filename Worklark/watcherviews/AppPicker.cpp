/*
 * Lets the user tick applications for a project, a phase or the list that always asks, depending
 * on the target's kind. rebuild gathers the catalogue and the running applications, sectionsFor
 * groups or filters them, and rowState reads each row's mark from the database. A click goes to
 * toggle, which changes only the Store; the Store's dbChanged signal leads back to rebuild, which
 * updates the marks. m_sections and m_rowWidgets describe the rows on screen and must stay in
 * step, because marks are assigned by position. Changes take effect at once, so Done merely closes
 * the dialog.
 */
#include "AppPicker.h"

#include "texts/Blanks.h"

#include "AppPickerRow.h"
#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/DiscardLater.h"
#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "platform/Workspace.h"
#include "watchers/AppCatalog.h"
#include "watchers/BrowserTabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wl {

namespace {

QLabel *secondaryLabel(const QString &text, int pixelSize)
{
    auto *label = new QLabel(text);
    // Some of these labels contain typed text, so plain text keeps a search for "<b>" from being
    // taken as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    QColor secondary = palette.color(QPalette::WindowText);
    secondary.setAlphaF(0.6f);
    palette.setColor(QPalette::WindowText, secondary);
    label->setPalette(palette);
    return label;
}

} // namespace

AppPicker::AppPicker(Store *store, AppCatalog *catalog, const Workspace *workspace, Haptics *haptics,
                     const Target &target, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_catalog(catalog)
    , m_workspace(workspace)
    , m_haptics(haptics)
    , m_target(target)
{
    setFixedSize(460, 480);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title());
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(15);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    texts->addWidget(titleLabel);
    auto *explanationLabel = secondaryLabel(explanation(), 12);
    explanationLabel->setObjectName(QStringLiteral("explanation"));
    texts->addWidget(explanationLabel);
    header->addLayout(texts);
    header->addStretch(1);
    auto *done = new CapsuleButton(tr("Done"), true);
    done->setObjectName(QStringLiteral("done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    header->addWidget(done);
    stack->addLayout(header);

    auto *searchBox = new QWidget;
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setStyleSheet(QStringLiteral("#searchBox { background: palette(alternate-base); border-radius: 16px; }"));
    auto *searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(14, 10, 14, 10);
    searchRow->setSpacing(8);
    searchRow->addWidget(secondaryLabel(QStringLiteral("\u2315"), 14));
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search apps"));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    searchRow->addWidget(m_search);
    auto *searchMargins = new QHBoxLayout;
    searchMargins->setContentsMargins(20, 0, 20, 12);
    searchMargins->addWidget(searchBox);
    stack->addLayout(searchMargins);

    auto *scroll = new QScrollArea;
    m_scroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(12, 0, 12, 12);
    m_rows->setSpacing(0);
    scroll->setWidget(list);
    stack->addWidget(scroll, 1);

    // The state lies over the middle of the list.
    m_busy = new QProgressBar(scroll);
    // A range of 0 to 0 makes Qt show a moving busy bar instead of a percentage.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedWidth(120);
    m_noResults = secondaryLabel(QString(), 13);
    // Like the busy bar, this label is a child of the scroll area without being in a layout, so
    // rebuild has to size and place it.
    m_noResults->setParent(scroll);
    m_noResults->setObjectName(QStringLiteral("noResults"));
    m_noResults->setAlignment(Qt::AlignCenter);

    // Return closes the sheet, as its Done button does.
    done->setFocusPolicy(Qt::NoFocus);
    connect(m_search, &QLineEdit::returnPressed, this, &QDialog::accept);
    // These three signals are what refreshes the list while the dialog is open. An application
    // that opens or quits sends none of them by itself and appears or goes with the next rebuild.
    connect(m_search, &QLineEdit::textChanged, this, &AppPicker::rebuild);
    connect(m_store, &Store::dbChanged, this, &AppPicker::rebuild);
    connect(m_catalog, &AppCatalog::appsChanged, this, &AppPicker::rebuild);
    rebuild();
}

QString AppPicker::title() const
{
    switch (m_target.kind) {
    case Target::Kind::project:
        return m_target.role == AppRole::Work ? tr("Add work apps") : tr("Add helper apps");
    case Target::Kind::phase: {
        // The phase may no longer exist, in which case the general wording is used. The
        // constructor reads the title once, so a later change of name doesn't reach the label.
        const Phase *phase = findPhase(m_store->db(), m_target.id);
        return tr("Apps for %1").arg(phase ? phase->name : tr("this phase"));
    }
    case Target::Kind::alwaysAsk:
        break;
    }
    return tr("Always ask in these apps");
}

QString AppPicker::explanation() const
{
    switch (m_target.kind) {
    case Target::Kind::project:
        return m_target.role == AppRole::Work ? tr("Opening one asks to start this project.")
                                              : tr("Counted only while this project runs.");
    case Target::Kind::phase:
        return tr("Opening one moves the project into this phase.");
    case Target::Kind::alwaysAsk:
        break;
    }
    return tr("Opening one always asks what you're working on.");
}

QString AppPicker::trimmedQuery(const QString &search)
{
    return trimBlanks(search);
}

QList<AppPicker::Section> AppPicker::sectionsFor(const QString &query, const QList<InstalledApp> &catalogue,
                                                 const QList<InstalledApp> &running)
{
    QList<InstalledApp> all = catalogue;
    for (const InstalledApp &app : running) {
        // An application may run without being in the catalogue, and it must still be possible to
        // pick it. With Files and Gimp in the catalogue and Gimp and Tool running, the full list
        // is Files, Gimp, Tool. Identifiers are compared, not names, as two applications can share
        // a name.
        const bool known = std::any_of(catalogue.cbegin(), catalogue.cend(),
                                       [&](const InstalledApp &installed) { return installed.bundleID == app.bundleID; });
        if (!known) {
            all.append(app);
        }
    }
    AppCatalog::sortAppsByName(all);

    QList<Section> sections;
    // Without a query, a running application appears twice, under "Open now" and in the full list,
    // so both rows must show the same mark. "Open now" is left out when nothing runs, but "All
    // apps" is added even when empty, so there is at least one section.
    if (query.isEmpty()) {
        if (!running.isEmpty()) {
            sections.append(Section {tr("Open now"), running});
        }
        sections.append(Section {tr("All apps"), all});
        return sections;
    }
    QList<InstalledApp> results;
    for (const InstalledApp &app : std::as_const(all)) {
        // Only the name is searched, in any letter case: "gi" finds "Gimp", while a match in the
        // identifier alone doesn't count.
        if (app.name.contains(query, Qt::CaseInsensitive)) {
            results.append(app);
        }
    }
    sections.append(Section {tr("Results"), results});
    return sections;
}

AppPicker::RowState AppPicker::rowState(const Database &db, const Target &target, const QString &bundleID)
{
    switch (target.kind) {
    case Target::Kind::project: {
        QList<AppRule> rules;
        for (const AppRule &rule : db.rules) {
            if (rule.projectID == target.id && rule.bundleID == bundleID) {
                rules.append(rule);
            }
        }
        if (rules.isEmpty()) {
            return {};
        }
        // The project can hold several rules for one application. Sorting first means that the
        // choice of the deciding rule doesn't depend on the order in the database alone.
        sortRulesByAppName(rules);
        if (rules.first().role == target.role) {
            return {true, {}};
        }
        // The application is in the project, but in the other role. When picking work apps, a
        // helper rule leaves the row unchecked with "Helper app in this project" as its caption,
        // so a click takes the adding path in toggle.
        return {false, target.role == AppRole::Work ? tr("Helper app in this project") : tr("Work app in this project")};
    }
    case Target::Kind::phase: {
        const Phase *phase = findPhase(db, target.id);
        // A phase that can't be found counts as having no applications, so the row is unchecked.
        const bool has = phase && std::any_of(phase->apps.cbegin(), phase->apps.cend(),
                                              [&](const PhaseApp &app) { return app.bundleID == bundleID; });
        return {has, {}};
    }
    case Target::Kind::alwaysAsk:
        break;
    }
    const auto &always = db.preferences.alwaysAsk;
    return {std::any_of(always.cbegin(), always.cend(), [&](const AlwaysAskApp &app) { return app.bundleID == bundleID; }), {}};
}

void AppPicker::toggle(const InstalledApp &app)
{
    // The mark is read from the database before anything changes, not from the row, so that both
    // rows of a running application act alike. The one value decides between adding and removing
    // for all three kinds.
    const bool checked = rowState(m_store->db(), m_target, app.bundleID).checked;
    switch (m_target.kind) {
    case Target::Kind::project:
        if (checked) {
            m_store->removeRule(app.bundleID, m_target.id);
        } else {
            m_store->addRule(app, m_target.id, m_target.role);
        }
        break;
    case Target::Kind::phase:
        updatePhase(*m_store, m_target.id, [&](Phase &phase) {
            if (checked) {
                // Removes every entry with this identifier, so that no duplicate keeps the row
                // checked.
                phase.apps.removeIf([&](const PhaseApp &entry) { return entry.bundleID == app.bundleID; });
                return;
            }
            PhaseApp entry;
            entry.bundleID = app.bundleID;
            entry.appName = app.name;
            // Applications added to a phase get their role here, as the picker offers no choice
            // for phases: browsers become helpers, others work applications.
            entry.role = BrowserTabs::isBrowser(app.bundleID) ? AppRole::Helper : AppRole::Work;
            phase.apps.append(entry);
        });
        break;
    case Target::Kind::alwaysAsk:
        m_store->setAlwaysAsk(app.bundleID, app.name, !checked);
        break;
    }
    alignmentHaptic(m_haptics);
}

// True when the rows on screen can be reused. Order, headings, identifiers and names all have to
// match; marks and captions aren't compared, since rebuild sets those anew. On the first call
// m_sections is empty while sectionsFor returns at least one section, so the rows get built.
bool AppPicker::sameRowsAs(const QList<Section> &sections) const
{
    if (sections.size() != m_sections.size()) {
        return false;
    }
    qsizetype rows = 0;
    for (qsizetype index = 0; index < sections.size(); ++index) {
        const Section &now = sections.at(index);
        const Section &shown = m_sections.at(index);
        if (now.title != shown.title || now.apps.size() != shown.apps.size()) {
            return false;
        }
        for (qsizetype app = 0; app < now.apps.size(); ++app) {
            if (now.apps.at(app).bundleID != shown.apps.at(app).bundleID || now.apps.at(app).name != shown.apps.at(app).name) {
                return false;
            }
        }
        rows += now.apps.size();
    }
    // rebuild walks m_rowWidgets with a running index, so the number of widgets must equal the
    // number of applications or the index could pass the end.
    return rows == m_rowWidgets.size();
}

void AppPicker::rebuild()
{
    const QString query = trimmedQuery(m_search->text());
    // Without a Workspace there are simply no running applications, and the "Open now" section is
    // left out.
    const QList<InstalledApp> running = m_workspace ? m_catalog->runningApps(*m_workspace) : QList<InstalledApp>();
    const QList<Section> sections = sectionsFor(query, m_catalog->apps(), running);
    const Database &db = m_store->db();

    // A click changes only the marks: the rows stay where they are, under the pointer,
    // and the list keeps its place.
    if (sameRowsAs(sections)) {
        qsizetype index = 0;
        for (const Section &section : sections) {
            for (const InstalledApp &app : section.apps) {
                const RowState state = rowState(db, m_target, app.bundleID);
                m_rowWidgets.at(index++)->setState(state.caption, state.checked);
            }
        }
        return;
    }
    m_sections = sections;

    // A row's own click may have started this.
    const bool sameSearch = query == m_shownQuery;
    // The position has to be read before the rows are discarded, as an emptied list would lose it.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    m_shownQuery = query;
    // The pointers go first, so that none is left to a row that discardLayoutItems removes.
    m_rowWidgets.clear();
    discardLayoutItems(m_rows);
    bool anyResult = false;
    for (const Section &section : std::as_const(m_sections)) {
        auto *heading = secondaryLabel(section.title, 11);
        heading->setContentsMargins(8, 10, 8, 4);
        m_rows->addWidget(heading);
        for (const InstalledApp &app : section.apps) {
            const RowState state = rowState(db, m_target, app.bundleID);
            auto *row = new AppPickerRow(m_catalog->icon(app.bundleID), app.name, state.caption, state.checked);
            // The application is captured by value: the loop's reference points into m_sections,
            // which a later rebuild replaces while the row may still be handling its click.
            connect(row, &QAbstractButton::clicked, this, [this, app] { toggle(app); });
            m_rows->addWidget(row);
            m_rowWidgets.append(row);
            anyResult = true;
        }
    }
    m_rows->addStretch(1);

    // An empty catalogue is taken as still loading, even if running applications are already
    // listed. A search for "zz" that matches nothing then shows the busy bar, and the message
    // about no such app appears only with a filled catalogue.
    const bool loading = m_catalog->apps().isEmpty();
    m_busy->setVisible(loading);
    const bool empty = !loading && !query.isEmpty() && !anyResult;
    m_noResults->setText(empty ? tr("No app called \u201c%1\u201d").arg(query) : QString());
    m_noResults->setVisible(empty);
    const QWidget *area = m_busy->parentWidget();
    m_busy->move((area->width() - m_busy->width()) / 2, (area->height() - m_busy->height()) / 2);
    m_noResults->resize(area->width(), 40);
    m_noResults->move(0, (area->height() - 40) / 2);
    // Apps that opened or quit meanwhile: the list stays where it was read, not at its end.
    if (sameSearch) {
        // The new rows have no final height until the layout has run. Without these two calls the
        // scroll bar could still have a shorter range and would cut the saved position down to it.
        // After a new search the old position means nothing, so it isn't restored.
        m_rows->activate();
        m_scroll->widget()->adjustSize();
        m_scroll->verticalScrollBar()->setValue(scrolled);
    }
}

void AppPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The catalogue is read anew each time the dialog is shown, and appsChanged brings in what it
    // finds.
    m_catalog->refresh();
    m_search->setFocus();
    // Running applications may have changed since construction even if the catalogue reports
    // nothing new, so the list is brought up to date here too.
    rebuild();
}

} // namespace wl

#include "moc_AppPicker.cpp"
