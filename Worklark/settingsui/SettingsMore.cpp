// The More section of the settings page: its folds and their contents.
#include "SettingsView.h"

#include "Fold.h"
#include "look/MoreInfo.h"
#include "SettingsTexts.h"

#include "backups/BackupService.h"
#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/ElidingLabel.h"
#include "look/Palette.h"
#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "platform/Settings.h"
#include "program/VersionTexts.h"
#include "summaries/Focus.h"
#include "summaries/Wellbeing.h"
#include "syncing/Sync.h"
#include "texts/DurationText.h"
#include "watchers/AppCatalog.h"
#include "watchers/Scriptability.h"
#include "watcherviews/AccessibilityRow.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace wl {

namespace {

// Builds a column of folds for optional features and keeps their summaries and controls in step
// with stored values. more() calls one builder per fold, wraps the returned widget in a Fold and
// registers a closure that recomputes the summary. The builders register getters and visibility
// tests that read the settings, the store or a service anew when run, so widgets hold no state of
// their own. Changes go the other way, through small setters that write the value first and then
// start or stop what depends on it. Services may be null, in which case getters fall back to fixed
// defaults.
constexpr auto focusTimerKey = "focusTimer";
constexpr auto focusMinutesKey = "focusMinutes";
constexpr auto focusBreakMinutesKey = "focusBreakMinutes";
// The fold summary in more() and the control in the builder read this key separately, each with
// its own fallback. The two fallbacks must agree, as must those of the other keys read twice, or
// the summary would contradict the switch below it.
constexpr auto breakReminderKey = "breakReminder";
constexpr auto breakAfterMinutesKey = "breakAfterMinutes";
constexpr auto morningRecapKey = "morningRecap";
constexpr auto weeklyDigestKey = "weeklyDigest";

// Installs the layout on content, which then owns it, so content must not have a layout yet. The
// spacing of 12 is a default: more() raises it to 14 and the app list in projectSwitching() lowers
// it to 8.
QVBoxLayout *moreRowsOf(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return layout;
}

// A status line in orange with a warning symbol, in place of the usual line.
QWidget *problemLabel(const QString &symbol, QWidget *parent, QLabel **text)
{
    // The caller gets two handles: the returned row, to show or hide icon and text together, and
    // the label through text, to fill in later. The row starts with no text, so the caller has to
    // set it on refresh.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *icon = new QLabel(row);
    icon->setPixmap(symbolIcon(symbol, systemOrange()).pixmap(14, 14));
    // Aligned to the top so the symbol stays beside the first line when a long message wraps.
    layout->addWidget(icon, 0, Qt::AlignTop);
    *text = new QLabel(row);
    (*text)->setTextFormat(Qt::PlainText);
    (*text)->setWordWrap(true);
    // A copy of the label's own palette with one role changed, so the remaining colours stay as
    // they were.
    QPalette colours = (*text)->palette();
    colours.setColor(QPalette::WindowText, systemOrange());
    (*text)->setPalette(colours);
    layout->addWidget(*text, 1);
    return row;
}

// Replaces the home folder at the start of a path with a tilde, for display only. With home
// /home/me, the path /home/me/Backups becomes ~/Backups and /home/me itself becomes ~.
QString homeShortened(const QString &path)
{
    const QString home = QDir::homePath();
    // The slash is part of the test so that a sibling folder with a longer name is left alone:
    // with home /home/me, the path /home/media/x does not match and comes back unchanged.
    if (path == home || path.startsWith(home + QLatin1Char('/'))) {
        return QLatin1Char('~') + path.mid(home.size());
    }
    return path;
}

} // namespace

