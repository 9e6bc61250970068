/*
 * Runs the settings page on the fixture's simulated services and checks both directions: a click
 * must reach the store, the settings or a callback, and a change made outside must show on the
 * page. Widgets are found by their object names, which are therefore part of what the tests rely
 * on. Parts such as sync, backups or the update hooks are put in before the page is built. Answers
 * that come later need the event loop to run, and rows taken off the page need their deferred
 * deletion carried out before widgets are counted again.
 */
#include "SettingsFixture.h"

#include <algorithm>

#include "accounts/Account.h"
#include "backups/BackupService.h"
#include "look/CapsuleButton.h"
#include "settingsui/Fold.h"
#include "look/MoreInfo.h"
#include "settingsui/SettingsView.h"
#include "datastore/DataCodec.h"
#include "ServiceProcess.h"
#include "TestSupport.h"
#include "syncing/Sync.h"
#include "watcherviews/AccessibilityRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

namespace wl::test {
namespace {

class SettingsViewTest : public SettingsFixture
{
protected:
    // Gives null when no child has both this name and this type. Many callers use the result
    // unchecked, so the name must match the page's exactly.
    template<typename T = QWidget>
    static T *find(const QWidget &page, const QString &name)
    {
        return page.findChild<T *>(name);
    }

    static QMap<QString, QString> summaries(const SettingsView &page)
    {
        QMap<QString, QString> found;
        for (const Fold *fold : page.folds()) {
            found.insert(fold->title(), fold->summary().value_or("<none>"));
        }
        return found;
    }

    // Asks whether the widget would be seen if its window were open, so it also works on a page
    // that was never shown. A hidden parent makes it false, and so does a null pointer.
    static bool shown(const QWidget *widget) { return widget && widget->isVisibleTo(widget->window()); }

