// Built into worklark only for the exerciser (WORKLARK_EXERCISER). When WORKLARK_EXERCISE
// names a report file, it walks the running program: every window, every enabled control in
// it, with real mouse and key events delivered through the program's own windows, and writes
// what it did to the report, one line an action, so a crash shows the last control touched.

#include "Steps.h"

#include "mainwindow/Destination.h"
#include "mainwindow/DropTarget.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/SidebarRow.h"
#include "shell/AppDelegate.h"
#include "shell/AppParts.h"
#include "shell/ProgramParts.h"
#include "tracking/Tracker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace wl::exerciser {
namespace {

// How deep the walk follows windows opened from windows (a page, its sheet, a dialog of that)
// and steps that change a window in place (a fold opened, the tray's add-time: kind, length,
// project; the next card of a panel).
constexpr int deepest = 8;
// Rows tried in each list, and controls tried of a kind repeated down a page (session rows,
// project cards): enough to meet rows that differ (archived, shared, fixed price), few enough
// to keep the walk short.
constexpr int rowsTried = 16;
constexpr int repeatsTried = 4;
// Enough for every control of this program; a walk that needs more has lost its way.
constexpr int activationBudget = 8000;
// The pages of the main window get this long from the start of the walk (the later pages,
// mostly more projects like the first ones, are left), so that the sidebar, the menu bar and
// the panels that follow are always walked and the run stays short. Split in two lanes, each
// walks its share of the kinds of page in less.
constexpr qint64 pagesMilliseconds = 330 * 1000;
constexpr qint64 pagesMillisecondsInLane[] = {pagesMilliseconds, 150 * 1000, 120 * 1000};
// And each page at most this long, so that every kind of page gets its turn.
constexpr qint64 pageMilliseconds = 30 * 1000;
// After a lane's cards, its pages get at least this long: the first lane's many kinds of page,
// the second lane's four.
constexpr qint64 pagesAfterCardsMillisecondsInLane[] = {0, 140 * 1000, 75 * 1000};

// Two copies of the program may walk side by side (WORKLARK_EXERCISE_LANE): the first takes
// the pages of the work itself and its clients, the second the prompt and the cards, the pages
// around the work (settings, apps, the team, the staff console) and then the sidebar, the menu
// bar, the tray and the panels.
bool isFirstLanePage(int kind)
{
    using K = Destination::Kind;
    static const std::set<int> first {-1, int(K::overview), int(K::calendar), int(K::project), int(K::group),
                                      int(K::projects), int(K::groups), int(K::archived), int(K::clients), int(K::client)};
    return first.count(kind) > 0;
}

struct Control
{
    enum class Kind { click, rightClick, row, tab, textReturn, textEscape, menuAction, menuBarItem, shortcut, hover, drag };
    Kind kind = Kind::click;
    QPointer<QWidget> widget;
    QPointer<QAction> action;
    int index = -1;
    QString label;
    QString key;
    QKeySequence keys;
    QPointer<QWidget> target; // where a drag ends
};

// Which controls of a window a walk takes: the main window's page, its sidebar and its menu
// bar are walked apart.
enum class Scope { whole, page, sidebar, menuBar };

// A way back to a window: the controls activated in order, each named by its window and key.
// A step whose window is `raiseStep` raises a floating panel the way the program does.
struct Step
{
    QString window;
    QString control;
    Scope scope = Scope::whole;
};
using Path = QList<Step>;
const QString raiseStep = QStringLiteral("raise");
const QString promptPanel = QStringLiteral("prompt");
// The cards the program raises on what happens on the desktop, each with what it shows.
const QString awayPanel = QStringLiteral("away");
const QString stillWorkingPanel = QStringLiteral("still working");
const QString switchPanel = QStringLiteral("switch");
const QString timerPanel = QStringLiteral("timer");
const QString suggestionPanel = QStringLiteral("suggestion");

// What each of those cards shows, by class.
QString cardContent(const QString &panel)
{
    static const QHash<QString, QString> contents {{awayPanel, QStringLiteral("wl::AwayCard")},
                                                   {stillWorkingPanel, QStringLiteral("wl::StillWorkingCard")},
                                                   {switchPanel, QStringLiteral("wl::SwitchCard")},
                                                   {timerPanel, QStringLiteral("wl::TimerPill")},
                                                   {suggestionPanel, QStringLiteral("wl::AppSuggestionCard")}};
    return contents.value(panel);
}
// Each of those cards gets this long; the switch card, with a row for each project, longer.
constexpr qint64 cardMilliseconds = 12 * 1000;
constexpr qint64 switchCardMilliseconds = 25 * 1000;
// A visit to another application that counts as a trip (three make the program offer to count
// it too), and a little more.
constexpr qint64 tripMilliseconds = 3300;
// The away minutes (one in the generated data) and a little more.
constexpr qint64 awayWaitMilliseconds = 65 * 1000;

// The menu bar and its shortcuts are the same on every page: counted apart from the pages.
const QString menuBarKind = QStringLiteral("wl::MainWindow › menu bar");
bool isMenuBarControl(Control::Kind kind)
{
    return kind == Control::Kind::menuBarItem || kind == Control::Kind::shortcut;
}

QString kindName(Control::Kind kind)
{
    switch (kind) {
    case Control::Kind::click: return QStringLiteral("click");
    case Control::Kind::rightClick: return QStringLiteral("menu");
    case Control::Kind::row: return QStringLiteral("row");
    case Control::Kind::tab: return QStringLiteral("tab");
    case Control::Kind::textReturn: return QStringLiteral("return");
    case Control::Kind::textEscape: return QStringLiteral("escape");
    case Control::Kind::menuAction: return QStringLiteral("action");
    case Control::Kind::menuBarItem: return QStringLiteral("menubar");
    case Control::Kind::shortcut: return QStringLiteral("shortcut");
    case Control::Kind::hover: return QStringLiteral("hover");
    case Control::Kind::drag: return QStringLiteral("drag");
    }
    return {};
}

QString destinationName(Destination::Kind kind)
{
    static const char *const names[] = {"overview", "calendar", "project", "group",    "settings", "apps",    "clients",
                                        "client",   "team",     "admin",   "projects", "groups",   "archived"};
    const auto at = std::size_t(kind);
    return at < std::size(names) ? QString::fromLatin1(names[at]) : QStringLiteral("page");
}

// Times, totals and counts change with every tick; a control is still the same control.
QString steady(QString text)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    text.replace(digits, QStringLiteral("9"));
    text.replace(QLatin1Char('&'), QString());
    return text.simplified().left(60);
}

QString labelOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
        return button->text();
    }
    for (const QString &text : {widget->accessibleName(), widget->toolTip()}) {
        if (!text.isEmpty()) {
            return text;
        }
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        return field->placeholderText();
    }
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            return label->text();
        }
    }
    return widget->objectName();
}

QString windowKey(QWidget *window)
{
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('|') + steady(window->windowTitle());
}

bool isClassNamed(const QObject *object, const char *name)
{
    return qstrcmp(object->metaObject()->className(), name) == 0;
}

bool isClassIn(const QObject *object, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *name) { return isClassNamed(object, name); });
}

bool insideClass(QWidget *widget, QWidget *window, const char *name)
{
    for (QWidget *at = widget; at && at != window; at = at->parentWidget()) {
        if (isClassNamed(at, name)) {
            return true;
        }
    }
    return false;
}

// A widget that reacts to the mouse but is no button: it says so with the pointing hand,
// or it is one of this program's rows.
bool isCustomClickable(QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor) {
        return true;
    }
    return isClassIn(widget, {"wl::SidebarRow", "wl::SessionRow", "wl::AppChip", "wl::ProjectChooser", "wl::ProfilePhoto"});
}

// A right click opens a menu of its own: the widget asks for one, or its class makes one.
bool hasOwnMenu(QWidget *widget)
{
    const Qt::ContextMenuPolicy policy = widget->contextMenuPolicy();
    if (policy == Qt::CustomContextMenu || (policy == Qt::ActionsContextMenu && !widget->actions().isEmpty())) {
        return true;
    }
    return isClassIn(widget, {"wl::SidebarRow", "wl::SessionRow", "wl::LogoButton"});
}

// Rows whose own controls show only while the pointer is over them.
bool hasHoverControls(QWidget *widget)
{
    return isClassIn(widget, {"wl::SessionRow", "wl::AppChip", "wl::LogoButton"});
}

// Windows whose dismissal quits the program (the sign-in step, the first greeting): the walk
// clicks in them but never sends them Escape or closes them.
bool quitsWhenDismissed(QWidget *window)
{
    if (isClassIn(window, {"wl::SignInDialog", "wl::GreetingView"})) {
        return true;
    }
    const QList<QWidget *> inside = window->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), [](QWidget *widget) { return isClassNamed(widget, "wl::GreetingView"); });
}