// Builds the whole section and returns it without a parent, so the caller has to place it. The
// builders run while the entries list is filled, before the first Fold exists, and their widgets
// are also parentless until handed to Fold.
QWidget *SettingsView::more()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    rows->setSpacing(14);
    Settings *settings = m_parts.services.settings;
    Store *store = m_parts.services.store;
    // Captures only the pointer, by value. The summary closures below copy this helper and run
    // long after more() has returned, so capturing local variables by reference here would leave
    // them dangling.
    auto boolSetting = [settings](const char *key, bool fallback) {
        return settings ? settings->boolValue(QLatin1String(key), fallback) : fallback;
    };
    auto intSetting = [settings](const char *key, int fallback) {
        return settings ? settings->intValue(QLatin1String(key), fallback) : fallback;
    };

    // One fold before it is built. The content is a finished widget, while the summary is a
    // function, because its text has to be worked out again on later refreshes.
    struct Entry
    {
        QString title;
        QString icon;
        bool beta;
        QWidget *content;
        std::function<SettingsTexts::Summary()> summary;
    };
    // The order here is the order on the page and in m_folds.
    const QList<Entry> entries {
        {tr("Focus timer"), QStringLiteral("timer"), false, focusRounds(),
         [=] {
             return SettingsTexts::focusTimer(boolSetting(focusTimerKey, false), intSetting(focusMinutesKey, 25),
                                              intSetting(focusBreakMinutesKey, 5));
         }},
        {tr("Break reminder"), QStringLiteral("cup.and.saucer"), false, breaks(),
         [=] {
             return SettingsTexts::breakReminder(boolSetting(breakReminderKey, false),
                                                 intSetting(breakAfterMinutesKey, 120));
         }},
        {tr("Morning recap"), QStringLiteral("sun.max"), false, recap(),
         [=] { return SettingsTexts::onOff(boolSetting(morningRecapKey, true)); }},
        {tr("Project switching"), QStringLiteral("arrow.left.arrow.right"), true, projectSwitching(),
         [store] { return SettingsTexts::onOff(store && store->db().preferences.recogniseProjects); }},
        {tr("Money"), QStringLiteral("eurosign.circle"), false, money(),
         [store] { return SettingsTexts::money(store ? store->db().preferences.currency : QStringLiteral("€")); }},
        {tr("Sync"), QStringLiteral("arrow.triangle.2.circlepath"), false, syncing(),
         [this, store] {
             // Read from m_parts when the summary is computed, and checked for null, so a run
             // without syncing still gets a summary from the preference alone.
             const Sync *sync = m_parts.sync;
             return SettingsTexts::sync(store && store->db().preferences.accountSync,
                                        sync ? sync->problem() : std::nullopt);
         }},
        {tr("Backup"), QStringLiteral("externaldrive"), false, backup(),
         [this] {
             const Backups::Service *backups = m_parts.backups;
             return SettingsTexts::backup(backups ? backups->problem() : QString(),
                                          backups ? backups->lastBackup() : std::nullopt, now());
         }},
        {tr("Updates"), QStringLiteral("checkmark.seal"), false, updates(),
         [this] {
             // The hook may be unset, so it is tested before the call. Without it the summary gets
             // no available update, only the version text.
             const auto &hooks = m_parts.updates;
             return SettingsTexts::updates(hooks.available ? hooks.available() : std::nullopt,
                                           VersionTexts::appVersionText());
         }},
        {tr("Help and feedback"), QStringLiteral("questionmark.bubble"), false, helpAndFeedback(),
         [] { return SettingsTexts::Summary {tr("Get help, report a bug, recommend Worklark")}; }},
    };
    for (const Entry &entry : entries) {
        auto *fold = new Fold(entry.title, entry.icon, entry.beta, entry.content, content);
        m_folds.append(fold);
        rows->addWidget(fold);
        // The summary function is copied into the closure because entry refers into a local list
        // that is gone once more() returns. The fold pointer can be captured as it is.
        onRefresh([fold, summary = entry.summary] {
            const SettingsTexts::Summary now = summary();
            fold->setSummary(now.text, now.attention);
        });
    }
    // These signals refresh the whole page, since they can change the fold summary as well as the
    // lines inside. Sync::receivingChanged is left out on purpose and handled in syncing(), where
    // it updates a single label.
    if (m_parts.sync) {
        connect(m_parts.sync, &Sync::problemChanged, this, &SettingsView::refresh);
        connect(m_parts.sync, &Sync::lastSyncChanged, this, &SettingsView::refresh);
        connect(m_parts.sync, &Sync::othersChanged, this, &SettingsView::refresh);
    }
    // Carries the busy state, the last backup time and problems of the service to the page. The
    // backup fold makes no connection to this signal itself.
    if (m_parts.backups) {
        connect(m_parts.backups, &Backups::Service::changed, this, &SettingsView::refresh);
    }
    return content;
}

// ---- focus timer, break reminder, morning recap ----

