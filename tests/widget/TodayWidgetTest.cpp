/*
 * Exercises the widget as a window, with a clock the tests move by hand and with snapshot and
 * reload files in a folder emptied before each fixture test. The widget reads the snapshot when
 * constructed, tick() follows the timeline built from it, and checkReloadRequest() reads it again
 * only after a new request in the reload file. The tests of links, position and corners also touch
 * state that outlives a widget, namely the URL handler, QSettings and the compositor watch, so
 * they set or clear it themselves.
 */
#include "TestSupport.h"
#include "TodayWidget.h"

#include "platform/linux/CompositorWatch.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wl::widget;

namespace {

// Receives the links that QDesktopServices would otherwise pass to the desktop. The slot is found
// by its name as text, so Q_OBJECT is needed and renaming open() means changing the
// setUrlHandler() call as well.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class TodayWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = wl::test::testHome() + QStringLiteral("/widget-window");
        // The folder has the same path for all tests of this fixture, so a leftover snapshot or
        // reload request would reach the next widget.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    void writeSnapshot(const QByteArray &json)
    {
        QFile file(snapshotFile());
        // A failed ASSERT leaves only this helper; the calling test goes on. The file is closed on
        // return, so a widget built afterwards reads the whole text.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QString snapshotFile() const { return m_folder + QStringLiteral("/widget.json"); }

    // Worklark's desktop entry as the install script writes it, which takes worklark:// links.
    static QString installLinkHandler()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/nl.tobrindunhaveld.worklark.desktop");
        QFile entry(path);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
        // The MimeType line is what claims the link scheme. The path is returned so that a test
        // can take the handler away again.
        entry.write("[Desktop Entry]\nType=Application\nName=Worklark\nExec=worklark %u\n"
                    "MimeType=x-scheme-handler/worklark;\n");
        return path;
    }
    QString reloadFile() const { return m_folder + QStringLiteral("/reload"); }
    TodayWidget::Now clock() const
    {
        // Captures the fixture and not the time, so a widget already built sees later changes to
        // m_now.
        return [this] { return m_now; };
    }

    QString m_folder;
    QDateTime m_now = QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);
};

// The total of 3600 seconds is the base from which the tests below work out their times.
const QByteArray kCounting = R"({"project":"Logo","running":true,"todaySeconds":3600,"todayMoney":"€80,00",)"
                             R"("lines":[{"name":"Logo","seconds":3600}],"updated":"2026-03-04T09:59:30Z"})";

} // namespace

TEST(TodayWidgetDeclaration, OneWidgetInTwoSizes)
{
    EXPECT_EQ(TodayWidget::kind(), QStringLiteral("today"));
    EXPECT_EQ(TodayWidget::displayName(), QStringLiteral("Today in Worklark"));
    EXPECT_EQ(TodayWidget::description(), QStringLiteral("Today's hours, what they're worth, and the project counting now."));
    EXPECT_EQ(TodayWidget::supportedFamilies(), (QList<Family>{Family::SystemSmall, Family::SystemMedium}));
}

TEST_F(TodayWidgetTest, FollowsItsTimelineAndRereadsTheFileWhenItRunsOut)
{
    writeSnapshot(kCounting);
    TodayWidget widget(Family::SystemMedium, clock(), snapshotFile(), reloadFile());
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("1:00"));
    EXPECT_EQ(widget.view()->statusSymbol(), QStringLiteral("record.circle"));

    // Two and a half minutes on, the entry for minute 2 is the latest one due: 3600 + 120 seconds
    // read as 1:02.
    m_now = m_now.addSecs(150);
    widget.tick();
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("1:02"));

    QFile::remove(snapshotFile());
    // 150 + 1650 makes 1800 seconds, exactly the reload time, so the reread happens at that moment
    // and not only after it. With the file gone, what is left is one entry without figures.
    m_now = m_now.addSecs(1650);
    widget.tick();
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("0:00"));
    EXPECT_EQ(widget.view()->statusText(), QStringLiteral("Not counting"));
    EXPECT_EQ(widget.timeline().entries.size(), 1);
}

