/*
 * Checks how desktop entry text is parsed, how a program name is taken from an Exec line, and how
 * a window is matched to an entry. The first two tests hand text straight to static functions. The
 * fixture tests write entry files into two temporary folders, build one DesktopEntries over both
 * with the user's folder first, and then ask for matches by window instance, window class and
 * program names.
 */
#include "platform/linux/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace wl;
using wl::test::writeTestFile;

namespace {

TEST(DesktopEntries, readsOnlyTheMainGroupOfApplicationEntries)
{
    // The action group repeats Name and Exec after the main group, so a parser that ignored group
    // headers would end up with "New window" and "other". The quotes keep the space of "My App"
    // inside the path; dropping the folder and %U then leaves "app".
    const auto entry = DesktopEntries::parse(QStringLiteral("org.example.App"),
                                             "# comment\n[Desktop Entry]\nType=Application\nName=Example\n"
                                             "Exec=\"/opt/My App/app\" %U\nStartupWMClass=ExampleApp\nNoDisplay=true\n"
                                             "[Desktop Action new]\nName=New window\nExec=other\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, (DesktopEntry {QStringLiteral("org.example.App"), QStringLiteral("Example"), QStringLiteral("ExampleApp"),
                                     QStringLiteral("app"), true}));

    // One reason for refusal each: a type other than Application, a hidden entry, and no main
    // group. Hidden=true yields no entry at all, while NoDisplay=true above still yields one with
    // its flag set.
    EXPECT_FALSE(DesktopEntries::parse(QStringLiteral("link"), "[Desktop Entry]\nType=Link\nName=Site\n"));
    EXPECT_FALSE(DesktopEntries::parse(QStringLiteral("gone"), "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n"));
    EXPECT_FALSE(DesktopEntries::parse(QStringLiteral("other"), "[Other Group]\nType=Application\n"));
}

TEST(DesktopEntries, findsTheProgramOfAnExecLine)
{
    // In the env row the command and both NAME=value words are passed over before the folder is
    // cut from the path, which leaves ZoomLauncher. A line of blanks gives an empty name.
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("firefox-esr %u"), QStringLiteral("firefox-esr")},
        {QStringLiteral("/usr/bin/gimp-2.10 %U"), QStringLiteral("gimp-2.10")},
        {QStringLiteral("env GDK_BACKEND=x11 LANG=C /opt/zoom/ZoomLauncher %U"), QStringLiteral("ZoomLauncher")},
        {QStringLiteral("\"/opt/My Editor/editor\" --new"), QStringLiteral("editor")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto &[exec, program] : cases) {
        EXPECT_EQ(DesktopEntries::programOf(exec), program) << exec.toStdString();
    }
}

class DesktopEntriesMatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so m_entries is not used while it
        // is still null.
        ASSERT_TRUE(m_user.isValid() && m_system.isValid());
        writeTestFile(m_system.filePath(QStringLiteral("org.gnome.Nautilus.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Files\nExec=nautilus --new-window %U\n");
        writeTestFile(m_system.filePath(QStringLiteral("firefox-esr.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Firefox ESR\nExec=/usr/lib/firefox-esr/firefox-esr %u\n");
        writeTestFile(m_system.filePath(QStringLiteral("chrome-app.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Mail app\nExec=chromium --app-id=x\nStartupWMClass=crx_mail\n");
        // Starts the same program as chromium.desktop and differs in being hidden from menus,
        // which the matching test uses to see which of the two is preferred.
        writeTestFile(m_system.filePath(QStringLiteral("helper.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Helper\nExec=chromium --helper\nNoDisplay=true\n");
        writeTestFile(m_system.filePath(QStringLiteral("chromium.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Chromium\nExec=chromium %U\n");
        writeTestFile(m_system.filePath(QStringLiteral("kde4/kate.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Kate (old)\nExec=kate\n");
        // The user's folder comes first: its entry replaces the system's, and a deleted one hides it.
        writeTestFile(m_user.filePath(QStringLiteral("chromium.desktop")),
                  "[Desktop Entry]\nType=Application\nName=My Chromium\nExec=chromium --incognito\n");
        writeTestFile(m_user.filePath(QStringLiteral("firefox-esr.desktop")), "[Desktop Entry]\nType=Application\nHidden=true\n");
        m_entries = std::make_unique<DesktopEntries>(QStringList {m_user.path(), m_system.path()});
    }

    QString idFor(const QString &instance, const QString &windowClass, const QStringList &programs = {}) const
    {
        // A missing match becomes a visible text, so it can be compared like an id and shows up
        // clearly in a failure.
        const auto entry = m_entries->match(instance, windowClass, programs);
        return entry ? entry->id : QStringLiteral("(none)");
    }

    QTemporaryDir m_user;
    QTemporaryDir m_system;
    std::unique_ptr<DesktopEntries> m_entries;
};

TEST_F(DesktopEntriesMatch, followsTheRuleInItsOrder)
{
    // The class and the program both point to Chromium, but the instance equals the StartupWMClass
    // of chrome-app, and that decides.
    EXPECT_EQ(idFor(QStringLiteral("crx_mail"), QStringLiteral("Chromium"), {QStringLiteral("chromium")}), QStringLiteral("chrome-app"));
    EXPECT_EQ(idFor(QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Org.gnome.Nautilus")), QStringLiteral("org.gnome.Nautilus"));
    EXPECT_EQ(idFor(QStringLiteral("nautilus"), QStringLiteral("Nautilus")), QStringLiteral("org.gnome.Nautilus"));
    // The id of a file in a subfolder joins the path with a dash: kde4/kate.desktop becomes
    // kde4-kate.
    EXPECT_EQ(idFor(QStringLiteral("kate"), QStringLiteral("Kate"), {QStringLiteral("kate")}), QStringLiteral("kde4-kate"));
    // Shown entries win over hidden ones that start the same program.
    EXPECT_EQ(idFor(QStringLiteral("x"), QStringLiteral("X"), {QStringLiteral("chromium")}), QStringLiteral("chromium"));
    // The system's entry would fit by class and by program, yet the user's hidden file of the same
    // name takes it out.
    EXPECT_EQ(idFor(QStringLiteral("Navigator"), QStringLiteral("firefox-esr"), {QStringLiteral("firefox-esr")}), QStringLiteral("(none)"));
    // Most entries here have no StartupWMClass, so an empty window name must not count as equal to
    // that empty field.
    EXPECT_EQ(idFor(QString(), QString(), {}), QStringLiteral("(none)"));
}

TEST_F(DesktopEntriesMatch, theFirstFolderWins)
{
    const auto chromium = m_entries->match(QStringLiteral("chromium"), QStringLiteral("Chromium"), {});
    ASSERT_TRUE(chromium);
    // Both folders hold chromium.desktop and so give the same id; the name tells which file was
    // used.
    EXPECT_EQ(chromium->name, QStringLiteral("My Chromium"));
}

} // namespace
