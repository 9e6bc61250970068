/*
 * Drives a group's page in a process of its own with real mouse and key events, and follows it
 * through the lines it prints. Each line starts with a word that tells its kind: a place to click,
 * or the group's current state as name and symbol. The test waits for a line, clicks or types
 * through xdotool, then waits for a state line that shows the effect. Lines read but not yet asked
 * for are kept, so the order of printing need not match the order of waiting.
 */
#include "TestSupport.h"
#include "X11TestDisplay.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

// A group's page on a real X server with a window manager, clicked and typed
// into as a user would.
class GroupPageOnDesktopTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as it may skip the test. A skip there only returns from the base,
        // so it has to be asked for again before the display is used.
        X11DisplayTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        QProcessEnvironment environment = s_display->environment();
        // Makes the child use the X server of the test whatever platform the surroundings name.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_page.setProcessEnvironment(environment);
        endWithTestProgram(m_page);
        m_page.start(wl::test::place("WL_GROUP_PAGE"), {});
        ASSERT_TRUE(m_page.waitForStarted());
    }

    void TearDown() override
    {
        // A skipped test never started the process. A running one is waited for after the kill, so
        // the QProcess is not destroyed while its child still runs.
        if (m_page.state() != QProcess::NotRunning) {
            m_page.kill();
            m_page.waitForFinished();
        }
    }

    // The first line the page printed that starts with the word, without it.
    QString waitForLine(const QString &word)
    {
        QString found;
        waitUntil([&] {
            // Takes in everything printed so far, including lines of other kinds, which stay in
            // the list for later calls.
            while (m_page.canReadLine()) {
                const QString line = QString::fromUtf8(m_page.readLine()).trimmed();
                m_lines.append(line);
            }
            for (const QString &line : std::as_const(m_lines)) {
                if (line.startsWith(word + QLatin1Char(' '))) {
                    found = line.mid(word.size() + 1);
                    return true;
                }
            }
            return false;
        }, wl::test::patience);
        // Uses the line up, so that the next call finds a newer one; identical lines already read
        // go with it. After a timeout the result is empty.
        m_lines.removeAll(word + QLatin1Char(' ') + found);
        return found;
    }

    void click(const QString &where)
    {
        // The first two words are the coordinates; further words, such as the popover's symbol,
        // are ignored.
        const QStringList point = where.split(QLatin1Char(' '));
        ASSERT_GE(point.size(), 2);
        s_display->xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), point.at(0), point.at(1)});
        s_display->xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

    QProcess m_page;
    QStringList m_lines;
};

} // namespace

TEST_F(GroupPageOnDesktopTest, TypingRenamesAndTheIconPopoverSetsASymbol)
{
    const QString name = waitForLine(QStringLiteral("name"));
    const QString icon = waitForLine(QStringLiteral("icon"));
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(icon.isEmpty());

    click(name);
    s_display->xdotool({QStringLiteral("key"), QStringLiteral("End")});
    s_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral(" 2")});
    EXPECT_FALSE(waitForLine(QStringLiteral("group")).isEmpty());
    QString last;
    // Typing can print a state line for each key, so lines are read until the full name appears.
    // Empty results of a timed-out wait do not replace the last state.
    waitUntil([&] {
        const QString line = waitForLine(QStringLiteral("group"));
        if (!line.isEmpty()) {
            last = line;
        }
        return last.startsWith(QStringLiteral("Films 2|"));
    }, 10000);
    EXPECT_EQ(last, QStringLiteral("Films 2|folder"));

    click(icon);
    const QString popover = waitForLine(QStringLiteral("popover"));
    ASSERT_FALSE(popover.isEmpty()) << "the icon popover did not open";
    // The popover's line holds x, y and then the symbol found at that place, which the click
    // should choose.
    const QString symbol = popover.section(QLatin1Char(' '), 2);
    click(popover);
    waitUntil([&] {
        const QString line = waitForLine(QStringLiteral("group"));
        if (!line.isEmpty()) {
            last = line;
        }
        return last.endsWith(QLatin1Char('|') + symbol);
    }, 10000);
    EXPECT_EQ(last, QStringLiteral("Films 2|") + symbol);
}

} // namespace wl::test