TEST_F(TodayWidgetTest, RebuildsOnlyWhenAskedThroughTheReloadFile)
{
    writeSnapshot(kCounting);
    TodayWidget widget(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    // The pattern includes the key that follows, so only the total changes and not the 3600
    // seconds of the line.
    writeSnapshot(QByteArray(kCounting).replace("3600,\"todayMoney", "7200,\"todayMoney"));

    // There is no reload file yet, so the new total on disk must go unnoticed.
    widget.checkReloadRequest();
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("1:00"));

    const auto askForReload = [this](const QByteArray &text) {
        QFile reload(reloadFile());
        ASSERT_TRUE(reload.open(QIODevice::WriteOnly | QIODevice::Truncate));
        reload.write(text);
    };
    askForReload("1\n");
    widget.checkReloadRequest();
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("2:00"));

    // A second request within the same moment still counts.
    writeSnapshot(QByteArray(kCounting).replace("3600,\"todayMoney", "10800,\"todayMoney"));
    // Both requests have the same length and may carry the same file time, so the differing digit
    // is what tells them apart.
    askForReload("2\n");
    widget.checkReloadRequest();
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("3:00"));
}

TEST_F(TodayWidgetTest, NoticesARequestEvenWhenTheSharedFolderComesLater)
{
    // Neither the folder nor its files exist when the widget is built, so it can't simply watch
    // the reload file from the start.
    const QString shared = m_folder + QStringLiteral("/not-yet");
    TodayWidget widget(Family::SystemSmall, clock(), shared + QStringLiteral("/widget.json"), shared + QStringLiteral("/reload"));
    EXPECT_EQ(widget.view()->totalText(), QStringLiteral("0:00"));

    QDir().mkpath(shared);
    QFile snapshot(shared + QStringLiteral("/widget.json"));
    ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
    snapshot.write(kCounting);
    snapshot.close();
    // Written after the snapshot is closed, so a widget woken by it finds complete figures.
    QFile reload(shared + QStringLiteral("/reload"));
    ASSERT_TRUE(reload.open(QIODevice::WriteOnly));
    reload.write("1\n");
    reload.close();
    // checkReloadRequest() is not called here: the widget has to notice by itself while qWaitFor()
    // runs the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.view()->totalText() == QStringLiteral("1:00"); }, 5000));
}

TEST_F(TodayWidgetTest, AClickOpensWorklarkButADragDoesNot)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("worklark"), &catcher, "open");
    const QString entry = installLinkHandler();
    TodayWidget widget(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    QStringList started;
    // Takes the place of starting a real process and returns true as if it had worked. Only the
    // file name of the program is kept, since its folder depends on where the build is.
    widget.setStarter([&](const QString &program, const QStringList &arguments) {
        started << QFileInfo(program).fileName() + u' ' + arguments.join(u' ');
        return true;
    });
    widget.show();

    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(40, 120));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl(QStringLiteral("worklark://open")));

    // The pointer moves 50 pixels each way between press and release, well past a usual drag
    // threshold, so the count below stays at the one earlier click.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(&widget, QPoint(90, 90));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(90, 90));
    EXPECT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(started.isEmpty());

    // Run from the build folder, nothing takes the link: the desktop would give it to a
    // web browser, so Worklark itself is started with it.
    QFile::remove(entry);
    // Were a handler still found, the next click would go to the catcher again and the starter
    // would not be tried.
    ASSERT_FALSE(TodayWidget::linkHandlerInstalled());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(40, 120));
    EXPECT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(started, QStringList {QStringLiteral("worklark worklark://open")});
    // The registration holds for the whole process, so it is taken back before later tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("worklark"));
}