// Some of what the user sees; scrolled into view first when it lies outside its scroll area.
QRect shownRect(QWidget *widget)
{
    if (widget->visibleRegion().isEmpty()) {
        for (QWidget *at = widget->parentWidget(); at; at = at->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(at)) {
                area->ensureWidgetVisible(widget);
                break;
            }
        }
    }
    return widget->visibleRegion().boundingRect();
}

// Controls that end the run or the program's data rather than exercising it: quitting,
// signing out, restarting, and the final
// answers of removing the program and deleting the account (those are answered with Cancel
// by leaving them alone).
bool isLeftAlone(const Control &control, QWidget *window)
{
    const QString text = control.label;
    static const QRegularExpression ending(QStringLiteral("^(Quit|Sign Out|Log Out|Restart|Relaunch)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression final(QStringLiteral("^(Remove Worklark|Delete Account)"), QRegularExpression::CaseInsensitiveOption);
    if (ending.match(text).hasMatch()) {
        return true;
    }
    // A file dialog's new folders would land wherever it shows, outside the walk's own folder.
    static const QRegularExpression newFolder(QStringLiteral("New Folder$"));
    QWidget *owner = qobject_cast<QMenu *>(window) && window->parentWidget() ? window->parentWidget()->window() : window;
    if (isClassNamed(owner, "QFileDialog") && newFolder.match(text).hasMatch()) {
        return true;
    }
    if (control.kind == Control::Kind::textEscape && quitsWhenDismissed(window)) {
        return true;
    }
    // The buttons that open those questions are pressed; only the answers in them are not.
    const bool confirming = window->isModal() || window->windowModality() != Qt::NonModal || window->inherits("QDialog");
    return confirming && final.match(text).hasMatch();
}

// Every action a menu bar's menus list with a shortcut, submenus included.
void collectShortcuts(QMenu *menu, QList<QAction *> &found)
{
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            collectShortcuts(action->menu(), found);
        } else if (!action->shortcut().isEmpty() && action->isEnabled() && action->isVisible()) {
            found.append(action);
        }
    }
}

class Exerciser : public QObject
{
public:
    explicit Exerciser(const QString &reportPath)
        : m_report(reportPath)
        , m_frontAppProgram(qEnvironmentVariable("WORKLARK_EXERCISE_APP"))
        , m_fresh(qEnvironmentVariableIsSet("WORKLARK_EXERCISE_FRESH"))
        , m_lane(std::clamp(qEnvironmentVariableIntValue("WORKLARK_EXERCISE_LANE"), 0, 2))
        , m_email(qEnvironmentVariable("WORKLARK_EXERCISE_EMAIL"))
        , m_codeFile(qEnvironmentVariable("WORKLARK_EXERCISE_CODES"))
        , m_sheetsOnly(qEnvironmentVariableIsSet("WORKLARK_EXERCISE_SHEETS_ONLY"))
    {
        m_report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    void begin()
    {
        m_clockStarted.start();
        m_walk = std::make_unique<Steps>(run());
        m_walk->start();
    }

    void note(const QString &line)
    {
        m_report.write(QByteArray::number(m_clockStarted.isValid() ? m_clockStarted.elapsed() / 1000 : 0) + "s " + line.toUtf8() + '\n');
        m_report.flush();
    }

private:
    Steps run();
    Steps walkFresh();
    Steps walkPanels();
    Steps walkPrompt();
    Steps walkNudges();
    Steps walkCards(const QStringList &panels);
    Steps finish();
    Steps walkRest();
    // What a click opened, walked later: the way there and what it opened.
    struct Later
    {
        Path path;
        int depth = 0;
        bool page = false;
        QString opened;
    };
    Steps walkWindow(Path path, QPointer<QWidget> window, Scope scope, int depth, QStringList only = {}, QList<Later> *laterOut = nullptr);
    Steps reach(Path path, bool *reached, std::optional<Step> target = std::nullopt);
    Steps raise(const QString &panel, bool *raised);
    Steps raisePrompt(bool *raised);
    Steps startCounting(bool *counting);
    Steps bringToFront(QProcess *app, const QString &name);
    Steps newDocuments();
    Steps waitForPanel(const QString &content, int milliseconds);
    Steps activate(Control control);
    Steps dismissAbove(QPointer<QWidget> keep);
    Steps ticks(int count);
    void endFrontApp();
    static void backAtTheDesktop();
    static void endApp(std::unique_ptr<QProcess> &app);
    std::unique_ptr<QProcess> startApp(const QString &name, const QString &title);
    Tracker *tracker() const;
    void writeCoverage();

    QList<QWidget *> windows();
    QWidget *mainWindow();
    QWidget *trayIcon();
    QWidget *panelShowing(const QString &content);
    QList<Control> controlsOf(QWidget *window, Scope scope);
    void addMenuBar(QMenuBar *bar, const std::function<void(Control)> &add);
    void addDrags(QWidget *window, const std::function<void(Control)> &add);
    std::optional<Control> find(const Step &step, Scope scope);
    bool isResident(QWidget *window);
    QString windowKind(QWidget *window);
    std::optional<Destination> selection() const;

    QFile m_report;
    QElapsedTimer m_clockStarted;
    std::unique_ptr<Steps> m_walk;
    QList<QPointer<QWidget>> m_seen;
    QSet<QString> m_windowsVisited;
    QSet<QString> m_walkedVia;
    QSet<int> m_pagesWalked;
    QHash<QString, QSet<QString>> m_keysSeen;
    // By window kind: every control the walk saw shown, and those it used.
    std::map<QString, std::set<QString>> m_shown;
    std::map<QString, std::set<QString>> m_used;
    // Windows the program opened at its start (the greeting): never dismissed by the walk.
    QList<QPointer<QWidget>> m_launchWindows;
    QString m_frontAppProgram;
    std::unique_ptr<QProcess> m_frontApp;
    // An application of the same projects that keeps on after the one in front quits, or one
    // that the walk visits from it.
    std::unique_ptr<QProcess> m_helperApp;
    int m_documents = 0;
    int m_suggestions = 0;
    bool m_awayRaised = false;
    bool m_fresh = false;
    // 0: the whole walk; 1 or 2: that lane's share of it.
    int m_lane = 0;
    QString m_email;
    QString m_codeFile;
    // A first start whose window and tray another first start walks: only its sheets.
    bool m_sheetsOnly = false;
    int m_activated = 0;
    qint64 m_pageUntil = std::numeric_limits<qint64>::max();
};

// The visible top-level windows, in the order they were first seen: the order of a
// walk must not depend on the order of a hash.
QList<QWidget *> Exerciser::windows()
{
    m_seen.removeAll(QPointer<QWidget>());
    QList<QWidget *> fresh;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !m_seen.contains(widget)) {
            fresh.append(widget);
        }
    }
    std::sort(fresh.begin(), fresh.end(), [](QWidget *a, QWidget *b) {
        return std::make_pair(windowKey(a), a->geometry().topLeft().manhattanLength())
            < std::make_pair(windowKey(b), b->geometry().topLeft().manhattanLength());
    });
    for (QWidget *widget : fresh) {
        m_seen.append(widget);
    }
    QList<QWidget *> shown;
    for (const QPointer<QWidget> &widget : m_seen) {
        if (widget && widget->isVisible() && widget->isWindow()) {
            shown.append(widget);
        }
    }
    return shown;
}

QWidget *Exerciser::mainWindow()
{
    for (QWidget *window : windows()) {
        if (window->inherits("wl::MainWindow")) {
            return window;
        }
    }
    return nullptr;
}

QWidget *Exerciser::trayIcon()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (isClassNamed(widget, "QSystemTrayIconSys")) {
            return widget;
        }
    }
    return nullptr;
}

// The floating window that shows this content (a class name), if one does.
QWidget *Exerciser::panelShowing(const QString &content)
{
    for (QWidget *window : windows()) {
        if (isClassNamed(window, "wl::FloatingWindow") && windowKind(window).endsWith(content)) {
            return window;
        }
    }
    return nullptr;
}

std::optional<Destination> Exerciser::selection() const
{
    AppDelegate *delegate = AppDelegate::current();
    return delegate && delegate->navigator() ? delegate->navigator()->selection() : std::nullopt;
}

