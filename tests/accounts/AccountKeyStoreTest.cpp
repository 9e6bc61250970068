#include "accounts/AccountKeyStore.h"

#include "platform/sim/SimServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// A keyring that takes nothing in.
class RefusingSecrets final : public SecretStore
{
public:
    std::optional<QString> read(const QString &) const override { return std::nullopt; }
    bool write(const QString &, const QString &) override { return false; }
    bool remove(const QString &) override { return false; }
};

class AccountKeyStoreTest : public ::testing::Test
{
protected:
    void writeOldFile(const QByteArray &text)
    {
        QFile file(oldFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
    QString oldFile = folder.filePath(QStringLiteral("account-key"));
    SimSecretStore secrets;
    AccountKeyStore keys {&secrets, AccountKeyStore::keyNameFor(std::nullopt), oldFile};
};

TEST_F(AccountKeyStoreTest, MovesAnOldKeyFileIntoTheKeyringOnce)
{
    writeOldFile("  the-key\n");
    EXPECT_EQ(keys.readKey(), QStringLiteral("the-key"));
    EXPECT_EQ(secrets.read(QStringLiteral("account-key")), QStringLiteral("the-key"));
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_EQ(keys.readKey(), QStringLiteral("the-key"));
}

TEST_F(AccountKeyStoreTest, LeavesAFileOfBlanksAloneAndAFileTheKeyringRefused)
{
    writeOldFile(" \n\t");
    EXPECT_FALSE(keys.readKey());
    EXPECT_TRUE(QFile::exists(oldFile));

    writeOldFile("the-key\n");
    RefusingSecrets refusing;
    AccountKeyStore refused(&refusing, QStringLiteral("account-key"), oldFile);
    EXPECT_EQ(refused.readKey(), QStringLiteral("the-key"));
    EXPECT_TRUE(QFile::exists(oldFile)); // tried again at the next read
}

TEST_F(AccountKeyStoreTest, RemovingTakesTheKeyItsAddressAndTheOldFile)
{
    keys.writeKey(std::nullopt); // nothing stored: nothing happens
    keys.writeAddress(QUrl(QStringLiteral("https://hours.example.org/")));
    keys.writeKey(QStringLiteral("k1"));
    EXPECT_EQ(keys.readAddress(), QUrl(QStringLiteral("https://hours.example.org/")));
    writeOldFile("k0");
    keys.writeKey(std::nullopt);
    EXPECT_FALSE(keys.readKey());
    EXPECT_FALSE(keys.readAddress());
    EXPECT_FALSE(QFile::exists(oldFile));
}

TEST_F(AccountKeyStoreTest, ASeparateDataFolderHasItsOwnKey)
{
    AccountKeyStore separate(&secrets, AccountKeyStore::keyNameFor(QStringLiteral("/tmp/other")), oldFile);
    separate.writeKey(QStringLiteral("other-key"));
    EXPECT_EQ(AccountKeyStore::keyNameFor(QStringLiteral("/tmp/other")), QStringLiteral("account-key /tmp/other"));
    EXPECT_EQ(AccountKeyStore::addressNameFor(QStringLiteral("account-key /tmp/other")), QStringLiteral("account-service /tmp/other"));
    EXPECT_FALSE(keys.readKey());
    keys.writeKey(QStringLiteral("own-key"));
    EXPECT_EQ(separate.readKey(), QStringLiteral("other-key"));
}

} // namespace
} // namespace wl::test