TEST_F(TodayWidgetTest, NeverTakesTheKeyboardAndItsCloseEndsTheProgram)
{
    TodayWidget widget(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    // What the window system is told: shown without activating, and never given the focus.
    EXPECT_TRUE(widget.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    widget.show();

    // The caller owns the menu, so it is held here until the test ends.
    std::unique_ptr<QMenu> menu(widget.makeContextMenu());
    QAction *close = menu->actions().last();
    ASSERT_EQ(close->text(), QStringLiteral("Close"));
    // The program's loop ends; were it left running, the bound would end it with another code.
    QTimer::singleShot(0, close, &QAction::trigger);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    bound.start(wl::test::patience);
    // The zero timer fires only once this loop runs, so Close has a loop to end; quitting before
    // exec() would not stop it.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(widget.isVisible());
}

// Its corners are rounded: clear where a compositor draws them, cut off by a mask where
// none runs (they would show black), and both again as compositing stops and starts.
TEST_F(TodayWidgetTest, RoundCornersWithAndWithoutACompositor)
{
    // One watch serves the whole process. It is set before the widget is built, so that the window
    // starts out opaque.
    wl::CompositorWatch *compositing = wl::CompositorWatch::forProgram();
    compositing->setActive(false);
    TodayWidget widget(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    widget.show();
    // The mask may come a moment after show(), hence the wait; the checks below would mean nothing
    // on an empty mask.
    ASSERT_TRUE(wl::test::waitUntil([&] { return !widget.mask().isEmpty(); }));
    EXPECT_FALSE(widget.windowHandle()->requestedFormat().hasAlpha()) << "opaque: shaped by its mask alone";
    const QRect inside = widget.rect();
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        EXPECT_FALSE(widget.mask().contains(corner)) << corner.x() << ',' << corner.y();
    }
    EXPECT_TRUE(widget.mask().contains(inside.center()));
    EXPECT_TRUE(widget.mask().contains(QPoint(inside.center().x(), 0))) << "the straight edges stay";

    compositing->setActive(true);
    // The attribute has to change at once, while the mask is given time to follow.
    EXPECT_TRUE(widget.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(wl::test::waitUntil([&] { return widget.mask().isEmpty(); }));
    compositing->setActive(false);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(wl::test::waitUntil([&] { return !widget.mask().isEmpty(); }));
    // Leaves compositing on for the tests that follow, as the watch outlives this one.
    compositing->setActive(true);
}

TEST_F(TodayWidgetTest, ItsMenuClosesItAndItKeepsThePlaceTheUserDraggedItTo)
{
    // Positions stay in QSettings between widgets and tests. Removing this key also removes the
    // keys below it, so no size starts with a saved place.
    QSettings().remove(QStringLiteral("position"));
    auto widget = std::make_unique<TodayWidget>(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    widget->show();
    EXPECT_FALSE(widget->savedPosition()) << "the first placing is not the user's";

    // The window manager moves it while the user drags.
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(widget.get(), QPoint(90, 90));
    // The move falls between press and release, which makes it count as the user's, unlike the
    // placing by show().
    widget->move(300, 200);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, QPoint(90, 90));
    // The new widget is constructed before the assignment destroys the old one, so the place must
    // have been saved on release; saving it in the destructor would be too late.
    widget = std::make_unique<TodayWidget>(Family::SystemSmall, clock(), snapshotFile(), reloadFile());
    EXPECT_EQ(widget->pos(), QPoint(300, 200));
    EXPECT_EQ(TodayWidget(Family::SystemMedium, clock(), snapshotFile(), reloadFile()).savedPosition(), std::nullopt)
        << "each size has its own place";

    widget->show();
    std::unique_ptr<QMenu> menu(widget->makeContextMenu());
    QList<QAction *> items;
    for (QAction *action : menu->actions()) {
        // Separators are actions too, so they are left out of the count.
        if (!action->isSeparator()) {
            items.append(action);
        }
    }
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.last()->text(), QStringLiteral("Close"));
    items.last()->trigger();
    EXPECT_FALSE(widget->isVisible());
}

#include "TodayWidgetTest.moc"