QWidget *SettingsView::focusRounds()
{
    // The switch comes first, then both pickers inside one nested widget, so that a single
    // visibility test hides them together while the timer is off.
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Settings *settings = m_parts.services.settings;
    addSwitch(rows, QStringLiteral("focusTimer"), tr("Focus timer"),
              tr("Work for a while, then a reminder to take a break."),
              [settings] { return settings && settings->boolValue(QLatin1String(focusTimerKey), false); },
              [this](bool on) { setFocusTimer(on); });
    auto *pickers = new QWidget(content);
    auto *pickerRows = moreRowsOf(pickers);
    QList<QPair<QString, QVariant>> focusChoices;
    // The fallback of 25 used below is one of these choices, and 5 is one of the break choices.
    // Keep it so when changing the lists, or the default would have no entry to select.
    for (const int minutes : {15, 20, 25, 30, 45, 50, 60}) {
        focusChoices.append({SettingsTexts::minutes(minutes), minutes});
    }
    QList<QPair<QString, QVariant>> breakChoices;
    for (const int minutes : {3, 5, 10, 15}) {
        breakChoices.append({SettingsTexts::minutes(minutes), minutes});
    }
    // Shared by the two pickers, which differ only in key, fallback and choices. The inner
    // closures copy key and fallback because they outlive this call. The key is kept as a bare
    // pointer, which stays valid because it points to a string literal.
    auto intPicker = [this, settings, pickerRows](const QString &name, const QString &title, const char *key, int fallback,
                                                  const QList<QPair<QString, QVariant>> &choices) {
        addPicker(
            pickerRows, name, title, QString(), choices,
            [settings, key, fallback] { return settings ? settings->intValue(QLatin1String(key), fallback) : fallback; },
            [settings, key](const QVariant &value) {
                if (settings) {
                    settings->setValue(QLatin1String(key), value.toInt());
                }
            });
    };
    intPicker(QStringLiteral("focusMinutes"), tr("Focus for"), focusMinutesKey, 25, focusChoices);
    intPicker(QStringLiteral("focusBreakMinutes"), tr("Break"), focusBreakMinutesKey, 5, breakChoices);
    rows->addWidget(pickers);
    // Tests the same condition as the getter of the switch, so the pickers are visible exactly
    // when the switch reads as on. Without settings both count as off.
    showWhile(pickers, [settings] { return settings && settings->boolValue(QLatin1String(focusTimerKey), false); });
    rows->addWidget(new MoreInfo(
        tr("Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it "
           "ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus "
           "timer is only a timer: your projects keep counting exactly as they would without it."),
        content));
    return content;
}

// Stores the choice, then acts on it. Turning on asks for notifications, since the end of a round
// is announced by one. Turning off stops the focus object, so that no round keeps running behind a
// switch that is off.
void SettingsView::setFocusTimer(bool on)
{
    if (Settings *settings = m_parts.services.settings) {
        settings->setValue(QLatin1String(focusTimerKey), on);
    }
    if (on) {
        askNotifications();
    } else if (Focus *focus = m_parts.focus ? m_parts.focus() : nullptr) {
        // Reached only when the hook is set and returns an object. Both are checked, because
        // m_parts.focus is a function that may be empty or may return null.
        focus->stop();
    }
}

// Builds the switch and the picker for the time until the reminder. Here the picker sits directly
// in the rows, without a nested widget as in focusRounds(), so it is hidden through its own row.
QWidget *SettingsView::breaks()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Settings *settings = m_parts.services.settings;
    addSwitch(rows, QStringLiteral("breakReminder"), tr("Break reminder"),
              tr("A gentle nudge when you've been at your computer a long time."),
              [settings] { return settings && settings->boolValue(QLatin1String(breakReminderKey), false); },
              [this](bool on) { setBreakReminder(on); });
    QList<QPair<QString, QVariant>> choices;
    for (const int minutes : {60, 90, 120, 150, 180}) {
        choices.append({formatHoursFromMinutes(minutes), minutes});
    }
    // The fallback of 120 minutes must stay among the choices above and equal to the one used for
    // the fold summary in more().
    QComboBox *after = addPicker(
        rows, QStringLiteral("breakAfterMinutes"), tr("Remind me after"), QString(), choices,
        [settings] { return settings ? settings->intValue(QLatin1String(breakAfterMinutesKey), 120) : 120; },
        [settings](const QVariant &value) {
            if (settings) {
                settings->setValue(QLatin1String(breakAfterMinutesKey), value.toInt());
            }
        });
    // Hides the parent of the combo box, so that the title goes with it. This relies on
    // addPicker() giving the combo box a row widget of its own; if its parent were content, the
    // whole fold would vanish, switch included.
    showWhile(after->parentWidget(),
              [settings] { return settings && settings->boolValue(QLatin1String(breakReminderKey), false); });
    rows->addWidget(new MoreInfo(tr("Five minutes away from the keyboard, or closing the lid, counts as a break. It "
                                    "stays quiet during calls and while the focus timer runs, and it never changes the "
                                    "hours counted."),
                                 content));
    return content;
}

