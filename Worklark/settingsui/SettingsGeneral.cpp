// The General, Counting time and Asking sections of the settings page.
#include "SettingsView.h"

#include "SettingsTexts.h"

#include "datastore/Store.h"
#include "look/CapsuleButton.h"
#include "look/SecondaryText.h"
#include "look/SymbolCapsule.h"
#include "panels/FloatingTimerPlacement.h"
#include "phaseviews/PhaseDetail.h"
#include "platform/Clock.h"
#include "widgetshared/OfferedLanguages.h"
#include "platform/Settings.h"
#include "platform/Windows.h"
#include "look/FlowLayout.h"
#include "watchers/AppCatalog.h"
#include "watchers/CalendarWatcher.h"
#include "watchers/PhoneWatcher.h"
#include "watcherviews/AccessibilityRow.h"
#include "watcherviews/PhoneCallsRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl {

namespace {

// general() reads this key and setShowInDock() writes it; the two have to agree.
constexpr auto showInDockKey = "showInDock";
constexpr auto floatingTimerKey = "floatingTimerMode";

// The layout is installed on the content widget, which owns it. Widgets added to it become
// children of the content, so rows can be made without a parent.
QVBoxLayout *rowsOf(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return layout;
}

// One application of the always-ask list: its icon, its name and a remove button,
// on a faint capsule.
class AlwaysAskChip : public QWidget
{
public:
    AlwaysAskChip(const QIcon &icon, const QString &name, QWidget *parent)
        : QWidget(parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 5, 10, 5);
        layout->setSpacing(6);
        auto *picture = new QLabel(this);
        picture->setPixmap(icon.pixmap(18, 18));
        layout->addWidget(picture);
        auto *label = new QLabel(name, this);
        // An application's name is shown as it is, even when it contains something that looks like
        // markup.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        m_remove = new QToolButton(this);
        m_remove->setObjectName(QStringLiteral("stopAlwaysAsking"));
        m_remove->setAutoRaise(true);
        m_remove->setIcon(removeIcon(palette()));
        // This class has no Q_OBJECT and so no translation context of its own; the text is looked
        // up in that of SettingsView.
        m_remove->setToolTip(SettingsView::tr("Stop always asking in %1").arg(name));
        layout->addWidget(m_remove);
    }

    // The chip knows nothing of the store. alwaysAskList() connects this button to the removal.
    QToolButton *removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The text colour at 6% gives a faint tint on light and dark backgrounds alike. It is read
        // at each paint, so it follows a change of palette.
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.06);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Half the height makes the ends full half circles: a chip 28 high gets a radius of 14.
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }

private:
    QToolButton *m_remove;
};

} // namespace

// ---- General ----

QWidget *SettingsView::general()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = rowsOf(content);
    Settings *settings = m_parts.services.settings;

    addSwitch(rows, QStringLiteral("openAtLogin"), tr("Open Worklark at login"), QString(),
              [this] { return m_openAtLogin; }, [this](bool on) { setOpenAtLogin(on); });
    // Without settings the switch reads as on, the same default that is passed for the stored
    // value.
    addSwitch(rows, QStringLiteral("showInDock"), tr("Show in the taskbar"), QString(),
              [settings] { return !settings || settings->boolValue(QLatin1String(showInDockKey), true); },
              [this](bool on) { setShowInDock(on); });

    QList<QPair<QString, QVariant>> modes;
    for (const FloatingTimerMode mode : floatingTimerModes()) {
        modes.append({title(mode), rawValue(mode)});
    }
    addPicker(
        rows, QStringLiteral("floatingTimer"), tr("Floating timer"), QString(), modes,
        [settings] {
            // The stored text is turned into a mode and back, so the picker is given a mode's raw
            // value rather than whatever text is stored. Without settings it is Automatic.
            return settings ? rawValue(floatingTimerModeFromRawValue(settings->stringValue(QLatin1String(floatingTimerKey))))
                            : rawValue(FloatingTimerMode::Automatic);
        },
        [settings](const QVariant &value) {
            if (settings) {
                settings->setValue(QLatin1String(floatingTimerKey), value.toString());
            }
        });

    // An empty code stands for the computer's own language, and m_language is compared with these
    // codes as they are.
    QList<QPair<QString, QVariant>> choices {{tr("Same as my computer"), QString()}, {QString(), QVariant()}};
    for (const OfferedLanguage &offered : offeredLanguages()) {
        choices.append({offered.name, offered.code});
    }
    addPicker(rows, QStringLiteral("language"), tr("Language"), QString(), choices, [this] { return m_language; },
              [this](const QVariant &value) { setLanguageChoice(value.toString()); });
    return content;
}

