#include "SingleInstanceGuard.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString kTitle = QStringLiteral("Brindlewharf 2025 for EFile (Special)");
} // namespace

TEST(SingleInstanceGuardTest, KeyIsTheTitleFollowedByTheEditionMark)
{
    QTemporaryDir run;
    SingleInstanceGuard g(kTitle, run.path());
    EXPECT_EQ(g.key(), QStringLiteral("Brindlewharf 2025 for EFile (Special)_brwf"));
    EXPECT_EQ(QFileInfo(g.LockFilePath()).absolutePath(), QFileInfo(run.path()).absoluteFilePath());
}

TEST(SingleInstanceGuardTest, ASecondGuardSeesTheFirstUntilItGoes)
{
    QTemporaryDir run;
    SingleInstanceGuard second(kTitle, run.path());
    {
        SingleInstanceGuard first(kTitle, run.path());
        EXPECT_FALSE(first.IsAnotherRunning());
        ASSERT_TRUE(first.TryToRun());
        EXPECT_FALSE(first.IsAnotherRunning());
        EXPECT_TRUE(second.IsAnotherRunning());
        EXPECT_FALSE(second.TryToRun());
    }
    EXPECT_FALSE(second.IsAnotherRunning());
    EXPECT_TRUE(second.TryToRun());
}

TEST(SingleInstanceGuardTest, EveryUserHasAGuardOfHisOwn)
{
    // Each user's program keeps its marker in that user's run folder.
    QTemporaryDir runOfAnn, runOfBob;
    SingleInstanceGuard ann(kTitle, runOfAnn.path());
    ASSERT_TRUE(ann.TryToRun());
    SingleInstanceGuard bob(kTitle, runOfBob.path());
    EXPECT_FALSE(bob.IsAnotherRunning());
    EXPECT_TRUE(bob.TryToRun());
}

TEST(SingleInstanceGuardTest, AFolderWithoutRoomForTheMarkerBlocksNobody)
{
    QTemporaryDir dir;
    SingleInstanceGuard g(kTitle, dir.filePath(QStringLiteral("missing/run")));
    EXPECT_FALSE(g.IsAnotherRunning());
    EXPECT_TRUE(g.TryToRun());
}

TEST(SingleInstanceGuardTest, AMarkerLeftByAKilledProcessDoesNotBlock)
{
    QTemporaryDir run;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SingleInstanceGuard g(kTitle, run.path());
        const char ok = g.TryToRun() ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1)
            _exit(2);
        // Killed while holding the marker: no destructor runs.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');
    {
        SingleInstanceGuard probe(kTitle, run.path());
        EXPECT_TRUE(probe.IsAnotherRunning());
        EXPECT_FALSE(probe.TryToRun());
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SingleInstanceGuard later(kTitle, run.path());
    EXPECT_FALSE(later.IsAnotherRunning());
    EXPECT_TRUE(later.TryToRun());
    SingleInstanceGuard third(kTitle, run.path());
    EXPECT_TRUE(third.IsAnotherRunning());
}
