// Built into worklark only for the exerciser (WORKLARK_EXERCISER). When WORKLARK_EXERCISE
// names a report file, it walks the running program: every window, every enabled control in
// it, with real mouse and key events delivered through the program's own windows, and writes
// what it did to the report, one line an action, so a crash shows the last control touched.

#include "Steps.h"

#include "shell/AppDelegate.h"
#include "shell/AppParts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QWindow>

#include <memory>

namespace wl::exerciser {
namespace {

// How deep the walk follows windows opened from windows (a page, its sheet, a dialog of that)
// and steps that change a window in place (the tray's add-time: kind, length, project).
constexpr int deepest = 5;
// Rows tried in each list, and controls tried of a kind repeated down a page (session rows,
// project cards): the first few show what every one of them does.
constexpr int rowsTried = 2;
constexpr int repeatsTried = 2;
// Enough for every control of this program; a walk that needs more has lost its way.
constexpr int activationBudget = 4000;

struct Control
{
    enum class Kind { click, rightClick, row, tab, textReturn, textEscape, menuAction };
    Kind kind = Kind::click;
    QPointer<QWidget> widget;
    QPointer<QAction> action;
    int index = -1;
    QString label;
    QString key;
};

// A way back to a window: the controls activated in order, each named by its window and key.
struct Step
{
    QString window;
    QString control;
};
using Path = QList<Step>;

enum class Scope { whole, page, sidebar };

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
    }
    return {};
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

bool isClassNamed(QWidget *widget, const char *name)
{
    return qstrcmp(widget->metaObject()->className(), name) == 0;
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
    for (const char *name : {"wl::SidebarRow", "wl::SessionRow", "wl::AppChip", "wl::ProjectChooser", "wl::ProfilePhoto"}) {
        if (isClassNamed(widget, name)) {
            return true;
        }
    }
    return false;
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
// signing out, restarting, and the final answers of removing the program and deleting the
// account (those are answered with Cancel by leaving them alone).
bool isLeftAlone(const Control &control, QWidget *window)
{
    const QString text = control.label;
    static const QRegularExpression ending(QStringLiteral("^(Quit|Sign Out|Log Out|Restart|Relaunch)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression final(QStringLiteral("^(Remove Worklark|Delete Account)"), QRegularExpression::CaseInsensitiveOption);
    if (ending.match(text).hasMatch()) {
        return true;
    }
    // The buttons that open those questions are pressed; only the answers in them are not.
    const bool confirming = window->isModal() || window->windowModality() != Qt::NonModal || window->inherits("QDialog");
    return confirming && final.match(text).hasMatch();
}

class Exerciser : public QObject
{
public:
    explicit Exerciser(const QString &reportPath)
        : m_report(reportPath)
    {
        m_report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    void begin()
    {
        m_walk = std::make_unique<Steps>(run());
        m_walk->start();
    }

    void note(const QString &line)
    {
        m_report.write(line.toUtf8() + '\n');
        m_report.flush();
    }

private:
    Steps run();
    Steps walkWindow(Path path, QPointer<QWidget> window, Scope scope, int depth, QStringList only = {});
    Steps reach(Path path, bool *reached);
    Steps activate(Control control);
    Steps dismissAbove(QPointer<QWidget> keep);
    Steps ticks(int count);

    QList<QWidget *> windows();
    QWidget *mainWindow();
    QWidget *trayIcon();
    QList<Control> controlsOf(QWidget *window, Scope scope);
    std::optional<Control> find(const Step &step, Scope scope);
    bool isResident(QWidget *window);

    QFile m_report;
    std::unique_ptr<Steps> m_walk;
    QList<QPointer<QWidget>> m_seen;
    QSet<QString> m_windowsVisited;
    QSet<QString> m_walkedVia;
    QHash<QString, QSet<QString>> m_keysSeen;
    int m_activated = 0;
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

// The windows the program keeps up by itself: the main window, the tray icon and its
// floating panels. Everything else the walk opened, it closes again.
bool Exerciser::isResident(QWidget *window)
{
    if (window->inherits("wl::MainWindow") || isClassNamed(window, "QSystemTrayIconSys")) {
        return true;
    }
    return window->windowType() == Qt::Tool && window->windowModality() == Qt::NonModal && !window->parentWidget();
}

QList<Control> Exerciser::controlsOf(QWidget *window, Scope scope)
{
    QList<Control> found;
    QHash<QString, int> seen;
    if (isClassNamed(window, "QSystemTrayIconSys")) {
        found.append({Control::Kind::click, window, {}, -1, QStringLiteral("tray icon"), QStringLiteral("click|tray")});
        return found;
    }
    auto add = [&](Control control) {
        control.label = steady(control.label);
        const QString base = kindName(control.kind) + QLatin1Char('|')
            + QString::fromLatin1(control.widget->metaObject()->className()) + QLatin1Char('|') + control.label;
        const int ordinal = seen[base]++;
        control.key = base + QLatin1Char('#') + QString::number(ordinal);
        if (ordinal < repeatsTried && !isLeftAlone(control, window)) {
            found.append(control);
        }
    };
    if (auto *menu = qobject_cast<QMenu *>(window)) {
        for (QAction *action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !menu->actionGeometry(action).isEmpty()) {
                add({Control::Kind::menuAction, menu, action, -1, action->text(), {}});
            }
        }
        return found;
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
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (!field->isReadOnly() && !qobject_cast<QComboBox *>(field->parentWidget())) {
                add({Control::Kind::textReturn, field, {}, -1, labelOf(field), {}});
                add({Control::Kind::textEscape, field, {}, -1, labelOf(field), {}});
            }
            continue;
        }
        if (auto *text = qobject_cast<QTextEdit *>(widget); text && !text->isReadOnly()) {
            add({Control::Kind::textEscape, text, {}, -1, labelOf(text), {}});
            claimed.append(widget);
            continue;
        }
        if (auto *text = qobject_cast<QPlainTextEdit *>(widget); text && !text->isReadOnly()) {
            add({Control::Kind::textEscape, text, {}, -1, labelOf(text), {}});
            claimed.append(widget);
            continue;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
            for (int row = 0; row < std::min(rows, rowsTried); ++row) {
                add({Control::Kind::row, view, {}, row, view->model()->index(row, 0, view->rootIndex()).data().toString(), {}});
            }
            claimed.append(widget);
            continue;
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab)) {
                    add({Control::Kind::tab, tabs, {}, tab, tabs->tabText(tab), {}});
                }
            }
            claimed.append(widget);
            continue;
        }
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || (isCustomClickable(widget) && !qobject_cast<QAbstractSpinBox *>(widget))) {
            add({Control::Kind::click, widget, {}, -1, labelOf(widget), {}});
            claimed.append(widget);
            if (isClassNamed(widget, "wl::SidebarRow") || isClassNamed(widget, "wl::SessionRow")) {
                add({Control::Kind::rightClick, widget, {}, -1, labelOf(widget), {}});
            }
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
    QWidget *widget = control.widget;
    if (!widget || !widget->isVisible()) {
        co_return;
    }
    ++m_activated;
    note(QStringLiteral("activate %1 :: %2").arg(windowKey(widget->window()), control.key));
    QPointer<QWidget> target = widget;
    QPoint where;
    QWidget *receiver = widget;
    if (control.kind == Control::Kind::row) {
        auto *view = static_cast<QAbstractItemView *>(widget);
        const QModelIndex index = view->model()->index(control.index, 0, view->rootIndex());
        view->scrollTo(index);
        receiver = view->viewport();
        where = view->visualRect(index).center();
    } else if (control.kind == Control::Kind::tab) {
        where = static_cast<QTabBar *>(widget)->tabRect(control.index).center();
    } else if (control.kind == Control::Kind::menuAction) {
        where = static_cast<QMenu *>(widget)->actionGeometry(control.action).center();
    } else {
        where = shownRect(widget).center();
    }
    QPointer<QWidget> at = receiver;
    const Qt::MouseButton button = control.kind == Control::Kind::rightClick ? Qt::RightButton : Qt::LeftButton;
    const Control::Kind kind = control.kind;
    QTimer::singleShot(0, [at, where, button, kind] {
        if (at && isClassNamed(at, "QSystemTrayIconSys")) {
            // The tray shows this window, not Qt: it takes the click as the tray passes it on.
            QTest::mouseClick(at, button, {}, where);
            return;
        }
        if (!at || !at->window()->windowHandle()) {
            return;
        }
        QWindow *window = at->window()->windowHandle();
        const QPoint inWindow = at->mapTo(at->window(), where);
        QTest::mouseMove(window, inWindow);
        if (!at) {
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
                QTest::keyClicks(at, QStringLiteral("Ex 12"));
            }
            if (kind == Control::Kind::textReturn) {
                QTest::keyClick(window, Qt::Key_Return);
            } else {
                QTest::keyClick(window, Qt::Key_Escape);
            }
            return;
        }
        QTest::mouseClick(window, button, {}, inWindow);
    });
    co_await Pause {90};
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

// Back to the start of the path (nothing open but the resident windows), then along it.
Steps Exerciser::reach(Path path, bool *reached)
{
    *reached = false;
    co_await dismissAbove(nullptr);
    for (const Step &step : path) {
        const std::optional<Control> control = find(step, Scope::whole);
        if (!control) {
            note(QStringLiteral("lost %1 :: %2").arg(step.window, step.control));
            co_return;
        }
        co_await activate(*control);
    }
    *reached = true;
}

Steps Exerciser::walkWindow(Path path, QPointer<QWidget> window, Scope scope, int depth, QStringList only)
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
    for (const QString &controlKey : keys) {
        if (m_activated >= activationBudget) {
            co_return;
        }
        const Step step {key, controlKey};
        std::optional<Control> control = window && window->isVisible() ? find(step, scope) : std::nullopt;
        if (!control && !path.isEmpty()) {
            bool reached = false;
            co_await reach(path, &reached);
            if (!reached) {
                co_return;
            }
            control = find(step, scope);
            window = nullptr;
            for (QWidget *shown : windows()) {
                if (windowKey(shown) == key) {
                    window = shown;
                }
            }
        }
        if (!control) {
            continue;
        }
        const QList<QWidget *> before = windows();
        co_await activate(*control);
        QList<QWidget *> opened;
        for (QWidget *shown : windows()) {
            // The main window and the floating panels have walks of their own.
            if (!before.contains(shown) && !isResident(shown)) {
                opened.append(shown);
            }
        }
        // A window that changed in place (a next step in it) is walked again for what is new.
        if (opened.isEmpty() && window && window->isVisible() && depth > 0 && depth < deepest) {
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
                Path deeper = path;
                deeper.append(step);
                co_await walkWindow(deeper, window, scope, depth + 1, fresh);
            }
        }
        if (!opened.isEmpty()) {
            // Whatever opened stays open while time passes.
            co_await ticks(2);
            // A window is walked once for each kind of control that opens it: the editor of
            // the first session row shows what the editor of every session row does.
            const QString via = windowKey(opened.last()) + QStringLiteral(" via ") + controlKey.section(QLatin1Char('#'), 0, 0);
            if (depth < deepest && !m_walkedVia.contains(via)) {
                m_walkedVia.insert(via);
                Path deeper = path;
                deeper.append(step);
                co_await walkWindow(deeper, opened.last(), Scope::whole, depth + 1);
            }
        }
        co_await dismissAbove(window);
    }
}