// Tells the desktop, then reads back what it holds. When turning on is refused, m_openAtLogin is
// true but enabled is false, so the method calls itself with false; this time both agree and it
// ends. Without a login item enabled is false too, so the switch can't stay on.
void SettingsView::setOpenAtLogin(bool on)
{
    if (on == m_openAtLogin) {
        return;
    }
    // Set before the hook runs, so a nested call with the same value returns at the check above.
    m_openAtLogin = on;
    if (m_parts.setLaunchAtLogin) {
        m_parts.setLaunchAtLogin(on);
    }
    // The switch shows what the desktop now holds: a refused entry turns it back off,
    // and that change runs once more with off.
    const bool enabled = m_parts.loginItem && m_parts.loginItem->isEnabled();
    if (enabled != m_openAtLogin) {
        setOpenAtLogin(enabled);
    }
    refresh();
}

void SettingsView::setShowInDock(bool on)
{
    // applyDockPolicy is handed no value, so the new one is stored before it runs.
    if (Settings *settings = m_parts.services.settings) {
        settings->setValue(QLatin1String(showInDockKey), on);
    }
    if (m_parts.applyDockPolicy) {
        m_parts.applyDockPolicy();
    }
}

void SettingsView::setLanguageChoice(const QString &code)
{
    // Choosing the language already chosen mustn't bring up the question about a restart.
    if (code == m_language) {
        return;
    }
    m_language = code;
    if (m_parts.setLanguageOverride) {
        m_parts.setLanguageOverride(code);
    }
    // A copy: the page may be rebuilt, and its parts freed, while the question is up.
    if (const auto ask = m_parts.askToRestartForLanguage) {
        ask(window());
    }
}

// ---- Counting time ----

QWidget *SettingsView::countingTime()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = rowsOf(content);
    Store *store = m_parts.services.store;
    QList<QPair<QString, QVariant>> away;
    // The number beside each text is what ends up in awayMinutes: the third choice stores 3.
    for (const int minutes : {1, 2, 3, 4, 5}) {
        away.append({SettingsTexts::minutes(minutes), qint64(minutes)});
    }
    addPicker(
        rows, QStringLiteral("awayMinutes"), tr("Pause when I'm away for"),
        tr("When you're back, Worklark asks whether to count it."), away,
        [store] { return store ? QVariant(store->db().preferences.awayMinutes) : QVariant(); },
        [this](const QVariant &value) {
            // The number is taken out when the edit is made, so the edit holds no reference to the
            // picker's value.
            editPreferences([minutes = value.toLongLong()](Preferences &prefs) { prefs.awayMinutes = minutes; });
        });
    // Without a store the switch reads as off.
    addSwitch(
        rows, QStringLiteral("trackAppUsage"), tr("Count time per app, also without a project"),
        tr("Fills the Apps list in the sidebar."), [store] { return store && store->db().preferences.trackAppUsage; },
        [this](bool on) { editPreferences([on](Preferences &prefs) { prefs.trackAppUsage = on; }); });
    return content;
}

// ---- Asking what you work on ----

