/*
 * Builds the settings page once and then keeps it current without rebuilding it as a whole. The
 * building blocks (addSwitch, addPicker, showWhile, addLive) each register a refresher, and
 * refresh() runs the whole list. Changes in the store, the settings and the updates lead there, as
 * do a control's own write and two timers that run only while the page is visible. Controls
 * therefore hold no truth of their own: a user's choice goes out through a write function and the
 * display is read back from the source. The two sheets are each tracked by a flag and a guarded
 * pointer, which presentSheet resets when the sheet closes.
 */
#include "SettingsView.h"

#include "Fold.h"
#include "look/MoreInfo.h"

#include "accountviews/YouSection.h"
#include "datastore/Store.h"
#include "look/Card.h"
#include "look/CapsuleButton.h"
#include "look/PageColumn.h"
#include "look/SecondaryText.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Windows.h"
#include "watcherviews/AppPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace wl {

namespace {

QLabel *secondLine(const QString &text, QWidget *parent)
{
    QLabel *label = captionLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A control's title, with its second line under it when it has one.
QWidget *titleColumn(const QString &title, const QString &second, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    auto *titleLabel = new QLabel(title, column);
    // Without this QLabel guesses the format, and a title that looks like markup would be rendered
    // instead of shown as written.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setWordWrap(true);
    lines->addWidget(titleLabel);
    if (!second.isEmpty()) {
        lines->addWidget(secondLine(second, column));
    }
    return column;
}

// A row of the form: the control's title (and second line) on the left, the control on the right.
void placeControl(QBoxLayout *into, QWidget *control, const QString &name, const QString &title, const QString &second)
{
    // Made without a parent; the layout it is added to gives it one.
    auto *row = new QWidget;
    row->setObjectName(name + QStringLiteral("Row"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(titleColumn(title, second, row), 1);
    control->setObjectName(name);
    // The title is a separate label, so the control itself carries no text; this gives screen
    // readers something to announce.
    control->setAccessibleName(title);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    into->addWidget(row);
}

} // namespace

// The order matters: page state first, then the form, then the sections built on it, then the
// signals, and one refresh at the end. The parts are copied, but the objects they point to are
// not, so those must outlive the page.
SettingsView::SettingsView(const SettingsParts &parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("settingsPage"));
    setWindowTitle(tr("Settings"));

    // Page state, worked out once when the page is made.
    m_openAtLogin = m_parts.loginItem && m_parts.loginItem->isEnabled();
    // Without a calendar source the page counts access as allowed, so no missing permission is
    // reported. The same holds for the window access below.
    m_calendarAllowed = !m_parts.calendar || m_parts.calendar->access() == CalendarAccess::fullAccess;
    // Reaching the call means access was refused, which is only possible with a calendar source,
    // so the pointer isn't null here.
    m_calendarMissing = !m_calendarAllowed && !m_parts.calendar->serviceAvailable();
    m_titlesAllowed = !m_parts.windows || m_parts.windows->trusted();
    m_language = m_parts.languageOverride ? m_parts.languageOverride() : QString();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    layout->addWidget(m_scroll);
    QVBoxLayout *column = makePageColumn(m_scroll, maximumFormWidth, 20);
    // Has to be set before the first section() call, which uses it as the parent of its block.
    m_form = column->parentWidget();
    m_form->setObjectName(QStringLiteral("settingsForm"));
    column->setSpacing(22);

    const MainWindowServices &services = m_parts.services;
    if (services.account) {
        column->addWidget(section(tr("You"), new YouSection(services.account, services.navigator, services.settings, m_form),
                                  QString()));
    }
    column->addWidget(section(tr("General"), general(),
                              tr("Tip: keep the tray icon where your panel always shows it, so the timer stays in view.")));
    column->addWidget(section(tr("Counting time"), countingTime(), QString()));
    column->addWidget(section(
        tr("Asking what you work on"), asking(),
        tr("Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is "
           "added when the call ends. Calendar events, email threads and documents are remembered by name, so each "
           "is asked about once.")));
    column->addWidget(section(tr("More"), more(), QString()));
    column->addWidget(section(QString(), removal(),
                              tr("Deleting Worklark's program files keeps your hours for a reinstall. Remove Worklark "
                                 "takes it all away.")));
    column->addStretch(1);

    if (services.store) {
        connect(services.store, &Store::dbChanged, this, &SettingsView::refresh);
    }
    if (services.settings) {
        connect(services.settings, &Settings::changed, this, &SettingsView::refresh);
    }
    if (m_parts.updates.watch) {
        m_parts.updates.watch(this, [this] { refresh(); });
    }

    m_trustTimer.setInterval(trustMilliseconds);
    connect(&m_trustTimer, &QTimer::timeout, this, &SettingsView::watchTrust);
    // Texts such as "5 minutes ago" grow old without any signal, so this timer has them worked out
    // again. Neither timer starts here; showEvent starts both.
    m_relativeTimer.setInterval(relativeTimeMilliseconds);
    connect(&m_relativeTimer, &QTimer::timeout, this, &SettingsView::refresh);
    // showWhile and addLive only register their work, so this first pass is what sets visibility
    // and fills the live parts.
    refresh();
}

SettingsView::~SettingsView()
{
    // The sheets belong to the page; they go with it.
    delete m_picker;
    // A sheet that closed earlier has deleted itself and left its pointer null, so the delete does
    // nothing. An open one was created for window(), not for the page, and would otherwise stay
    // behind.
    delete m_removeSheet;
}

QDateTime SettingsView::now() const
{
    // The clock service lets the page run on a given time; without one the system's time in UTC is
    // used.
    return m_parts.services.clock ? m_parts.services.clock->now() : QDateTime::currentDateTimeUtc();
}

// ---- the frame ----

QWidget *SettingsView::section(const QString &header, QWidget *content, const QString &footnote)
{
    auto *block = new QWidget(m_form);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // An empty header or footnote leaves its widget out altogether, so no blank gap remains around
    // the card. The removal section uses this for its header.
    if (!header.isEmpty()) {
        auto *title = new QLabel(header, block);
        title->setObjectName(QStringLiteral("sectionHeader"));
        QFont font = title->font();
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        layout->addWidget(title);
    }
    auto *card = new Card(14, block);
    card->setContent(content);
    layout->addWidget(card);
    if (!footnote.isEmpty()) {
        auto *info = new MoreInfo(footnote, block);
        info->setContentsMargins(14, 0, 14, 0);
        layout->addWidget(info);
    }
    return block;
}

// Refreshers run in the order they were registered and stay for the life of the page. Whatever one
// captures must last as long, or be guarded by a QPointer as in showWhile.
void SettingsView::onRefresh(std::function<void()> refresher)
{
    m_refreshers.push_back(std::move(refresher));
}

void SettingsView::refresh()
{
    // A refresher may change a source whose signal lands here again.
    if (m_refreshing) {
        return;
    }
    // Calls that arrive during the pass are dropped, not queued. Without the flag, a refresher
    // that changes its own source could call itself without end.
    m_refreshing = true;
    // The loop walks the vector itself, so a refresher must not register another one: adding to
    // the vector could move its elements in the middle of the walk.
    for (const auto &refresher : m_refreshers) {
        refresher();
    }
    m_refreshing = false;
}

// The condition is not checked here but at each refresh, so the widget keeps its visibility until
// the next one.
void SettingsView::showWhile(QWidget *widget, std::function<bool()> condition)
{
    QPointer<QWidget> guarded(widget);
    onRefresh([guarded, condition = std::move(condition)] {
        if (guarded) {
            guarded->setVisible(condition());
        }
    });
}

// Compares the key with the one last built for and rebuilds only when it differs: "a,b" followed
// by "a,b" does nothing, "a" afterwards builds anew. The key must therefore contain everything the
// built part depends on.
void SettingsView::addLive(QBoxLayout *into, std::function<QString()> key, std::function<QWidget *()> build)
{
    // The host keeps the part's place in the outer layout while its content is exchanged. It also
    // owns the inner layout, so checking the host in the refresher covers both.
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    into->addWidget(host);
    // Starts without a value, which equals no key, so the first refresh builds even for an empty
    // key. It is shared because the refresher has to remember it between runs.
    auto shown = std::make_shared<std::optional<QString>>();
    QPointer<QWidget> guarded(host);
    onRefresh([guarded, layout, shown, key = std::move(key), build = std::move(build)] {
        if (!guarded) {
            return;
        }
        const QString now = key();
        if (*shown == now) {
            return;
        }
        *shown = now;
        // The old part may hold the button whose click led here: it goes after the click.
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                // Deletion waits for the event loop, so the old part is hidden now to keep it from
                // showing next to the new one.
                old->hide();
                old->deleteLater();
            }
            // takeAt hands over the layout item, which is separate from the widget it holds.
            delete item;
        }
        // A null result is allowed and leaves the host empty until the key changes again.
        if (QWidget *made = build()) {
            layout->addWidget(made);
        }
    });
}

