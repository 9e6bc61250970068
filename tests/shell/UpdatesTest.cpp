#include "TestSupport.h"
#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"
#include "shell/Updates.h"
#include "shell/UpdatesBanner.h"
#include "shell/UpdatesWindow.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// A one-page web server on loopback that answers every request with `body`.
class FeedServer : public QObject
{
    Q_OBJECT
public:
    FeedServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &FeedServer::answer);
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/feed.xml").arg(m_server.serverPort()); }

    QByteArray body;
    int requests = 0;

private:
    void answer()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n")) {
                    return;
                }
                ++requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

QByteArray feed(const QByteArray &version, const QByteArray &extra = {})
{
    return "<?xml version=\"1.0\"?><rss><channel><item><title>Worklark</title>"
           "<version>" + version + "</version>" + extra + "</item></channel></rss>";
}

class UpdatesTest : public ::testing::Test
{
protected:
    std::unique_ptr<Updates> make(const QString &feedAddress)
    {
        return std::make_unique<Updates>(Updates::Info{feedAddress, QStringLiteral("120"), QStringLiteral("2.3")},
                                         &m_settings, &m_network, nullptr);
    }

    static void waitForCheck(Updates &updates)
    {
        QSignalSpy checked(&updates, &Updates::feedChecked);
        ASSERT_TRUE(checked.wait(wl::test::patience));
    }

    QTemporaryDir m_folder;
    Settings m_settings{m_folder.filePath(QStringLiteral("settings.ini"))};
    QNetworkAccessManager m_network;
    FeedServer m_server;
};

} // namespace