// Turning on only stores the choice. Turning off also resets the break timer, so time gathered
// before does not count when the reminder is turned on again.
void SettingsView::setBreakReminder(bool on)
{
    if (Settings *settings = m_parts.services.settings) {
        settings->setValue(QLatin1String(breakReminderKey), on);
    }
    if (!on) {
        if (Wellbeing *wellbeing = m_parts.wellbeing ? m_parts.wellbeing() : nullptr) {
            wellbeing->resetBreakTimer();
        }
    }
}

// A single switch with an explanation. Unlike the focus timer and the break reminder, this feature
// is on by default, so missing settings read as on, the same as in the fold summary.
QWidget *SettingsView::recap()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Settings *settings = m_parts.services.settings;
    addSwitch(rows, QStringLiteral("morningRecap"), tr("Morning recap"),
              tr("The first time you use your computer each day, how long you were at it the day before."),
              [settings] { return !settings || settings->boolValue(QLatin1String(morningRecapKey), true); },
              [this](bool on) { setMorningRecap(on); });
    rows->addWidget(new MoreInfo(tr("Only time you're using your computer counts: closing the lid, locking the screen or "
                                    "stepping away stops it. It also shows how much of that time went on projects. It "
                                    "stays on this computer."),
                                 content));
    return content;
}

// Turning off also takes away a recap that is already there and resets its expanded state, so
// nothing of it lingers after the switch. Turning on leaves the current recap as it is.
void SettingsView::setMorningRecap(bool on)
{
    if (Settings *settings = m_parts.services.settings) {
        settings->setValue(QLatin1String(morningRecapKey), on);
    }
    if (!on) {
        if (Wellbeing *wellbeing = m_parts.wellbeing ? m_parts.wellbeing() : nullptr) {
            // An empty optional means there is no recap.
            wellbeing->setRecap(std::nullopt);
            wellbeing->setRecapExpanded(false);
        }
    }
}

// ---- project switching ----

QList<QPair<QString, QString>> SettingsView::workApps(const Database &db)
{
    // Collects the apps that have a work rule, one entry per bundle ID, as pairs of ID and name.
    // The first work rule of an app supplies the name: rules for id a named Editor and then Editor
    // Beta give one entry, Editor.
    QList<QPair<QString, QString>> apps;
    QSet<QString> seen;
    for (const AppRule &rule : db.rules) {
        // Rules with another role are skipped without being marked as seen, so an app whose first
        // rule is not a work rule is still listed if a later one is.
        if (rule.role != AppRole::Work || seen.contains(rule.bundleID)) {
            continue;
        }
        seen.insert(rule.bundleID);
        apps.append({rule.bundleID, rule.appName});
    }
    // Compares names by the rules of the user's language and without regard to case, so beta comes
    // before Gamma. A plain string comparison would put capital letters first.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps apps with equal names in rule order. Their order therefore does not
    // change between calls, which matters because the text key in projectSwitching() depends on
    // it.
    std::stable_sort(apps.begin(), apps.end(),
                     [&](const auto &a, const auto &b) { return collator.compare(a.second, b.second) < 0; });
    return apps;
}

