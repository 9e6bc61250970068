/*
 * Drives the staff console as a user would: login, sections, the "More" menu, shared row views,
 * dialogs, and pictures of its states. A stored pass opens the sections at once; without one, or
 * after a 401, the login takes their place until a new pass arrives. Most tests swap the real
 * section pages for probes that record what they were given, and answer requests from a fake
 * server; one test runs the whole login against a real service process. Answers arrive through the
 * event loop, so the fake or real service is set up first and the view is then waited for.
 */
#include "FakeAdminServer.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "look/SegmentedPicker.h"
#include "platform/sim/SimServices.h"
#include "staff/AdminPass.h"
#include "staff/AdminView.h"
#include "staff/AdminViews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {
namespace {

const QString viewStaffPassword = QStringLiteral("correct horse battery");
const QString viewPassName = QStringLiteral("staff-pass");

// A stand-in section page: it says which section it is, counts how often pages
// were made, and the Activity one takes the console's jump as the real page does.
class ProbePage : public QWidget
{
public:
    // A jump can be set before this page exists or while it is showing, so it is taken once in the
    // constructor and again on each jumpChanged. The client pointer is copied into the lambda
    // because the context is only a reference and may be gone when the signal comes.
    ProbePage(const AdminPageContext &context, AdminSection section, QWidget *parent)
        : QWidget(parent)
        , section(section)
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(adminLabel(adminSectionTitle(section), this));
        if (section == AdminSection::activity) {
            const auto take = [this, admin = context.admin] {
                if (admin->jump()) {
                    // Copied before it is cleared, as clearing empties the value being read.
                    // Clearing also lets the same address be jumped to again later.
                    lookedUp.append(*admin->jump());
                    admin->setJump(std::nullopt);
                }
            };
            take();
            connect(context.admin, &AdminClient::jumpChanged, this, take);
        }
    }
    AdminSection section;
    QStringList lookedUp;
};

// A page built from the shared views, for the picture.
QWidget *samplePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 16);
    column->addWidget(new AdminInfo(QStringLiteral("Accounts that signed up in the last 30 days."), page));
    auto *button = new QPushButton(QStringLiteral("Events"));
    column->addWidget(new AdminLine({{QStringLiteral("staff"), QColor(0x0a, 0x84, 0xff)}, {QStringLiteral("team"), QColor(0x34, 0xc7, 0x59)}},
                                    QStringLiteral("ann.very.long.address.for.the.middle.cut@example-studio-with-a-long-name.org"),
                                    QStringLiteral("Signed up Mar 5, 2026 · 2 Macs · €12.50 earned"), std::nullopt, {button}, page));
    // Markup in the title, so that the picture shows whether it is drawn as typed.
    column->addWidget(new AdminLine({}, QStringLiteral("<b>bob@example.org</b>"), QString(), QColor(0xff, 0x3b, 0x30), {}, page));
    // Neither loaded nor failed, so the picture has the waiting state beside the failed one below.
    auto *loading = new Loading(new QLabel(QStringLiteral("content")), page);
    column->addWidget(loading);
    auto *failed = new Loading(new QLabel(QStringLiteral("content")), page);
    failed->setFailure(QStringLiteral("Couldn't reach worklark.app."));
    column->addWidget(failed);
    column->addWidget(new Empty(QStringLiteral("No accounts yet."), page));
    column->addStretch();
    return page;
}

