/*
 * Shows one group's icon, name, money, hours and project rows, and rebuilds them from the store
 * instead of patching them. Store and tracker signals, and a change of period, lead to refresh(),
 * which builds the fixed part of the page once, then has refreshFigures() work out the sums and
 * replace the whole project card. Edits take the opposite path: typing a name or dropping an image
 * writes the store. The toolbar's menus are made separately and may not exist, so they are held in
 * guarded pointers and tested before use.
 */
#include "GroupView.h"

#include "Chevron.h"
#include "look/TextStyle.h"

#include "datastore/Store.h"
#include "exports/ExportMenu.h"
#include "look/Card.h"
#include "look/DiscardLater.h"
#include "look/Divider.h"
#include "look/ElidingLabel.h"
#include "look/GlassButtonStyle.h"
#include "look/PageColumn.h"
#include "look/Symbols.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PeriodMenu.h"
#include "panels/Popover.h"
#include "pictures/GroupIcon.h"
#include "pictures/GroupIconPicker.h"
#include "pictures/ImageReading.h"
#include "pictures/ProjectIcon.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// Makes a label that lets clicks fall through to the button around it and shows its text
// literally, so markup characters in it aren't interpreted. Returns the same label, so it can wrap
// a `new` expression.
QLabel *passiveLabel(QLabel *label, const QString &name)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

// A button drawn only by its children; the whole rectangle takes clicks.
class PlainButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton leaves paintEvent pure virtual, so this empty body is needed before a
    // PlainButton can be created at all.
    void paintEvent(QPaintEvent *) override {}
};

// The icon button also takes dropped image files.
class IconButton : public PlainButton
{
public:
    // Starts without a parent; buildContent() puts it in a layout that belongs to the page's
    // content, which reparents it. The page pointer therefore isn't the parent and isn't owned
    // here.
    IconButton(GroupView *page)
        : PlainButton(nullptr)
        , m_page(page)
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Only the presence of URLs is checked while dragging. Whether one of them is a usable
        // image is decided on drop, when the files are read.
        if (event->mimeData()->hasUrls()) {
            event->acceptProposedAction();
        }
    }
    void dropEvent(QDropEvent *event) override
    {
        if (m_page->dropImage(event->mimeData())) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }

private:
    GroupView *m_page;
};

// Builds one clickable row for the given seconds. The children let the mouse through, so that a
// click anywhere on them reaches the row. The caller connects the click and puts the row in a
// layout.
QAbstractButton *makeProjectRow(Store *store, const Project &project, double seconds)
{
    auto *row = new PlainButton;
    // This text is never painted, as PlainButton draws nothing; the eliding label below is what
    // shows the name.
    row->setText(project.name);
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto *icon = new ProjectIcon(store, project, 18);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    auto *name = new ElidingLabel(project.name);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stretch 1 hands the spare width to the name, which pushes the hours, money and chevron to
    // the right edge.
    layout->addWidget(name, 1);
    if (project.archived) {
        auto *badge = passiveLabel(new QLabel(GroupView::tr("Archived")), QStringLiteral("archivedBadge"));
        applyTextStyle(badge, TextStyle::Caption);
        badge->setContentsMargins(6, 2, 6, 2);
        QColor fill = badge->palette().color(QPalette::WindowText);
        fill.setAlphaF(0.08);
        // The HexArgb form keeps the alpha that a plain colour name would drop: black text at 0.08
        // gives 20 of 255, so the style sheet receives "#14000000".
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; }").arg(fill.name(QColor::HexArgb)));
        layout->addWidget(badge);
    }
    layout->addStretch(0);
    auto *hours = passiveLabel(new QLabel(formatHours(seconds)), QStringLiteral("hours"));
    hours->setFont(hours->font());
    makeSecondary(hours);
    layout->addWidget(hours);
    auto *money = passiveLabel(new QLabel(store->money(store->amount(project.id, seconds))), QStringLiteral("money"));
    money->setFont(money->font());
    // A common minimum width keeps the hours of different rows lined up as long as the amounts fit
    // in 90 pixels.
    money->setMinimumWidth(90);
    money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(money);
    auto *chevron = passiveLabel(new QLabel, QStringLiteral("chevron"));
    chevron->setPixmap(rowChevron(row->palette()));
    layout->addWidget(chevron);
    // Hours are secondary in every row, so an archived row only needs its name and money toned
    // down. The casts give the braced list a single element type.
    if (project.archived) {
        for (QWidget *child : {static_cast<QWidget *>(name), static_cast<QWidget *>(money)}) {
            makeSecondary(child);
        }
    }
    return row;
}

} // namespace