    // Application rules of two projects, as the project switching list reads them.
    void addRules()
    {
        store->update([](Database &db) {
            const QUuid one = QUuid::createUuid();
            const QUuid two = QUuid::createUuid();
            // The list mixes the cases that matter: an application with two work rules under
            // different names, one that is only a helper, one that is a helper in one project and
            // work in another, and a name in small letters for the sorting.
            db.rules = {{"org.inkscape.Inkscape", "Inkscape", one, AppRole::Work, {}},
                        {"org.gnome.Nautilus", "Files", one, AppRole::Helper, {}},
                        {"org.inkscape.Inkscape", "Inkscape 1.2", two, AppRole::Work, {}},
                        {"gimp", "gimp", two, AppRole::Work, {}},
                        {"firefox", "Firefox", two, AppRole::Helper, {}},
                        {"firefox", "Firefox", one, AppRole::Work, {}},
                        {"org.blender.Blender", "Blender", two, AppRole::Work, {}}};
        });
    }
};

TEST_F(SettingsViewTest, FoldSummariesOnAFreshInstallAndAfterChanges)
{
    SettingsView page(parts());
    // The version depends on the build, so the Updates entry is compared with itself here and only
    // its beginning is checked below.
    EXPECT_EQ(summaries(page), (QMap<QString, QString> {{"Focus timer", "Off"},
                                                        {"Break reminder", "Off"},
                                                        {"Morning recap", "On"},
                                                        {"Project switching", "On"},
                                                        {"Money", "Currency €"},
                                                        {"Sync", "On"},
                                                        {"Backup", "No backup yet"},
                                                        {"Updates", page.fold("Updates")->summary().value()},
                                                        {"Help and feedback", "Get help, report a bug, recommend Worklark"}}));
    EXPECT_TRUE(page.fold("Project switching")->betaTag());
    EXPECT_TRUE(page.fold("Updates")->summary()->startsWith("Version "));

    // The focus timer's fold shows its pickers only while it is on; turning it on writes only its own key.
    QCheckBox *focus = find<QCheckBox>(page, "focusTimer");
    QComboBox *minutes = find<QComboBox>(page, "focusMinutes");
    EXPECT_FALSE(minutes->isVisibleTo(page.fold("Focus timer")));
    focus->click();
    // The pickers show 25 and 5 minutes without storing them: the switch's own key is the only one
    // written.
    EXPECT_EQ(settings.allKeys(), QStringList {"focusTimer"});
    EXPECT_EQ(page.fold("Focus timer")->summary(), "25 min focus, 5 min break");
    EXPECT_EQ(minutes->currentText(), "25 minutes");
    EXPECT_EQ(find<QComboBox>(page, "focusBreakMinutes")->currentText(), "5 minutes");
    EXPECT_EQ(calls, QStringList {"notifications"});
    focus->click();
    EXPECT_EQ(calls, QStringList {"notifications"}) << "turning it off asks nothing";

    // A change made elsewhere shows at once: another window, the store, sync.
    settings.setValue("breakReminder", true);
    settings.setValue("breakAfterMinutes", 90);
    settings.setValue("morningRecap", false);
    // No events are processed between these writes and the checks, so the page has to update
    // during the write itself.
    store->update([](Database &db) {
        db.preferences.currency = "kr ";
        db.preferences.recogniseProjects = false;
    });
    EXPECT_EQ(page.fold("Break reminder")->summary(), "After 1.5 h without a break");
    EXPECT_EQ(page.fold("Morning recap")->summary(), "Off");
    EXPECT_EQ(page.fold("Money")->summary(), "Currency kr");
    EXPECT_EQ(find<QComboBox>(page, "currency")->currentText(), "kr");
    EXPECT_EQ(page.fold("Project switching")->summary(), "Off");

    // A stored value none of the choices names stays stored and picks nothing.
    settings.setValue("breakAfterMinutes", 100);
    // Index -1 means that no choice is selected. The page must not pick a near one, because that
    // could overwrite the stored 100.
    EXPECT_EQ(find<QComboBox>(page, "breakAfterMinutes")->currentIndex(), -1);
    EXPECT_EQ(settings.intValue("breakAfterMinutes"), 100);
}

TEST_F(SettingsViewTest, SyncFoldFollowsItsProblemAndTheSwitch)
{
    auto account = makeAccount();
    Sync::Setup setup;
    setup.store = store.get();
    setup.account = account.get();
    setup.clock = &clock;
    setup.folder = folder.path();
    // Without the timer, a pass in this test comes from the switch.
    setup.startTimer = false;
    Sync sync(setup);
    SettingsParts made = parts();
    made.sync = &sync;
    SettingsView page(made);
    Fold *fold = page.fold("Sync");
    // Opened so that shown() tells about the lines themselves and not about a closed fold around
    // them.
    fold->setExpanded(true);
    QLabel *status = find<QLabel>(page, "syncStatus");
    EXPECT_EQ(status->text(), "Syncing\u2026 Sign in on your other computers too.");
    EXPECT_TRUE(shown(status));

    // Off, then on again: a pass starts at once, and without a sign-in its problem shows.
    QCheckBox *toggle = find<QCheckBox>(page, "accountSync");
    toggle->click();
    EXPECT_FALSE(store->db().preferences.accountSync);
    EXPECT_EQ(fold->summary(), "Off");
    EXPECT_FALSE(shown(status));
    // Switching sync is an edit of the store's preferences, so it can be undone like other edits.
    EXPECT_EQ(undoSteps(), 1);
    toggle->click();
    ASSERT_TRUE(sync.problem());
    EXPECT_EQ(fold->summary(), "Needs a look");
    EXPECT_TRUE(fold->attention());
    EXPECT_TRUE(shown(find(page, "syncProblem")));
    EXPECT_FALSE(shown(status));

    // Off: no line and no mark, though the problem stays with sync.
    toggle->click();
    EXPECT_EQ(fold->summary(), "Off");
    EXPECT_FALSE(fold->attention());
    EXPECT_FALSE(shown(find(page, "syncProblem")));
    EXPECT_TRUE(sync.problem());
}

// A new computer filling from the service says in the sync line how far it is, and
// the usual line comes back when it is done. Drawn into WL_SETTINGS_PICTURES (else the
// test's home) to be looked at.
TEST_F(SettingsViewTest, SyncLineCountsTheSessionsANewComputerReceives)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    // The key of a real sign-in is stored before the account is built, so the account starts out
    // signed in.
    secrets.write("account-key", service.signIn("ann@example.org").key);
    Account::Setup accountSetup;
    accountSetup.clock = &clock;
    accountSetup.secrets = &secrets;
    accountSetup.settings = &settings;
    accountSetup.dataFolder = folder.path();
    // The lambda refers to the service, which is declared earlier and so outlives the account.
    accountSetup.serviceAddress = [&service] { return service.baseAddress(); };
    Account account(accountSetup);
    // The account's details arrive from the service in their own time; the batches below wait
    // until it is known.
    ASSERT_TRUE(waitUntil([&] { return account.info().has_value(); }));

