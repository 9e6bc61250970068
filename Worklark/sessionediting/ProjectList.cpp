/*
 * Builds the searchable project picker and keeps it in step with the store. Typing, a new filter,
 * a new selection and a store change all lead to refresh(), which derives a new ProjectListContent
 * and rebuilds the rows and the filter menu only if that content or the selection differs from
 * what they were built from. Store changes first pass dataChanged(), which holds them back while a
 * row is down or the menu is open, and catchUp() delivers them afterwards. A click on a row or
 * Return in the search field ends in choose(), which calls the function given to the constructor.
 */
#include "ProjectList.h"

#include "ProjectListFill.h"
#include "ProjectListRow.h"

#include "datastore/Store.h"
#include "look/DiscardLater.h"
#include "look/MenuText.h"
#include "panels/Popover.h"
#include "look/Symbols.h"
#include "look/CardText.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wl {

namespace {

constexpr int symbolSize = 14;

// The fixed height is the one projectListContent() counts for each section, so a header of another
// height would make the scroll area too tall or too short.
QLabel *sectionHeader(const QString &title, QWidget *parent)
{
    QLabel *header = plainLabel(title, TextRole::Caption, parent, QFont::Medium, true);
    header->setContentsMargins(8, 10, 8, 2);
    header->setFixedHeight(projectListHeaderHeight);
    header->setObjectName(QStringLiteral("sectionHeader"));
    return header;
}

} // namespace

ProjectList::ProjectList(Store *store, Haptics *haptics, const std::optional<QUuid> &selection, int width, Pick pick,
                         QWidget *parent, const std::optional<ProjectListFilter> &initialFilter)
    : QWidget(parent)
    , m_store(store)
    , m_haptics(haptics)
    , m_selection(selection)
    , m_pick(std::move(pick))
    , m_filter(initialFilter)
{
    // The width is fixed before the first refresh(), which works out the chip's room from width().
    setFixedWidth(width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeSearchBar());
    column->addWidget(makeFilterChip());

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    // Room beyond the content, while a popover catches up with a shorter list, stays below it.
    column->addStretch(1);

    // The signals are connected once both bars exist, because refresh() uses the search field, the
    // chip and its button. The refresh() below always builds, as m_builtContent is still empty,
    // and so creates the rows holder that rows() and inUse() use without a null check.
    connect(m_search, &QLineEdit::textChanged, this, &ProjectList::refresh);
    connect(m_search, &QLineEdit::returnPressed, this, &ProjectList::pickFirstMatch);
    connect(m_store, &Store::dbChanged, this, &ProjectList::dataChanged);
    updateSymbols();
    refresh();
}

ProjectList::~ProjectList() = default;

QWidget *ProjectList::makeSearchBar()
{
    auto *outer = new QWidget(this);
    outer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(10, 10, 10, 10);
    auto *bar = new ProjectListFill(0.06, std::nullopt, outer);
    outerLayout->addWidget(bar);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 9, 12, 9);
    row->setSpacing(8);
    m_searchSymbol = new QLabel(bar);
    row->addWidget(m_searchSymbol);

    m_search = new QLineEdit(bar);
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("Search projects, clients or groups"));
    m_search->setFont(cardFont(TextRole::Body, QFont::Normal, m_search->font()));
    QPalette colours = m_search->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    m_search->setPalette(colours);
    row->addWidget(m_search, 1);

    m_filterButton = new QToolButton(bar);
    m_filterButton->setAutoRaise(true);
    m_filterButton->setToolTip(tr("Show one client or group"));
    m_filterButton->setIconSize(QSize(symbolSize + 2, symbolSize + 2));
    // Without focus of its own, the button leaves the keyboard in the search field when it is
    // clicked.
    m_filterButton->setFocusPolicy(Qt::NoFocus);
    m_filterMenu = new QMenu(m_filterButton);
    // QMenu sends aboutToHide while it is still visible, so a direct call would find inUse() true
    // and leave the change waiting. The queued call runs once the menu has gone.
    connect(m_filterMenu, &QMenu::aboutToHide, this, &ProjectList::catchUp, Qt::QueuedConnection);
    // The menu opens without the button's arrow, as the face alone says what it does.
    connect(m_filterButton, &QToolButton::clicked, this, [this] {
        m_filterMenu->popup(m_filterButton->mapToGlobal(QPoint(0, m_filterButton->height())));
    });
    row->addWidget(m_filterButton);
    return outer;
}