// Connects the signals first and then fills the page once, so it has content without waiting for a
// change. The tracker is optional; without it the page follows the store alone.
GroupView::GroupView(const PageContext &context, const QUuid &groupID, QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_groupID(groupID)
{
    m_pageColumn = makePageColumn(this, maximumColumnWidth, 28);
    // This stretch stays last in the column and holds the content at the top; buildContent()
    // inserts at index 0 to stay above it.
    m_pageColumn->addStretch(1);
    connect(m_context.services.store, &Store::dbChanged, this, &GroupView::refresh);
    if (m_context.services.tracker) {
        connect(m_context.services.tracker, &Tracker::nowChanged, this, &GroupView::refresh);
    }
    refresh();
}

GroupView::~GroupView()
{
    // The popover is created without a parent, so the page deletes it here. The guarded pointer is
    // null if it has already gone, and deleting null does nothing.
    delete m_popover;
}

QString GroupView::hoursText(double seconds, Period period, qsizetype projects)
{
    // The singular has its own string, so it reads correctly without a translation loaded. In the
    // other one tr() fills in %n before arg() replaces %1 and %2; zero projects takes that branch
    // too.
    return projects == 1 ? tr("%1 %2, across 1 project").arg(formatHours(seconds), periodEmptyPhrase(period))
                         : tr("%1 %2, across %n projects", nullptr, int(projects)).arg(formatHours(seconds), periodEmptyPhrase(period));
}

void GroupView::setPeriod(Period period)
{
    // Also ends the round trip if a menu reports the period it has just been given, since
    // periodChosen is connected to this method.
    if (period == m_period) {
        return;
    }
    m_period = period;
    if (m_periodMenu) {
        m_periodMenu->setPeriod(period);
    }
    if (m_exportMenu) {
        m_exportMenu->setPeriod(period);
    }
    refresh();
}

// Safe to call repeatedly: the content is built only when missing, so the name field keeps its
// focus while the figures under it are replaced.
void GroupView::refresh()
{
    const std::optional<ProjectGroup> group = m_context.services.store->group(m_groupID);
    if (!group) {
        // The group may have gone through a control on this page.
        discardLater(m_content);
        m_content = nullptr;
        discardLater(m_popover);
        m_popover = nullptr;
        return;
    }
    if (!m_content) {
        buildContent();
    }
    setWindowTitle(group->name);
    m_icon->setGroup(*group);
    // Typing writes the store, which comes back here: leave the field alone then.
    if (m_name->text() != group->name) {
        // setText() moves the cursor to the end, which would disturb someone typing in the middle
        // of the name. It doesn't emit textEdited, so a name coming from the store isn't written
        // back.
        m_name->setText(group->name);
    }
    refreshFigures();
}

// Creates the parts that outlive a refresh; the project card isn't among them. The group must
// exist, because it is dereferenced for the icon: refresh() checks that first.
void GroupView::buildContent()
{
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);

    auto *identity = new QHBoxLayout;
    identity->setSpacing(12);
    m_iconButton = new IconButton(this);
    m_iconButton->setObjectName(QStringLiteral("iconButton"));
    m_iconButton->setFixedSize(34, 34);
    m_iconButton->setToolTip(tr("Change the icon"));
    m_iconButton->setAccessibleName(tr("Change the icon"));
    auto *iconFrame = new QHBoxLayout(m_iconButton);
    iconFrame->setContentsMargins(2, 2, 2, 2);
    m_icon = new GroupIcon(*m_context.services.store->group(m_groupID), 30, secondaryTextColour(palette()));
    m_icon->setSymbolSize(22);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconFrame->addWidget(m_icon);
    connect(m_iconButton, &QAbstractButton::clicked, this, &GroupView::openIconPicker);
    identity->addWidget(m_iconButton);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("groupName"));
    m_name->setPlaceholderText(tr("Group name"));
    m_name->setFrame(false);
    // A plain field: the name reads as the page's title until it is edited.
    m_name->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    applyBigBoldStyle(m_name, 28);
    // textEdited fires for the user's edits only, so each keystroke is stored at once. An emptied
    // field stores an empty name and shows the placeholder.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_context.services.store->updateGroup(m_groupID, [&text](ProjectGroup &group) { group.name = text; });
    });
    identity->addWidget(m_name, 1);
    column->addLayout(identity);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("dropMessage"));
    m_message->setTextFormat(Qt::PlainText);
    makeSecondary(m_message);
    m_message->hide();
    column->addWidget(m_message);

    auto *figures = new QVBoxLayout;
    figures->setSpacing(4);
    m_money = new QLabel;
    m_money->setObjectName(QStringLiteral("groupMoney"));
    m_money->setTextFormat(Qt::PlainText);
    applyBigBoldStyle(m_money, 40);
    figures->addWidget(m_money);
    m_hours = new QLabel;
    m_hours->setObjectName(QStringLiteral("groupHours"));
    m_hours->setTextFormat(Qt::PlainText);
    makeSecondary(m_hours);
    figures->addWidget(m_hours);
    column->addLayout(figures);

    m_projects = new QVBoxLayout;
    m_projects->setSpacing(10);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Projects"));
    applyTextStyle(title, TextStyle::Title3, true);
    header->addWidget(title);
    header->addStretch(1);
    auto *create = new QToolButton;
    create->setObjectName(QStringLiteral("newProject"));
    create->setText(tr("New project"));
    create->setIcon(symbolIcon(QStringLiteral("plus"), palette().color(QPalette::WindowText)));
    create->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(create, &QToolButton::clicked, this, [this] {
        if (m_context.createProject) {
            m_context.createProject(m_groupID);
        }
    });
    m_newProject = create;
    header->addWidget(create);
    applyGlassButtonStyle(create);
    m_projects->addLayout(header);
    column->addLayout(m_projects);
    m_pageColumn->insertWidget(0, m_content);
}