    // Another computer's sessions, more than the service hands out in one page.
    const int count = 2500;
    QJsonArray records;
    const QDateTime first(QDate(2025, 1, 6), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = QUuid::createUuid();
        session.bundleID = "org.inkscape.Inkscape";
        session.appName = "Inkscape";
        // Sessions begin an hour apart and last half an hour, so none overlap: the first runs from
        // 9:00 to 9:30, the second from 10:00 to 10:30.
        session.start = first.addSecs(qint64(i) * 3600);
        session.end = session.start.addSecs(1800);
        records.append(sync::wireRecord("session:" + sync::idText(session.id), first, false, DataCodec::encode(session)));
        // A batch goes out when it is full, and the last one whatever its size. With a limit of
        // 1000, say, the 2500 records would go as 1000, 1000 and 500.
        if (records.size() == Sync::maxBatchRecords || i == count - 1) {
            // Set by the callback when a reply has come. An empty reply leaves it false, so the
            // wait below ends the test instead of going on with records missing.
            bool sent = false;
            account.postSync("studio", "Studio", 0, records, [&](const std::optional<QJsonObject> &reply) { sent = reply.has_value(); });
            ASSERT_TRUE(waitUntil([&] { return sent; }));
            records = {};
        }
    }

    Sync::Setup setup;
    setup.store = store.get();
    setup.account = &account;
    setup.clock = &clock;
    setup.folder = folder.path();
    // A different identifier from the "studio" that sent the records, so that they count as
    // another computer's.
    setup.macID = "laptop";
    setup.macName = "Laptop";
    setup.startTimer = false;
    // Small slices split the 2500 records into many steps, which gives the line partial counts to
    // show.
    setup.sliceRecords = 50;
    Sync sync(setup);
    SettingsParts made = parts();
    made.sync = &sync;
    SettingsView page(made);
    page.fold("Sync")->setExpanded(true);
    page.resize(800, 560);
    page.show();
    QLabel *status = find<QLabel>(page, "syncStatus");
    sync.syncNow();
    // The ".?" lets the total appear as 2,500, 2.500 or 2500, whichever the locale of the machine
    // writes.
    const QRegularExpression receiving("^Receiving [0-9,.]+ of 2.?500 sessions$");
    // The line may begin at 0 before anything has arrived, so the wait goes on until some sessions
    // are counted.
    ASSERT_TRUE(waitUntil([&] { return receiving.match(status->text()).hasMatch() && !status->text().startsWith("Receiving 0 "); }))
        << status->text().toStdString();
    EXPECT_TRUE(shown(status));
    const QDir into(qEnvironmentVariable("WL_SETTINGS_PICTURES", testHome()));
    EXPECT_TRUE(page.fold("Sync")->grab().save(into.filePath("settings-sync-receiving.png")));