QWidget *ProjectList::makeFilterChip()
{
    m_chip = new QWidget(this);
    m_chip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *frame = new QHBoxLayout(m_chip);
    // These side margins, the capsule's and the spacing between text and button are repeated as
    // numbers in refresh(), so they have to change together.
    frame->setContentsMargins(12, 0, 12, 4);
    auto *capsule = new ProjectListFill(0.06, std::nullopt, m_chip);
    frame->addWidget(capsule, 0, Qt::AlignLeading);
    frame->addStretch(1);

    auto *row = new QHBoxLayout(capsule);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    m_chipText = plainLabel(QString(), TextRole::Callout, capsule);
    row->addWidget(m_chipText);
    m_clearFilter = new QToolButton(capsule);
    m_clearFilter->setAutoRaise(true);
    m_clearFilter->setToolTip(tr("Show all projects"));
    m_clearFilter->setIconSize(QSize(12, 12));
    m_clearFilter->setFocusPolicy(Qt::NoFocus);
    m_clearFilter->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    connect(m_clearFilter, &QToolButton::clicked, this, [this] { setFilter(std::nullopt); });
    row->addWidget(m_clearFilter);
    return m_chip;
}

QString ProjectList::query() const
{
    return m_search->text();
}

// refresh() does not touch the icons, so updateSymbols() is called here to switch the filter
// button between its filled and its outlined face.
void ProjectList::setFilter(const std::optional<ProjectListFilter> &filter)
{
    m_filter = filter;
    updateSymbols();
    refresh();
}

void ProjectList::setSelection(const std::optional<QUuid> &selection)
{
    m_selection = selection;
    refresh();
}

// The tick does not move here: m_selection changes only through setSelection(), which is left to
// the creator. Once m_pick has run, no member may be used, so the haptic works from the local
// pointer.
void ProjectList::choose(const QUuid &projectID)
{
    // The creator may close and discard the list from inside pick.
    Haptics *haptics = m_haptics;
    // Calling an empty std::function throws, so a list made without a callback skips this step.
    if (m_pick) {
        m_pick(projectID);
    }
    alignmentHaptic(haptics);
}

// The content is derived again rather than taken from m_content, which may lag behind the store
// while a change is held back. The pick follows stored order, not the rows: with "Beta" stored
// before "Alpha" for one client, the rows show Alpha first but Return picks Beta.
void ProjectList::pickFirstMatch()
{
    const ProjectListContent now = projectListContent(m_store->db(), m_store->recentProjects(projectListRecentLimit),
                                                      query(), m_filter);
    if (const std::optional<QUuid> first = returnPick(now)) {
        choose(*first);
    }
}

void ProjectList::refresh()
{
    m_content = projectListContent(m_store->db(), m_store->recentProjects(projectListRecentLimit), query(), m_filter);
    // The chip is brought up to date before the early return below, because a new filter can leave
    // the content equal, for instance when every open project already belongs to the chosen client
    // and there are no recent ones.
    m_chip->setVisible(m_filter.has_value());
    if (m_filter) {
        // The chip stays within the list however long the name is.
        const int room = width() - 2 * 12 - 2 * 10 - 6 - m_clearFilter->sizeHint().width();
        // In a list 300 wide with a button hint of 14, the name gets 300 - 24 - 20 - 6 - 14 = 236
        // pixels. The floor of 40 keeps a very narrow list from passing a tiny or negative width.
        m_chipText->setText(m_chipText->fontMetrics().elidedText(filterName(m_store->db(), *m_filter), Qt::ElideRight,
                                                                 qMax(room, 40)));
    }
    if (m_builtContent == m_content && m_builtSelection == m_selection) {
        return;
    }
    m_builtContent = m_content;
    m_builtSelection = m_selection;
    fillFilterMenu();
    fillRows();
    // A popover keeps the size it opened with unless told; it follows the list.
    if (auto *popover = qobject_cast<Popover *>(window()); popover && popover->isVisible()) {
        // The order matters: the list's own layout settles first, so that the popover's layout,
        // once invalidated, measures the new height before adjustSize() uses it.
        layout()->activate();
        popover->layout()->invalidate();
        popover->layout()->activate();
        popover->adjustSize();
    }
}

void ProjectList::dataChanged()
{
    // Ticks write the store every second. Rows rebuilt between a press and its release
    // lose the click, and a menu refilled while open loses its items: while the user
    // is at it, the change waits until the press or the menu ends.
    if (inUse()) {
        m_stale = true;
        return;
    }
    refresh();
}

// The state is tested again because the user may have pressed another row or opened the menu
// before this queued call ran. The flag then stays set, and the end of that press or menu calls
// here once more.
void ProjectList::catchUp()
{
    if (m_stale && !inUse()) {
        m_stale = false;
        refresh();
    }
}

bool ProjectList::inUse() const
{
    if (m_filterMenu->isVisible()) {
        return true;
    }
    const QList<ProjectListRow *> shown = rows();
    return std::any_of(shown.cbegin(), shown.cend(), [](const ProjectListRow *row) { return row->isDown(); });
}