// Builds a main switch and, below it, a nested widget with the accessibility row, the delay and
// one row per work app. The nested widget shows only while the main switch is on.
QWidget *SettingsView::projectSwitching()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Store *store = m_parts.services.store;
    auto recognising = [store] { return store && store->db().preferences.recogniseProjects; };
    addSwitch(rows, QStringLiteral("recogniseProjects"), tr("Follow project switches inside apps"), QString(),
              recognising, [this](bool on) {
                  // The preference is saved before access is requested, and it is saved whatever
                  // comes of the request. While titles stay unavailable, the accessibility row
                  // below offers another way to ask.
                  editPreferences([on](Preferences &prefs) { prefs.recogniseProjects = on; });
                  requestAccessibilityIfOn(on);
              });
    auto *following = new QWidget(content);
    auto *followingRows = moreRowsOf(following);
    auto *accessibility = new AccessibilityRow(true, m_parts.windows, following);
    accessibility->setObjectName(QStringLiteral("switchingAccessibility"));
    connect(accessibility, &AccessibilityRow::allowRequested, this, [this] {
        if (m_parts.requestAccessibility) {
            m_parts.requestAccessibility();
        }
    });
    followingRows->addWidget(accessibility);
    // The row sits inside the nested widget, so it is seen only when the main switch is on and
    // titles are not yet allowed.
    showWhile(accessibility, [this] { return !m_titlesAllowed; });
    QList<QPair<QString, QVariant>> delays;
    for (const int seconds : {0, 10, 30, 60, 300}) {
        // The value is held as a 64-bit number, the same width the setter reads back with
        // toLongLong(). The delays are in seconds, from 0 to 300, which is five minutes.
        delays.append({SettingsTexts::switchDelay(seconds), qint64(seconds)});
    }
    addPicker(
        followingRows, QStringLiteral("switchDelay"), tr("Switch after"), QString(), delays,
        [store] { return store ? QVariant(store->db().preferences.switchDelay) : QVariant(); },
        [this](const QVariant &value) {
            editPreferences([seconds = value.toLongLong()](Preferences &prefs) { prefs.switchDelay = seconds; });
        });
    // The first closure boils the list down to a text, the second builds the widgets. The text has
    // to cover whatever may change in the rows, because a row does not update itself once built.
    addLive(
        followingRows,
        [store] {
            QStringList key;
            if (store) {
                for (const auto &[id, name] : workApps(store->db())) {
                    // Each app adds three lines: ID, name, and 1 if switching is off for it, else
                    // 0. An app a named Editor gives a, Editor, 0, and after it is switched off a,
                    // Editor, 1, so the text differs when an app is added, renamed or toggled.
                    key << id << name << QString::number(store->db().preferences.switchingOff.contains(id));
                }
            }
            return key.join(QLatin1Char('\n'));
        },
        [this, store] {
            // Created without a parent and handed over to the caller. Without a store the list is
            // an empty widget, not a null pointer.
            auto *list = new QWidget;
            auto *listRows = moreRowsOf(list);
            listRows->setSpacing(8);
            if (store) {
                for (const auto &[id, name] : workApps(store->db())) {
                    listRows->addWidget(appSwitchRow(id, name, placeReliability(id).label, list));
                }
            }
            return list;
        });
    rows->addWidget(following);
    showWhile(following, recognising);
    rows->addWidget(new MoreInfo(
        tr("Worklark reads the open project or file from the app itself. The first time it sees one, it asks which "
           "project it is; after that it switches by itself. \"Switch after\" is how long you stay in another project "
           "before the time moves over. In beta: tell us what it gets wrong."),
        content));
    return content;
}

// Builds one app's row with icon, name, description and checkbox. The checkbox is a snapshot taken
// now and registers no refresh closure; later changes show when the list is built again.
QWidget *SettingsView::appSwitchRow(const QString &bundleID, const QString &name, const QString &description,
                                    QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("appSwitchRow"));
    // Lets a row be told apart by its app, since all rows share one object name.
    row->setProperty("bundleID", bundleID);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto *icon = new QLabel(row);
    const QIcon appIcon = m_parts.catalog ? m_parts.catalog->icon(bundleID) : QIcon();
    icon->setPixmap(appIcon.pixmap(22, 22));
    // The fixed size keeps the names aligned even when there is no catalogue or the icon is empty.
    icon->setFixedSize(22, 22);
    layout->addWidget(icon);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    auto *title = new QLabel(name, row);
    // Names come from app rules. Without plain text, QLabel would guess the format and could
    // render a name that looks like markup.
    title->setTextFormat(Qt::PlainText);
    lines->addWidget(title);
    lines->addWidget(captionLabel(description, row));
    layout->addLayout(lines, 1);
    auto *toggle = new QCheckBox(row);
    toggle->setObjectName(QStringLiteral("followsSwitches"));
    toggle->setAccessibleName(name);
    // Set before the connection below is made, so that showing the stored state does not write it
    // back to the store.
    toggle->setChecked(followsSwitches(bundleID));
    connect(toggle, &QCheckBox::toggled, this, [this, bundleID](bool on) { setFollowsSwitches(bundleID, on); });
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

// The store lists the exceptions, not the apps that follow. An app absent from switchingOff
// therefore follows switches, which makes that the default for a newly added one. Without a store
// the answer is also yes.
bool SettingsView::followsSwitches(const QString &bundleID) const
{
    const Store *store = m_parts.services.store;
    return !store || !store->db().preferences.switchingOff.contains(bundleID);
}

// Goes through the store's own method instead of editPreferences(), which the other preferences
// here use. Without a store the change is dropped.
void SettingsView::setFollowsSwitches(const QString &bundleID, bool on)
{
    if (Store *store = m_parts.services.store) {
        store->setFollowsSwitches(bundleID, on);
    }
}