// Answers as the desktop's keyring does: inside an event loop of its own, in which whatever
// `meanwhile` starts goes on (the user choosing another page), until `done` says it is over.
class KeyringLikeStore final : public SecretStore
{
public:
    // A key that isn't there gives a default-constructed value, which for this hash is an empty
    // optional.
    std::optional<QString> read(const QString &key) const override { return values.value(key); }
    bool write(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        return true;
    }
    // Blocks its caller while other events run, so the view that asked can be deleted before this
    // returns. `key` is a reference: if its string belonged to that view, it would dangle by the
    // time it is used after the loop. The caller must therefore pass a string that outlives the
    // view.
    bool remove(const QString &key) override
    {
        if (meanwhile) {
            QEventLoop loop;
            // Started from inside the loop and not called directly. Qt carries out a deleteLater
            // only when control is back in the loop it was called from, so one posted before
            // exec() would stay pending and `done` would never see the object go.
            QTimer::singleShot(0, &loop, meanwhile);
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                // Without a `done` the loop ends at the first tick of the poll.
                if (!done || done()) {
                    loop.quit();
                }
            });
            poll.start(0);
            loop.exec();
        }
        // The real store reads the key's name again once the keyring has answered.
        removed.append(key);
        return values.remove(key) > 0;
    }

    QHash<QString, std::optional<QString>> values;
    QStringList removed;
    std::function<void()> meanwhile;
    std::function<bool()> done;
};

// Holds what the views made by makeView point back to: the secret store, the account key, the
// opened addresses and the page count. A view must not outlive the fixture, as its callbacks
// capture `this`.
class AdminViewTest : public ::testing::Test
{
protected:
    // Builds and shows a console at a fixed size. A `store` passed in stays the caller's and has
    // to outlive the view; without one the fixture's store is used. With probePages false no page
    // makers are set in the setup.
    std::unique_ptr<AdminView> makeView(const QUrl &address, bool probePages = true, SecretStore *store = nullptr)
    {
        AdminView::Setup setup;
        setup.client.secrets = store ? store : &secrets;
        setup.client.passName = viewPassName;
        // Reads `key` when it is called, so a test can change the account after the view is made.
        setup.client.accountKey = [this] { return key; };
        setup.client.serviceAddress = [address] { return address; };
        setup.openURL = [this](const QUrl &url) { opened.append(url); };
        if (probePages) {
            setup.pages = [this](AdminSection section) -> AdminPageMaker {
                // Counted when the maker runs, not when a section's maker is asked for, so
                // pagesMade is the number of pages really built.
                return [this, section](const AdminPageContext &context, QWidget *parent) {
                    ++pagesMade;
                    return new ProbePage(context, section, parent);
                };
            };
        }
        auto view = std::make_unique<AdminView>(setup);
        view->resize(760, 520);
        view->show();
        return view;
    }

    // Fills a fresh menu on each call, so the entries show the console's state at that moment.
    // Separators are listed as a dash to keep their place in the order.
    static QStringList menuEntries(AdminView &view)
    {
        QMenu menu;
        view.fillMoreMenu(&menu);
        QStringList entries;
        for (QAction *action : menu.actions()) {
            entries.append(action->isSeparator() ? QStringLiteral("—") : action->text());
        }
        return entries;
    }

