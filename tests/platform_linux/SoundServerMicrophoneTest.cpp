#include "platform/linux/SoundServerMicrophone.h"

#include <gtest/gtest.h>

using namespace wl;

TEST(SoundServerMicrophone, RecordingStreamsNameTheirApplications)
{
    const QString listing = QStringLiteral(
        "Source Output #41\n"
        "\tDriver: protocol-native.c\n"
        "\tProperties:\n"
        "\t\tapplication.name = \"ZOOM VoiceEngine\"\n"
        "\t\tapplication.process.binary = \"zoom\"\n"
        "\t\tapplication.process.id = \"4242\"\n"
        "\n"
        "Source Output #42\n"
        "\tProperties:\n"
        "\t\tapplication.name = \"Chromium\"\n"
        "\t\tapplication.id = \"chromium\"\n"
        "\n"
        "Source Output #43\n"
        "\tProperties:\n"
        "\t\tmedia.name = \"capture\"\n");
    EXPECT_EQ(SoundServerMicrophone::applicationsIn(listing), (QStringList {QStringLiteral("zoom"), QStringLiteral("chromium")}));
    EXPECT_TRUE(SoundServerMicrophone::applicationsIn(QString()).isEmpty());
}

TEST(SoundServerMicrophone, AMissingSoundServerMeansNoOne)
{
    SoundServerMicrophone microphone(QStringLiteral("/nonexistent/pactl"));
    EXPECT_TRUE(microphone.applications().isEmpty());
}