QCheckBox *SettingsView::addSwitch(QBoxLayout *into, const QString &name, const QString &title, const QString &second,
                                   std::function<bool()> read, std::function<void(bool)> write)
{
    auto *toggle = new QCheckBox;
    placeControl(into, toggle, name, title, second);
    // Set before the signal is connected, so the first value isn't written back, and before read
    // is moved into the refresher below.
    toggle->setChecked(read());
    connect(toggle, &QCheckBox::toggled, this, [this, write](bool on) {
        write(on);
        // A write that was refused (a permission) shows the state as it stayed.
        refresh();
    });
    onRefresh([toggle, read = std::move(read)] {
        // Without the blocker, showing a changed source would emit toggled and write the value
        // again as if the user had clicked.
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(read());
    });
    return toggle;
}

QComboBox *SettingsView::addPicker(QBoxLayout *into, const QString &name, const QString &title, const QString &second,
                                   const QList<QPair<QString, QVariant>> &choices, std::function<QVariant()> read,
                                   std::function<void(const QVariant &)> write)
{
    auto *picker = new QComboBox;
    placeControl(into, picker, name, title, second);
    for (const auto &[text, value] : choices) {
        // A choice with an empty text stands for a separator line; its value is ignored.
        if (text.isEmpty()) {
            picker->insertSeparator(picker->count());
        } else {
            picker->addItem(text, value);
        }
    }
    // A stored value that is none of the choices shows no choice until one is picked.
    auto show = [picker, read = std::move(read)] {
        const QSignalBlocker blocker(picker);
        picker->setCurrentIndex(picker->findData(read()));
    };
    show();
    // activated comes only from the user's own choice, not from setCurrentIndex, so showing a
    // value never writes it. It also comes when the current entry is picked again, so write must
    // cope with an unchanged value.
    connect(picker, &QComboBox::activated, this, [this, picker, write](int index) {
        write(picker->itemData(index));
        refresh();
    });
    onRefresh(show);
    return picker;
}

