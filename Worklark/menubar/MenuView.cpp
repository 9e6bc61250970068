/*
 * Builds the popup under the tray icon: the card of the running project, optional notices, the
 * projects to start, today's times and a bar of buttons. Signals from the tracker and the store
 * reach rebuildProjects() and rebuildToday() through RefreshWhenSeen. Both compare what they would
 * show with a stored signature and swap in a new widget through replace() only when it differs.
 * The add-time view takes the place of the whole menu until the user leaves it or the popup hides.
 * Opening something elsewhere or quitting closes the popup first, while starting a project leaves
 * it open.
 */
#include "MenuView.h"

#include "look/MenuButtons.h"
#include "look/MenuSymbols.h"

#include "datastore/Store.h"
#include "look/Card.h"
#include "look/PlainLabel.h"
#include "look/RefreshWhenSeen.h"
#include "pictures/ProjectIcon.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watcherviews/AccessibilityRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace wl {

namespace {

// In seconds, and the limit itself counts: 60 gives a project its row under Today, 59.9 does not.
constexpr int todayThreshold = 60;
constexpr int padding = 14;
constexpr int barButtonSize = 32;

QFont sizedFont(const QFont &base, int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QLabel *secondaryLabel(const QString &text, QWidget *parent)
{
    auto *label = plainLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColour(palette));
    label->setPalette(palette);
    return label;
}

// Without an id this is false for every project, so callers that leave out the active project then
// leave out nothing.
bool sameID(const Project &project, const std::optional<QUuid> &id)
{
    return id && project.id == *id;
}

} // namespace

// Asks for four recent projects, one more than the buttons hold, because the active one may be
// among them. With A, B, C, D recent and B active the buttons are A, C, D; with none active they
// are A, B, C, and D can still turn up among the others.
MenuProjectLists menuProjectLists(const Store &store, const std::optional<QUuid> &active)
{
    MenuProjectLists lists;
    for (const Project &project : store.recentProjects(4)) {
        if (!sameID(project, active) && lists.recent.size() < MenuView::recentShown) {
            lists.recent.append(project);
        }
    }
    // Whatever did not get a button goes here, in the store's order. The check by id keeps a
    // project from being offered twice.
    for (const Project &project : store.activeProjects()) {
        const bool shown = std::any_of(lists.recent.cbegin(), lists.recent.cend(),
                                       [&](const Project &recent) { return recent.id == project.id; });
        if (!sameID(project, active) && !shown) {
            lists.others.append(project);
        }
    }
    return lists;
}

// Walks the projects and not the hash, whose order is arbitrary, so the rows keep their places
// from one rebuild to the next. A project missing from the hash counts as 0 seconds.
QList<Project> todaysProjects(const QList<Project> &projects, const QHash<QUuid, double> &seconds)
{
    QList<Project> result;
    for (const Project &project : projects) {
        if (seconds.value(project.id, 0) >= todayThreshold) {
            result.append(project);
        }
    }
    return result;
}

// The end is the start of the next date, not 24 hours later, so a day on which the clocks change
// is covered whole, whether it lasts 23 or 25 hours.
TimeSpan dayAround(const QDateTime &moment)
{
    const QDate day = moment.toLocalTime().date();
    return TimeSpan {day.startOfDay(), day.addDays(1).startOfDay()};
}