// What the report counts controls by: the main window by its page, a floating panel by what
// it shows, any other window by its class and title.
QString Exerciser::windowKind(QWidget *window)
{
    const QString kind = QString::fromLatin1(window->metaObject()->className());
    if (window->inherits("wl::MainWindow")) {
        const std::optional<Destination> page = selection();
        return kind + QStringLiteral(" › ") + (page ? destinationName(page->kind) : QStringLiteral("none"));
    }
    if (isClassNamed(window, "wl::FloatingWindow")) {
        static const QRegularExpression content(QStringLiteral("(Card|View|Pill|Ball|Question|QuickAdd|FocusLine)$"));
        for (QWidget *child : window->findChildren<QWidget *>()) {
            const QString name = QString::fromLatin1(child->metaObject()->className());
            if (child->isVisible() && content.match(name).hasMatch()) {
                QString shown = kind + QStringLiteral(" › ") + name;
                // The prompt panel shows other cards than its question: each is a kind of its own.
                if (isClassNamed(child, "wl::PromptView")) {
                    for (QWidget *card : child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                        const QString cardName = QString::fromLatin1(card->metaObject()->className());
                        if (card->isVisible() && cardName.endsWith(QStringLiteral("Card")) && cardName != QStringLiteral("wl::QuestionCard")) {
                            shown += QStringLiteral(" › ") + cardName;
                            break;
                        }
                    }
                }
                return shown;
            }
        }
        return kind;
    }
    const QString title = steady(window->windowTitle());
    return title.isEmpty() ? kind : kind + QStringLiteral(" › ") + title;
}

// The windows the program keeps up by itself: the main window, the tray icon and its
// floating panels, and what it opened at its start. Everything else the walk opened, it
// closes again.
bool Exerciser::isResident(QWidget *window)
{
    if (window->inherits("wl::MainWindow") || isClassNamed(window, "QSystemTrayIconSys") || m_launchWindows.contains(window)) {
        return true;
    }
    return window->windowType() == Qt::Tool && window->windowModality() == Qt::NonModal && !window->parentWidget();
}

void Exerciser::addMenuBar(QMenuBar *bar, const std::function<void(Control)> &add)
{
    QList<QAction *> shortcuts;
    for (QAction *action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !bar->actionGeometry(action).isEmpty()) {
            add({Control::Kind::menuBarItem, bar, action, -1, action->text(), {}, {}, {}});
        }
        if (action->menu()) {
            collectShortcuts(action->menu(), shortcuts);
        }
    }
    for (QAction *action : shortcuts) {
        add({Control::Kind::shortcut, bar->window(), action, -1, action->text() + QLatin1Char(' ') + action->shortcut().toString(), {},
             action->shortcut(), {}});
    }
}

// One project of the sidebar dragged onto a group and onto a client.
void Exerciser::addDrags(QWidget *window, const std::function<void(Control)> &add)
{
    SidebarRow *project = nullptr;
    SidebarRow *group = nullptr;
    SidebarRow *client = nullptr;
    for (SidebarRow *row : window->findChildren<SidebarRow *>()) {
        if (!row->isVisible()) {
            continue;
        }
        if (!project && row->dragProject()) {
            project = row;
        }
        if (row->dropTarget() && row->dropTarget()->kind == DropTarget::Kind::group) {
            group = row; // the last group: the first holds the project dragged
        }
        if (!client && row->dropTarget() && row->dropTarget()->kind == DropTarget::Kind::client) {
            client = row;
        }
    }
    for (SidebarRow *target : {group, client}) {
        if (project && target) {
            const QString onto = target == group ? QStringLiteral("onto a group") : QStringLiteral("onto a client");
            add({Control::Kind::drag, project, {}, -1, onto, {}, {}, target});
        }
    }
}

QList<Control> Exerciser::controlsOf(QWidget *window, Scope scope)
{
    QList<Control> found;
    QHash<QString, int> seen;
    if (isClassNamed(window, "QSystemTrayIconSys")) {
        found.append({Control::Kind::click, window, {}, -1, QStringLiteral("tray icon"), QStringLiteral("click|tray"), {}, {}});
        m_shown[windowKind(window)].insert(found.last().key);
        return found;
    }
    // A window with nothing in it (a panel between two cards) is no kind of its own.
    const QString kind = windowKind(window);
    auto add = [&](Control control) {
        control.label = steady(control.label);
        const QString base = kindName(control.kind) + QLatin1Char('|')
            + QString::fromLatin1(control.widget->metaObject()->className()) + QLatin1Char('|') + control.label;
        const int ordinal = seen[base]++;
        control.key = base + QLatin1Char('#') + QString::number(ordinal);
        if (isLeftAlone(control, window)) {
            return;
        }
        m_shown[isMenuBarControl(control.kind) ? menuBarKind : kind].insert(control.key);
        if (ordinal < repeatsTried) {
            found.append(control);
        }
    };
    if (auto *menu = qobject_cast<QMenu *>(window)) {
        for (QAction *action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !menu->actionGeometry(action).isEmpty()) {
                add({Control::Kind::menuAction, menu, action, -1, action->text(), {}, {}, {}});
            }
        }
        return found;
    }
    if (scope == Scope::menuBar) {
        if (auto *main = qobject_cast<QMainWindow *>(window); main && main->menuBar()->isVisible()) {
            addMenuBar(main->menuBar(), add);
        }
        return found;
    }
    if (scope == Scope::sidebar) {
        addDrags(window, add);
    }
    QList<QWidget *> claimed;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->isWindow()) {
            continue;
        }
        if (widget->window() != window) {
            continue;
        }
        // The menu bar is walked once, from its own scope.
        if (qobject_cast<QMenuBar *>(widget)) {
            claimed.append(widget);
            if (scope == Scope::whole) {
                addMenuBar(static_cast<QMenuBar *>(widget), add);
            }
            continue;
        }
        const bool inSidebar = insideClass(widget, window, "wl::Sidebar");
        if ((scope == Scope::page && inSidebar) || (scope == Scope::sidebar && !inSidebar)) {
            continue;
        }
        // A label or icon inside a clickable row belongs to that row.
        bool inClaimed = false;
        for (QWidget *owner : claimed) {
            if (owner->isAncestorOf(widget)) {
                inClaimed = true;
                break;
            }
        }
        if (inClaimed) {
            continue;
        }
        if (hasOwnMenu(widget)) {
            add({Control::Kind::rightClick, widget, {}, -1, labelOf(widget), {}, {}, {}});
        }
        if (hasHoverControls(widget)) {
            add({Control::Kind::hover, widget, {}, -1, labelOf(widget), {}, {}, {}});
        }
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (!field->isReadOnly() && !qobject_cast<QComboBox *>(field->parentWidget())) {
                add({Control::Kind::textReturn, field, {}, -1, labelOf(field), {}, {}, {}});
                add({Control::Kind::textEscape, field, {}, -1, labelOf(field), {}, {}, {}});
            }
            continue;
        }
        if (auto *text = qobject_cast<QTextEdit *>(widget); text && !text->isReadOnly()) {
            add({Control::Kind::textEscape, text, {}, -1, labelOf(text), {}, {}, {}});
            claimed.append(widget);
            continue;
        }
        if (auto *text = qobject_cast<QPlainTextEdit *>(widget); text && !text->isReadOnly()) {
            add({Control::Kind::textEscape, text, {}, -1, labelOf(text), {}, {}, {}});
            claimed.append(widget);
            continue;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
            for (int row = 0; row < std::min(rows, rowsTried); ++row) {
                add({Control::Kind::row, view, {}, row, view->model()->index(row, 0, view->rootIndex()).data().toString(), {}, {}, {}});
            }
            claimed.append(widget);
            continue;
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab)) {
                    add({Control::Kind::tab, tabs, {}, tab, tabs->tabText(tab), {}, {}, {}});
                }
            }
            claimed.append(widget);
            continue;
        }
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || (isCustomClickable(widget) && !qobject_cast<QAbstractSpinBox *>(widget))) {
            add({Control::Kind::click, widget, {}, -1, labelOf(widget), {}, {}, {}});
            claimed.append(widget);
        }
    }
    return found;
}

std::optional<Control> Exerciser::find(const Step &step, Scope scope)
{
    QList<QWidget *> shown = windows();
    if (QWidget *tray = trayIcon(); tray && !shown.contains(tray)) {
        shown.prepend(tray);
    }
    for (auto window = shown.rbegin(); window != shown.rend(); ++window) {
        if (windowKey(*window) != step.window) {
            continue;
        }
        for (const Control &control : controlsOf(*window, scope)) {
            if (control.key == step.control) {
                return control;
            }
        }
    }
    return std::nullopt;
}

Steps Exerciser::ticks(int count)
{
    for (int i = 0; i < count; ++i) {
        if (AppDelegate *delegate = AppDelegate::current()) {
            delegate->parts()->tick();
        }
        co_await Pause {40};
    }
}

