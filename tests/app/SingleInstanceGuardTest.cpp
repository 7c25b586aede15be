#include "SingleInstanceGuard.h"
#include <QCoreApplication>
#include <QUuid>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A title of its own per test, so that parallel runs never meet.
QString uniqueTitle() { return QStringLiteral("Guard test ") + QUuid::createUuid().toString(QUuid::WithoutBraces); }
} // namespace

TEST(SingleInstanceGuardTest, KeyIsTheTitleFollowedByTheEditionMark)
{
    SingleInstanceGuard g(QStringLiteral("Brindlewharf 2025 for EFile (Special)"));
    EXPECT_EQ(g.key(), QStringLiteral("Brindlewharf 2025 for EFile (Special)_brwf"));
}

TEST(SingleInstanceGuardTest, ASecondGuardSeesTheFirstUntilItGoes)
{
    const QString title = uniqueTitle();
    SingleInstanceGuard second(title);
    {
        SingleInstanceGuard first(title);
        EXPECT_FALSE(first.IsAnotherRunning());
        ASSERT_TRUE(first.TryToRun());
        EXPECT_TRUE(second.IsAnotherRunning());
        EXPECT_FALSE(second.TryToRun());
    }
    EXPECT_FALSE(second.IsAnotherRunning());
    EXPECT_TRUE(second.TryToRun());
}

TEST(SingleInstanceGuardTest, ASegmentLeftByAKilledProcessDoesNotBlock)
{
    const QString title = uniqueTitle();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SingleInstanceGuard g(title);
        const char ok = g.TryToRun() ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1)
            _exit(2);
        // Killed while holding the segment: no destructor runs.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');
    {
        SingleInstanceGuard probe(title);
        EXPECT_TRUE(probe.IsAnotherRunning());
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SingleInstanceGuard later(title);
    EXPECT_FALSE(later.IsAnotherRunning());
    EXPECT_TRUE(later.TryToRun());
    SingleInstanceGuard third(title);
    EXPECT_TRUE(third.IsAnotherRunning());
}