QWidget *SettingsView::asking()
{
    auto *content = new QWidget;
    QVBoxLayout *rows = rowsOf(content);
    Store *store = m_parts.services.store;
    // Reads the store anew at each call and returns a copy, so the rows below see the current
    // values. Without a store they get the defaults of Preferences and need no check of their own.
    auto preferences = [store] { return store ? store->db().preferences : Preferences(); };

    addSwitch(rows, QStringLiteral("askBeforeStarting"), tr("Ask which project when I open a work app"), QString(),
              [preferences] { return preferences().askBeforeStarting; },
              [this](bool on) { editPreferences([on](Preferences &prefs) { prefs.askBeforeStarting = on; }); });
    addSwitch(rows, QStringLiteral("askAboutCalls"), tr("Ask which project a call is for"), QString(),
              [preferences] { return preferences().askAboutCalls; },
              [this](bool on) { editPreferences([on](Preferences &prefs) { prefs.askAboutCalls = on; }); });
    // This switch depends on calendar access as well as on the preference, so it goes through its
    // own pair of methods.
    addSwitch(rows, QStringLiteral("askAboutEvents"), tr("Ask about calendar events when they end"), QString(),
              [this] { return eventsSwitch(); }, [this](bool on) { setEventsSwitch(on); });
    if (m_parts.calendar) {
        QLabel *missing = captionLabel(QString(), content);
        missing->setObjectName(QStringLiteral("calendarUnavailable"));
        missing->setWordWrap(true);
        rows->addWidget(missing);
        // The text is fetched the first time the line has to show and then kept, as it is no
        // longer empty. While the calendar isn't missing, nothing is asked for.
        showWhile(missing, [this, missing] {
            if (m_calendarMissing && missing->text().isEmpty()) {
                missing->setText(CalendarWatcher::unavailableText(*m_parts.calendar));
            }
            return m_calendarMissing;
        });
    }
    QCheckBox *phoneSwitch = addSwitch(rows, QStringLiteral("askAboutPhoneCalls"), tr("Ask about calls on my phone"),
                                       tr("A nice extra, not something to count on."),
                                       [preferences] { return preferences().askAboutPhoneCalls; },
                                       [this](bool on) { setPhoneCallsSwitch(on); });
    PhoneRelay *relay = m_parts.phoneRelay;
    // Without a relay no call can ever arrive: the switch only turns off what was on.
    auto offerPhoneSwitch = [phoneSwitch, relay] {
        // With the preference on and no relay running the switch stays usable, so it can be turned
        // off. The next time this runs it is unchecked and gets disabled.
        phoneSwitch->setEnabled(phoneSwitch->isChecked() || (relay && relay->relayRunning()));
    };
    onRefresh(offerPhoneSwitch);
    if (relay) {
        // The switch is the context of the connection, so the connection ends with the switch even
        // if the relay lives on.
        connect(relay, &PhoneRelay::changed, phoneSwitch, offerPhoneSwitch);
    }
    // Neither a refresh nor a change of the relay has to have happened yet, so the first state is
    // set here.
    offerPhoneSwitch();
    Settings *settings = m_parts.services.settings;
    // The row gets the preference as a plain value when it is made, so the text that goes with it
    // carries that preference: "1" for on, "0" for off. Without settings there is no row.
    addLive(
        rows, [preferences] { return QString::number(preferences().askAboutPhoneCalls); },
        [preferences, settings, relay]() -> QWidget * {
            return settings ? new PhoneCallsRow(preferences().askAboutPhoneCalls, settings, relay) : nullptr;
        });
    addSwitch(rows, QStringLiteral("askAboutWork"), tr("Ask about emails and documents"), QString(),
              [preferences] { return preferences().askAboutWork; },
              [this](bool on) {
                  // The preference is saved before access is asked for and stays on if access
                  // isn't given; the row below then offers to ask again.
                  editPreferences([on](Preferences &prefs) { prefs.askAboutWork = on; });
                  requestAccessibilityIfOn(on);
              });
    auto *accessibility = new AccessibilityRow(true, m_parts.windows);
    accessibility->setObjectName(QStringLiteral("askingAccessibility"));
    connect(accessibility, &AccessibilityRow::allowRequested, this, [this] {
        if (m_parts.requestAccessibility) {
            m_parts.requestAccessibility();
        }
    });
    rows->addWidget(accessibility);
    showWhile(accessibility, [this, preferences] {
        const Preferences now = preferences();
        // All three conditions must hold. With recogniseProjects on, this row stays hidden even
        // while titles aren't allowed.
        return now.askAboutWork && !now.recogniseProjects && !m_titlesAllowed;
    });
    rows->addWidget(alwaysAskList());
    return content;
}

// If calendar access is missing, the switch reads as off although askAboutEvents may still be
// stored as true. Reading changes nothing, so the choice shows again once access is there.
bool SettingsView::eventsSwitch() const
{
    const Store *store = m_parts.services.store;
    return store && store->db().preferences.askAboutEvents && m_calendarAllowed;
}