// The click, key or row is sent from a timer of its own: when it opens a menu or a modal
// dialog that runs its own event loop, the walk goes on inside that loop.
Steps Exerciser::activate(Control control)
{
    QPointer<QWidget> widget = control.widget;
    if (!widget || !widget->isVisible()) {
        co_return;
    }
    ++m_activated;
    const QString usedKind = isMenuBarControl(control.kind) ? menuBarKind : windowKind(widget->window());
    const bool firstUse = m_used[usedKind].insert(control.key).second;
    note(QStringLiteral("activate %1 :: %2").arg(windowKey(widget->window()), control.key));
    // A menu still open (one that showed late, after the walk had closed what it opened) takes
    // the click on a menu-bar title and only closes: it is closed first.
    if (control.kind == Control::Kind::menuBarItem) {
        for (int round = 0; round < 4 && QApplication::activePopupWidget(); ++round) {
            QPointer<QWidget> popup = QApplication::activePopupWidget();
            note(QStringLiteral("closed %1").arg(windowKey(popup)));
            popup->close();
            co_await Pause {60};
        }
        if (!widget || !widget->isVisible()) {
            co_return;
        }
    }
    QPoint where;
    QWidget *receiver = widget;
    if (control.kind == Control::Kind::row) {
        auto *view = static_cast<QAbstractItemView *>(widget.data());
        const QModelIndex index = view->model()->index(control.index, 0, view->rootIndex());
        view->scrollTo(index);
        receiver = view->viewport();
        where = view->visualRect(index).center();
    } else if (control.kind == Control::Kind::tab) {
        where = static_cast<QTabBar *>(widget.data())->tabRect(control.index).center();
    } else if (control.kind == Control::Kind::menuAction) {
        where = static_cast<QMenu *>(widget.data())->actionGeometry(control.action).center();
    } else if (control.kind == Control::Kind::menuBarItem) {
        where = static_cast<QMenuBar *>(widget.data())->actionGeometry(control.action).center();
    } else {
        QRect shown = shownRect(widget);
        if (shown.isEmpty() && !isClassNamed(widget, "QSystemTrayIconSys")) {
            // Still sliding into view (a fold opening).
            co_await Pause {500};
            shown = widget ? shownRect(widget) : QRect();
            if (!widget || shown.isEmpty()) {
                m_used[usedKind].erase(control.key);
                note(QStringLiteral("hidden %1").arg(control.key));
                co_return;
            }
        }
        where = shown.center();
    }
    QPointer<QWidget> at = receiver;
    const Qt::MouseButton button = control.kind == Control::Kind::rightClick ? Qt::RightButton : Qt::LeftButton;
    const Control::Kind kind = control.kind;
    if (kind == Control::Kind::shortcut) {
        // A window's shortcuts answer while it is the active window.
        widget->window()->activateWindow();
        co_await Pause {60};
        const QKeySequence keys = control.keys;
        QTimer::singleShot(0, [at, keys] {
            if (at && at->window()->windowHandle()) {
                QTest::keySequence(at->window()->windowHandle(), keys);
            }
        });
        co_await Pause {150};
        co_return;
    }
    if (kind == Control::Kind::drag) {
        // Pressed on the row and moved: the row's drag runs its own loop, which the moves and
        // the release below, each from a timer of its own, reach.
        QPointer<QWidget> target = control.target;
        if (!target) {
            co_return;
        }
        QPointer<QWidget> window = widget->window();
        const QPoint from = widget->mapTo(window, where);
        const QPoint to = target->mapTo(window, shownRect(target).center());
        QTimer::singleShot(0, [window, from] {
            if (window && window->windowHandle()) {
                QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
                QTest::mouseMove(window->windowHandle(), from + QPoint(0, 12));
            }
        });
        co_await Pause {200};
        for (const int part : {1, 2, 3}) {
            QTimer::singleShot(0, [window, from, to, part] {
                if (window && window->windowHandle()) {
                    QTest::mouseMove(window->windowHandle(), from + (to - from) * part / 3);
                }
            });
            co_await Pause {120};
        }
        QTimer::singleShot(0, [window, to] {
            if (window && window->windowHandle()) {
                QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
            }
        });
        co_await Pause {300};
        co_return;
    }
    // A first start signs in for real: the address the test gave, and the code the service mailed to it.
    if (widget->accessibleName() == QStringLiteral("Code") && !m_codeFile.isEmpty()) {
        for (int wait = 0; wait < 50 && QFileInfo(m_codeFile).size() == 0; ++wait) {
            co_await Pause {100};
        }
        if (!widget || !widget->isVisible()) {
            co_return;
        }
    }
    QString typed = QStringLiteral("Ex 12");
    if (widget->accessibleName() == QStringLiteral("Email") && !m_email.isEmpty()) {
        typed = m_email;
    } else if (widget->accessibleName() == QStringLiteral("Code") && !m_codeFile.isEmpty()) {
        QFile codes(m_codeFile);
        if (codes.open(QIODevice::ReadOnly)) {
            typed = QString::fromUtf8(codes.readAll()).trimmed();
        }
    }
    // Whether the input was sent, and whether it went to the control the walk looked at. It is
    // sent after the event loop has run, and meanwhile another card may have taken the place
    // of the one looked at: the input then goes nowhere, not to whatever now lies there.
    struct Sending
    {
        bool ran = false;
        bool delivered = false;
    };
    auto sending = std::make_shared<Sending>();
    const auto send = [at, where, button, kind, typed, sending] {
        sending->ran = true;
        if (at && isClassNamed(at, "QSystemTrayIconSys")) {
            // The tray shows this window, not Qt: it takes the click as the tray passes it on.
            sending->delivered = true;
            QTest::mouseClick(at, button, {}, where);
            return;
        }
        if (!at || !at->isVisible() || !at->window()->windowHandle()) {
            return;
        }
        QWidget *top = at->window();
        QWindow *window = top->windowHandle();
        const QPoint inWindow = at->mapTo(top, where);
        QWidget *under = top->childAt(inWindow);
        if (under ? under != at && !at->isAncestorOf(under) : at != top) {
            return;
        }
        sending->delivered = true;
        QTest::mouseMove(window, inWindow);
        if (!at || kind == Control::Kind::hover) {
            return;
        }
        if (kind == Control::Kind::textReturn || kind == Control::Kind::textEscape) {
            QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
            if (!at) {
                return;
            }
            at->setFocus(Qt::MouseFocusReason);
            // Empty fields (searches, new names) get a few letters; filled ones keep their text, so
            // a name answered with Return stays the name it was.
            auto *field = qobject_cast<QLineEdit *>(at);
            if (kind == Control::Kind::textReturn && field && field->text().isEmpty()) {
                QTest::keyClicks(at, typed);
            }
            if (kind == Control::Kind::textReturn) {
                QTest::keyClick(window, Qt::Key_Return);
            } else {
                QTest::keyClick(window, Qt::Key_Escape);
            }
            return;
        }
        QTest::mouseClick(window, button, {}, inWindow);
    };
    QTimer::singleShot(0, send);
    co_await Pause {90};
    // On a busy machine the pause may end before the input went. What the program queued in
    // answer to it (the next card in place of one answered) comes next: the walk looks at the
    // window as it stands after the answer, not just before it.
    for (int turn = 0; turn < 1000 && !sending->ran; ++turn) {
        co_await Queued {};
    }
    co_await Queued {};
    // A menu of the menu bar may show late on a busy machine, and a click that met another menu
    // still open only closed that one: waited for, and clicked once more.
    if (kind == Control::Kind::menuBarItem && control.action && control.action->menu()) {
        QPointer<QMenu> menu = control.action->menu();
        for (int attempt = 0; attempt < 2 && menu && !menu->isVisible(); ++attempt) {
            for (int wait = 0; wait < 10 && menu && !menu->isVisible(); ++wait) {
                co_await Pause {100};
            }
            if (attempt == 0 && menu && !menu->isVisible()) {
                note(QStringLiteral("again %1").arg(control.key));
                QTimer::singleShot(0, send);
                co_await Pause {90};
            }
        }
    }
    if (!sending->delivered) {
        if (firstUse) {
            m_used[usedKind].erase(control.key);
        }
        note(QStringLiteral("moved %1").arg(control.key));
    }
}