// Must run only while the group exists and the content is built, as refresh() ensures. Collects
// the group's projects, narrows the store's seconds to them, and derives the totals and rows from
// that one set.
void GroupView::refreshFigures()
{
    Store *store = m_context.services.store;
    const MainWindowServices &services = m_context.services;
    const QDateTime now = services.trackerNow();
    QList<Project> open;
    QList<Project> archived;
    QSet<QUuid> ids;
    for (const Project &project : store->db().projects) {
        // A project without a group never equals m_groupID and is left out. Archived ones are kept
        // apart for the order of the rows, but both kinds go into ids and so count in the sums.
        if (project.groupID == m_groupID) {
            (project.archived ? archived : open).append(project);
            ids.insert(project.id);
        }
    }
    QHash<QUuid, double> seconds = store->secondsByProject(periodInterval(m_period, now));
    double total = 0;
    // Drops other projects' time while summing. With A 3600, B 7200 and C 1800 seconds, and only A
    // and B in the group, C is erased and the total is 10800. erase() returns the next entry, so
    // only the keeping branch advances.
    for (auto entry = seconds.begin(); entry != seconds.end();) {
        if (ids.contains(entry.key())) {
            total += entry.value();
            ++entry;
        } else {
            entry = seconds.erase(entry);
        }
    }
    // Relies on the loop above having removed the other projects, since the amount is taken over
    // whatever is left in the hash.
    m_money->setText(store->money(store->totalAmount(seconds)));
    m_hours->setText(hoursText(total, m_period, ids.size()));

    discardLater(m_list);
    m_list = nullptr;
    // The rows and the hint live inside the card being discarded, so these pointers have to be
    // dropped with it.
    m_rows.clear();
    m_hint = nullptr;
    auto *card = new Card(ids.isEmpty() ? 16 : 4);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    if (ids.isEmpty()) {
        m_hint = new QLabel(tr("No projects yet. New projects here start at this group's rate."));
        m_hint->setObjectName(QStringLiteral("emptyHint"));
        m_hint->setWordWrap(true);
        makeSecondary(m_hint);
        rows->addWidget(m_hint);
    }
    const QList<Project> listed = open + archived;
    Navigator *navigator = services.navigator;
    for (qsizetype index = 0; index < listed.size(); ++index) {
        const Project &project = listed.at(index);
        // A project with no time in the period has no entry, and value() then gives 0, so it still
        // gets a row.
        QAbstractButton *row = makeProjectRow(store, project, seconds.value(project.id));
        // The id is captured by value because the project reference ends with this function's
        // local list, long before a click.
        connect(row, &QAbstractButton::clicked, this,
                [navigator, id = project.id] { navigator->setSelection(Destination::project(id)); });
        m_rows.append(row);
        rows->addWidget(row);
        // Dividers go between rows only: three rows get two, a single row none.
        if (index + 1 < listed.size()) {
            auto *indent = new QHBoxLayout;
            indent->setContentsMargins(30, 0, 0, 0);
            indent->addWidget(makeDivider());
            rows->addLayout(indent);
        }
    }
    card->setContent(content);
    m_list = card;
    m_projects->addWidget(card);
    // Projects or the name may have changed since the menu was made. Working on a copy of its
    // scope leaves the remaining fields, such as the period, as they were.
    if (m_exportMenu) {
        ExportMenu::Scope scope = m_exportMenu->scope();
        scope.projects = ids;
        scope.name = store->group(m_groupID)->name;
        m_exportMenu->setScope(scope);
    }
}

