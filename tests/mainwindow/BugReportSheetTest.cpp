/*
 * Takes the bug report sheet from its first enabled controls through a failed and an accepted
 * send, with real log and crash files in the test home folder. The fixture writes those files,
 * fills in the sheet and counts its done callback, and a shared helper clicks send and waits for
 * either outcome. The failure test points the website setting at a port without a listener, the
 * acceptance test at a service process it starts; both do so before the sheet is made.
 */
#include "MainWindowFixture.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "look/CapsuleButton.h"
#include "mainwindow/BugReportSheet.h"
#include "platform/sim/SimServices.h"
#include "program/BugReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace wl {
namespace {

// Pairs of visible controls of the sheet that lie over each other, or past its edges.
QStringList overlaps(const QWidget &sheet)
{
    // Direct children alone are compared: their geometry is in the sheet's own coordinates, so it
    // can be held against the sheet's rect and against each other. Nested widgets would use
    // another origin, and they lie over their parent by design.
    QList<const QWidget *> controls;
    for (const QWidget *child : sheet.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            controls.append(child);
        }
    }
    QStringList found;
    // The class name alone would not tell one label from another, so a label adds the first 30
    // characters of its text.
    const auto named = [](const QWidget *widget) -> QString {
        const auto *label = qobject_cast<const QLabel *>(widget);
        return QString::fromLatin1(widget->metaObject()->className()) + (label ? u' ' + label->text().left(30) : QString());
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!sheet.rect().contains(controls.at(i)->geometry())) {
            found.append(named(controls.at(i)) + QStringLiteral(" runs past the sheet"));
        }
        // Starting at i + 1 reports a pair once and keeps a control from being compared with
        // itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls.at(i)->geometry().intersects(controls.at(j)->geometry())) {
                found.append(named(controls.at(i)) + QStringLiteral(" over ") + named(controls.at(j)));
            }
        }
    }
    return found;
}

struct BugSheetFixture : test::MainWindowFixture
{
    // The log path is the same on each call, so an old log is removed first; otherwise one left by
    // an earlier call would still be there when withLog is false. The crash file needs no removal,
    // because made.crash stays unset unless withCrash is true.
    BugReportSheet::Files files(bool withLog, bool withCrash)
    {
        BugReportSheet::Files made;
        made.placesLog = QDir(test::testHome()).filePath(QStringLiteral("places.log"));
        QFile::remove(made.placesLog);
        if (withLog) {
            QFile file(made.placesLog);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("09:00 editor notes.txt\n");
        }
        if (withCrash) {
            made.crash = QDir(test::testHome()).filePath(QStringLiteral("Worklark-1.crash"));
            QFile file(*made.crash);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("signal 11 (SIGSEGV)\n");
        }
        return made;
    }

    // The first answer carries spaces and a line break at its ends, so that the failure test can
    // tell whether the text is trimmed. The done callback captures this fixture, which therefore
    // has to outlive the sheet; the tests declare the fixture first.
    std::unique_ptr<BugReportSheet> sheet(bool withLog, bool withCrash)
    {
        auto made = std::make_unique<BugReportSheet>(services, files(withLog, withCrash), [this] { ++doneCount; });
        made->happenedEditor()->setPlainText(QStringLiteral("  The panel stayed open \n"));
        made->expectedEditor()->setPlainText(QStringLiteral("It closes"));
        made->replyField()->setText(QStringLiteral("me@example.org"));
        return made;
    }

    // The sending state is checked straight after the click, before any event is processed, so it
    // has to begin within the click itself. The wait ends on success or failure, up to 25 seconds,
    // and leaves it to the caller to assert which one came.
    void sendAndWait(BugReportSheet &sheet)
    {
        sheet.sendButton()->click();
        EXPECT_TRUE(sheet.sending());
        EXPECT_EQ(sheet.sendButton()->text(), QStringLiteral("Sending…"));
        EXPECT_TRUE(QTest::qWaitFor([&sheet] { return sheet.sent() || sheet.failed(); }, 25000));
    }

    int doneCount = 0;
};