    ASSERT_TRUE(waitUntil([&] { return !sync.running(); }));
    // The count in the store shows that the sessions were kept and not merely counted in the line.
    EXPECT_EQ(store->db().sessions.size(), count);
    EXPECT_EQ(status->text(), "Synced now with Studio.");
}

TEST_F(SettingsViewTest, PerAppSwitchIsOneUndoStepAndTheListFollowsTheRules)
{
    addRules();
    // Work rules only, one row per application named after its first rule, sorted by name ignoring case.
    QStringList names;
    // The seven rules come down to four rows. Files is only a helper and drops out, Firefox stays
    // for its one work rule, and the second Inkscape rule adds no row and does not change the
    // name.
    for (const auto &[id, name] : SettingsView::workApps(store->db())) {
        names << name;
    }
    EXPECT_EQ(names, (QStringList {"Blender", "Firefox", "gimp", "Inkscape"}));

    SettingsView page(parts());
    // Counting also closes the edit that added the rules, so it cannot run together with the one
    // made below.
    const qsizetype before = undoSteps();
    // Moves the clock on, so the next edit does not carry the same moment as the last.
    clock.advance(5);
    EXPECT_TRUE(page.followsSwitches("gimp"));
    // The preference lists the applications that do not follow, so false adds an identifier and
    // true takes it out.
    page.setFollowsSwitches("gimp", false);
    EXPECT_EQ(store->db().preferences.switchingOff, QStringList {"gimp"});
    EXPECT_EQ(undoSteps(), before + 1);
    page.setFollowsSwitches("gimp", false);
    EXPECT_EQ(store->db().preferences.switchingOff, QStringList {"gimp"}) << "never listed twice";
    // One undo brings back the empty list, so the repeated call before it cannot have left a step
    // of its own.
    store->undo();
    EXPECT_TRUE(store->db().preferences.switchingOff.isEmpty());
    EXPECT_TRUE(page.followsSwitches("gimp"));

    // An identifier that stands twice (an edited file) goes in both places.
    store->update([](Database &db) { db.preferences.switchingOff = {"gimp", "firefox", "gimp"}; });
    page.setFollowsSwitches("gimp", true);
    EXPECT_EQ(store->db().preferences.switchingOff, QStringList {"firefox"});

    // The rows' switches show the list and write through the same binding.
    page.fold("Project switching")->setExpanded(true);
    QList<QCheckBox *> switches;
    for (QWidget *row : page.findChildren<QWidget *>("appSwitchRow")) {
        // findChildren also returns rows that cannot be seen. Those whose parent is hidden as well
        // are left out.
        if (row->isVisibleTo(&page) || !row->parentWidget()->isHidden()) {
            switches << row->findChild<QCheckBox *>("followsSwitches");
        }
    }
    ASSERT_EQ(switches.size(), 4);
    // The rows follow the sorted names, so index 1 is Firefox, the one identifier still in the
    // list.
    EXPECT_FALSE(switches[1]->isChecked()) << "Firefox";
    switches[1]->click();
    // No event loop runs here to carry out deferred deletions, so it is done by hand. Rows may be
    // gone after this, and the pointers collected above must not be used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(store->db().preferences.switchingOff.isEmpty());

    // Off hides the delay and the list, keeping their values.
    store->update([](Database &db) { db.preferences.switchDelay = 45; });
    // A delay of 45 is not among the choices, so nothing is selected, as with the break reminder's
    // 100.
    EXPECT_EQ(find<QComboBox>(page, "switchDelay")->currentIndex(), -1);
    find<QCheckBox>(page, "recogniseProjects")->click();
    EXPECT_FALSE(shown(find(page, "switchDelay")));
    EXPECT_EQ(store->db().preferences.switchDelay, 45);
}

TEST_F(SettingsViewTest, TrustWatchShowsTheAccessibilityRowUntilGranted)
{
    // Trust is taken away before the page exists, so the page begins in the state where it has to
    // watch for it.
    windows.setTrusted(false);
    store->update([](Database &db) {
        db.preferences.askAboutWork = true;
        db.preferences.recogniseProjects = false;
    });
    SettingsView page(parts());
    page.show();
    EXPECT_TRUE(page.watchingTrust());
    auto *row = find<AccessibilityRow>(page, "askingAccessibility");
    EXPECT_TRUE(shown(row));
    // With project switching on, its fold shows the row instead; never both.
    store->update([](Database &db) { db.preferences.recogniseProjects = true; });
    EXPECT_FALSE(shown(row));
    store->update([](Database &db) { db.preferences.recogniseProjects = false; });

    // Turning the switch on while untrusted asks; granted, the row goes with the next check.
    find<QCheckBox>(page, "askAboutWork")->click();
    find<QCheckBox>(page, "askAboutWork")->click();
    EXPECT_EQ(calls, QStringList {"accessibility"});
    windows.setTrusted(true);
    // Makes a check right away, so the test need not wait for the page's next one.
    page.watchTrust();
    EXPECT_TRUE(page.titlesAllowed());
    EXPECT_FALSE(shown(row));

    page.hide();
    EXPECT_FALSE(page.watchingTrust()) << "nothing is checked while the page is away";
}

TEST_F(SettingsViewTest, CalendarSwitchAsksOnlyWhenTurnedOnWithoutAccess)
{
    // Stored on, but access was taken away: the switch shows off.
    store->update([](Database &db) { db.preferences.askAboutEvents = true; });
    calendar.setAccess(CalendarAccess::denied);
    // Makes the simulated calendar refuse the next request.
    calendar.setGrantsAccess(false);
    SettingsView page(parts());
    QCheckBox *events = find<QCheckBox>(page, "askAboutEvents");
    // The switch shows the preference and the access together, so a stored "on" without access
    // reads as off.
    EXPECT_FALSE(events->isChecked());

    // Turning it on asks; a refusal leaves it off.
    events->click();
    EXPECT_FALSE(events->isChecked()) << "the old state until the answer";
    // The answer to the request comes through the event loop, so nothing changes until events are
    // processed.
    QCoreApplication::processEvents();
    // The preference was stored as on at the start, so this shows that the refusal writes "off"
    // and does not just leave things as they were.
    EXPECT_FALSE(store->db().preferences.askAboutEvents);
    EXPECT_FALSE(events->isChecked());

    // Allowed in the system's settings since: asked again, the answer is stored.
    calendar.setAccess(CalendarAccess::notDetermined);
    calendar.setGrantsAccess(true);
    events->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->db().preferences.askAboutEvents);
    EXPECT_TRUE(events->isChecked());
    EXPECT_TRUE(page.calendarAllowed());

