#include "platform/sim/SimServices.h"
#include "program/MachineIdentifier.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace wl;

TEST(MachineIdentifier, DigestOfThePrefixAndTheComputersIdentifier)
{
    EXPECT_EQ(MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b"), QStringLiteral("host")),
              QStringLiteral("5a1e082757c7b5798a95a8f9d081ad514ff410cf07752272b1133f1bdb3fd9f0"));
    // The machine-id file ends in a line break.
    EXPECT_EQ(MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b\n"), QString()),
              MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b"), QString()));
    EXPECT_EQ(MachineIdentifier::digestOf(QString(), QStringLiteral("studio-laptop")),
              QStringLiteral("2a43f62308cd30e068af614dfa4a6414e67af13d8eefd42fe5f4a673066276e8"));
    EXPECT_EQ(MachineIdentifier::digestOf(QString(), QString()),
              QStringLiteral("eb4f3c2325fe8df4e68c6fa1dbe93b549fb4fff6c3d746bf50acbce2743824ed"));
    EXPECT_NE(MachineIdentifier::digestOf(QStringLiteral("a"), QString()),
              MachineIdentifier::digestOf(QStringLiteral("b"), QString()));
}

TEST(MachineIdentifier, IsWorkedOutOnceForTheRun)
{
    SimMachineIdentity identity;
    const QString first = MachineIdentifier::machineIdentifier(&identity);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(first).hasMatch());
    identity.setPlatformUUID(QStringLiteral("another"));
    EXPECT_EQ(MachineIdentifier::machineIdentifier(&identity), first);
}
