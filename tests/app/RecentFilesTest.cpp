#include "AppTestSupport.h"
#include "ReturnFileEntriesModel.h"
#include <QSqlQuery>
#include <QVariant>
#include <utility>
#include <vector>

using apptest::TempStore;

namespace {
void exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
}

QStringList names(const ReturnFileEntriesModel& m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.data(m.index(r, 0)).toString();
    return out;
}

int rowsOfPath(QSqlDatabase& db, const QString& path)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select count(*) from tb_retfile where filepath=:p"));
    q.bindValue(QStringLiteral(":p"), path);
    q.exec();
    return q.next() ? q.value(0).toInt() : -1;
}
} // namespace

TEST(RecentFiles, RecordingAPathAgainKeepsOneRowAndMovesItUp)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    const int first = s.db.SaveRecentFile(QStringLiteral("Ann Lee"), QString(), QStringLiteral("/r/a.r25"));
    ASSERT_GT(first, 0);
    exec(db, QStringLiteral("update tb_retfile set open_time='2020-01-01 00:00:00' where id=%1").arg(first));
    s.db.SaveRecentFile(QStringLiteral("Bob Roy"), QString(), QStringLiteral("/r/b.r25"));
    EXPECT_EQ(s.db.SaveRecentFile(QStringLiteral("Ann Lee"), QStringLiteral("Sam Lee"), QStringLiteral("/r/a.r25")), first);
    EXPECT_EQ(rowsOfPath(db, QStringLiteral("/r/a.r25")), 1);

    ReturnFileEntriesModel model;
    EXPECT_EQ(s.db.LoadRecentFiles(model, QString()), 2);
    // Both were touched within this second: the older id comes first.
    EXPECT_EQ(names(model), (QStringList{"Ann Lee & Sam Lee", "Bob Roy"}));
}

TEST(RecentFiles, SeveralRowsOfOnePathKeepTheNewest)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    exec(db, "insert into tb_retfile (name1, filepath, open_time) values ('old', '/r/x.r25', '2024-01-01 10:00:00')");
    exec(db, "insert into tb_retfile (name1, filepath, open_time) values ('new', '/r/x.r25', '2025-06-01 10:00:00')");
    exec(db, "insert into tb_retfile (name1, filepath, open_time) values ('mid', '/r/x.r25', '2025-01-01 10:00:00')");
    EXPECT_EQ(s.db.SaveRecentFile(QStringLiteral("Renewed"), QString(), QStringLiteral("/r/x.r25")), 2);
    QSqlQuery q(db);
    q.exec(QStringLiteral("select id, name1 from tb_retfile"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Renewed"));
    EXPECT_FALSE(q.next());
}

TEST(RecentFiles, PathsCompareExactly)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    s.db.SaveRecentFile(QStringLiteral("A"), QString(), QStringLiteral("/r/a.r25"));
    s.db.SaveRecentFile(QStringLiteral("A"), QString(), QStringLiteral("/R/A.r25"));
    s.db.SaveRecentFile(QStringLiteral("A"), QString(), QStringLiteral("/r//a.r25"));
    ReturnFileEntriesModel model;
    EXPECT_EQ(s.db.LoadRecentFiles(model, QString()), 3);
}

TEST(RecentFiles, FilterMatchesEitherNameAsLikePattern)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    s.db.SaveRecentFile(QStringLiteral("Ann Lee"), QStringLiteral("Sam Lee"), QStringLiteral("/r/1.r25"));
    s.db.SaveRecentFile(QStringLiteral("Bob O'Hara"), QString(), QStringLiteral("/r/2.r25"));
    s.db.SaveRecentFile(QStringLiteral("Cy 100%"), QString(), QStringLiteral("/r/3.r25"));
    // One opening time for all three, so a second ticking between the saves cannot reorder them.
    QSqlDatabase& db = s.db.Database();
    exec(db, QStringLiteral("update tb_retfile set open_time='2025-03-01 09:00:00'"));
    struct Case {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {QString(), {"Ann Lee & Sam Lee", "Bob O'Hara", "Cy 100%"}},
        {QStringLiteral("sam"), {"Ann Lee & Sam Lee"}},
        {QStringLiteral("o'h"), {"Bob O'Hara"}},
        {QStringLiteral("%"), {"Ann Lee & Sam Lee", "Bob O'Hara", "Cy 100%"}},
        {QStringLiteral("B_b"), {"Bob O'Hara"}},
        {QStringLiteral("nobody"), {}},
    };
    ReturnFileEntriesModel model;
    for (const Case& c : cases) {
        s.db.LoadRecentFiles(model, c.filter);
        EXPECT_EQ(names(model), c.expected) << c.filter.toStdString();
    }
}

