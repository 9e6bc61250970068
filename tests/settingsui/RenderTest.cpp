/*
 * Draws the settings page, the steps of the greeting and the tour on its own with sample data, and
 * saves each as a picture for a person to look at. The expectations cover only that the saving
 * worked. All views share the fixture's store and settings, so the order matters: the name typed
 * into the first greeting is what lets the second one continue to the sign-in. The numbers in the
 * file names follow the greeting's steps, not the order of drawing.
 */
#include "SettingsFixture.h"

#include "accounts/Account.h"
#include "backups/BackupService.h"
#include "settingsui/Celebration.h"
#include "settingsui/FeatureTour.h"
#include "settingsui/Fold.h"
#include "settingsui/GreetingView.h"
#include "look/MoreInfo.h"
#include "settingsui/SettingsView.h"
#include "syncing/Sync.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

namespace wl::test {
namespace {

// Layouts settle through posted events.
void settle()
{
    // Handling one event can post another, as when a resized parent lays out its children, so one
    // round may not be enough.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// The whole page, scrolled through, as one tall picture.
QImage wholePage(SettingsView &page)
{
    settle();
    // The content inside the scroll area is grabbed, not the area itself, which would give only
    // the visible part.
    QWidget *content = page.scrollArea()->widget();
    content->adjustSize();
    // The content keeps the width it has on the page and gets the height its text needs at that
    // width. A widget without such a height reports -1, and then the size hint decides.
    content->resize(page.scrollArea()->viewport()->width(), content->heightForWidth(page.scrollArea()->viewport()->width()) > 0 ? content->heightForWidth(page.scrollArea()->viewport()->width()) : content->sizeHint().height());
    settle();
    return content->grab().toImage();
}

// Each view drawn with sample data into WL_SETTINGS_PICTURES (else the test's home), to be looked at.
TEST_F(SettingsFixture, RenderSettingsAndOnboarding)
{
    const QDir into(qEnvironmentVariable("WL_SETTINGS_PICTURES", testHome()));
    // Set before the backup service is built, so it is in place whenever the service looks for it,
    // and backups stay in the temporary folder. A failed EXPECT does not end the test, so the line
    // that unsets it is still reached.
    qputenv("WORKLARK_BACKUP_DIR", folder.filePath("Worklark Backups").toUtf8());
    store->update([](Database &db) {
        const QUuid one = QUuid::createUuid();
        db.projects.append(Project {});
        db.rules = {{"org.inkscape.Inkscape", "Inkscape", one, AppRole::Work, {}},
                    {"org.blender.Blender", "Blender", one, AppRole::Work, {}}};
        db.preferences.alwaysAsk = {{"gimp", "GIMP"}, {"org.kde.krita", "Krita"}};
        // One of the two applications is listed here and the other is not, so the pictures show a
        // row's switch in both states.
        db.preferences.switchingOff = {"org.blender.Blender"};
        db.preferences.askAboutWork = true;
        db.preferences.recogniseProjects = true;
    });
    settings.setValue("focusTimer", true);
    // With both questions about work and project switching on, a desktop without trust brings the
    // accessibility row into the pictures.
    windows.setTrusted(false);
    Sync::Setup setup;
    setup.store = store.get();
    setup.clock = &clock;
    setup.folder = folder.path();
    setup.startTimer = false;
    Sync sync(setup);
    Backups::Service backups(store.get(), &settings, &settings, &clock);
    SettingsParts made = parts();
    made.sync = &sync;
    made.backups = &backups;
    made.updates.available = [] { return std::optional<QString>("2.1"); };
    made.updates.hasController = [] { return true; };

    SettingsView page(made);
    for (const auto &[name, width] : {std::pair {"settings-smallest.png", 800}, std::pair {"settings-wide.png", 1400}}) {
        page.resize(width, 560);
        page.show();
        settle();
        EXPECT_TRUE(page.grab().save(into.filePath(name)));
    }
    // Opened while off screen, so the pictures show them open rather than sliding.
    page.hide();
    for (Fold *fold : page.folds()) {
        fold->setExpanded(true);
    }
    for (MoreInfo *info : page.findChildren<MoreInfo *>()) {
        info->setExpanded(true);
    }
    page.show();
    page.resize(800, 560);
    page.refresh();
    EXPECT_TRUE(wholePage(page).save(into.filePath("settings-open-smallest.png")));
    page.resize(1400, 560);
    EXPECT_TRUE(wholePage(page).save(into.filePath("settings-open-wide.png")));

    // The greeting's steps.
    settings.remove("focusTimer");
    // Without an account the name step goes on to the tour, so the sign-in step needs the second
    // greeting further down.
    GreetingView greeting(nullptr, &settings, {});
    greeting.show();
    settle();
    EXPECT_TRUE(greeting.grab().save(into.filePath("greeting-1-name.png")));
    greeting.nameField()->setText("Anna de Vries");
    greeting.hide();
    greeting.continueFromName();
    greeting.show();
    settle();
    greeting.adjustSize();
    EXPECT_TRUE(greeting.grab().save(into.filePath("greeting-3-tour.png")));
    // The cast is unchecked and relies on the tour being the current step. Finishing it replaces
    // the step's widget, so stepView() has to be asked again afterwards.
    static_cast<FeatureTour *>(greeting.stepView())->finish();
    auto *celebration = static_cast<Celebration *>(greeting.stepView());
    // Without its graphics effect the celebration draws directly, whatever state the effect had
    // reached.
    celebration->setGraphicsEffect(nullptr);
    celebration->setProgress(0.35);
    settle();
    greeting.adjustSize();
    EXPECT_TRUE(greeting.grab().save(into.filePath("greeting-4-burst.png")));
    celebration->setProgress(1);
    EXPECT_TRUE(greeting.grab().save(into.filePath("greeting-4-done.png")));

    auto account = makeAccount(true);
    // This account is required and has no key, so continuing from the stored name stops at the
    // sign-in.
    GreetingView signingIn(account.get(), &settings, {});
    signingIn.show();
    signingIn.continueFromName();
    settle();
    signingIn.adjustSize();
    EXPECT_TRUE(signingIn.grab().save(into.filePath("greeting-2-account.png")));

    FeatureTour whatsNew("New in Worklark", "Plus a few things you might have missed.", &settings, {});
    whatsNew.setFixedWidth(376);
    whatsNew.show();
    settle();
    whatsNew.adjustSize();
    EXPECT_TRUE(whatsNew.grab().save(into.filePath("whats-new.png")));
    qunsetenv("WORKLARK_BACKUP_DIR");
}

} // namespace
} // namespace wl::test