// ---- money ----

QWidget *SettingsView::money()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Store *store = m_parts.services.store;
    QList<QPair<QString, QVariant>> currencies;
    // The trailing space in the last two is part of the stored value and is trimmed only for the
    // label: the list shows CHF while the preference holds CHF with a space. Trimming the value
    // too would stop saved preferences from matching their choice.
    for (const QString &symbol : {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("¥"),
                                  QStringLiteral("CHF "), QStringLiteral("kr ")}) {
        currencies.append({symbol.trimmed(), symbol});
    }
    addPicker(
        rows, QStringLiteral("currency"), tr("Currency"), QString(), currencies,
        [store] { return store ? QVariant(store->db().preferences.currency) : QVariant(); },
        [this](const QVariant &value) {
            // The text is copied out of the QVariant into the closure, so the edit does not depend
            // on the lifetime of the value passed in.
            editPreferences([symbol = value.toString()](Preferences &prefs) { prefs.currency = symbol; });
        });
    Settings *settings = m_parts.services.settings;
    // On unless stored otherwise, so missing settings read as on. Unlike the currency, which is a
    // preference in the store, this lives in the settings.
    addSwitch(rows, QStringLiteral("weeklyDigest"), tr("Monday summary of last week"), QString(),
              [settings] { return !settings || settings->boolValue(QLatin1String(weeklyDigestKey), true); },
              [this](bool on) { setWeeklyDigest(on); });
    return content;
}

// Notifications are asked for only when turning on, after the choice is stored. Turning off needs
// no further step.
void SettingsView::setWeeklyDigest(bool on)
{
    if (Settings *settings = m_parts.services.settings) {
        settings->setValue(QLatin1String(weeklyDigestKey), on);
    }
    if (on) {
        askNotifications();
    }
}

// ---- sync ----

QWidget *SettingsView::syncing()
{
    // Below the switch are two lines that take turns: the orange problem and the usual status.
    // Their visibility tests exclude each other, and with syncing off both are hidden.
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Store *store = m_parts.services.store;
    auto syncOn = [store] { return store && store->db().preferences.accountSync; };
    addSwitch(rows, QStringLiteral("accountSync"), tr("Keep Worklark the same on all my computers"), QString(), syncOn,
              [this](bool on) { setAccountSync(on); });
    QLabel *problemText = nullptr;
    QWidget *problem = problemLabel(QStringLiteral("exclamationmark.arrow.triangle.2.circlepath"), content, &problemText);
    problem->setObjectName(QStringLiteral("syncProblem"));
    rows->addWidget(problem);
    QLabel *status = captionLabel(QString(), content);
    status->setObjectName(QStringLiteral("syncStatus"));
    status->setWordWrap(true);
    rows->addWidget(status);
    // Kept as a separate closure because it has two callers: the page refresh and the frequent
    // progress signal. It captures the label by pointer and reads m_parts.sync anew each time.
    auto statusText = [this, status] {
        const Sync *sync = m_parts.sync;
        // Progress takes precedence: while sessions are coming in, the line shows the received
        // count against the total, and the names and the last sync time are left out.
        if (sync && sync->receiving()) {
            status->setText(SettingsTexts::receivingSessions(sync->receiving()->received, sync->receiving()->total));
            return;
        }
        QStringList names;
        if (sync) {
            for (const Sync::Other &other : sync->others()) {
                names.append(other.name);
            }
        }
        status->setText(SettingsTexts::syncStatus(names, sync ? sync->lastSync() : std::nullopt, now()));
    };
    // Sets both texts even if their line is hidden, so the right text is already there when a line
    // appears. No problem gives an empty text.
    onRefresh([this, problemText, statusText] {
        const Sync *sync = m_parts.sync;
        problemText->setText(sync && sync->problem() ? *sync->problem() : QString());
        statusText();
    });
    if (m_parts.sync) {
        // Many times a second while a new computer fills: only the line follows.
        connect(m_parts.sync, &Sync::receivingChanged, status, statusText);
    }
    showWhile(problem, [this, syncOn] { return syncOn() && m_parts.sync && m_parts.sync->problem(); });
    // The exact opposite of the test above once syncing is on. If the preference is on but there
    // is no sync object, the status line still shows, with no computers and no last sync time.
    showWhile(status, [this, syncOn] { return syncOn() && !(m_parts.sync && m_parts.sync->problem()); });
    rows->addWidget(new MoreInfo(tr("Syncing goes through your account: sign in on each of your computers and your "
                                    "projects, clients and hours are the same everywhere. The currency syncs too; the "
                                    "other settings and the backups stay on each computer."),
                                 content));
    return content;
}