void SettingsView::editPreferences(const std::function<void(Preferences &)> &change)
{
    // Without a store the change is dropped silently, and the refresh after a control's write
    // shows the old value again.
    if (Store *store = m_parts.services.store) {
        store->updatePreferences(change);
    }
}

void SettingsView::askNotifications()
{
    if (m_parts.requestNotifications) {
        m_parts.requestNotifications();
    }
}

// ---- page state and the sheets ----

void SettingsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Logs the first showing of this page only; the flag stays set when it is hidden and shown
    // again.
    if (!std::exchange(m_logged, true)) {
        logLine(QStringLiteral("Settings page shown"));
    }
    // The permission may have changed while the page was hidden and the timer stopped; checking
    // now saves waiting for the first tick.
    watchTrust();
    m_trustTimer.start();
    m_relativeTimer.start();
}

void SettingsView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_trustTimer.stop();
    m_relativeTimer.stop();
}

void SettingsView::watchTrust()
{
    const bool trusted = !m_parts.windows || m_parts.windows->trusted();
    // Refreshing only on a change keeps the two-second check cheap. The new state is stored first,
    // so a refresher that asks for it gets the current answer.
    if (trusted != m_titlesAllowed) {
        m_titlesAllowed = trusted;
        refresh();
    }
}

// The handler below keeps references to slot and flag and runs long after this returns, so both
// must be members of the page, never locals.
void SettingsView::presentSheet(QPointer<QDialog> &slot, bool &flag, QDialog *sheet)
{
    if (!sheet) {
        // The caller has already set the flag; with no sheet to show it goes back, or the page
        // would claim that one is open.
        flag = false;
        return;
    }
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    // Closing the sheet in any way clears its flag, so it can open again.
    connect(sheet, &QDialog::finished, this, [&slot, &flag] {
        flag = false;
        // The dialog is deleted a little after finished. Clearing the pointer now means a request
        // in between opens a new sheet instead of finding the closing one.
        slot = nullptr;
    });
    slot = sheet;
    // Returns at once, so the caller doesn't wait for the answer; the end arrives through
    // finished.
    sheet->open();
}

// Asking for the picker while it is open changes nothing, since m_picker is already set. Asking to
// stop closes it, and the finished handler then clears the pointer.
void SettingsView::setPickingAlwaysAsk(bool picking)
{
    m_pickingAlwaysAsk = picking;
    if (picking && !m_picker) {
        AppPicker *picker = nullptr;
        // The picker needs both the store and the catalog. If either is absent, null goes to
        // presentSheet, which takes the flag back.
        if (m_parts.services.store && m_parts.catalog) {
            picker = new AppPicker(m_parts.services.store, m_parts.catalog, m_parts.workspace, m_parts.services.haptics,
                                   AppPicker::Target::alwaysAsk(), window());
        }
        presentSheet(m_picker, m_pickingAlwaysAsk, picker);
    } else if (!picking && m_picker) {
        m_picker->close();
    }
}

void SettingsView::setRemoving(bool removing)
{
    m_removing = removing;
    if (removing && !m_removeSheet) {
        // A missing hook and a hook that returns null end the same way: no sheet opens and
        // removing() is false again.
        presentSheet(m_removeSheet, m_removing, m_parts.removeSheet ? m_parts.removeSheet(window()) : nullptr);
    } else if (!removing && m_removeSheet) {
        m_removeSheet->close();
    }
}

// Leaves out folds that have been destroyed, so the result holds no null entries and may be
// shorter than m_folds.
QList<Fold *> SettingsView::folds() const
{
    QList<Fold *> found;
    for (const QPointer<Fold> &fold : m_folds) {
        if (fold) {
            found.append(fold);
        }
    }
    return found;
}

// Compares the displayed title exactly, including case, and returns the first match, or null when
// there is none.
Fold *SettingsView::fold(const QString &title) const
{
    for (Fold *each : folds()) {
        if (each->title() == title) {
            return each;
        }
    }
    return nullptr;
}

} // namespace wl

#include "moc_SettingsView.cpp"