TEST(UpdateFeed, ReadsTheFirstVersionAndShortVersionElements)
{
    struct Case {
        QString text;
        std::optional<qint64> build;
        QString version;
    };
    const QList<Case> cases{
        {"<version>130</version><shortVersion>2.4</shortVersion>", 130, "2.4"},
        {"<version>\n  130 \n</version>", 130, "130"},
        {"<version>+7</version>", 7, "7"},
        {"<version>130</version><version>999</version><shortVersion>2.4</shortVersion><shortVersion>9</shortVersion>", 130, "2.4"},
        {"<Version>130</Version>", std::nullopt, ""},
        {"<version>2.4</version>", std::nullopt, ""},
        {"<version>130", std::nullopt, ""},
        {"</version>130<version>", std::nullopt, ""},
        {"<version></version>", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        const std::optional<UpdateFeedItem> item = Updates::parseFeed(c.text);
        ASSERT_EQ(item.has_value(), c.build.has_value()) << c.text.toStdString();
        if (item) {
            EXPECT_EQ(item->build, *c.build);
            EXPECT_EQ(item->version, c.version);
        }
    }
}

TEST(UpdateFeed, KeepsOnlyADownloadPageThatCannotBeChangedOnTheWay)
{
    const QList<QPair<QString, bool>> pages{
        {"https://worklark.app/download", true},
        {"http://127.0.0.1:8080/download", true},
        {"http://worklark.app/download", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://user:pass@worklark.app/", false},
    };
    for (const auto &[page, kept] : pages) {
        const std::optional<UpdateFeedItem> item =
            Updates::parseFeed(QStringLiteral("<version>9</version><downloadPage>%1</downloadPage>").arg(page));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->downloadPage.isValid(), kept) << page.toStdString();
    }
}

TEST(UpdatesSinceLastRun, FirstRunAfterTheBuildNumberRose)
{
    struct Case {
        std::optional<QString> stored;
        bool knowsUser;
        QString build;
        bool updated;
    };
    const QList<Case> cases{
        {std::nullopt, false, "120", false}, // the very first launch
        {std::nullopt, true, "120", true},   // an older build that kept no number
        {"120", true, "120", false},
        {"119", false, "120", true},
        {"121", false, "120", false},
        {"", true, "120", false},
        {"abc", false, "120", false},
        {"119", false, "1.2", false},
        {"119", false, "", false},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        Settings settings(folder.filePath(QStringLiteral("settings.ini")));
        if (c.stored) {
            settings.setValue(QStringLiteral("lastRunBuild"), *c.stored);
        }
        if (c.knowsUser) {
            settings.setValue(QStringLiteral("userName"), QStringLiteral("Noor"));
        }
        EXPECT_EQ(Updates::wasUpdatedSinceLastRun(settings, c.build), c.updated)
            << c.stored.value_or(QStringLiteral("-")).toStdString() << " " << c.build.toStdString();
        EXPECT_EQ(settings.stringValue(QStringLiteral("lastRunBuild")), c.build);
        EXPECT_FALSE(Updates::wasUpdatedSinceLastRun(settings, c.build));
    }
}

TEST_F(UpdatesTest, QuietCheckMakesANewerBuildKnownAndIgnoresTheRest)
{
    auto updates = make(m_server.address());
    ASSERT_TRUE(updates->hasController());
    QSignalSpy availableChanged(updates.get(), &Updates::availableChanged);

    for (const QByteArray &body : {feed("120"), feed("90"), feed("soon"), QByteArray("\xff\xfe<version>999</version>")}) {
        m_server.body = body;
        updates->checkFeed();
        waitForCheck(*updates);
        EXPECT_FALSE(updates->available()) << body.constData();
    }
    EXPECT_FALSE(updates->upToDate());
    EXPECT_EQ(m_server.requests, 4);

    m_server.body = feed("121");
    updates->checkFeed();
    waitForCheck(*updates);
    EXPECT_EQ(updates->available(), QStringLiteral("121"));
    EXPECT_EQ(availableChanged.count(), 1);
    EXPECT_EQ(updates->window(), nullptr);
}

TEST_F(UpdatesTest, InteractiveCheckSaysUpToDateOrOffersTheDownloadPage)
{
    auto updates = make(m_server.address());
    m_server.body = feed("120");
    updates->checkForUpdates();
    waitForCheck(*updates);
    EXPECT_TRUE(updates->upToDate());
    EXPECT_EQ(updates->window()->message(), QStringLiteral("You're up to date."));
    // The window came up with "Checking…" alone; the answer's wrapped line and the buttons show whole.
    ASSERT_TRUE(updates->window()->isVisible());
    QCoreApplication::processEvents();
    const auto *detail = updates->window()->findChild<QLabel *>(QStringLiteral("detail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_GE(detail->height(), detail->heightForWidth(detail->width()));
    EXPECT_LE(updates->window()->closeButton()->geometry().bottom(), updates->window()->height());
    EXPECT_TRUE(updates->window()->grab().save(wl::test::testHome() + QStringLiteral("/software-update.png")));

    // A quiet check finding nothing newer leaves that as it was.
    updates->checkFeed();
    waitForCheck(*updates);
    EXPECT_TRUE(updates->upToDate());

    m_server.body = feed("130", "<shortVersion>2.4</shortVersion><downloadPage>https://worklark.app/download</downloadPage>");
    updates->checkForUpdates();
    waitForCheck(*updates);
    EXPECT_EQ(updates->available(), QStringLiteral("2.4"));
    EXPECT_FALSE(updates->upToDate());
    EXPECT_EQ(updates->window()->message(), QStringLiteral("Worklark 2.4 is available."));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    ASSERT_FALSE(updates->window()->downloadButton()->isHidden());
    updates->window()->downloadButton()->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://worklark.app/download"))});
}

TEST_F(UpdatesTest, UnreachableFeedChangesNothingAndNoFeedMeansNoChecks)
{
    auto unreachable = make(QStringLiteral("http://127.0.0.1:1/feed.xml"));
    unreachable->checkFeed();
    waitForCheck(*unreachable);
    EXPECT_FALSE(unreachable->available());
    unreachable->checkForUpdates();
    waitForCheck(*unreachable);
    EXPECT_FALSE(unreachable->upToDate());
    EXPECT_EQ(unreachable->window()->message(), QStringLiteral("Couldn't check for updates."));

    // A feed that could be changed on the way is not asked at all.
    for (const QString &address : {QStringLiteral("http://updates.example.org/feed.xml"),
                                   QStringLiteral("ftp://127.0.0.1/feed.xml"),
                                   QStringLiteral("https://user:secret@updates.example.org/feed.xml")}) {
        auto unsafe = make(address);
        QSignalSpy checked(unsafe.get(), &Updates::feedChecked);
        unsafe->checkForUpdates();
        EXPECT_TRUE(checked.count() == 1 || checked.wait(wl::test::patience));
        EXPECT_FALSE(unsafe->available()) << address.toStdString();
        EXPECT_EQ(unsafe->window()->message(), QStringLiteral("Couldn't check for updates.")) << address.toStdString();
    }

    auto without = make(QString());
    EXPECT_FALSE(without->hasController());
    without->checkForUpdates();
    EXPECT_EQ(without->window(), nullptr);
    EXPECT_EQ(m_server.requests, 0);
}

TEST_F(UpdatesTest, BannerAppearsWithAnUpdateAndItsButtonOpensTheWindow)
{
    auto updates = make(m_server.address());
    QWidget window;
    auto &banner = *new UpdateBanner(updates.get(), false, &window);
    window.show();
    EXPECT_FALSE(banner.isVisible());

    m_server.body = feed("130", "<shortVersion>2.4</shortVersion>");
    updates->checkFeed();
    waitForCheck(*updates);
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.text(), QStringLiteral("Worklark 2.4 is available"));
    banner.resize(560, banner.sizeHint().height());
    EXPECT_TRUE(banner.grab().save(wl::test::testHome() + QStringLiteral("/update-banner.png")));

    QAbstractButton *button = banner.findChild<QAbstractButton *>();
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(updates->window(), nullptr);
    EXPECT_TRUE(updates->window()->isVisible());
    EXPECT_EQ(updates->window()->message(), QStringLiteral("Worklark 2.4 is available."));
    // Without a page in the feed the window leads to the site that serves the feed.
    EXPECT_EQ(updates->downloadPage(), QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(QUrl(m_server.address()).port())));
}

TEST_F(UpdatesTest, TheMainWindowShowsTheFullBannerAboveItsPageOnceAnUpdateIsKnown)
{
    auto updates = make(m_server.address());
    TestClock clock;
    SimPlatform sim {&clock};
    Store store(&clock, m_folder.filePath(QStringLiteral("data.json")));
    store.addProject();
    Tracker tracker(&store, sim.platform(), &m_settings);
    Navigator navigator;
    MainWindowServices services;
    services.store = &store;
    services.tracker = &tracker;
    services.navigator = &navigator;
    services.settings = &m_settings;
    services.clock = &clock;
    services.haptics = &sim.haptics;
    MainWindow window(services);
    installUpdateBanner(&window, updates.get());
    window.resize(900, 600);
    window.show();
    EXPECT_FALSE(window.updateBanner());

    m_server.body = feed("130", "<shortVersion>2.4</shortVersion>");
    updates->checkFeed();
    waitForCheck(*updates);
    auto *banner = qobject_cast<UpdateBanner *>(window.updateBanner());
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), QStringLiteral("Worklark 2.4 is available"));
    QCoreApplication::processEvents();
    QWidget *page = window.currentPage();
    EXPECT_LT(banner->mapTo(&window, QPoint(0, banner->height())).y(), page->mapTo(&window, QPoint(0, 0)).y());
    EXPECT_TRUE(window.grab().save(wl::test::testHome() + QStringLiteral("/main-window-update-banner.png")));
}

#include "UpdatesTest.moc"