// Turning off, or on with access already given, only edits the preference. Turning on without
// access first has to ask, and the answer decides what is stored.
void SettingsView::setEventsSwitch(bool on)
{
    // The zero timer lets the click finish before the question is asked. With the view as its
    // context, the call is dropped if the view goes first.
    if (on && !m_calendarAllowed) {
        // The answer may take a while; the switch shows the old state until it comes.
        QTimer::singleShot(0, this, [this] {
            const MainWindowServices &services = m_parts.services;
            // If one of the three is missing, nobody is asked, m_calendarAllowed stays false and
            // the preference is stored as off.
            if (m_parts.calendar && services.settings && services.clock) {
                m_calendarAllowed = CalendarWatcher::requestAccess(*m_parts.calendar, *services.settings, *services.clock);
                // Only a refusal with no calendar service counts as missing and brings up the
                // explaining line. A refusal while the service is there just leaves the switch
                // off.
                m_calendarMissing = !m_calendarAllowed && !m_parts.calendar->serviceAvailable();
            }
            const bool allowed = m_calendarAllowed;
            // A refusal is stored as well, and refresh() then brings the rows in line with the
            // answer.
            editPreferences([allowed](Preferences &prefs) { prefs.askAboutEvents = allowed; });
            refresh();
        });
        return;
    }
    editPreferences([on](Preferences &prefs) { prefs.askAboutEvents = on; });
}

// Turning on also starts the phone watcher's side, which needs both settings and a clock. Turning
// off only changes the preference.
void SettingsView::setPhoneCallsSwitch(bool on)
{
    editPreferences([on](Preferences &prefs) { prefs.askAboutPhoneCalls = on; });
    const MainWindowServices &services = m_parts.services;
    if (on && services.settings && services.clock) {
        PhoneWatcher::turnOn(*services.settings, *services.clock);
    }
}

void SettingsView::requestAccessibilityIfOn(bool on)
{
    // Without a windows part there is nothing to ask access for, so it counts as trusted. The
    // request goes out only when the switch was turned on and access is really lacking.
    const bool trusted = !m_parts.windows || m_parts.windows->trusted();
    if (on && !trusted && m_parts.requestAccessibility) {
        m_parts.requestAccessibility();
    }
}

QWidget *SettingsView::alwaysAskList()
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("alwaysAskList"));
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *title = new QLabel(tr("Always ask in these apps"), block);
    layout->addWidget(title);
    layout->addWidget(captionLabel(tr("Even when they have no project."), block));
    Store *store = m_parts.services.store;
    AppCatalog *catalog = m_parts.catalog;
    // Each application adds its identifier and its name as two lines, so adding, removing,
    // renaming or reordering one changes this text. The chips below are built from the same list,
    // and whatever else they come to depend on in it belongs here too.
    addLive(
        layout,
        [store] {
            QStringList key;
            if (store) {
                for (const AlwaysAskApp &app : store->db().preferences.alwaysAsk) {
                    key << app.bundleID << app.name;
                }
            }
            return key.join(QLatin1Char('\n'));
        },
        [this, store, catalog] {
            auto *chips = new QWidget;
            auto *flow = new FlowLayout(6, chips);
            flow->setContentsMargins(0, 0, 0, 0);
            if (store) {
                for (const AlwaysAskApp &app : store->db().preferences.alwaysAsk) {
                    // Without a catalog the icon is empty and the chip shows just the name and the
                    // button.
                    const QIcon icon = catalog ? catalog->icon(app.bundleID) : QIcon();
                    auto *chip = new AlwaysAskChip(icon, app.name, chips);
                    chip->setObjectName(QStringLiteral("alwaysAskChip"));
                    // The identifier is copied into the handler: app is a reference into the
                    // store's list, which is only sure to hold during this loop, while the click
                    // comes much later.
                    connect(chip->removeButton(), &QToolButton::clicked, this,
                            [this, id = app.bundleID] { stopAlwaysAsking(id); });
                    flow->addWidget(chip);
                }
            }
            // Added after the loop, so it follows the last chip and is there for an empty list
            // too.
            auto *add = symbolCapsule(tr("Add app"), QStringLiteral("plus"), false, chips);
            add->setObjectName(QStringLiteral("addAlwaysAskApp"));
            connect(add, &CapsuleButton::clicked, this, [this] { setPickingAlwaysAsk(true); });
            flow->addWidget(add);
            return chips;
        });
    return block;
}

void SettingsView::stopAlwaysAsking(const QString &bundleID)
{
    if (Store *store = m_parts.services.store) {
        // The application is found by its identifier alone, so the name is left empty.
        store->setAlwaysAsk(bundleID, QString(), false);
    }
}

} // namespace wl