    // With access, on and off store at once.
    events->click();
    // With access there is no answer to wait for, so the store is checked without processing
    // events.
    EXPECT_FALSE(store->db().preferences.askAboutEvents);
    events->click();
    EXPECT_TRUE(store->db().preferences.askAboutEvents);
}

TEST_F(SettingsViewTest, WithoutACalendarServiceTheEventsSwitchSaysWhyItStaysOff)
{
    {
        // This page has its own block, so it is gone before the calendar changes for the second
        // one.
        SettingsView page(parts());
        EXPECT_FALSE(shown(find<QLabel>(page, "calendarUnavailable"))) << "a calendar service runs";
    }
    // The service is missing, access is restricted and a request would be refused. All three are
    // set before the page is built.
    calendar.setServiceAvailable(false);
    calendar.setAccess(CalendarAccess::restricted);
    calendar.setGrantsAccess(false);
    SettingsView page(parts());
    page.resize(700, 900);
    page.show();
    auto *why = find<QLabel>(page, "calendarUnavailable");
    ASSERT_TRUE(why);
    QCheckBox *events = find<QCheckBox>(page, "askAboutEvents");
    QTest::mouseClick(events, Qt::LeftButton);
    // Gives an answer, if one is on its way, the chance to arrive before the switch is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(events->isChecked());
    EXPECT_FALSE(store->db().preferences.askAboutEvents);
    EXPECT_TRUE(shown(why));
    EXPECT_TRUE(why->text().startsWith("No calendar service runs on this computer")) << why->text().toStdString();
    EXPECT_TRUE(why->grab().save(QDir(testHome()).filePath("calendar-unavailable.png")));
}

TEST_F(SettingsViewTest, LanguageChangeAsksToRestartOnlyForANewChoice)
{
    // Set before the page is built, so the picker opens on this language and choosing it again is
    // no change.
    language = "de";
    SettingsView page(parts());
    QComboBox *picker = find<QComboBox>(page, "language");
    EXPECT_EQ(picker->currentText(), "Deutsch");
    EXPECT_EQ(picker->itemText(0), "Same as my computer");

    page.setLanguageChoice("de");
    EXPECT_TRUE(calls.isEmpty());
    // Sends the signal a user's choice gives. Emitting it does not move the picker by itself.
    picker->activated(picker->findData("pt-BR"));
    EXPECT_EQ(language, "pt-BR");
    EXPECT_EQ(calls, QStringList {"restart?"});
    picker->activated(0);
    EXPECT_EQ(language, "");
    EXPECT_EQ(calls, (QStringList {"restart?", "restart?"}));
    // The emitted signal left the picker where it was, so this index comes from the page following
    // the new choice.
    EXPECT_EQ(picker->currentIndex(), 0);
}

// A desktop that keeps the login entry for the user's approval.
class RefusingLoginItem final : public LoginItem
{
public:
    // Stays off whatever was asked, so a page that reads it after a change finds its request not
    // kept.
    bool isEnabled() const override { return false; }
    bool setEnabled(bool enabled) override
    {
        asked.append(enabled);
        return false;
    }
    // Requests in the order they came, which lets a test tell an "on" that was taken back from one
    // that was left standing.
    QList<bool> asked;
};

TEST_F(SettingsViewTest, OpenAtLoginShowsWhatTheDesktopKept)
{
    SettingsParts made = parts();
    RefusingLoginItem refusing;
    made.loginItem = &refusing;
    // The fixture's callback would still switch its own login item, so both the item and the
    // callback are replaced.
    made.setLaunchAtLogin = [&refusing](bool on) { refusing.setEnabled(on); };
    SettingsView page(made);
    QCheckBox *login = find<QCheckBox>(page, "openAtLogin");
    login->click();
    EXPECT_FALSE(login->isChecked());
    EXPECT_FALSE(page.openAtLogin());
    // One click leads to two requests: on, and then off again once the login item turns out not to
    // have kept it.
    EXPECT_EQ(refusing.asked, (QList<bool> {true, false}));

    // A second page on the fixture's own login item shows the ordinary case, in which the switch
    // stays on.
    SettingsView accepting(parts());
    find<QCheckBox>(accepting, "openAtLogin")->click();
    EXPECT_TRUE(loginItem.isEnabled());
    EXPECT_TRUE(find<QCheckBox>(accepting, "openAtLogin")->isChecked());
}

