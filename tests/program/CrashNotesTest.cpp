#include "PrivateModes.h"
#include "TestSupport.h"

#include "program/BugReport.h"
#include "program/CrashNotes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// gcc says it runs under AddressSanitizer with a macro, clang with a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WL_CLANG_ASAN 1
#endif
#endif
#ifndef WL_CLANG_ASAN
#define WL_CLANG_ASAN 0
#endif

namespace wl::test {
namespace {

// An address the compiler can't see is null, so the write really happens.
int *volatile nowhere = nullptr;

[[gnu::noinline]] void crashOnPurpose()
{
    *nowhere = 1;
}

TEST(CrashNotesTest, ChildThatCrashesLeavesANoteAndStillDiesOfItsSignal)
{
#if defined(__SANITIZE_ADDRESS__) || WL_CLANG_ASAN
    GTEST_SKIP() << "the sanitizers take fatal signals before the crash-note handler";
#endif
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("logs"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        installCrashNotes(notes);
        crashOnPurpose();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const auto note = newestCrashNote(notes);
    ASSERT_TRUE(note);
    QFile file(*note);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("signal 11 (SEGV)\ntime "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nversion Worklark "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("backtrace:\n"))) << text.toStdString();
    EXPECT_GT(text.count(QLatin1Char('\n')), 4);
}

// The notes share the logs folder with the places log, and may make it first.
TEST(CrashNotesTest, MakesItsFoldersPrivate)
{
    QTemporaryDir folder;
    const QString state = folder.filePath(QStringLiteral("state"));
    const QString notes = state + QStringLiteral("/Worklark");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::umask(022);
        installCrashNotes(notes);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(modeOf(state), 0700);
    EXPECT_EQ(modeOf(notes), 0700);
}

} // namespace
} // namespace wl::test