// Closes, newest first, every window the walk opened after `keep`: Escape, and the
// window's own close (the title bar's button) when Escape does not close it.
Steps Exerciser::dismissAbove(QPointer<QWidget> keep)
{
    for (int round = 0; round < 6; ++round) {
        QList<QWidget *> shown = windows();
        const qsizetype keepAt = keep ? shown.indexOf(keep.data()) : -1;
        QPointer<QWidget> top;
        for (qsizetype i = shown.size() - 1; i > keepAt; --i) {
            if (!isResident(shown[i])) {
                top = shown[i];
                break;
            }
        }
        if (!top) {
            co_return;
        }
        if (quitsWhenDismissed(top)) {
            note(QStringLiteral("kept %1").arg(windowKey(top)));
            co_return;
        }
        QPointer<QWidget> closing = top;
        QTimer::singleShot(0, [closing] {
            if (closing && closing->windowHandle()) {
                QTest::keyClick(closing->windowHandle(), Qt::Key_Escape);
            }
        });
        co_await Pause {60};
        // The title bar's close reaches no window that a modal dialog above it blocks.
        QWindow *modal = QGuiApplication::modalWindow();
        if (closing && closing->isVisible() && modal && modal != closing->windowHandle()) {
            note(QStringLiteral("blocked %1").arg(windowKey(closing)));
            co_return;
        }
        if (closing && closing->isVisible()) {
            QTimer::singleShot(0, [closing] {
                if (closing && closing->windowHandle()) {
                    closing->windowHandle()->close();
                }
            });
            co_await Pause {60};
        }
        if (closing && closing->isVisible()) {
            note(QStringLiteral("stuck %1").arg(windowKey(closing)));
            co_return;
        }
    }
}

// Input the X server takes as a person's: its idle time starts again.
void Exerciser::backAtTheDesktop()
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"), QStringLiteral("1")});
}

void Exerciser::endFrontApp()
{
    // The other application first: one whose offer was taken would keep the project going.
    endApp(m_helperApp);
    endApp(m_frontApp);
}

void Exerciser::endApp(std::unique_ptr<QProcess> &app)
{
    if (app) {
        // The test window ends when its input ends.
        app->closeWriteChannel();
        if (!app->waitForFinished(3000)) {
            app->kill();
            app->waitForFinished(3000);
        }
        app.reset();
    }
}

std::unique_ptr<QProcess> Exerciser::startApp(const QString &name, const QString &title)
{
    auto app = std::make_unique<QProcess>();
    app->start(m_frontAppProgram, {QStringLiteral("--class"), name.toLower() + QLatin1Char(',') + name, QStringLiteral("--title"), title});
    return app;
}

// The test window tells its window's id on its first line; the window manager is asked to activate it.
Steps Exerciser::bringToFront(QProcess *app, const QString &name)
{
    for (int wait = 0; wait < 100 && app && app->property("window").isNull(); ++wait) {
        if (app->canReadLine()) {
            app->setProperty("window", QString::fromLatin1(app->readLine()).trimmed());
        } else {
            co_await Pause {50};
        }
    }
    if (!app || app->property("window").isNull()) {
        co_return;
    }
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), app->property("window").toString()});
    for (int wait = 0; wait < 100 && tracker() && tracker()->frontBundleID() != name; ++wait) {
        co_await ticks(1);
    }
}

Tracker *Exerciser::tracker() const
{
    AppDelegate *delegate = AppDelegate::current();
    auto *parts = delegate ? dynamic_cast<ProgramParts *>(delegate->parts()) : nullptr;
    return parts ? parts->tracker() : nullptr;
}

Steps Exerciser::waitForPanel(const QString &content, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !panelShowing(content); waited += 100) {
        co_await ticks(1);
        co_await Pause {60};
    }
}

// Answers the prompt that shows with its first project: counting starts, as after a person's answer.
Steps Exerciser::startCounting(bool *counting)
{
    *counting = false;
    QWidget *panel = panelShowing(QStringLiteral("wl::PromptView"));
    if (!panel) {
        co_return;
    }
    for (const Control &control : controlsOf(panel, Scope::whole)) {
        if (control.widget && isClassNamed(control.widget, "wl::RowButton")) {
            co_await activate(control);
            break;
        }
    }
    for (int wait = 0; wait < 50 && tracker() && !tracker()->activeProjectID(); ++wait) {
        co_await ticks(1);
    }
    *counting = tracker() && tracker()->activeProjectID();
    if (!*counting) {
        note(QStringLiteral("the answer started no counting"));
    }
}

// The application in front shows documents no project knows, until the switch card asks about
// one: the first document seen after an answer is the answer's, the next one is asked about.
Steps Exerciser::newDocuments()
{
    const QString content = cardContent(switchPanel);
    for (int shown = 0; shown < 2 && m_frontApp && !panelShowing(content); ++shown) {
        m_frontApp->write(QStringLiteral("title Draft - Chapter %1.blend\n").arg(++m_documents).toUtf8());
        co_await waitForPanel(content, 2500);
    }
}

// Raises a floating panel the way a user meets it. The prompt: counting stops, and an
// application that a project counts comes to the front (a new one each time, so what the
// last answer declined is forgotten as that application quits).
Steps Exerciser::raisePrompt(bool *raised)
{
    *raised = false;
    if (AppDelegate *delegate = AppDelegate::current()) {
        delegate->parts()->stopCounting();
    }
    // An application that quit while its project counted and comes back within a minute counts
    // again without asking: then it is stopped and brought once more.
    for (int attempt = 0; attempt < 2 && !*raised; ++attempt) {
        endFrontApp();
        co_await Pause {200};
        m_frontApp = startApp(QStringLiteral("WlAlpha"), QStringLiteral("Report.odt"));
        for (int wait = 0; wait < 150 && !panelShowing(QStringLiteral("wl::PromptView")) && !(tracker() && tracker()->activeProjectID());
             ++wait) {
            co_await Pause {100};
        }
        *raised = panelShowing(QStringLiteral("wl::PromptView")) != nullptr;
        if (!*raised && tracker() && tracker()->activeProjectID()) {
            note(QStringLiteral("counting went on by itself"));
            if (AppDelegate *delegate = AppDelegate::current()) {
                delegate->parts()->stopCounting();
            }
        }
    }
}

// The prompt as above. The other cards start from counting that the prompt's answer began:
// - away: no input reaches the desktop for the away minutes, then some does;
// - still working: another application of the project opens, and the one in front quits;
// - switch: the application in front shows a document no project knows;
// - timer: the floating timer shows while a project counts.
Steps Exerciser::raise(const QString &panel, bool *raised)
{
    *raised = false;
    if (m_frontAppProgram.isEmpty()) {
        co_return;
    }
    if (panel == awayPanel && (m_awayRaised || !tracker())) {
        // The desktop's idle time runs from its last real input, and the walk's own events are
        // none: once the away minutes have passed, they pass again only after that long.
        note(QStringLiteral("the away minutes cannot pass again"));
        co_return;
    }
    if (panel == awayPanel && tracker()->isIdle()) {
        // Already past them (a slow start): they start again from here.
        note(QStringLiteral("the desktop was idle already"));
        backAtTheDesktop();
        co_await ticks(2);
    }
    if (panel != awayPanel && panel != promptPanel && tracker()) {
        // A person at the desktop: an idle one counts nothing and is asked nothing. The input
        // starts the desktop's idle time again here too, so that it does not run out while the
        // card is raised: a slow start on a loaded machine had used most of it, and the desktop
        // went idle during the suggestion card's trips.
        const bool wasIdle = tracker()->isIdle();
        backAtTheDesktop();
        if (wasIdle) {
            co_await ticks(2);
        }
    }
    // While a project counts in the application in front, one more new document raises the switch
    // card again, in a fraction of the time a new prompt and its answer take.
    if (panel == switchPanel && m_frontApp && tracker() && tracker()->activeProjectID()
        && tracker()->frontBundleID() == QStringLiteral("WlAlpha")) {
        co_await newDocuments();
        if (panelShowing(cardContent(panel))) {
            *raised = true;
            co_return;
        }
        note(QStringLiteral("no switch card for more documents"));
    }
    bool prompted = false;
    co_await raisePrompt(&prompted);
    if (panel == promptPanel || !prompted) {
        *raised = prompted;
        co_return;
    }
    bool counting = false;
    co_await startCounting(&counting);
    if (!counting) {
        co_return;
    }
    const QString content = cardContent(panel);
    if (panel == awayPanel) {
        m_awayRaised = true;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < awayWaitMilliseconds && tracker() && !tracker()->isIdle()) {
            co_await ticks(1);
        }
        if (!tracker() || !tracker()->isIdle()) {
            note(QStringLiteral("the desktop did not go idle"));
            co_return;
        }
        backAtTheDesktop();
    } else if (panel == stillWorkingPanel) {
        m_helperApp = startApp(QStringLiteral("WlBeta"), QStringLiteral("Notes"));
        // Open once the program has seen it come to the front.
        for (int wait = 0; wait < 100 && tracker() && tracker()->frontBundleID() != QStringLiteral("WlBeta"); ++wait) {
            co_await ticks(1);
        }
        // Only the application in front quits; the other stays open.
        endApp(m_frontApp);
    } else if (panel == suggestionPanel) {
        // Three trips from the project's application to another one and back: the program offers
        // to count that one too. Another one each time, as an offer answered is not made again.
        const QString name = QStringLiteral("WlGamma%1").arg(++m_suggestions);
        endApp(m_helperApp);
        m_helperApp = startApp(name, QStringLiteral("Palette"));
        for (int trip = 0; trip < 3 && m_helperApp && m_frontApp && !panelShowing(content); ++trip) {
            co_await bringToFront(m_helperApp.get(), name);
            QElapsedTimer away;
            away.start();
            while (away.elapsed() < tripMilliseconds) {
                co_await ticks(1);
            }
            co_await bringToFront(m_frontApp.get(), QStringLiteral("WlAlpha"));
        }
    } else if (panel == switchPanel) {
        co_await newDocuments();
    }
    co_await waitForPanel(content, panel == switchPanel ? 3000 : 8000);
    *raised = panelShowing(content) != nullptr;
    if (!*raised && tracker()) {
        const Tracker *now = tracker();
        note(QStringLiteral("no %1 card: front %2, counting %3, places %4, idle %5")
                 .arg(panel, now->frontBundleID().value_or(QStringLiteral("none")), now->activeProjectID() ? QStringLiteral("yes") : QStringLiteral("no"),
                      QStringList(now->openPlaces().keys()).join(QLatin1Char(',')), now->isIdle() ? QStringLiteral("yes") : QStringLiteral("no")));
    }
}

