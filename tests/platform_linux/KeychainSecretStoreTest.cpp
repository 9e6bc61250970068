#include "TestSupport.h"

#include "platform/linux/KeychainSecretStore.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// The test program has no session bus, so there is no keyring: the secret must then
// be refused, not kept somewhere else in the clear.
TEST(KeychainSecretStore, withoutAKeyringNothingIsStoredInTheClear)
{
    KeychainSecretStore store(QStringLiteral("nl.tobrindunhaveld.worklark.test"), 5000);
    const QString secret = QStringLiteral("wl-secret-7f3a9c");
    EXPECT_FALSE(store.write(QStringLiteral("account key"), secret));
    EXPECT_FALSE(store.read(QStringLiteral("account key")));

    QDirIterator files(test::testHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
    }
}

} // namespace