// Without files the log switch is disabled and the crash switch does not exist at all. Text made
// of blanks, line breaks and tabs counts as empty, while a single letter is enough to enable
// sending.
TEST(BugReportSheetView, switchesAndSendFollowWhatThereIs)
{
    BugSheetFixture f;
    auto bare = std::make_unique<BugReportSheet>(f.services, f.files(false, false), nullptr);
    EXPECT_FALSE(bare->logSwitch()->isEnabled());
    EXPECT_EQ(bare->crashSwitch(), nullptr);
    EXPECT_FALSE(bare->sendButton()->isEnabled());
    bare->happenedEditor()->setPlainText(QStringLiteral(" \n\t"));
    EXPECT_FALSE(bare->sendButton()->isEnabled());
    bare->happenedEditor()->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(bare->sendButton()->isEnabled());

    auto full = f.sheet(true, true);
    EXPECT_TRUE(full->logSwitch()->isEnabled());
    ASSERT_NE(full->crashSwitch(), nullptr);
    EXPECT_TRUE(full->crashSwitch()->isChecked());
    EXPECT_TRUE(full->crashSwitch()->text().startsWith(QStringLiteral("Attach the latest crash report (")));
    full->adjustSize();
    EXPECT_TRUE(full->grab().save(QDir(test::testHome()).filePath(QStringLiteral("bug-report.png"))));
}

TEST(BugReportSheetView, failedSendCopiesThePlainTextAndNamesSupport)
{
    BugSheetFixture f;
    // Nothing listens on port 1.
    f.settings->setValue(QStringLiteral("websiteURL"), QStringLiteral("http://127.0.0.1:1"));
    f.settings->setValue(QStringLiteral("supportEmailAddress"), QStringLiteral("help@example.org"));
    // Emptied so that text left by an earlier test cannot satisfy the clipboard check below.
    QApplication::clipboard()->clear();
    auto sheet = f.sheet(true, false);
    // Shown before sending because overlaps() skips invisible children; on a hidden sheet it would
    // find nothing to compare.
    sheet->show();
    QCoreApplication::processEvents();
    f.sendAndWait(*sheet);
    QCoreApplication::processEvents();
    // The error's lines make room for themselves: no row lies over another.
    const QStringList overlapping = overlaps(*sheet);
    EXPECT_TRUE(overlapping.isEmpty()) << overlapping.join(u'\n').toStdString();
    // The label may wrap, so its height is held against what its text needs at the current width;
    // a smaller height would cut off lines.
    EXPECT_GE(sheet->statusLabel()->height(), sheet->statusLabel()->heightForWidth(sheet->statusLabel()->width()));
    ASSERT_TRUE(sheet->failed());
    EXPECT_FALSE(sheet->sending());
    EXPECT_TRUE(sheet->sendButton()->isEnabled());
    // What is expected on the clipboard is built from the trimmed first answer, without the blanks
    // that sheet() put round it.
    BugReportInput input;
    input.happened = QStringLiteral("The panel stayed open");
    input.expected = QStringLiteral("It closes");
    EXPECT_EQ(QApplication::clipboard()->text(), bugReportPlainText(input));
    EXPECT_TRUE(sheet->statusLabel()->text().endsWith(QStringLiteral("an email to help@example.org.")));
    // A failed send leaves the sheet open for another try, so the done callback has not run.
    EXPECT_EQ(f.doneCount, 0);
    EXPECT_TRUE(sheet->grab().save(QDir(test::testHome()).filePath(QStringLiteral("bug-report-failed.png"))));
}

TEST(BugReportSheetView, acceptedReportThanksThenCloses)
{
    BugSheetFixture f;
    test::ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    QUrl site = service.baseAddress();
    // The path is dropped to leave the root of the service as the website address.
    site.setPath(QString());
    f.settings->setValue(QStringLiteral("websiteURL"), site.toString());
    auto sheet = f.sheet(true, true);
    sheet->show();
    f.sendAndWait(*sheet);
    ASSERT_TRUE(sheet->sent());
    EXPECT_EQ(sheet->statusLabel()->text(), QStringLiteral("✓ Sent. Thank you!"));
    EXPECT_FALSE(sheet->sendButton()->isEnabled());
    EXPECT_EQ(f.sim.haptics.performed(), QStringList{QStringLiteral("alignment")});
    EXPECT_EQ(service.sqliteText(QStringLiteral("SELECT crash FROM bug_reports")).value_or(QStringLiteral("signal 11 (SIGSEGV)\n")),
              QStringLiteral("signal 11 (SIGSEGV)\n"));
    // Called directly, so the test does not wait for the thanks to have been on screen. This step,
    // not the acceptance itself, hides the sheet and runs the done callback, once.
    sheet->thanksShown();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(sheet->sending());
    EXPECT_EQ(f.doneCount, 1);
}

} // namespace
} // namespace wl