// The preference is written before the sync starts, so syncNow() runs with syncing already on.
// Turning off starts nothing.
void SettingsView::setAccountSync(bool on)
{
    editPreferences([on](Preferences &prefs) { prefs.accountSync = on; });
    if (on && m_parts.sync) {
        m_parts.sync->syncNow();
    }
}

// ---- backup ----

QWidget *SettingsView::backup()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = moreRowsOf(content);
    Backups::Service *backups = m_parts.backups;
    // Beyond this point the closures use the service without checking it, so the early return must
    // stay ahead of them. The fold itself is still made and shows this one line.
    if (!backups) {
        rows->addWidget(captionLabel(tr("Backups are not available in this run."), content));
        return content;
    }
    Store *store = m_parts.services.store;

    // Where backups go.
    auto *folderRow = new QWidget(content);
    folderRow->setObjectName(QStringLiteral("backupFolderRow"));
    auto *folder = new QHBoxLayout(folderRow);
    folder->setContentsMargins(0, 0, 0, 0);
    folder->setSpacing(10);
    auto *icon = new QLabel(folderRow);
    icon->setObjectName(QStringLiteral("backupFolderIcon"));
    folder->addWidget(icon);
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    auto *folderName = new QLabel(folderRow);
    folderName->setObjectName(QStringLiteral("backupFolderName"));
    folderName->setTextFormat(Qt::PlainText);
    names->addWidget(folderName);
    // A long path is cut in its middle and never wraps.
    auto *folderPath = new ElidingLabel(QString(), folderRow);
    folderPath->setObjectName(QStringLiteral("backupFolderPath"));
    folderPath->setElideMode(Qt::ElideMiddle);
    QFont caption = folderPath->font();
    // A fraction of the label's own size, so the caption follows the font in use: 10 points become
    // 8.5.
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    folderPath->setFont(caption);
    makeSecondary(folderPath);
    names->addWidget(folderPath);
    folder->addLayout(names, 1);
    auto *show = new CapsuleButton(tr("Show"), false, folderRow);
    show->setObjectName(QStringLiteral("showBackupFolder"));
    // Decided once, while the page is built, so the hook must be in m_parts by then. The click
    // handler calls it unchecked and relies on a disabled button sending no clicks; the button for
    // changing the folder works the same way.
    show->setEnabled(bool(m_parts.showBackupFolder));
    connect(show, &CapsuleButton::clicked, this, [this] { m_parts.showBackupFolder(); });
    folder->addWidget(show);
    auto *change = new CapsuleButton(tr("Change…"), false, folderRow);
    change->setObjectName(QStringLiteral("chooseBackupFolder"));
    // The open panel comes with the restore work; until then the button waits for its hook.
    change->setEnabled(bool(m_parts.chooseBackupFolder));
    connect(change, &CapsuleButton::clicked, this, [this] { m_parts.chooseBackupFolder(); });
    folder->addWidget(change);
    rows->addWidget(folderRow);
    // Name, path and icon are read from the service on each refresh, so a change of folder needs
    // no new row.
    onRefresh([this, backups, icon, folderName, folderPath] {
        const QString path = backups->folderPath();
        // A drive stands for a folder the user chose, a plain folder for the default. The colour
        // is taken from the palette each time, so the icon is redrawn to suit the current one.
        icon->setPixmap(symbolIcon(backups->hasChosenFolder() ? QStringLiteral("externaldrive") : QStringLiteral("folder"),
                                   secondaryTextColour(palette()))
                            .pixmap(18, 18));
        // The last part of the path is the name and the shortened path goes below:
        // /home/me/Documents/Saved shows as Saved and ~/Documents/Saved. A path ending in a slash
        // would give an empty name.
        folderName->setText(QFileInfo(path).fileName());
        folderPath->setFullText(homeShortened(path));
    });

    auto *documents = new QPushButton(tr("Back up to Documents instead"), content);
    documents->setObjectName(QStringLiteral("useDocuments"));
    documents->setFlat(true);
    documents->setCursor(Qt::PointingHandCursor);
    // Refreshes right after the change, so the folder row shows the new place and this button,
    // which is needed only while another folder is chosen, disappears.
    connect(documents, &QPushButton::clicked, this, [this, backups] {
        backups->useDocuments();
        refresh();
    });
    rows->addWidget(documents, 0, Qt::AlignLeft);
    showWhile(documents, [backups] { return backups->hasChosenFolder(); });

    addSwitch(rows, QStringLiteral("autoBackup"), tr("Back up every day and when I quit"), QString(),
              [backups] { return backups->automatic(); }, [backups](bool on) { backups->setAutomatic(on); });

    // The state of the last backup and the button that makes one now.
    auto *nowRow = new QWidget(content);
    nowRow->setObjectName(QStringLiteral("backupNowRow"));
    auto *nowLayout = new QHBoxLayout(nowRow);
    nowLayout->setContentsMargins(0, 0, 0, 0);
    nowLayout->setSpacing(10);
    QLabel *problemText = nullptr;
    QWidget *problem = problemLabel(QStringLiteral("exclamationmark.triangle"), nowRow, &problemText);
    problem->setObjectName(QStringLiteral("backupProblem"));
    // This row and the status label have the same stretch, but the refresh below shows only one of
    // them, so whichever is visible fills the space before the buttons.
    nowLayout->addWidget(problem, 1);
    QLabel *status = captionLabel(QString(), nowRow);
    status->setObjectName(QStringLiteral("backupStatus"));
    nowLayout->addWidget(status, 1);
    auto *spinner = new QProgressBar(nowRow);
    spinner->setObjectName(QStringLiteral("backupBusy"));
    // With minimum and maximum both 0, a QProgressBar shows a moving busy indicator instead of a
    // percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 8);
    nowLayout->addWidget(spinner);
    auto *backUp = new CapsuleButton(tr("Back up now"), false, nowRow);
    backUp->setObjectName(QStringLiteral("backUpNow"));
    connect(backUp, &CapsuleButton::clicked, this, &SettingsView::backUpNow);
    nowLayout->addWidget(backUp);
    rows->addWidget(nowRow);

    auto *restoreRow = new QWidget(content);
    restoreRow->setObjectName(QStringLiteral("restoreRow"));
    auto *restoreLayout = new QHBoxLayout(restoreRow);
    restoreLayout->setContentsMargins(0, 0, 0, 0);
    restoreLayout->addWidget(captionLabel(tr("New computer, or something went wrong?"), restoreRow), 1);
    auto *restore = new CapsuleButton(tr("Restore from backup…"), false, restoreRow);
    restore->setObjectName(QStringLiteral("restoreBackup"));
    connect(restore, &CapsuleButton::clicked, this, [this] {
        if (m_parts.restoreBackup) {
            m_parts.restoreBackup();
        }
    });
    restoreLayout->addWidget(restore);
    rows->addWidget(restoreRow);

    // One closure sets the whole state of both rows, so that message, spinner and buttons come
    // from the same moment. It reads the service each time and takes its changes from the
    // connection made in more().
    onRefresh([this, backups, store, problem, problemText, status, spinner, backUp, restore] {
        const QString trouble = backups->problem();
        problem->setVisible(!trouble.isEmpty());
        problemText->setText(trouble);
        status->setVisible(trouble.isEmpty());
        const std::optional<QDateTime> last = backups->lastBackup();
        // The text is set even while a problem hides this label, so it is current again as soon as
        // the problem is gone.
        status->setText(last ? SettingsTexts::lastBackup(*last, now()) : tr("No backup yet"));
        spinner->setVisible(backups->busy());
        // A single project or session is enough. With neither, or without a store, there is
        // nothing worth copying and the button stays disabled.
        const bool hasData = store && (!store->db().projects.isEmpty() || !store->db().sessions.isEmpty());
        // Disabled while busy, so a second click cannot ask for another backup during a running
        // one. Restoring also waits for that but does not need data, because a new computer starts
        // out empty.
        backUp->setEnabled(!backups->busy() && hasData);
        // The restore itself comes with its own work; until its hook is there the button waits.
        restore->setEnabled(!backups->busy() && bool(m_parts.restoreBackup));
    });

    rows->addWidget(new MoreInfo(
        tr("Your projects, clients and hours are copied to this folder. A folder on a network drive or an external "
           "drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month "
           "for a year are kept. Nothing goes to Worklark's service."),
        content));
    return content;
}

// Does nothing without the service. The call gives no result to handle here; the page learns of it
// through Backups::Service::changed, which more() connects to refresh().
void SettingsView::backUpNow()
{
    if (m_parts.backups) {
        // Returns at once; busy and the new time arrive through the service's changes.
        m_parts.backups->backUp(false, QString(), QString());
    }
}

} // namespace wl