// Creates new menus from the current period and projects. The guarded members then point to this
// latest pair, which setPeriod() and refreshFigures() keep up to date; the returned widget has no
// parent yet.
QWidget *GroupView::makeToolbar()
{
    auto *items = new QWidget;
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_periodMenu = new PeriodMenu(m_period);
    connect(m_periodMenu, &PeriodMenu::periodChosen, this, &GroupView::setPeriod);
    row->addWidget(m_periodMenu);
    QSet<QUuid> ids;
    for (const Project &project : m_context.services.store->db().projects) {
        if (project.groupID == m_groupID) {
            ids.insert(project.id);
        }
    }
    // Unlike refreshFigures(), this can run after the group has gone, so the name falls back to an
    // empty string.
    const std::optional<ProjectGroup> group = m_context.services.store->group(m_groupID);
    m_exportMenu = new ExportMenu(m_context.services,
                                  ExportMenu::Scope {m_period, std::nullopt, ids, group ? group->name : QString(), false});
    row->addWidget(m_exportMenu);
    return items;
}

void GroupView::openIconPicker()
{
    if (!m_iconButton) {
        return;
    }
    // Removes the earlier popover first, so that at most one picker belongs to the page.
    delete m_popover;
    m_popover = new Popover(new GroupIconPicker(m_context.services.store, m_groupID));
    m_popover->showAt(m_iconButton, Popover::Edge::Bottom);
}

// Tries the files in order and stops at the first image. If a text file is refused and a photo
// follows, the photo is stored, the message cleared and true returned.
bool GroupView::dropImage(const QMimeData *data)
{
    QString refusal;
    for (const QUrl &url : data->urls()) {
        // Web addresses and folders are passed over without a message, so a drop of nothing else
        // hides the message line.
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) {
            continue;
        }
        const ImageChoice choice = imageDataFromFile(url.toLocalFile());
        if (choice.data) {
            m_context.services.store->updateGroup(m_groupID, [&choice](ProjectGroup &group) { group.image = choice.data; });
            if (m_message) {
                m_message->clear();
                m_message->hide();
            }
            return true;
        }
        // Keeps the first refusal that has a text; later ones don't replace it.
        if (refusal.isEmpty()) {
            refusal = choice.message;
        }
    }
    if (m_message) {
        m_message->setText(refusal);
        m_message->setVisible(!refusal.isEmpty());
    }
    return false;
}

QString GroupView::message() const
{
    return m_message ? m_message->text() : QString();
}

} // namespace wl

#include "moc_GroupView.cpp"