Steps Exerciser::run()
{
    note(QStringLiteral("started"));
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
    // The tray's menu and everything it opens, then the main window from its "Open Worklark".
    const Step trayStep {windowKey(tray), controlsOf(tray, Scope::whole).value(0).key};
    if (trayStep.control.isEmpty()) {
        note(QStringLiteral("tray icon has no control"));
    }
    co_await walkWindow(Path(), tray, Scope::whole, 0);
    co_await dismissAbove(nullptr);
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
    for (int wait = 0; wait < 100 && !mainWindow(); ++wait) {
        co_await Pause {100};
    }
    if (!mainWindow()) {
        note(QStringLiteral("no main window"));
        QCoreApplication::exit(3);
        co_return;
    }
    // Each page of the sidebar, in the sidebar's order; the pages are read again after each,
    // since what the walk does adds and removes projects, clients and teams.
    QSet<QString> pagesDone;
    // Bounded: a page that renamed itself comes back as a new row.
    for (int pages = 0; pages < 60; ++pages) {
        QWidget *main = mainWindow();
        if (!main) {
            note(QStringLiteral("main window closed"));
            break;
        }
        std::optional<Control> next;
        for (const Control &control : controlsOf(main, Scope::sidebar)) {
            const bool page = isClassNamed(control.widget, "wl::SidebarRow") || control.label == QStringLiteral("Settings");
            if (control.kind == Control::Kind::click && page && !pagesDone.contains(control.key)) {
                next = control;
                break;
            }
        }
        if (!next || m_activated >= activationBudget) {
            break;
        }
        pagesDone.insert(next->key);
        Path toPage;
        toPage.append(Step {windowKey(main), next->key});
        co_await dismissAbove(nullptr);
        note(QStringLiteral("page %1").arg(next->label));
        co_await activate(*next);
        co_await ticks(2);
        co_await walkWindow(toPage, mainWindow(), Scope::page, 0);
        co_await dismissAbove(nullptr);
    }
    // The sidebar's own controls and its rows' menus, and the floating panels last.
    if (QWidget *main = mainWindow()) {
        co_await walkWindow(Path(), main, Scope::sidebar, 0);
        co_await dismissAbove(nullptr);
    }
    for (QWidget *window : windows()) {
        if (isResident(window) && !window->inherits("wl::MainWindow") && !isClassNamed(window, "QSystemTrayIconSys")) {
            co_await walkWindow(Path(), window, Scope::whole, 1);
            co_await dismissAbove(nullptr);
        }
    }
    co_await ticks(3);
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