void ProjectList::fillRows()
{
    // The old rows go later: this may run inside a row's own click.
    if (QWidget *old = m_scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    // The old label goes with the old holder, so emptyText() must not keep pointing to it.
    m_emptyText = nullptr;
    m_rowsHolder = new QWidget;
    auto *column = new QVBoxLayout(m_rowsHolder);
    column->setContentsMargins(6, 0, 6, 8);
    column->setSpacing(0);
    for (const ProjectListSection &section : std::as_const(m_content.sections)) {
        column->addWidget(sectionHeader(section.title, m_rowsHolder));
        for (const Project &project : section.projects) {
            auto *row = new ProjectListRow(m_store, project, project.id == m_selection, m_rowsHolder);
            // The id is copied for the lambda, since the project it comes from belongs to
            // m_content, which the next refresh() replaces.
            const QUuid id = project.id;
            connect(row, &QAbstractButton::clicked, this, [this, id] { choose(id); });
            // After the click: it may close the list, and then nothing is left to catch up.
            connect(row, &QAbstractButton::released, this, &ProjectList::catchUp, Qt::QueuedConnection);
            column->addWidget(row);
        }
    }
    if (!m_content.emptyText.isEmpty()) {
        m_emptyText = plainLabel(m_content.emptyText, TextRole::Body, m_rowsHolder, QFont::Normal, true);
        m_emptyText->setContentsMargins(12, 12, 12, 12);
        m_emptyText->setWordWrap(true);
        column->addWidget(m_emptyText);
    }
    column->addStretch(1);
    // The holder gets its layout and rows before this call, as QScrollArea requires for its
    // content to be visible.
    m_scroll->setWidget(m_rowsHolder);
    // The scroll area fills its content by default; the list lies on its window's own background.
    m_rowsHolder->setAutoFillBackground(false);
    m_scroll->setFixedHeight(m_content.scrollHeight);
}

void ProjectList::fillFilterMenu()
{
    // Choosing a filter refills this menu from inside the chosen item.
    clearMenuLater(m_filterMenu);
    m_filterMenu->addAction(tr("All projects"), this, [this] { setFilter(std::nullopt); });
    if (!m_content.menuClients.isEmpty()) {
        m_filterMenu->addSection(tr("Clients"));
        for (const Client &client : std::as_const(m_content.menuClients)) {
            const QUuid id = client.id;
            m_filterMenu->addAction(menuText(client.name), this,
                                    [this, id] { setFilter(ProjectListFilter::client(id)); });
        }
    }
    if (!m_content.menuGroups.isEmpty()) {
        m_filterMenu->addSection(tr("Groups"));
        for (const ProjectGroup &group : std::as_const(m_content.menuGroups)) {
            const QUuid id = group.id;
            m_filterMenu->addAction(menuText(group.name), this,
                                    [this, id] { setFilter(ProjectListFilter::group(id)); });
        }
    }
    fitSectionHeaders(m_filterMenu);
    // With no client or group in use, the menu would offer only "All projects", so the button is
    // disabled. A filter that is still set can be cleared through the chip.
    m_filterButton->setEnabled(!m_content.menuClients.isEmpty() || !m_content.menuGroups.isEmpty());
}

// The icons are drawn in palette colours when they are made, so changeEvent() has to make them
// anew after a palette change.
void ProjectList::updateSymbols()
{
    const QColor secondary = secondaryTextColour(palette());
    m_searchSymbol->setPixmap(symbolIcon(QStringLiteral("magnifyingglass"), secondary).pixmap(symbolSize, symbolSize));
    const QString face = m_filter ? QStringLiteral("line.3.horizontal.decrease.circle.fill")
                                  : QStringLiteral("line.3.horizontal.decrease.circle");
    m_filterButton->setIcon(symbolIcon(face, palette().color(QPalette::Highlight)));
    m_clearFilter->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"), secondary));
}

// The rows come in the order fillRows() created them, which is the order on screen. Rows of an
// earlier holder that still awaits deletion are left out.
QList<ProjectListRow *> ProjectList::rows() const
{
    return m_rowsHolder->findChildren<ProjectListRow *>(Qt::FindDirectChildrenOnly);
}

// The object name keeps out the empty text, which is a direct QLabel child of the holder too.
QList<QLabel *> ProjectList::sectionHeaders() const
{
    return m_rowsHolder->findChildren<QLabel *>(QStringLiteral("sectionHeader"), Qt::FindDirectChildrenOnly);
}

// Each showing starts with an empty search but keeps the filter. If there was text, clear()
// reaches refresh() through textChanged.
void ProjectList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_search->clear();
    m_search->setFocus(Qt::PopupFocusReason);
}

void ProjectList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        updateSymbols();
    }
}

} // namespace wl

#include "moc_ProjectList.cpp"