    // Returns straight after triggering, since the entry may have changed the console. An entry
    // that isn't found fails the test but doesn't stop it.
    static void trigger(AdminView &view, const QString &entry)
    {
        QMenu menu;
        view.fillMoreMenu(&menu);
        for (QAction *action : menu.actions()) {
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    // Null while the login is showing, and also for a page that isn't a probe.
    static ProbePage *probe(AdminView &view) { return dynamic_cast<ProbePage *>(view.sectionPage()); }

    SimSecretStore secrets;
    std::optional<QString> key = QStringLiteral("sel.secret");
    QList<QUrl> opened;
    int pagesMade = 0;
};

TEST_F(AdminViewTest, AStoredPassOpensTheConsoleOnHomeAndForgettingItShowsTheLogin)
{
    // Has to come before makeView, as the console chooses between home and login from the pass it
    // finds in the store.
    storeAdminPass(&secrets, viewPassName, QStringLiteral("the.pass"));
    auto view = makeView(QUrl(QStringLiteral("https://staff.example.net/")));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Admin"));
    EXPECT_FALSE(view->login());
    ASSERT_TRUE(probe(*view));
    EXPECT_EQ(probe(*view)->section, AdminSection::home);
    QStringList titles;
    for (QAbstractButton *segment : view->picker()->segments()) {
        titles.append(segment->text());
    }
    EXPECT_EQ(titles, (QStringList {"Home", "Accounts", "Teams", "Macs", "Activity", "Inbox", "Growth"}));

    // The entries name the built-in host, while the address that is opened below follows the
    // service address given in the setup.
    const QString host = AdminClient::builtInHost();
    EXPECT_EQ(menuEntries(*view), (QStringList {QStringLiteral("Flows on ") + host, QStringLiteral("Two-step setup on ") + host,
                                                QStringLiteral("—"), QStringLiteral("Forget this computer")}));
    trigger(*view, QStringLiteral("Two-step setup on ") + host);
    EXPECT_EQ(opened, (QList<QUrl> {QUrl(QStringLiteral("https://staff.example.net/admin#security"))}));

    trigger(*view, QStringLiteral("Forget this computer"));
    ASSERT_TRUE(view->login());
    EXPECT_TRUE(view->login()->isVisible());
    EXPECT_FALSE(secrets.read(viewPassName).has_value());
    // With the pass gone, the separator and "Forget this computer" go too, leaving two of the four
    // entries.
    EXPECT_EQ(menuEntries(*view).size(), 2);
}

// Forgetting the pass blocks in the keyring, and the console is deleted during that wait. The call
// then returns into code whose view no longer exists, so nothing after it may touch the view, and
// the right key must still be removed.
TEST_F(AdminViewTest, AnotherPageChosenWhileTheKeyringForgetsThePassEndsItQuietly)
{
    KeyringLikeStore keyring;
    keyring.values.insert(viewPassName, QStringLiteral("the.pass"));
    auto view = makeView(QUrl(QStringLiteral("https://staff.example.net/")), true, &keyring);
    // The toolbar the main window shows above the page, with the page's "More" menu.
    std::unique_ptr<QWidget> toolbar(view->makeToolbar());
    toolbar->show();
    auto *more = toolbar->findChild<QToolButton *>(QStringLiteral("adminMore"));
    ASSERT_TRUE(more);

    // While the keyring is at work, another page is chosen: the console goes as the main window
    // lets a page go.
    QPointer<AdminView> console = view.get();
    // release() gives up the unique_ptr's hold first; otherwise the view would be deleted a second
    // time at the end of the test.
    keyring.meanwhile = [&] { view.release()->deleteLater(); };
    keyring.done = [&] { return console.isNull(); };
    bool chosen = false;
    // Queued before the button is clicked, because a click that opens a menu may not return until
    // the menu closes. The timer then fires inside the menu's own loop.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Forget this computer")) {
                chosen = true;
                // A real click at the middle of the entry, so that the menu closes and fires the
                // action the way it does for a user.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // Without the entry the menu would stay open, and the wait below would run out with
        // nothing to show why.
        menu->close();
    });
    QTest::mouseClick(more, Qt::LeftButton);
    // Waits for both, as the popup may still be closing when the console has already gone.
    ASSERT_TRUE(waitUntil([&] { return console.isNull() && !QApplication::activePopupWidget(); }));

    EXPECT_TRUE(chosen);
    // The name arrives whole and only once, though the view that asked was deleted in between.
    EXPECT_EQ(keyring.removed, QStringList {viewPassName});
    EXPECT_FALSE(keyring.values.contains(viewPassName));
}

TEST_F(AdminViewTest, SectionsAreMadeAfreshAndAJumpShowsActivity)
{
    storeAdminPass(&secrets, viewPassName, QStringLiteral("the.pass"));
    auto view = makeView(QUrl(QStringLiteral("https://staff.example.net/")));
    // Home is built together with the view.
    EXPECT_EQ(pagesMade, 1);
    QTest::mouseClick(view->picker()->segments().at(2), Qt::LeftButton);
    EXPECT_EQ(view->section(), AdminSection::teams);
    EXPECT_EQ(probe(*view)->section, AdminSection::teams);
    view->setSection(AdminSection::home);
    // Home, Teams, then Home again: going back builds a new page instead of showing the old one.
    EXPECT_EQ(pagesMade, 3);

    // Set while Home is showing. The console switches to Activity, whose new page finds the jump
    // waiting in its constructor and clears it.
    view->client()->setJump(QStringLiteral("ann@example.org"));
    EXPECT_EQ(view->section(), AdminSection::activity);
    EXPECT_EQ(view->picker()->current(), 4);
    EXPECT_EQ(probe(*view)->lookedUp, QStringList {QStringLiteral("ann@example.org")});
    EXPECT_FALSE(view->client()->jump().has_value());

    // The same person again, from another section: the jump was cleared, so it switches again.
    view->setSection(AdminSection::macs);
    view->client()->setJump(QStringLiteral("ann@example.org"));
    EXPECT_EQ(view->section(), AdminSection::activity);
    // One entry and not two, because this is a new page that has seen only the second jump.
    EXPECT_EQ(probe(*view)->lookedUp, QStringList {QStringLiteral("ann@example.org")});
}

