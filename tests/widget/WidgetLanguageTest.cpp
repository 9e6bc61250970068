#include "WidgetLanguage.h"
#include "platform/Settings.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

// The widget shows the language chosen in the program, read from the program's own settings file
// (the widget links none of the program's code).
TEST(WidgetLanguage, FollowsTheProgramsChoice)
{
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("de"), QStringLiteral("de")},
        {QStringLiteral("pt-BR"), QStringLiteral("pt_BR")},
        {QStringLiteral("en"), QStringLiteral("en")},
        {QString(), QString()}, // same as the computer
    };
    for (const auto &[chosen, expected] : cases) {
        QTemporaryDir config;
        QDir(config.path()).mkpath(QStringLiteral("Worklark"));
        {
            Settings settings(config.filePath(QStringLiteral("Worklark/Worklark.conf")));
            // As the program's language menu stores it.
            if (!chosen.isEmpty()) {
                settings.setValue(QStringLiteral("AppleLanguages"), QStringList {chosen});
            }
            settings.sync();
        }
        EXPECT_EQ(widget::chosenLanguage(config.path()), expected) << chosen.toStdString();
    }
    QTemporaryDir empty;
    EXPECT_EQ(widget::chosenLanguage(empty.path()), QString()) << "no settings file";
}