TEST_F(SettingsViewTest, DockSwitchAndPhoneSwitchAndDefaults)
{
    int applied = 0;
    SettingsParts made = parts();
    made.applyDockPolicy = [&] { ++applied; };
    SettingsView page(made);
    EXPECT_TRUE(find<QCheckBox>(page, "showInDock")->isChecked());
    EXPECT_EQ(find<QComboBox>(page, "floatingTimer")->currentText(), "When there is no tray");
    EXPECT_EQ(find<QComboBox>(page, "awayMinutes")->currentText(), "1 minute");
    EXPECT_TRUE(find<QCheckBox>(page, "weeklyDigest")->isChecked());
    // Looking up the defaults above must not store them.
    EXPECT_TRUE(settings.allKeys().isEmpty()) << "reading writes nothing";

    find<QCheckBox>(page, "showInDock")->click();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(settings.value("showInDock"), QVariant(false));

    // Without KDE Connect the switch can't turn on, and the row says why and what to install.
    EXPECT_FALSE(find<QCheckBox>(page, "askAboutPhoneCalls")->isEnabled());
    // A click on the disabled switch must change nothing in the store.
    QTest::mouseClick(find<QCheckBox>(page, "askAboutPhoneCalls"), Qt::LeftButton);
    EXPECT_FALSE(store->db().preferences.askAboutPhoneCalls);
    const auto *missing = page.findChild<QLabel *>(QStringLiteral("missingRelay"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isVisibleTo(&page));
    EXPECT_TRUE(missing->text().contains(QStringLiteral("the kdeconnect package"))) << missing->text().toStdString();
    phoneRelay.setRunning(true);
    // The test announces the change itself; on this signal the page looks at the relay again and
    // frees the switch.
    Q_EMIT phoneRelay.changed();
    ASSERT_TRUE(find<QCheckBox>(page, "askAboutPhoneCalls")->isEnabled());

    find<QCheckBox>(page, "askAboutPhoneCalls")->click();
    EXPECT_TRUE(store->db().preferences.askAboutPhoneCalls);
    EXPECT_TRUE(settings.contains("phoneCallsSince"));
    // Removed so that a write made by switching off would be noticed.
    settings.remove("phoneCallsSince");
    find<QCheckBox>(page, "askAboutPhoneCalls")->click();
    EXPECT_FALSE(settings.contains("phoneCallsSince")) << "off changes only the preference";

    QComboBox *away = find<QComboBox>(page, "awayMinutes");
    // Index 2 stands for 3 minutes, so the store must receive the value of the choice and not its
    // index.
    away->activated(2);
    EXPECT_EQ(store->db().preferences.awayMinutes, 3);
    EXPECT_EQ(away->currentText(), "3 minutes");
}

TEST_F(SettingsViewTest, AlwaysAskChipsAndThePicker)
{
    store->update([](Database &db) {
        // "gimp" stands twice under different names. Each entry gets its own chip, but they share
        // one identifier.
        db.preferences.alwaysAsk = {{"gimp", "GIMP"}, {"org.inkscape.Inkscape", "Inkscape"}, {"gimp", "GIMP again"}};
    });
    SettingsView page(parts());
    EXPECT_EQ(page.findChildren<QWidget *>("alwaysAskChip").size(), 3);
    const qsizetype before = undoSteps();
    clock.advance(5);
    // The first chip is "gimp", and stopping it takes out both entries with that identifier, so
    // three chips become one. The two removals together are a single undo step.
    page.findChildren<QWidget *>("alwaysAskChip").first()->findChild<QAbstractButton *>("stopAlwaysAsking")->click();
    // Without this the removed chips could still be children of the page and be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(store->db().preferences.alwaysAsk, (QList<AlwaysAskApp> {{"org.inkscape.Inkscape", "Inkscape"}}));
    EXPECT_EQ(undoSteps(), before + 1);
    EXPECT_EQ(page.findChildren<QWidget *>("alwaysAskChip").size(), 1);

    find<QAbstractButton>(page, "addAlwaysAskApp")->click();
    EXPECT_TRUE(page.pickingAlwaysAsk());
    ASSERT_TRUE(page.alwaysAskPicker());
    // Closing the picker must also clear the page's flag, or the page would go on believing that
    // it is open.
    page.alwaysAskPicker()->close();
    EXPECT_FALSE(page.pickingAlwaysAsk());
}

TEST_F(SettingsViewTest, BackupFoldFollowsTheService)
{
    // Eight times 26 characters make over 200 before the temporary folder's own path is added, too
    // long for one line of an 800 pixel page.
    const QString deep = folder.filePath("backups/" + QString("a-rather-long-folder-name/").repeated(8) + "end");
    // Set before the service is built, so it is in place whenever the service looks for it.
    qputenv("WORKLARK_BACKUP_DIR", deep.toUtf8());
    Backups::Service backups(store.get(), &settings, &settings, &clock);
    SettingsParts made = parts();
    made.backups = &backups;
    SettingsView page(made);
    auto *backUpNow = find<QAbstractButton>(page, "backUpNow");
    EXPECT_FALSE(backUpNow->isEnabled()) << "nothing to back up yet";
    EXPECT_EQ(find<QLabel>(page, "backupStatus")->text(), "No backup yet");
    EXPECT_FALSE(find<QAbstractButton>(page, "restoreBackup")->isEnabled()) << "waits for the restore's hook";
    EXPECT_FALSE(find<QAbstractButton>(page, "chooseBackupFolder")->isEnabled());
    EXPECT_FALSE(shown(find(page, "useDocuments")));

    // A long path is cut in its middle, on one line.
    page.fold("Backup")->setExpanded(true);
    // How much of the path fits depends on the width, so the page is sized, shown and laid out
    // before the label is read.
    page.resize(800, 560);
    page.show();
    QCoreApplication::processEvents();
    auto *path = find<QLabel>(page, "backupFolderPath");
    // The character is an ellipsis. Both ends of the path must stay readable around it, so the
    // start and the last folder are checked too.
    EXPECT_TRUE(path->text().contains(QChar(0x2026))) << path->text().toStdString();
    EXPECT_TRUE(path->text().startsWith(folder.path().left(8)));
    EXPECT_TRUE(path->text().endsWith("/end"));
    EXPECT_FALSE(path->wordWrap());
    EXPECT_EQ(find<QLabel>(page, "backupFolderName")->text(), "end");

    test::waitUntil([&] { return true; });
    // A first project gives the store something to back up, and the button must follow without a
    // refresh.
    store->update([](Database &db) { db.projects.append(Project {}); });
    EXPECT_TRUE(backUpNow->isEnabled());
    backUpNow->click();
    // The backup goes on after the click. Waiting for its time alone is not enough, since the
    // service may still be busy then.
    ASSERT_TRUE(test::waitUntil([&] { return backups.lastBackup().has_value() && !backups.busy(); }, 20000));
    EXPECT_EQ(find<QLabel>(page, "backupStatus")->text(), "Last backup now");
    clock.advance(150);
    // Passing time alone changes nothing the page is told about, so it is asked to refresh. 150
    // seconds are two and a half minutes and round down to 2.
    page.refresh();
    EXPECT_EQ(page.fold("Backup")->summary(), "Last backup 2 minutes ago");
    // The variable belongs to the whole process, so later tests must not find this test's folder
    // in it.
    qunsetenv("WORKLARK_BACKUP_DIR");
}

TEST_F(SettingsViewTest, UpdatesAndHelpRows)
{
    std::optional<QString> available;
    bool upToDate = false;
    bool controller = false;
    int updated = 0;
    std::function<void()> changed;
    SettingsParts made = parts();
    // The hooks read these local variables by reference. They are declared before the page and so
    // outlive it.
    made.updates.available = [&] { return available; };
    made.updates.upToDate = [&] { return upToDate; };
    made.updates.hasController = [&] { return controller; };
    made.updates.update = [&] { ++updated; };
    // Keeps the page's callback so that the test can announce a change itself. It refers to the
    // page and must not be called once the page is gone.
    made.updates.watch = [&](QObject *, std::function<void()> call) { changed = call; };
    SettingsView page(made);
    page.fold("Updates")->setExpanded(true);
    page.fold("Help and feedback")->setExpanded(true);
    auto *button = find<CapsuleButton>(page, "updatesButton");
    auto *line = find<QLabel>(page, "updatesLine");
    EXPECT_FALSE(shown(button)) << "a build without updates shows only its version";
    EXPECT_FALSE(shown(line));
    controller = true;
    upToDate = true;
    // The page reads the hooks again when it is called, so the values are set first and announced
    // after.
    changed();
    EXPECT_TRUE(shown(button));
    EXPECT_EQ(button->text(), "Check for Updates…");
    EXPECT_EQ(line->text(), "Up to date");
    available = "2.1";
    changed();
    // upToDate is still true here: an available version wins over it.
    EXPECT_EQ(line->text(), "Worklark 2.1 is available");
    EXPECT_EQ(button->text(), "Update");
    EXPECT_TRUE(button->filled());
    EXPECT_TRUE(page.fold("Updates")->attention());
    button->click();
    EXPECT_EQ(updated, 1);

    // "Report…" twice opens one sheet: it only sets the navigator's flag.
    find<QAbstractButton>(page, "reportBug")->click();
    find<QAbstractButton>(page, "reportBug")->click();
    EXPECT_TRUE(navigator.showBugReport());
    // Signed out: the offer, no earnings button.
    EXPECT_EQ(find<QLabel>(page, "recommendLine")->text(), "Friends get 10% off, you get €2.50 for each one who buys.");
    EXPECT_FALSE(shown(find(page, "earnings")));
    EXPECT_FALSE(find<QAbstractButton>(page, "removeWorklark")->isEnabled()) << "waits for the removal's hook";
}

TEST_F(SettingsViewTest, RemovalSheetOpensAgainAfterItsClose)
{
    SettingsParts made = parts();
    int made_ = 0;
    // Counts how often a sheet is made. The page becomes the parent and so owns it.
    made.removeSheet = [&](QWidget *parent) {
        ++made_;
        return new QDialog(parent);
    };
    SettingsView page(made);
    page.show();
    find<QAbstractButton>(page, "removeWorklark")->click();
    ASSERT_TRUE(page.removeSheet());
    EXPECT_TRUE(page.removing());
    page.removeSheet()->reject();
    EXPECT_FALSE(page.removing());
    // After the rejection the button must make a new sheet, so the count goes to 2.
    find<QAbstractButton>(page, "removeWorklark")->click();
    EXPECT_EQ(made_, 2);
}

TEST_F(SettingsViewTest, FormStaysNarrowAndCentredOnAWideWindow)
{
    SettingsView page(parts());
    // Much wider than the form may become, so that its limit and its centring both take effect.
    page.resize(1600, 900);
    page.show();
    QCoreApplication::processEvents();
    QWidget *column = page.findChild<QWidget *>("settingsForm");
    ASSERT_TRUE(column);
    EXPECT_LE(column->width(), SettingsView::maximumFormWidth);
    const int left = column->mapTo(&page, QPoint(0, 0)).x();
    // Compares the left margin with the right one. A column 600 wide at x 490, say, leaves 510 on
    // the right of 1600, and up to 20 of difference is allowed.
    EXPECT_NEAR(left, page.width() - (left + column->width()), 20);

    // Folds start closed; a click on the empty part of a header opens and closes one.
    Fold *fold = page.fold("Money");
    EXPECT_FALSE(fold->expanded());
    // The point is 40 pixels from the header's right edge, counted from its current width, so it
    // moves along with the layout.
    QTest::mouseClick(fold->header(), Qt::LeftButton, {}, QPoint(fold->header()->width() - 40, 8));
    EXPECT_TRUE(fold->expanded());
    QTest::mouseClick(fold->header(), Qt::LeftButton, {}, QPoint(fold->header()->width() - 40, 8));
    EXPECT_FALSE(fold->expanded());
    // Three footnotes and one in each fold that has one (the backup fold is empty without backups).
    EXPECT_EQ(page.findChildren<MoreInfo *>().size(), 8);
}

TEST_F(SettingsViewTest, TheAccountSectionIsHeadedYou)
{
    auto account = makeAccount();
    SettingsParts made = parts();
    // The account reaches the page through its services, and it has to be there before the page is
    // built.
    made.services.account = account.get();
    SettingsView page(made);
    page.resize(860, 600);
    page.show();
    QCoreApplication::processEvents();
    auto *you = page.findChild<QWidget *>("youSection");
    ASSERT_TRUE(you);
    const QList<QLabel *> headers = page.findChildren<QLabel *>("sectionHeader");
    ASSERT_FALSE(headers.isEmpty());
    // findChildren gives no order on the screen, so the topmost header is looked for. The labels
    // may have different parents, so their positions are mapped to the page before they are
    // compared.
    const auto first = std::min_element(headers.cbegin(), headers.cend(), [&page](const QLabel *a, const QLabel *b) {
        return a->mapTo(&page, QPoint()).y() < b->mapTo(&page, QPoint()).y();
    });
    EXPECT_EQ((*first)->text(), "You");
    EXPECT_TRUE(shown(*first));
    EXPECT_LT((*first)->mapTo(&page, QPoint()).y(), you->mapTo(&page, QPoint()).y());
}

} // namespace
} // namespace wl::test