// Back to the start of the path (nothing open but the resident windows), then along it. A
// step is left out when what comes after it shows already: a fold that is open stays open.
Steps Exerciser::reach(Path path, bool *reached, std::optional<Step> target)
{
    *reached = false;
    co_await dismissAbove(nullptr);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const Step &step = path[i];
        if (step.window == raiseStep) {
            bool raised = false;
            co_await raise(step.control, &raised);
            if (!raised) {
                note(QStringLiteral("not raised %1").arg(step.control));
                co_return;
            }
            continue;
        }
        // A page is chosen again whatever shows: another page may show a control of the same name.
        const std::optional<Step> next = i + 1 < path.size() ? std::optional<Step>(path[i + 1]) : target;
        if (step.scope != Scope::sidebar && next && next->window != raiseStep && find(*next, next->scope)) {
            continue;
        }
        const std::optional<Control> control = find(step, step.scope);
        if (!control) {
            note(QStringLiteral("lost %1 :: %2").arg(step.window, step.control));
            co_return;
        }
        co_await activate(*control);
    }
    *reached = true;
}

Steps Exerciser::walkWindow(Path path, QPointer<QWidget> window, Scope scope, int depth, QStringList only, QList<Later> *laterOut)
{
    if (!window) {
        co_return;
    }
    const QString key = windowKey(window);
    m_windowsVisited.insert(key);
    note(QStringLiteral("window %1 depth %2").arg(key).arg(depth));
    QStringList keys;
    for (const Control &control : controlsOf(window, scope)) {
        if (only.isEmpty() || only.contains(control.key)) {
            keys.append(control.key);
        }
    }
    // Every control ever seen in a window of this kind: going back to an earlier step of it
    // shows nothing new.
    QSet<QString> &known = m_keysSeen[key];
    for (const Control &control : controlsOf(window, scope)) {
        known.insert(control.key);
    }
    const bool isMain = window->inherits("wl::MainWindow");
    bool goBack = false;
    // What a click opened (a sheet, a dialog, another page) is walked after this window's own
    // controls and what they reveal in place, so that a window's folds get its time first.
    QList<Later> ownLater;
    QList<Later> &later = laterOut ? *laterOut : ownLater;
    for (const QString &controlKey : keys) {
        // A page's time covers the sheets and dialogs it opens too.
        if (m_activated >= activationBudget || (!m_fresh && m_clockStarted.elapsed() > m_pageUntil)) {
            co_return;
        }
        const Step step {key, controlKey, scope};
        std::optional<Control> control = !goBack && window && window->isVisible() ? find(step, scope) : std::nullopt;
        goBack = false;
        if (!control && !path.isEmpty()) {
            bool reached = false;
            co_await reach(path, &reached, step);
            if (!reached) {
                co_return;
            }
            control = find(step, scope);
            QWidget *same = nullptr;
            for (QWidget *shown : windows()) {
                if (windowKey(shown) == key) {
                    same = shown;
                }
            }
            if (!window || !window->isVisible()) {
                window = same;
            }
        }
        if (!control) {
            continue;
        }
        const QList<QWidget *> before = windows();
        const std::optional<Destination> pageBefore = selection();
        const Control::Kind activated = control->kind;
        co_await activate(*control);
        // A first start's forms answer from the service: what they show next comes a little later.
        if (m_fresh && activated == Control::Kind::textReturn) {
            auto showsMore = [&] {
                const QList<Control> now = window ? controlsOf(window, scope) : QList<Control>();
                return std::any_of(now.begin(), now.end(), [&](const Control &shown) { return !known.contains(shown.key); });
            };
            for (int wait = 0; wait < 30 && window && window->isVisible() && !showsMore(); ++wait) {
                co_await Pause {100};
            }
        }
        // Guarded: a window that opened may go while time passes (a dialog taken with its page).
        QList<QPointer<QWidget>> opened;
        for (QWidget *shown : windows()) {
            // The main window and the floating panels have walks of their own.
            if (!before.contains(shown) && !isResident(shown)) {
                opened.append(shown);
            }
        }
        const std::optional<Destination> pageAfter = selection();
        if (isMain && opened.isEmpty() && pageAfter && pageAfter != pageBefore) {
            // The click went to another page: walked once for each kind of page, then back.
            goBack = !path.isEmpty();
            if (depth < deepest && !m_pagesWalked.contains(int(pageAfter->kind))) {
                m_pagesWalked.insert(int(pageAfter->kind));
                Path deeper = path;
                deeper.append(step);
                if (!path.isEmpty()) {
                    later.append({deeper, depth + 1, true, {}});
                } else {
                    // Nothing but this click leads back to a window the walk started in (the sidebar, a panel).
                    co_await ticks(2);
                    co_await walkWindow(deeper, window, Scope::page, depth + 1);
                }
            }
            continue;
        }
        // A window that changed in place (a fold opened, a next step) is walked again for what is new.
        if (opened.isEmpty() && window && window->isVisible() && depth < deepest) {
            QStringList fresh;
            for (const Control &now : controlsOf(window, scope)) {
                if (!known.contains(now.key)) {
                    fresh.append(now.key);
                    known.insert(now.key);
                }
            }
            const QString via = key + QStringLiteral(" changed by ") + controlKey.section(QLatin1Char('#'), 0, 0);
            if (!fresh.isEmpty() && !m_walkedVia.contains(via)) {
                m_walkedVia.insert(via);
                // A fold slides open.
                co_await Pause {550};
                Path deeper = path;
                deeper.append(step);
                // What the revealed controls open waits with what this window's own controls open.
                co_await walkWindow(deeper, window, scope, depth + 1, fresh, path.isEmpty() ? nullptr : &later);
            }
        }
        opened.removeAll(QPointer<QWidget>());
        if (!opened.isEmpty()) {
            // A window is walked once for each kind of control that opens it: the editor of
            // the first session row shows what the editor of every session row does.
            // Qt's own file dialog is the same whichever control opens it: walked once.
            const QString via = isClassNamed(opened.last(), "QFileDialog")
                ? QStringLiteral("QFileDialog")
                : windowKey(opened.last()) + QStringLiteral(" via ") + controlKey.section(QLatin1Char('#'), 0, 0);
            if (depth < deepest && !m_walkedVia.contains(via)) {
                m_walkedVia.insert(via);
                if (!path.isEmpty()) {
                    Path deeper = path;
                    deeper.append(step);
                    later.append({deeper, depth + 1, false, windowKey(opened.last())});
                } else {
                    co_await ticks(2);
                    opened.removeAll(QPointer<QWidget>());
                    if (!opened.isEmpty()) {
                        Path deeper = path;
                        deeper.append(step);
                        co_await walkWindow(deeper, opened.last(), Scope::whole, depth + 1);
                    }
                }
            }
        }
        co_await dismissAbove(window);
    }
    if (laterOut) {
        co_return;
    }
    for (const Later &next : ownLater) {
        if (m_activated >= activationBudget || (!m_fresh && m_clockStarted.elapsed() > m_pageUntil)) {
            co_return;
        }
        const Path &deeper = next.path;
        bool reached = false;
        co_await reach(deeper, &reached);
        if (!reached) {
            continue;
        }
        // Whatever opened stays open while time passes.
        co_await ticks(2);
        if (next.page) {
            if (QWidget *main = mainWindow()) {
                co_await walkWindow(deeper, main, Scope::page, next.depth);
            }
        } else {
            QPointer<QWidget> opened;
            for (QWidget *shown : windows()) {
                if (!isResident(shown) && windowKey(shown) == next.opened) {
                    opened = shown;
                }
            }
            if (opened) {
                co_await walkWindow(deeper, opened, Scope::whole, next.depth);
            }
        }
        co_await dismissAbove(window);
    }
}

