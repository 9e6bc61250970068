/*
 * Checks how the key store keeps an account key and its service address in a keyring, and how it
 * moves a key left in an old file there. The fixture gives a test its own folder, simulated
 * keyring and store. With holdAnswers the keyring keeps its answers back and answerHeld lets the
 * waiting ones through, so a test can stop between two steps of a move and look at file and
 * keyring.
 */
#include "accounts/AccountKeyStore.h"

#include "platform/sim/SimServices.h"

#include <QDir>
#include <QFile>
#include <QObject>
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
    // WriteOnly empties an existing file, so a second call replaces the text. The file closes on
    // return, which puts the text on disk before a store reads it.
    void writeOldFile(const QByteArray &text)
    {
        QFile file(oldFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Loads the key; none when the keyring has not answered.
    std::optional<AccountKeyStore::Kept> load(AccountKeyStore &store)
    {
        std::optional<AccountKeyStore::Kept> kept;
        store.load(&context, [&](const AccountKeyStore::Kept &answer) { kept = answer; });
        return kept;
    }

    // No key and no answer both come back as none, but a missing answer also fails the test.
    std::optional<QString> loadedKey(AccountKeyStore &store)
    {
        const auto kept = load(store);
        EXPECT_TRUE(kept);
        return kept ? kept->key : std::nullopt;
    }

    QTemporaryDir folder;
    QString oldFile = folder.filePath(QStringLiteral("account-key"));
    QObject context;
    SimSecretStore secrets;
    // Built from secrets and oldFile, and oldFile from folder, so the order of these members
    // matters.
    AccountKeyStore keys {&secrets, AccountKeyStore::keyNameFor(std::nullopt), oldFile};
};

// Holding the answers splits the move into three rounds: look for the key, write it, read it back.
// Between the second and the third both places hold the key, so an interruption there loses
// nothing.
TEST_F(AccountKeyStoreTest, MovesAnOldKeyFileIntoTheKeyringAndRemovesItOnlyOnceTheKeyringHasIt)
{
    writeOldFile("  the-key\n");
    secrets.holdAnswers(true);
    std::optional<AccountKeyStore::Kept> kept;
    keys.load(&context, [&](const AccountKeyStore::Kept &answer) { kept = answer; });
    EXPECT_EQ(keys.oldFileKey(), QStringLiteral("the-key")); // known before the keyring answers
    EXPECT_FALSE(kept);

    secrets.answerHeld(); // nothing in the keyring: the file's key goes in, its address is looked for
    EXPECT_FALSE(kept);
    EXPECT_TRUE(QFile::exists(oldFile));
    secrets.answerHeld(); // written, and no address
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->key, QStringLiteral("the-key"));
    EXPECT_FALSE(kept->address);
    EXPECT_TRUE(QFile::exists(oldFile));
    secrets.answerHeld(); // read back
    EXPECT_FALSE(QFile::exists(oldFile));
    secrets.holdAnswers(false);
    EXPECT_EQ(secrets.read(QStringLiteral("account-key")), QStringLiteral("the-key"));
    EXPECT_EQ(loadedKey(keys), QStringLiteral("the-key"));
    EXPECT_EQ(secrets.waitedCalls(), 0);
}

// A file that is empty once trimmed counts as no key and is not deleted. When the keyring refuses
// the write, the caller still gets the key from the file.
TEST_F(AccountKeyStoreTest, LeavesAFileOfBlanksAloneAndAFileTheKeyringRefused)
{
    writeOldFile(" \n\t");
    EXPECT_FALSE(loadedKey(keys));
    EXPECT_TRUE(QFile::exists(oldFile));

    writeOldFile("the-key\n");
    RefusingSecrets refusing;
    AccountKeyStore refused(&refusing, QStringLiteral("account-key"), oldFile);
    EXPECT_EQ(loadedKey(refused), QStringLiteral("the-key"));
    EXPECT_TRUE(QFile::exists(oldFile)); // tried again at the next start
}

TEST_F(AccountKeyStoreTest, ASignOutWhileTheOldFileMovesStands)
{
    writeOldFile("the-key");
    secrets.holdAnswers(true);
    std::optional<AccountKeyStore::Kept> kept;
    keys.load(&context, [&](const AccountKeyStore::Kept &answer) { kept = answer; });
    // Answers the look-up only, which makes the store ask for the write. That write stays held
    // while the sign-out below is carried out at once.
    secrets.answerHeld();
    secrets.holdAnswers(false);
    keys.writeKey(std::nullopt);
    EXPECT_FALSE(QFile::exists(oldFile));
    secrets.answerHeld(); // the move's write lands after the sign-out
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
}

TEST_F(AccountKeyStoreTest, RemovingTakesTheKeyItsAddressAndTheOldFile)
{
    keys.writeKey(std::nullopt); // nothing stored: nothing happens
    keys.writeAddress(QUrl(QStringLiteral("https://hours.example.org/")));
    keys.writeKey(QStringLiteral("k1"));
    EXPECT_EQ(load(keys)->address, QUrl(QStringLiteral("https://hours.example.org/")));
    // An old file beside a stored key: were it left behind, the next load would find the keyring
    // empty and bring k0 back.
    writeOldFile("k0");
    keys.writeKey(std::nullopt);
    const auto kept = load(keys);
    EXPECT_FALSE(kept->key);
    EXPECT_FALSE(kept->address);
    EXPECT_FALSE(secrets.read(QStringLiteral("account-service")));
    EXPECT_FALSE(QFile::exists(oldFile));
}

TEST_F(AccountKeyStoreTest, ASeparateDataFolderHasItsOwnKey)
{
    AccountKeyStore separate(&secrets, AccountKeyStore::keyNameFor(QStringLiteral("/tmp/other")), oldFile);
    separate.writeKey(QStringLiteral("other-key"));
    // The folder follows the plain name after a blank. The address name swaps "account-key" for
    // "account-service" and keeps that ending, so a key and its address stay paired.
    EXPECT_EQ(AccountKeyStore::keyNameFor(QStringLiteral("/tmp/other")), QStringLiteral("account-key /tmp/other"));
    EXPECT_EQ(AccountKeyStore::addressNameFor(QStringLiteral("account-key /tmp/other")), QStringLiteral("account-service /tmp/other"));
    EXPECT_FALSE(loadedKey(keys));
    keys.writeKey(QStringLiteral("own-key"));
    EXPECT_EQ(loadedKey(separate), QStringLiteral("other-key"));
}

} // namespace
} // namespace wl::test
