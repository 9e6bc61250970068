#pragma once

#include "ScopedEnvironment.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "platform/Clock.h"
#include "platform/sim/SimServices.h"
#include "staff/AdminClient.h"
#include "staff/AdminViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {

// Where the build keeps the staff console's screenshots.
QString screenshotFolder();

// A staff console's page against the real service: a staff account logged in on
// this computer, the service's clock and the test's clock both standing at noon
// UTC on 15 December 2026, and the dialogs answered by the test.
class StaffPageFixture : public ::testing::Test
{
protected:
    static constexpr qint64 noonMs = 1797336000000;
    static constexpr qint64 dayMs = 24 * 3600 * 1000;

    void SetUp() override
    {
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        const QString email = QStringLiteral("ops@example.com");
        key = service.signIn(email).key;
        ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), email}, QByteArray("correct horse battery\n")).exitCode, 0);
        clientSetup.secrets = &secrets;
        clientSetup.accountKey = [this] { return std::optional<QString>(key); };
        clientSetup.serviceAddress = [this] { return service.baseAddress(); };
        admin = std::make_unique<AdminClient>(clientSetup);
        ASSERT_TRUE(call([&](AdminClient::Done done) {
            return admin->login(QStringLiteral("correct horse battery"), std::nullopt, false, nullptr, std::move(done));
        }).ok());
        const auto code = service.latestStaffCode(email);
        ASSERT_TRUE(code.has_value());
        ASSERT_TRUE(call([&](AdminClient::Done done) {
            return admin->login(QStringLiteral("correct horse battery"), *code, false, nullptr, std::move(done));
        }).ok());
        ASSERT_TRUE(admin->hasPass());
        answerAdminDialogs([this](const QString &message, const QString &button) {
            confirmations.append(message + QStringLiteral(" | ") + button);
            return confirmAnswer;
        },
                           [this](const QString &suggested) {
                               suggestions.append(suggested);
                               return savePath;
                           });
    }

    void TearDown() override { answerAdminDialogs({}, {}); }

    AdminClient::Outcome call(const std::function<quint64(AdminClient::Done)> &start)
    {
        std::optional<AdminClient::Outcome> outcome;
        start([&](const AdminClient::Outcome &answer) { outcome = answer; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 20000));
        return outcome.value_or(AdminClient::Outcome {J(), QStringLiteral("no answer")});
    }

    void sql(const QString &statement) { ASSERT_TRUE(service.execSql(statement)) << statement.toStdString(); }

    static QString at(qint64 milliseconds) { return QString::number(milliseconds); }
    // A time as the service writes it.
    static QByteArray iso(qint64 milliseconds)
    {
        return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs).toUtf8();
    }

    // Shows the page at a size and saves it where the build keeps its screenshots.
    void render(QWidget &page, const QString &name, QSize size = QSize(760, 900))
    {
        page.resize(size);
        page.show();
        // Rows added to a shown page appear on the next turns of the event loop.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        const QString folder = screenshotFolder();
        QDir().mkpath(folder);
        page.grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }

    ScopedEnvironment serviceNow {"WORKLARK_SERVICE_NOW", QString::number(noonMs)};
    ServiceProcess service;
    QString key;
    SimSecretStore secrets;
    AdminClient::Setup clientSetup;
    std::unique_ptr<AdminClient> admin;
    TestClock clock {QDateTime::fromMSecsSinceEpoch(noonMs, Qt::UTC)};
    QStringList confirmations;
    bool confirmAnswer = true;
    QStringList suggestions;
    QString savePath;
};

} // namespace wl::test