// The floating panels that show now, each walked; a panel that shows something new after
// a click (the next card) is walked again.
Steps Exerciser::walkPanels()
{
    for (int round = 0; round < 4; ++round) {
        bool walked = false;
        // Walking one panel may close another one of the list: each is held by a guarded pointer.
        const QList<QWidget *> shown = windows();
        const QList<QPointer<QWidget>> panels(shown.cbegin(), shown.cend());
        for (const QPointer<QWidget> &window : panels) {
            if (!window || !isResident(window) || window->inherits("wl::MainWindow") || isClassNamed(window, "QSystemTrayIconSys")
                || m_launchWindows.contains(window)) {
                continue;
            }
            const QString via = QStringLiteral("panel ") + windowKind(window);
            if (m_walkedVia.contains(via)) {
                continue;
            }
            m_walkedVia.insert(via);
            walked = true;
            note(QStringLiteral("panel %1").arg(windowKind(window)));
            co_await walkWindow(Path(), window, Scope::whole, 1);
            co_await dismissAbove(nullptr);
        }
        if (!walked) {
            break;
        }
        co_await ticks(2);
    }
}

// The prompt panel, raised again for each of its controls that answers it.
Steps Exerciser::walkPrompt()
{
    if (m_frontAppProgram.isEmpty()) {
        note(QStringLiteral("no application to bring to the front"));
        co_return;
    }
    co_await dismissAbove(nullptr);
    bool raised = false;
    co_await raise(promptPanel, &raised);
    if (!raised) {
        note(QStringLiteral("the prompt panel did not show"));
        endFrontApp();
        co_return;
    }
    note(QStringLiteral("panel %1").arg(windowKind(panelShowing(QStringLiteral("wl::PromptView")))));
    Path path;
    path.append(Step {raiseStep, promptPanel});
    co_await walkWindow(path, panelShowing(QStringLiteral("wl::PromptView")), Scope::whole, 1);
    co_await dismissAbove(nullptr);
    // What the answers started (counting, its notice, the floating timer) shows while time passes.
    co_await ticks(3);
    co_await walkPanels();
    endFrontApp();
}

// The corner cards of the program's samples (the recap, the break nudge, the review request)
// show one at a time, each once those before it are answered, the break nudge a few seconds
// after the start. Each is waited for and walked, and one that its walk left up is answered
// as a person would, so that the next comes; all before the desktop goes idle, which ends
// the break nudge. Waited for, not given a time: a loaded machine takes longer for the prompt.
Steps Exerciser::walkNudges()
{
    QStringList nudges;
    QStringList answers;
    if (qEnvironmentVariableIsSet("WORKLARK_SAMPLE_WELLBEING")) {
        nudges << QStringLiteral("wl::RecapCard") << QStringLiteral("wl::BreakCard");
        answers << QStringLiteral("Got it") << QStringLiteral("Later");
    }
    if (qEnvironmentVariableIsSet("WORKLARK_SAMPLE_REVIEW")) {
        nudges << QStringLiteral("wl::ReviewCard");
        answers << QStringLiteral("Not now");
    }
    // Reached as the test counts it: a control used while the card showed (the next card may
    // come up in the same window while the walk is still in the one before).
    const auto walked = [this](const QString &content) {
        const auto used = m_used.find(QStringLiteral("wl::FloatingWindow › ") + content);
        return used != m_used.end() && !used->second.empty();
    };
    // Rounds without a new card: a round takes a tenth of a second or more, so this waits a
    // minute or more for one that never comes.
    for (int idle = 0; idle < 600; ++idle) {
        const qsizetype before = m_walkedVia.size();
        co_await walkPanels();
        if (m_walkedVia.size() != before) {
            idle = 0;
        }
        bool all = true;
        for (qsizetype i = 0; i < nudges.size(); ++i) {
            all = all && walked(nudges[i]);
            QWidget *card = walked(nudges[i]) ? panelShowing(nudges[i]) : nullptr;
            if (!card) {
                continue;
            }
            for (const Control &control : controlsOf(card, Scope::whole)) {
                if (control.label == answers[i]) {
                    co_await activate(control);
                    break;
                }
            }
        }
        if (all) {
            co_return;
        }
        co_await ticks(1);
        co_await Pause {60};
    }
    note(QStringLiteral("not every sample card showed"));
}

// The cards the program raises on what happens on the desktop, each raised again for each of
// its controls that answers it.
Steps Exerciser::walkCards(const QStringList &panels)
{
    for (const QString &panel : panels) {
        const QString content = cardContent(panel);
        co_await dismissAbove(nullptr);
        bool raised = false;
        co_await raise(panel, &raised);
        if (!raised) {
            note(QStringLiteral("the %1 card did not show").arg(panel));
            endFrontApp();
            continue;
        }
        note(QStringLiteral("panel %1").arg(windowKind(panelShowing(content))));
        Path path;
        path.append(Step {raiseStep, panel});
        m_pageUntil = m_clockStarted.elapsed() + (panel == switchPanel ? switchCardMilliseconds : cardMilliseconds);
        co_await walkWindow(path, panelShowing(content), Scope::whole, 1);
        m_pageUntil = std::numeric_limits<qint64>::max();
        co_await dismissAbove(nullptr);
        endFrontApp();
        // The program's own panels that came meanwhile (a recap, a nudge), before they time out.
        co_await walkPanels();
    }
}

// A first start: what the program shows by itself (the greeting, its tour, the sign-in step,
// the welcome page) is walked as it comes; nothing leads back to it once it is gone.
Steps Exerciser::walkFresh()
{
    for (int wait = 0; wait < 200; ++wait) {
        const QList<QWidget *> shown = windows();
        if (std::any_of(shown.begin(), shown.end(), [this](QWidget *window) { return !isResident(window); })) {
            break;
        }
        co_await Pause {100};
    }
    for (QWidget *window : windows()) {
        if (!isResident(window)) {
            m_launchWindows.append(window);
        }
    }
    // Step after step: what a finished sheet leads to (the sign-in after the greeting) is walked next.
    for (int round = 0; round < 4; ++round) {
        QList<QPointer<QWidget>> sheets;
        for (QWidget *window : windows()) {
            if (!window->inherits("wl::MainWindow") && !isClassNamed(window, "QSystemTrayIconSys") && !qobject_cast<QMenu *>(window)
                && !m_walkedVia.contains(QStringLiteral("launch ") + windowKind(window))) {
                sheets.append(window);
            }
        }
        if (sheets.isEmpty()) {
            // What a finished sheet leads to may come a moment later (the tour after signing in).
            for (int wait = 0; wait < 30 && round > 0; ++wait) {
                co_await Pause {100};
                const QList<QWidget *> shown = windows();
                if (std::any_of(shown.begin(), shown.end(), [this](QWidget *window) {
                        return !isResident(window) && !qobject_cast<QMenu *>(window)
                            && !m_walkedVia.contains(QStringLiteral("launch ") + windowKind(window));
                    })) {
                    break;
                }
            }
            for (QWidget *window : windows()) {
                if (!isResident(window) && !qobject_cast<QMenu *>(window) && !m_walkedVia.contains(QStringLiteral("launch ") + windowKind(window))) {
                    sheets.append(window);
                }
            }
        }
        if (sheets.isEmpty()) {
            break;
        }
        for (const QPointer<QWidget> &sheet : sheets) {
            if (!sheet || !sheet->isVisible()) {
                continue;
            }
            if (!m_launchWindows.contains(sheet)) {
                m_launchWindows.append(sheet);
            }
            m_walkedVia.insert(QStringLiteral("launch ") + windowKind(sheet));
            note(QStringLiteral("sheet %1").arg(windowKind(sheet)));
            co_await walkWindow(Path(), sheet, Scope::whole, 0);
            co_await ticks(2);
        }
    }
    // The page behind the sheets, once they are gone (the welcome page).
    if (QWidget *main = mainWindow(); main && !m_sheetsOnly && !QGuiApplication::modalWindow()) {
        note(QStringLiteral("page %1").arg(windowKind(main)));
        co_await walkWindow(Path(), main, Scope::page, 0);
    }
}