TEST_F(AdminViewTest, A401ShowsTheLoginAndLoggingInAgainReturnsToTheSection)
{
    FakeAdminServer server;
    storeAdminPass(&secrets, viewPassName, QStringLiteral("the.pass"));
    auto view = makeView(server.address());
    view->setSection(AdminSection::inbox);
    // Taken after the switch to Inbox, so that only the page built after the new login is counted
    // below.
    const int made = pagesMade;

    server.answer(401, "");
    std::optional<AdminClient::Outcome> outcome;
    // The section page is handed over with the request, and the 401 removes that very page. The
    // test therefore waits for the login to appear and not for `outcome`.
    view->client()->request(QStringLiteral("inbox"), {}, view->sectionPage(), [&](const AdminClient::Outcome &o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return view->login() != nullptr; }));
    EXPECT_EQ(view->sectionPage(), nullptr);

    // The "mac" of this answer is what ends up in the store as the new pass, replacing "the.pass".
    server.answer(200, R"({"mac": "new.pass"})");
    view->login()->passwordField()->setText(QStringLiteral("pw"));
    QTest::mouseClick(view->login()->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view->sectionPage() != nullptr; }));
    // The section survives the login: the console returns to Inbox and not to Home, with exactly
    // one page built for it.
    EXPECT_EQ(view->section(), AdminSection::inbox);
    EXPECT_EQ(probe(*view)->section, AdminSection::inbox);
    EXPECT_EQ(pagesMade, made + 1);
    EXPECT_EQ(secrets.read(viewPassName), QStringLiteral("new.pass"));
}

// Goes through the login with a real service: a wrong password, the right one, a code by mail, and
// then the console. The account is signed in and made staff before the view is built.
TEST_F(AdminViewTest, TheLoginFormWalksThePasswordAndCodeSteps)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const QString email = QStringLiteral("ops@example.com");
    key = service.signIn(email).key;
    ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), email, QStringLiteral("--authenticator")},
                                 viewStaffPassword.toUtf8() + "\n")
                  .exitCode,
              0);
    auto view = makeView(service.baseAddress());
    AdminLogin *form = view->login();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->mainButton()->text(), QStringLiteral("Next"));
    EXPECT_FALSE(form->mainButton()->isEnabled());
    EXPECT_FALSE(form->codeField()->isVisible());
    // This is no Mac: the form says what is true on this computer.
    QStringList texts;
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Log in once on this computer. It then opens straight away for 90 days.")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Mac")));

    // A refused password: the service's sentence, the password stays.
    form->passwordField()->setText(QStringLiteral("guess"));
    QTest::keyClick(form->passwordField(), Qt::Key_Return);
    // Checked before any event is processed, so the form must turn busy within the key press
    // itself. That keeps a second press from sending the password twice.
    EXPECT_TRUE(form->busy());
    EXPECT_FALSE(form->mainButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }, 20000));
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("Wrong password."));
    EXPECT_EQ(form->passwordField()->text(), QStringLiteral("guess"));

    form->passwordField()->setText(viewStaffPassword);
    QTest::mouseClick(form->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }, 20000));
    EXPECT_TRUE(form->askCode());
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("Enter the code from your authenticator app."));
    // The password is locked once it has been accepted, while the code is asked for.
    EXPECT_FALSE(form->passwordField()->isEnabled());
    EXPECT_TRUE(form->codeField()->isVisible());
    EXPECT_TRUE(form->emailButton()->isVisible());
    EXPECT_EQ(form->mainButton()->text(), QStringLiteral("Log in"));

    QTest::mouseClick(form->emailButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }, 20000));
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("Sent. Check your inbox."));
    EXPECT_TRUE(form->emailButton()->isVisible());

    const QString code = service.latestStaffCode(email).value_or(QString());
    // Stops here if no code was mailed, as the cuts below need all six digits.
    ASSERT_EQ(code.size(), 6);
    // Five digits and seven are refused, six with a space in the middle are accepted. The accepted
    // form comes last on purpose: it stays in the field and is what the click below sends.
    for (const auto &[typed, enabled] : std::initializer_list<std::pair<QString, bool>> {
             {code.left(5), false}, {QString(code + u'1'), false}, {QString(code.left(3) + u' ' + code.mid(3)), true}}) {
        form->codeField()->setText(typed);
        EXPECT_EQ(form->mainButton()->isEnabled(), enabled) << typed.toStdString();
    }
    QTest::mouseClick(form->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view->sectionPage() != nullptr; }, 20000));
    EXPECT_EQ(probe(*view)->section, AdminSection::home);
    EXPECT_TRUE(view->client()->hasPass());
}