// The haptics pointer is copied in the initialiser list because the body moves `parts` into the
// card. For the same reason the body reads m_actions and not the moved-from `actions`.
MenuView::MenuView(Store *store, Tracker *tracker, MenuActions actions, NowCardParts parts, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_store(store)
    , m_tracker(tracker)
    , m_actions(std::move(actions))
    , m_haptics(parts.haptics)
{
    setObjectName(QStringLiteral("menuView"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(fixedWidth);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(padding, padding, padding, padding);

    m_menu = new QWidget(this);
    m_menuLayout = new QVBoxLayout(m_menu);
    m_menuLayout->setContentsMargins(0, 0, 0, 0);
    m_menuLayout->setSpacing(12);
    m_nowCard = new NowCard(store, tracker, true, std::move(parts), m_menu);
    m_menuLayout->addWidget(m_nowCard);
    if (m_actions.updateBanner) {
        QWidget *banner = m_actions.updateBanner(m_menu);
        banner->setObjectName(QStringLiteral("updateBanner"));
        m_menuLayout->addWidget(banner);
    }
    if (m_actions.windows) {
        m_accessibility = new AccessibilityRow(true, m_actions.windows, m_menu);
        m_accessibility->setObjectName(QStringLiteral("accessibilityRow"));
        m_menuLayout->addWidget(m_accessibility);
    }
    m_projects = new QWidget(m_menu);
    m_menuLayout->addWidget(m_projects);
    m_today = new QWidget(m_menu);
    m_menuLayout->addWidget(m_today);
    m_menuLayout->addWidget(makeBottomBar());
    root->addWidget(m_menu);

    // The menu stays made once opened: while it is closed, ticks and counting writes leave it
    // alone and it catches up when it opens.
    auto *projectsSight = new RefreshWhenSeen(this, [this] { rebuildProjects(); });
    auto *todaySight = new RefreshWhenSeen(this, [this] { rebuildToday(); });
    // A change of project alters only what can be started, and a tick only today's times, so each
    // asks for one section. A change of the data can alter both.
    connect(m_tracker, &Tracker::activeProjectIDChanged, projectsSight, &RefreshWhenSeen::request);
    connect(m_tracker, &Tracker::nowChanged, todaySight, &RefreshWhenSeen::request);
    connect(m_store, &Store::dbChanged, projectsSight, &RefreshWhenSeen::request);
    connect(m_store, &Store::dbChanged, todaySight, &RefreshWhenSeen::request);
    // The first build runs directly, so both sections exist before the popup is first shown.
    rebuildProjects();
    rebuildToday();
}

// Puts the widget where the old part stood in its layout and points the member behind `slot` at
// it. The old part must already sit in its parent's layout, and the new one should be complete,
// since it shows from here on.
void MenuView::replace(QWidget *&slot, QWidget *widget)
{
    QWidget *old = slot;
    // The layout hands back the item that held the old part; it is ours to delete.
    delete old->parentWidget()->layout()->replaceWidget(old, widget);
    // A button of the old part may be the one whose click got us here.
    old->hide();
    // Detaching takes the old part out of the widget tree at once, so a search by object name
    // finds just the new one. The deletion itself waits for the event loop, when a click handler
    // still running inside the old part has returned.
    old->setParent(nullptr);
    old->deleteLater();
    slot = widget;
}

void MenuView::rebuildProjects()
{
    // Done before the early return below: this preference is not in the signature, so a change of
    // it alone would otherwise never reach the row.
    if (m_accessibility) {
        m_accessibility->setVisible(m_store->db().preferences.recogniseProjects);
    }
    const std::optional<QUuid> active = m_tracker->activeProjectID();
    const MenuProjectLists lists = menuProjectLists(*m_store, active);
    // True only while the active id names a project the store knows. The title follows this flag
    // and the symbol on the buttons follows the id alone, which is why the signature carries both.
    const bool running = active && m_store->project(*active);
    // The tracker's tick changes the data every few seconds; an open project menu stays
    // open unless what it offers changed.
    QStringList signature {QString::number(running), QString::number(active.has_value())};
    // The bar after each list marks where it ends. Without it, A and B as buttons with C in the
    // menu would give the same signature as A as a button with B and C in the menu, and the move
    // would go unseen.
    for (const QList<Project> *list : {&lists.recent, &lists.others}) {
        for (const Project &project : *list) {
            signature << project.id.toString() << project.name << QString::number(project.color);
        }
        signature << QStringLiteral("|");
    }
    if (signature == m_projectsSignature && m_projects->objectName() == QLatin1String("projectsSection")) {
        return;
    }
    m_projectsSignature = signature;
    auto *section = new QWidget(m_menu);
    section->setObjectName(QStringLiteral("projectsSection"));
    // With nothing to offer, a hidden empty section still goes into the slot. It takes no room,
    // and the next rebuild finds a widget it can replace.
    if (lists.recent.isEmpty() && lists.others.isEmpty()) {
        section->hide();
        replace(m_projects, section);
        return;
    }
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *title = plainLabel(running ? tr("Switch to") : tr("Start on"), section);
    title->setObjectName(QStringLiteral("projectsTitle"));
    title->setFont(sizedFont(font(), 11, QFont::DemiBold));
    layout->addWidget(title);
    const QString symbol = active ? QStringLiteral("arrow.right") : QStringLiteral("play.fill");
    for (const Project &project : lists.recent) {
        auto *button = new CapsuleButton(QString(), false, section);
        button->setObjectName(QStringLiteral("recentProject"));
        // The capsule's own text is empty, as the name is drawn by a label inside it, so screen
        // readers need the name given here.
        button->setAccessibleName(project.name);
        button->setProperty("projectID", project.id);
        auto *row = new QHBoxLayout(button);
        row->setContentsMargins(12, 5, 12, 5);
        row->setSpacing(8);
        auto *icon = new ProjectIcon(m_store, project, 16, button);
        // The icon, the name and the symbol let the mouse through, so a click on them lands on the
        // button below.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon);
        auto *name = plainLabel(project.name, button);
        name->setObjectName(QStringLiteral("name"));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label's wish for width is ignored: a long name gets what the row has left and cannot
        // push the symbol out of the fixed-width menu.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(name, 1);
        auto *mark = new QLabel(button);
        mark->setObjectName(QStringLiteral("symbol"));
        mark->setProperty("symbol", symbol);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setPixmap(menuSymbolPixmap(symbol, secondaryTextColour(palette()), 10, devicePixelRatioF()));
        row->addWidget(mark);
        button->setMinimumHeight(28);
        // A copy, because the click comes long after the local lists are gone.
        const QUuid id = project.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { start(id); });
        layout->addWidget(button);
    }
    if (!lists.others.isEmpty()) {
        auto *button = new CapsuleButton(tr("Other project…"), false, section);
        button->setObjectName(QStringLiteral("otherProjects"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Owned by the button, so it goes away with the section at the next rebuild.
        auto *menu = new QMenu(button);
        menu->setObjectName(QStringLiteral("otherProjectsMenu"));
        for (const Project &project : lists.others) {
            const QUuid id = project.id;
            menu->addAction(menuText(project.name), this, [this, id] { start(id); });
        }
        // popup() returns at once, where exec() would wait here in an event loop of its own while
        // a rebuild could delete the button and its menu. The point is the button's lower left
        // corner, so the menu drops down below it.
        connect(button, &QAbstractButton::clicked, menu, [button, menu] {
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        layout->addWidget(button);
    }
    replace(m_projects, section);
}

void MenuView::rebuildToday()
{
    // The tracker's time decides which day is today, so after midnight the block turns to the new
    // day with the next tick.
    const QHash<QUuid, double> seconds = m_store->secondsByProject(dayAround(m_tracker->now()));
    double total = 0;
    // The sum covers the whole hash, including projects too short for a row. Three projects with
    // 50 seconds each add 150 seconds to the total though none of them is listed.
    for (const double value : seconds) {
        total += value;
    }
    const QString sumText = formatClock(total) + QStringLiteral(" · ") + m_store->money(m_store->totalAmount(seconds));
    const QList<Project> projects = todaysProjects(m_store->db().projects, seconds);
    // Most ticks change none of the shown texts: the block stays as it is.
    QStringList signature {sumText};
    // Times go in as the text shown, not as raw seconds, so a tick that leaves every text the same
    // ends at the comparison below. The colour is there because the icon is made from the project
    // as it was at build time.
    for (const Project &project : projects) {
        signature << project.id.toString() << project.name << QString::number(project.color)
                  << formatClock(seconds.value(project.id));
    }
    if (signature == m_todaySignature) {
        return;
    }
    m_todaySignature = signature;
    auto *card = new Card(12, m_menu);
    card->setObjectName(QStringLiteral("todayBlock"));
    auto *content = new QWidget(card);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *header = new QHBoxLayout();
    auto *title = plainLabel(tr("Today"), content);
    title->setFont(sizedFont(font(), 11, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    auto *sum = secondaryLabel(sumText, content);
    sum->setObjectName(QStringLiteral("todayTotal"));
    sum->setFont(sizedFont(font(), 11));
    header->addWidget(sum);
    layout->addLayout(header);
    for (const Project &project : projects) {
        auto *row = new QWidget(content);
        row->setObjectName(QStringLiteral("todayRow"));
        row->setProperty("projectID", project.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new ProjectIcon(m_store, project, 16, row));
        auto *name = plainLabel(project.name, row);
        name->setObjectName(QStringLiteral("name"));
        name->setFont(sizedFont(font(), 12));
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1);
        auto *time = secondaryLabel(formatClock(seconds.value(project.id)), row);
        time->setObjectName(QStringLiteral("time"));
        time->setFont(sizedFont(font(), 12));
        line->addWidget(time);
        layout->addWidget(row);
    }
    card->setContent(content);
    // Swapped in only once the card is filled, so the popup goes from one finished block to the
    // next.
    replace(m_today, card);
}

// Makes the row of buttons at the foot of the menu. The plus stays inside the popup and changes
// its content; the others leave through closeAndRun(), help by way of its menu.
QWidget *MenuView::makeBottomBar()
{
    auto *bar = new QWidget(m_menu);
    bar->setObjectName(QStringLiteral("bottomBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *open = new CapsuleButton(tr("Open Worklark"), true, bar);
    open->setObjectName(QStringLiteral("openApp"));
    open->setControlSize(ControlSize::Large);
    open->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(open, &QAbstractButton::clicked, this, [this] { closeAndRun(m_actions.openApp); });
    row->addWidget(open, 1);

    auto *add = glassSymbolButton(QStringLiteral("plus"), tr("Add time: a call, a meeting"), barButtonSize, bar);
    add->setObjectName(QStringLiteral("addTime"));
    connect(add, &QToolButton::clicked, this, [this] { setAdding(true); });
    row->addWidget(add);

    auto *settings = glassSymbolButton(QStringLiteral("gearshape"), tr("Settings"), barButtonSize, bar);
    settings->setObjectName(QStringLiteral("openSettings"));
    connect(settings, &QToolButton::clicked, this, [this] { closeAndRun(m_actions.openSettings); });
    row->addWidget(settings);

    auto *help = glassSymbolButton(QStringLiteral("questionmark"), tr("Get help"), barButtonSize, bar);
    help->setObjectName(QStringLiteral("help"));
    // A plain click opens the menu at once; the button has no action of its own.
    help->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(help);
    menu->setObjectName(QStringLiteral("helpMenu"));
    // Mail is offered only when there is something to call. The wrapper is needed because
    // closeAndRun() takes an action without arguments, while this one wants a subject.
    if (m_actions.openSupportMail) {
        menu->addAction(tr("Email support…"), this,
                        [this] { closeAndRun([this] { m_actions.openSupportMail(tr("Help with Worklark")); }); });
    }
    menu->addAction(tr("Help page"), this, [this] { closeAndRun(m_actions.openHelpPage); });
    help->setMenu(menu);
    row->addWidget(help);

    auto *quit = glassSymbolButton(QStringLiteral("power"), tr("Quit Worklark"), barButtonSize, bar);
    quit->setObjectName(QStringLiteral("quit"));
    connect(quit, &QToolButton::clicked, this, [this] { closeAndRun(m_actions.quit); });
    row->addWidget(quit);
    return bar;
}

// Switches between the menu and the add-time view. Asking for the present state does nothing, nor
// does asking to add when no such view was supplied.
void MenuView::setAdding(bool adding)
{
    if (adding == m_adding || (adding && !m_actions.quickAdd)) {
        return;
    }
    // Set before any widget changes, so a call that comes back in on the way, from hideEvent() or
    // the view's done closure, stops at the check above.
    m_adding = adding;
    if (adding) {
        m_quickAdd = m_actions.quickAdd([this] { setAdding(false); }, this);
        m_quickAdd->setObjectName(QStringLiteral("quickAdd"));
        // The menu is only hidden, so its sections and signatures stay valid and it comes back
        // without a rebuild.
        m_menu->hide();
        layout()->addWidget(m_quickAdd);
    } else {
        // The add-time view may be the caller of its done closure.
        m_quickAdd->hide();
        m_quickAdd->setParent(nullptr);
        m_quickAdd->deleteLater();
        m_quickAdd = nullptr;
        m_menu->show();
    }
    // The two views differ in height, so the popup is fitted again; its width is fixed.
    adjustSize();
}

// However the popup closes, it drops an open add-time view, so the next opening begins with the
// menu.
void MenuView::hideEvent(QHideEvent *event)
{
    setAdding(false);
    QFrame::hideEvent(event);
}

// Leaves the popup open. The list of projects follows through the tracker's
// activeProjectIDChanged.
void MenuView::start(const QUuid &project)
{
    m_tracker->start(project, std::nullopt);
    levelChangeHaptic(m_haptics);
}

// Closes first, because an open popup holds the mouse and keyboard that a new window would need.
// An empty action just closes the menu; calling an empty std::function would throw.
void MenuView::closeAndRun(const std::function<void()> &action)
{
    close();
    if (action) {
        action();
    }
}

} // namespace wl

#include "moc_MenuView.cpp"