void Exerciser::writeCoverage()
{
    for (const auto &[kind, shown] : m_shown) {
        const std::set<QString> &used = m_used[kind];
        int reached = 0;
        for (const QString &key : shown) {
            reached += used.count(key) ? 1 : 0;
        }
        note(QStringLiteral("reached %1 of %2 :: %3").arg(reached).arg(shown.size()).arg(kind));
    }
}

Steps Exerciser::walkRest()
{
    if (QWidget *main = mainWindow(); main && !m_fresh) {
        note(QStringLiteral("sidebar"));
        co_await walkWindow(Path(), main, Scope::sidebar, 0);
        co_await dismissAbove(nullptr);
    }
    if (QWidget *main = mainWindow(); main && !m_fresh) {
        note(QStringLiteral("menu bar"));
        co_await walkWindow(Path(), main, Scope::menuBar, 0);
        co_await dismissAbove(nullptr);
    }
    // The tray's menu and everything it opens.
    if (QWidget *tray = trayIcon()) {
        note(QStringLiteral("tray"));
        co_await walkWindow(Path(), tray, Scope::whole, 0);
        co_await dismissAbove(nullptr);
    }
    // The floating panels the program shows by itself.
    co_await walkPanels();
}

Steps Exerciser::run()
{
    note(QStringLiteral("started"));
    if (m_lane != 1 && !m_fresh) {
        // The away minutes of the away card run from here, however long the desktop stood before.
        backAtTheDesktop();
    }
    // The program comes up and shows its tray icon.
    for (int wait = 0; wait < 600 && !trayIcon(); ++wait) {
        co_await Pause {100};
    }
    QWidget *tray = trayIcon();
    if (!tray) {
        note(QStringLiteral("no tray icon"));
        QCoreApplication::exit(3);
        co_return;
    }
    co_await Pause {500};
    if (m_fresh) {
        co_await walkFresh();
    }
    if (m_sheetsOnly) {
        co_await finish();
        co_return;
    }
    // The main window from the tray's "Open Worklark"; the tray's menu is walked after the pages.
    const Step trayStep {windowKey(tray), controlsOf(tray, Scope::whole).value(0).key};
    if (trayStep.control.isEmpty()) {
        note(QStringLiteral("tray icon has no control"));
    }
    bool reached = false;
    Path toMenu;
    toMenu.append(trayStep);
    co_await reach(toMenu, &reached);
    for (const Control &control : controlsOf(windows().last(), Scope::whole)) {
        if (control.label == QStringLiteral("Open Worklark")) {
            co_await activate(control);
            break;
        }
    }
    co_await dismissAbove(nullptr);
    for (int wait = 0; wait < 100 && !mainWindow(); ++wait) {
        co_await Pause {100};
    }
    if (!mainWindow()) {
        note(QStringLiteral("no main window"));
        QCoreApplication::exit(3);
        co_return;
    }
    // The prompt and the cards, raised when an application of a project comes to the front,
    // while the generated rules that make it ask still stand (the pages may change them). The
    // away card first: the desktop has had no input since the walk began, so the away minutes
    // end soon. The first lane, the shorter, takes the card that waits for three trips. (The
    // lists are made outside the awaits: GCC fails on a braced list inside one.)
    const QStringList firstLaneCards {suggestionPanel};
    const QStringList secondLaneCards {awayPanel, stillWorkingPanel, switchPanel, timerPanel};
    const QStringList allCards = secondLaneCards + firstLaneCards;
    if (m_lane == 2) {
        co_await walkPrompt();
        co_await walkNudges();
        co_await walkCards(secondLaneCards);
    } else if (m_lane == 1) {
        co_await walkCards(firstLaneCards);
    }
    // Each page of the sidebar, in the sidebar's order; the pages are read again after each,
    // since what the walk does adds and removes projects, clients and teams.
    QSet<QString> pagesDone;
    // However long the prompt and the cards took, each of the lane's pages gets its turn.
    const qint64 pagesUntil = std::max(pagesMillisecondsInLane[m_lane], m_clockStarted.elapsed() + pagesAfterCardsMillisecondsInLane[m_lane]);
    auto inLane = [this](int kind) { return m_lane == 0 || isFirstLanePage(kind) == (m_lane == 1); };
    // The other lane's kinds of page count as walked: a click that leads to one goes no deeper.
    for (int kind = 0; kind <= int(Destination::Kind::archived); ++kind) {
        if (!inLane(kind)) {
            m_pagesWalked.insert(kind);
        }
    }
    // Bounded: a page that renamed itself comes back as a new row.
    for (int pages = 0; pages < 60 && !m_fresh; ++pages) {
        QWidget *main = mainWindow();
        if (!main) {
            note(QStringLiteral("main window closed"));
            break;
        }
        // A page of each kind first (the staff console is the last row), then the rest in order.
        std::optional<Control> next;
        // Read twice: what the last page left open (a sheet over the window) may hide the rows.
        for (int attempt = 0; attempt < 2 && !next; ++attempt) {
            if (attempt > 0) {
                co_await dismissAbove(nullptr);
                co_await ticks(2);
                main = mainWindow();
                if (!main) {
                    break;
                }
            }
            std::optional<Control> newKind;
            for (const Control &control : controlsOf(main, Scope::sidebar)) {
                auto *row = qobject_cast<SidebarRow *>(control.widget.data());
                const bool page = row || control.label == QStringLiteral("Settings");
                if (control.kind != Control::Kind::click || !page || pagesDone.contains(control.key)) {
                    continue;
                }
                const int kind = row ? (row->tag() ? int(row->tag()->kind) : -1) : int(Destination::Kind::settings);
                if (!inLane(kind)) {
                    continue;
                }
                // Settings is the sidebar's last row but the second lane's biggest page: first there.
                const bool settingsFirst = m_lane == 2 && kind == int(Destination::Kind::settings);
                if ((!newKind || settingsFirst) && kind >= 0 && !m_pagesWalked.contains(kind)) {
                    newKind = control;
                }
                if (!next) {
                    next = control;
                }
            }
            if (newKind) {
                next = newKind;
            }
        }
        if (!next || m_activated >= activationBudget) {
            break;
        }
        if (m_clockStarted.elapsed() > pagesUntil) {
            note(QStringLiteral("out of time for pages"));
            break;
        }
        pagesDone.insert(next->key);
        Path toPage;
        toPage.append(Step {windowKey(main), next->key, Scope::sidebar});
        co_await dismissAbove(nullptr);
        note(QStringLiteral("page %1").arg(next->label));
        m_pageUntil = std::min(m_clockStarted.elapsed() + pageMilliseconds, pagesUntil);
        co_await activate(*next);
        co_await ticks(2);
        if (const std::optional<Destination> page = selection()) {
            m_pagesWalked.insert(int(page->kind));
        }
        co_await walkWindow(toPage, mainWindow(), Scope::page, 0);
        m_pageUntil = std::numeric_limits<qint64>::max();
        co_await dismissAbove(nullptr);
    }
    // The sidebar's own controls, its rows' menus and drags; the menu bar's menus and shortcuts;
    // the tray's menu; the panels. The first lane leaves them to the second.
    if (m_lane != 1) {
        co_await walkRest();
    }
    // In the whole walk the prompt comes last; the second lane raised it before its pages.
    if (m_lane == 0 && !m_fresh) {
        co_await walkPrompt();
        co_await walkNudges();
        co_await walkCards(allCards);
    }
    co_await finish();
}

Steps Exerciser::finish()
{
    co_await ticks(3);
    writeCoverage();
    note(QStringLiteral("windows %1").arg(m_windowsVisited.size()));
    note(QStringLiteral("activated %1").arg(m_activated));
    note(QStringLiteral("finished"));
}

Exerciser *theExerciser = nullptr;
QtMessageHandler earlierHandler = nullptr;

// Qt's complaints about objects used or deleted at the wrong time go into the report too.
void noteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (theExerciser && type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QStringLiteral("delete"), Qt::CaseInsensitive) || message.contains(QStringLiteral("destroyed")))) {
        theExerciser->note(QStringLiteral("qtwarning ") + message);
    }
    if (earlierHandler) {
        earlierHandler(type, context, message);
    }
}

void startIfAsked()
{
    const QString report = qEnvironmentVariable("WORKLARK_EXERCISE");
    if (report.isEmpty() || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        return;
    }
    theExerciser = new Exerciser(report);
    theExerciser->setParent(QCoreApplication::instance());
    earlierHandler = qInstallMessageHandler(noteQtMessage);
    QTimer::singleShot(0, theExerciser, [] { theExerciser->begin(); });
}

} // namespace
} // namespace wl::exerciser

namespace {
void startExerciser()
{
    wl::exerciser::startIfAsked();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(startExerciser)