TEST_F(AdminViewTest, AMailedCodeLoginSaysSoAndOffersNoMailButton)
{
    FakeAdminServer server;
    auto view = makeView(server.address());
    AdminLogin *form = view->login();
    server.answer(200, R"({"next": "code", "emailed": true})");
    form->passwordField()->setText(QStringLiteral("pw"));
    // Submits without going through the button, so the button's enabled state plays no part in
    // this test.
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }));
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("A code is on its way to your inbox."));
    // The code has already been mailed, so there is nothing for the button to offer; in the
    // authenticator login above it is visible.
    EXPECT_FALSE(form->emailButton()->isVisible());

    // An answer without "next" changes nothing but busy; the note stays.
    server.answer(200, R"({})");
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }));
    EXPECT_TRUE(form->askCode());
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("A code is on its way to your inbox."));

    // Service texts are plain text, markup and all.
    server.answer(500, R"({"error": "<b>bold</b> & <a href='x'>link</a>"})");
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return !form->busy(); }));
    // text() returns the same string in either format, so the format needs its own check. With
    // QLabel's default, AutoText, a text like this one would be shown as rich text.
    EXPECT_EQ(form->noteLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->noteLabel()->text(), QStringLiteral("<b>bold</b> & <a href='x'>link</a>"));
}

TEST_F(AdminViewTest, SharedViewsShowFailuresPlainlyAndCutLongTitlesInTheMiddle)
{
    auto *content = new QLabel(QStringLiteral("list"));
    Loading loading(content);
    EXPECT_NE(loading.shown(), content);
    loading.setLoaded(true);
    EXPECT_EQ(loading.shown(), content);
    // A failure wins even after the content has been loaded.
    loading.setFailure(QStringLiteral("<i>Down</i>"));
    EXPECT_EQ(loading.shown(), loading.failureLabel());
    EXPECT_EQ(loading.failureLabel()->textFormat(), Qt::PlainText);

    AdminLine withoutMeta({}, QStringLiteral("title"), QString());
    // An empty second line makes no label at all, so callers must expect null here.
    EXPECT_EQ(withoutMeta.metaLabel(), nullptr);
    // 210 characters, far more than fit in 300 pixels, so the middle has to give way while both
    // ends stay readable.
    const QString longTitle = QStringLiteral("start-") + QString(200, u'x') + QStringLiteral("-end");
    AdminLine line({{QStringLiteral("tag"), Qt::blue}}, longTitle, QStringLiteral("meta"));
    line.resize(300, 40);
    line.show();
    const QString shown = line.titleLabel()->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("start-")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("-end")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));

    AdminInfo info(QStringLiteral("Explained."));
    info.show();
    // The row itself is shown first: a child of a hidden widget is never visible, and the check
    // would then prove nothing about the fold.
    EXPECT_FALSE(info.textLabel()->isVisible());
    QTest::mouseClick(info.toggle(), Qt::LeftButton);
    EXPECT_TRUE(info.textLabel()->isVisible());
}

