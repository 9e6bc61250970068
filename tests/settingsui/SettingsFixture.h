/*
 * Gives each settings test its own store, settings file and simulated desktop services, with the
 * files in a temporary folder. parts() ties them together for a settings page, and its callbacks
 * note a word in a shared list or change a simulated value instead of touching the desktop. What
 * it hands out are pointers into the fixture, so a page built from them must go first. Tests add
 * or replace single parts before they build the page.
 */
#pragma once

#include "TestSupport.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "watchers/AppCatalog.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/SimWorkspace.h"
#include "settingsui/SettingsParts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

// A fresh installation: an empty data file, no settings, a desktop that trusts
// the program, a calendar that has not been asked.
class SettingsFixture : public ::testing::Test
{
protected:
    SettingsFixture()
        : store(std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json"))))
        , settings(folder.filePath(QStringLiteral("settings.ini")))
    {
    }

    // Sync, backups, updates and the account are left unset here; a test that needs one fills it
    // in.
    SettingsParts parts()
    {
        SettingsParts made;
        made.services.store = store.get();
        made.services.navigator = &navigator;
        made.services.settings = &settings;
        made.services.clock = &clock;
        made.windows = &windows;
        made.calendar = &calendar;
        made.phoneRelay = &phoneRelay;
        made.loginItem = &loginItem;
        // The catalogue is shared by the whole process, unlike the parts that belong to the
        // fixture.
        made.catalog = &AppCatalog::shared();
        made.requestAccessibility = [this] { calls << QStringLiteral("accessibility"); };
        made.requestNotifications = [this] { calls << QStringLiteral("notifications"); };
        made.setLaunchAtLogin = [this](bool on) { loginItem.setEnabled(on); };
        made.languageOverride = [this] { return language; };
        made.setLanguageOverride = [this](const QString &code) { language = code; };
        made.askToRestartForLanguage = [this](QWidget *) { calls << QStringLiteral("restart?"); };
        return made;
    }

    // An account whose service is not there: its requests fail quietly.
    std::unique_ptr<Account> makeAccount(bool required = false)
    {
        Account::Setup setup;
        setup.clock = &clock;
        setup.secrets = &secrets;
        setup.settings = &settings;
        setup.dataFolder = folder.path();
        setup.serviceAddress = [] { return QUrl(QStringLiteral("http://127.0.0.1:9")); };
        auto account = std::make_unique<Account>(setup);
        account->setRequireAccount(required);
        return account;
    }

    // The undo steps the edits so far made.
    qsizetype undoSteps()
    {
        // An edit still pending is not yet on the undo stack, so it is closed first. Counting
        // therefore has an effect: a later edit begins a new step.
        store->commitPendingEdit();
        return store->history().undoStack().size();
    }

    // Declared before the store and the settings because members are built in this order and both
    // take their file paths from it. It also goes after them.
    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
    Settings settings;
    Navigator navigator;
    SimWindows windows;
    SimCalendarSource calendar;
    SimPhoneRelay phoneRelay;
    SimLoginItem loginItem;
    SimSecretStore secrets;
    QString language;
    // Words noted by the callbacks, in the order they ran.
    QStringList calls;
};

} // namespace wl::test
