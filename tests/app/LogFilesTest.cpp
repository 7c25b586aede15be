#include "AppLogFiles.h"
#include "AppTestSupport.h"
#include "FormkitClock.h"

namespace {
struct FixedClock {
    explicit FixedClock(const QDateTime& when) { FormkitClock::setFixed(when); }
    ~FixedClock() { FormkitClock::setFixed(QDateTime()); }
};
} // namespace

TEST(LogFiles, ALogStartsEmptyWithItsFirstLineAndOnlyItsOwner)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log2025.txt"));
    ASSERT_TRUE(apptest::writeFile(path, "lines of an earlier start\n"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
    ASSERT_TRUE(StartLogFile(path));
    EXPECT_EQ(apptest::readAll(path), QByteArray("Log file created\n"));
    EXPECT_EQ(apptest::filePermissions(path), apptest::ownerOnly());

    const QString fresh = dir.filePath(QStringLiteral("new.txt"));
    ASSERT_TRUE(StartLogFile(fresh));
    EXPECT_EQ(apptest::filePermissions(fresh), apptest::ownerOnly());
}

TEST(LogFiles, LinesCarryTheLocalTimeAndTheMessage)
{
    FixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(9, 15, 2)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tddlog2.txt"));
    AppendLogLine(path, "check 70");
    AppendLogLine(path, "ends with a line end\n");
    AppendLogLine(path, "caf\xc3\xa9");
    EXPECT_EQ(apptest::readAll(path), QByteArray("Log: 2026-03-04 09:15:02 check 70\n"
                                                 "Log: 2026-03-04 09:15:02 ends with a line end\n\n"
                                                 "Log: 2026-03-04 09:15:02 caf\xc3\xa9\n"));
    EXPECT_EQ(apptest::filePermissions(path), apptest::ownerOnly());
}

TEST(LogFiles, AnUnwritablePlaceDropsTheLineAndRefusesSymlinks)
{
    QTemporaryDir dir;
    AppendLogLine(dir.filePath(QStringLiteral("no/such/folder/log.txt")), "lost");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/such/folder/log.txt"))));
    EXPECT_FALSE(StartLogFile(dir.filePath(QStringLiteral("no/such/folder/log.txt"))));

    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(apptest::writeFile(target, "keep"));
    const QString link = dir.filePath(QStringLiteral("log2025.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(StartLogFile(link));
    AppendLogLine(link, "x");
    EXPECT_EQ(apptest::readAll(target), QByteArray("keep"));
}

TEST(LogFiles, FilingRecordsAccumulateEachClosedByTwoEmptyLines)
{
    FixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(9, 15, 2)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("efilelog.txt"));
    AppendEfileRecord(path, QStringLiteral("Ann Lee"), QStringLiteral("Accepted"), QStringLiteral("ABC123"),
                      QStringLiteral("done"));
    AppendEfileRecord(path, QStringLiteral("Bob Roy"), QStringLiteral("Rejected"), QString(), QStringLiteral("error 7"));
    EXPECT_EQ(apptest::readAll(path), QByteArray("Time: 2026-03-04 09:15:02 \nName: Ann Lee\nResult: Accepted\n"
                                                 "Confirmation: ABC123\nMsg: done\n\n\n"
                                                 "Time: 2026-03-04 09:15:02 \nName: Bob Roy\nResult: Rejected\n"
                                                 "Confirmation: \nMsg: error 7\n\n\n"));
    EXPECT_EQ(apptest::filePermissions(path), apptest::ownerOnly());
}