TEST_F(AdminViewTest, DialogsAnswerAndTheSavePanelWritesOnlyWhenSaved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("people.csv"));
    // The first function answers questions, and says yes only to this exact message and button.
    // The second answers the save panel, where an empty path stands for cancelling.
    answerAdminDialogs([](const QString &message, const QString &button) { return message == QLatin1String("Mail them?") && button == QLatin1String("Send"); },
                       [](const QString &) { return QString(); });
    EXPECT_TRUE(confirmAlert(nullptr, QStringLiteral("Mail them?"), QStringLiteral("Send")));
    saveFileWithPanel(nullptr, "a,b\n", QStringLiteral("people.csv"), QStringLiteral("CSV file (*.csv)"), QStringLiteral("csv"));
    EXPECT_FALSE(QFile::exists(path));
    QString suggested;
    answerAdminDialogs({}, [&](const QString &proposal) {
        suggested = proposal;
        return path;
    });
    // The old file is longer than the new contents, so leftovers would show if it were overwritten
    // without being cut: 28 bytes before, 4 after.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents that are longer");
    old.close();
    saveFileWithPanel(nullptr, "a,b\n", QStringLiteral("people.csv"), QStringLiteral("CSV file (*.csv)"), QStringLiteral("csv"));
    // Takes the answers back before the next ASSERT can leave the test, since the save answer
    // refers to `suggested` and `path`, which end with it.
    answerAdminDialogs({}, {});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "a,b\n");
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/people.csv")));
}

// Each state drawn into WL_STAFF_PICTURES (else the test's home), to be looked at.
TEST_F(AdminViewTest, RenderConsole)
{
    // The test's home is used only when the variable isn't set at all.
    const QDir into(qEnvironmentVariable("WL_STAFF_PICTURES", testHome()));
    FakeAdminServer server;
    auto loginView = makeView(server.address());
    EXPECT_TRUE(loginView->grab().save(into.filePath(QStringLiteral("staff-login.png"))));
    server.answer(200, R"({"next": "code", "app": true})");
    loginView->login()->passwordField()->setText(viewStaffPassword);
    loginView->login()->submit();
    ASSERT_TRUE(waitUntil([&] { return loginView->login()->askCode() && !loginView->login()->busy(); }));
    loginView->login()->codeField()->setText(QStringLiteral("123 456"));
    EXPECT_TRUE(loginView->login()->grab().save(into.filePath(QStringLiteral("staff-login-code.png"))));

    // Stored only now, so that the view above opened on the login while this one opens on the
    // console.
    storeAdminPass(&secrets, viewPassName, QStringLiteral("the.pass"));
    AdminView::Setup setup;
    setup.client.secrets = &secrets;
    setup.client.passName = viewPassName;
    setup.client.accountKey = [this] { return key; };
    // Refers to the local server, which is declared before the console and so is destroyed after
    // it.
    setup.client.serviceAddress = [&] { return server.address(); };
    // Every section gets the sample page, so the picture needs no data from the server.
    setup.pages = [](AdminSection) -> AdminPageMaker { return [](const AdminPageContext &, QWidget *parent) { return samplePage(parent); }; };
    AdminView console(setup);
    console.resize(760, 520);
    console.show();
    std::unique_ptr<QWidget> toolbar(console.makeToolbar());
    toolbar->show();
    EXPECT_TRUE(console.grab().save(into.filePath(QStringLiteral("staff-console.png"))));
    EXPECT_TRUE(toolbar->grab().save(into.filePath(QStringLiteral("staff-toolbar.png"))));
    QMenu menu;
    console.fillMoreMenu(&menu);
    // The menu is never popped up, so it has to be given its size before it is drawn.
    menu.adjustSize();
    EXPECT_TRUE(menu.grab().save(into.filePath(QStringLiteral("staff-more-menu.png"))));
}

} // namespace
} // namespace wl::test