TEST(RecentFiles, VanishedFilesAndFoldersAreForgottenAtStart)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    const QString kept = s.dir.filePath(QStringLiteral("kept.r25"));
    ASSERT_TRUE(apptest::writeFile(kept, "x"));
    ASSERT_TRUE(QDir(s.dir.path()).mkdir(QStringLiteral("folder.r25")));
    s.db.SaveRecentFile(QStringLiteral("Kept"), QString(), kept);
    s.db.SaveRecentFile(QStringLiteral("Gone"), QString(), s.dir.filePath(QStringLiteral("gone.r25")));
    s.db.SaveRecentFile(QStringLiteral("Folder"), QString(), s.dir.filePath(QStringLiteral("folder.r25")));
    EXPECT_EQ(s.db.RemoveMissingReturnFiles(), 2);
    ReturnFileEntriesModel model;
    s.db.LoadRecentFiles(model, QString());
    EXPECT_EQ(names(model), QStringList{"Kept"});
}

TEST(RecentFiles, DeleteByPathRemovesEveryRowOfThePath)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    exec(s.db.Database(), "insert into tb_retfile (name1, filepath) values ('a', '/r/x.r25')");
    exec(s.db.Database(), "insert into tb_retfile (name1, filepath) values ('b', '/r/x.r25')");
    EXPECT_EQ(s.db.DeleteRecentFileByPath("/r/x.r25"), 0);
    EXPECT_EQ(rowsOfPath(s.db.Database(), QStringLiteral("/r/x.r25")), 0);
}

TEST(RecentFilesModel, ColumnsHeadersAndRowEdits)
{
    ReturnFileEntriesModel m;
    m.AppendEntry(new ReturnFileEntry(1, QStringLiteral("A"), QStringLiteral("2025-01-01 10:00:00"), QStringLiteral("/a")));
    m.AppendEntry(new ReturnFileEntry(2, QStringLiteral("B"), QStringLiteral("2025-01-02 10:00:00"), QStringLiteral("/b")));
    m.AppendEntry(new ReturnFileEntry(3, QStringLiteral("C"), QStringLiteral("2025-01-03 10:00:00"), QStringLiteral("/c")));
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Last Open Time"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Return File Path"));
    EXPECT_FALSE(m.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
    EXPECT_EQ(m.data(m.index(1, 1), Qt::EditRole).toString(), QStringLiteral("2025-01-02 10:00:00"));
    EXPECT_FALSE(m.data(m.index(1, 1), Qt::ToolTipRole).isValid());
    EXPECT_EQ(m.GetFilePath(m.index(2, 0)), QStringLiteral("/c"));
    EXPECT_EQ(m.GetFilePathAt(3), QString());

    EXPECT_FALSE(m.RemoveRow(3));
    EXPECT_FALSE(m.RemoveRow(-1));
    EXPECT_TRUE(m.RemoveRow(1));
    EXPECT_EQ(m.GetFilePathAt(1), QStringLiteral("/c"));

    std::vector<std::pair<int, int>> removed;
    QObject::connect(&m, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&removed](const QModelIndex&, int first, int last) { removed.emplace_back(first, last); });
    m.Clear();
    m.Clear();
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(m.rowCount(), 0);
}
