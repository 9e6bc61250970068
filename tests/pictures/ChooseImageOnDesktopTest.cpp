/*
 * Runs the image chooser as a separate process on an X display, drives its dialog with xdotool key
 * presses and checks the line it prints. Each call of answer goes through one full round: start,
 * wait for the window, activate it, type, press keys, wait for the exit. The tests share the
 * fixture's display, and the temporary folder serves as the program's home and holds the files to
 * be chosen.
 */
#include "TestSupport.h"
#include "X11TestDisplay.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

// Passed to the program and also searched for as the window name. xdotool reads a name as a
// regular expression, so special characters here would need escaping.
const QString title = QStringLiteral("Choose an image for Films");

// The chooser program on a real X server with a window manager, answered with
// the keyboard as a user would.
class ChooseImageOnDesktopTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        // A skip inside the base SetUp only returns from that function, so the rest of this one
        // has to be left by hand.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(folder.isValid());
    }

    // Opens the dialog, types the keys and gives what the program printed.
    QString answer(const QStringList &typed, const QStringList &keys)
    {
        QProcess chooser;
        QProcessEnvironment environment = s_display->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), folder.path());
        chooser.setProcessEnvironment(environment);
        chooser.setWorkingDirectory(folder.path());
        endWithTestProgram(chooser);
        chooser.start(wl::test::place("WL_CHOOSE_IMAGE"), {title});
        if (!chooser.waitForStarted()) {
            // Failures come back as ordinary text that no test expects, so the failed comparison
            // itself says which step went wrong.
            return QStringLiteral("did not start");
        }
        // The window appears some time after the process has started; keys sent earlier would not
        // reach it.
        const bool shown = waitUntil([] {
            return s_display->xdotool({QStringLiteral("search"), QStringLiteral("--name"), title});
        }, wl::test::patience);
        if (!shown) {
            chooser.kill();
            // kill returns before the process is gone, so wait for its end before the QProcess is
            // destroyed.
            chooser.waitForFinished();
            return QStringLiteral("no dialog");
        }
        // The window manager gives the new dialog the focus; the file name field has it inside.
        s_display->xdotool({QStringLiteral("search"), QStringLiteral("--name"), title, QStringLiteral("windowactivate"),
                            QStringLiteral("--sync")});
        // Text goes in before the keys, so a path is complete when Return confirms it. Either list
        // may be empty, as when Escape is pressed alone.
        for (const QString &text : typed) {
            s_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
        }
        for (const QString &key : keys) {
            s_display->xdotool({QStringLiteral("key"), key});
        }
        if (!chooser.waitForFinished(15000)) {
            chooser.kill();
            chooser.waitForFinished();
            return QStringLiteral("still open");
        }
        return QString::fromUtf8(chooser.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(ChooseImageOnDesktopTest, AChosenPhotoIsStoredAtTheStoredSide)
{
    const QString path = folder.filePath(QStringLiteral("harbour.jpg"));
    QImage photo(2400, 1800, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x6F, 0x9E));
    ASSERT_TRUE(photo.save(path));
    // The longer side shrinks from 2400 to 512, and 1800 * 512 / 2400 = 384.
    EXPECT_EQ(answer({path}, {QStringLiteral("Return")}), QStringLiteral("stored 512x384"));
}

TEST_F(ChooseImageOnDesktopTest, EscapeCancelsAndAFileThatIsNoImageIsRefused)
{
    EXPECT_EQ(answer({}, {QStringLiteral("Escape")}), QStringLiteral("cancelled"));

    const QString path = folder.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("only words");
    // Closing flushes the text to disk before the other process opens the file. Its name ends in
    // .png, so the refusal must come from the content.
    file.close();
    EXPECT_TRUE(answer({path}, {QStringLiteral("Return")}).startsWith(QStringLiteral("refused ")));
}

} // namespace wl::test
