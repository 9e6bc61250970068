#include "ServiceOptions.h"
#include "auth/OAuthProviders.h"
#include "storage/DatabaseTarget.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(ServiceOptions, ReadsTheListenAddress)
{
    struct Case
    {
        const char *text;
        bool ok;
        const char *address;
        quint16 port;
    };
    const Case cases[] = {
        {"127.0.0.1:9000", true, "127.0.0.1", 9000},
        {"0.0.0.0", true, "0.0.0.0", 8787},
        {":0", true, "127.0.0.1", 0},
        {"[::1]:8443", true, "::1", 8443},
        {"localhost:80", true, "127.0.0.1", 80},
        {"127.0.0.1:70000", false, "", 0},
        {"example.org:80", false, "", 0},
        {"[::1", false, "", 0},
    };
    for (const Case &c : cases) {
        QHostAddress address(QHostAddress::LocalHost);
        quint16 port = wls::ServiceOptions::defaultPort;
        EXPECT_EQ(wls::parseListen(QString::fromLatin1(c.text), &address, &port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(address, QHostAddress(QString::fromLatin1(c.address))) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(ServiceOptions, ReadsPostgresAddressesAndNeverShowsThePassword)
{
    QString error;
    const auto remote = wls::DatabaseTarget::parse(
        QStringLiteral("postgresql://worklark:p%40ss%3Bword@db.internal:5433/accounts?sslmode=require&connect_timeout=5"), &error);
    ASSERT_TRUE(remote) << error.toStdString();
    EXPECT_EQ(remote->kind, wls::DatabaseTarget::Kind::postgres);
    EXPECT_EQ(remote->host, QStringLiteral("db.internal"));
    EXPECT_EQ(remote->port, 5433);
    EXPECT_EQ(remote->database, QStringLiteral("accounts"));
    EXPECT_EQ(remote->user, QStringLiteral("worklark"));
    EXPECT_EQ(remote->password, QStringLiteral("p@ss;word"));
    EXPECT_EQ(remote->options, QStringLiteral("sslmode=require;connect_timeout=5"));
    EXPECT_FALSE(remote->describe().contains(QStringLiteral("p@ss")));

    const auto socket = wls::DatabaseTarget::parse(QStringLiteral("postgres:///accounts?host=/run/postgresql&user=svc"), &error);
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->host, QStringLiteral("/run/postgresql"));
    EXPECT_EQ(socket->user, QStringLiteral("svc"));

    const auto file = wls::DatabaseTarget::parse(QStringLiteral("/var/lib/worklark/service.sqlite"), &error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kind, wls::DatabaseTarget::Kind::sqlite);

    for (const char *bad : {"postgresql://host/", "postgresql://host/db?port=x", "postgresql://host/db?options=a;b", ""}) {
        EXPECT_FALSE(wls::DatabaseTarget::parse(QString::fromLatin1(bad), &error)) << bad;
    }
}

TEST(ServiceOptions, AProviderIsReachedOnlyOverHttpsOrOnLoopback)
{
    struct Case
    {
        const char *key;
        const char *address; // nullptr: left out
        bool ok;
    };
    const Case cases[] = {
        {"jwks_uri", nullptr, true},
        {"jwks_uri", "https://idp.example.com/keys", true},
        {"jwks_uri", "http://127.0.0.1:9000/jwks", true},
        {"jwks_uri", "http://[::1]:9000/jwks", true},
        {"jwks_uri", "http://localhost/jwks", true},
        {"jwks_uri", "http://idp.example.com/keys", false},
        {"jwks_uri", "ftp://idp.example.com/keys", false},
        {"jwks_uri", "", false},
        {"authorization_endpoint", "http://127.0.0.1:9000/auth", true},
        {"authorization_endpoint", "http://idp.example.com/auth", false},
        {"token_endpoint", "http://localhost:9000/token", true},
        {"token_endpoint", "http://idp.example.com/token", false},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        QJsonObject provider {{QStringLiteral("issuer"), QStringLiteral("https://idp.example.com")},
                              {QStringLiteral("client_id"), QStringLiteral("id")},
                              {QStringLiteral("client_secret"), QStringLiteral("secret")},
                              {QStringLiteral("authorization_endpoint"), QStringLiteral("https://idp.example.com/auth")},
                              {QStringLiteral("token_endpoint"), QStringLiteral("https://idp.example.com/token")}};
        if (c.address) {
            provider.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.address));
        }
        const std::string what = std::string(c.key) + " " + (c.address ? c.address : "none");
        const QString path = folder.filePath(QStringLiteral("providers.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject {{QStringLiteral("google"), provider}}).toJson());
        file.close();
        QString error;
        const auto read = wls::readOAuthProviders(path, &error);
        EXPECT_EQ(read.has_value(), c.ok) << what;
        if (read && QLatin1String(c.key) == QLatin1String("jwks_uri")) {
            EXPECT_EQ(read->value(QStringLiteral("google")).jwksAddress.toString(), QString::fromLatin1(c.address ? c.address : ""));
        } else if (!read) {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.key))) << what << ": " << error.toStdString();
        }
    }
}

} // namespace
} // namespace wl::test
