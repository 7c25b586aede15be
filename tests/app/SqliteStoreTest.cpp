#include "AppTestSupport.h"
#include "CSqliteDBManager.h"
#include <QSqlQuery>
#include <QVariant>
#include <map>

using apptest::TempStore;

namespace {
// SQLite keeps each CREATE statement as written, with its first two words in capitals.
QString schemaText(const char* statement)
{
    QString s = QString::fromLatin1(statement);
    const int second = s.indexOf(QLatin1Char(' '), s.indexOf(QLatin1Char(' ')) + 1);
    return s.left(second).toUpper() + s.mid(second);
}

std::map<QString, QString> schema(QSqlDatabase& db)
{
    std::map<QString, QString> out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("select name, sql from sqlite_master where name not like 'sqlite_%'"));
    while (q.next())
        out[q.value(0).toString()] = q.value(1).toString();
    return out;
}

int rowCount(QSqlDatabase& db, const char* table)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("select count(*) from ") + QLatin1String(table));
    return q.next() ? q.value(0).toInt() : -1;
}

void exec(QSqlDatabase& db, const char* sql)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
}
} // namespace

TEST(SqliteStore, FirstOpenCreatesTheSixTablesAndEightIndexesAsGiven)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    EXPECT_TRUE(s.db.IsOpen());
    EXPECT_EQ(s.path, QDir::toNativeSeparators(s.dir.path() + QStringLiteral("/mydata2025e.db")));

    const std::map<QString, QString> expected = {
        {"tb_config", schemaText("create table tb_config (id integer primary key autoincrement, name text, value text)")},
        {"idx_tb_config_name", schemaText("create index idx_tb_config_name on tb_config (name)")},
        {"tb_taxpayers", schemaText("create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                                    "sin varchar(20), phone varchar(20), email varchar(80))")},
        {"idx_tb_taxpayer_sin", schemaText("create index idx_tb_taxpayer_sin on tb_taxpayers (sin)")},
        {"tb_retfile", schemaText("create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), "
                                  "name2 varchar(100), uid1 integer, uid2 integer, filepath varchar(200), open_time "
                                  "datetime)")},
        {"idx_tb_retfile_filepath", schemaText("create index idx_tb_retfile_filepath on tb_retfile (filepath)")},
        {"idx_tb_retfile_names", schemaText("create index idx_tb_retfile_names on tb_retfile (name1, name2)")},
        {"idx_tb_retfile_uid", schemaText("create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)")},
        {"tb_taxdata", schemaText("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                                  "create_time datetime, data1 text, html1 text, taxyear integer)")},
        {"idx_tb_taxdata_uid", schemaText("create index idx_tb_taxdata_uid on tb_taxdata (uid)")},
        {"tb_taxnoa", schemaText("create table tb_taxnoa (id integer primary key autoincrement, uid integer, "
                                 "create_time datetime, data1 text, htmlfile varchar(256), taxyear integer)")},
        {"idx_tb_taxnoa_uid", schemaText("create index idx_tb_taxnoa_uid on tb_taxnoa (uid)")},
        {"tb_history", schemaText("create table tb_history (id integer primary key autoincrement, uid integer, eventid "
                                  "integer, msg varchar(200), event_time datetime DEFAULT NULL)")},
        {"idx_tb_history_uid", schemaText("create index idx_tb_history_uid on tb_history (uid)")},
    };
    EXPECT_EQ(schema(s.db.Database()), expected);

    CString value("unchanged");
    EXPECT_EQ(s.db.GetConfigString("LeftPaneSize", value, 0), 0);
    EXPECT_EQ(value, "unchanged");
    EXPECT_EQ(apptest::filePermissions(s.path), apptest::ownerOnly());
}

TEST(SqliteStore, SecondOpenKeepsEveryTableAndRow)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    s.db.SaveConfigString("FontSize", QStringLiteral("14"), 0);
    exec(s.db.Database(), "insert into tb_taxpayers (name, sin) values ('A', '1')");
    exec(s.db.Database(), "insert into tb_taxdata (uid) values (1)");
    exec(s.db.Database(), "insert into tb_history (uid, eventid) values (0, 1001)");
    s.reopen();
    ASSERT_EQ(s.openResult, 0);
    for (const char* t : {"tb_config", "tb_taxpayers", "tb_taxdata", "tb_history"})
        EXPECT_EQ(rowCount(s.db.Database(), t), 1) << t;
}

TEST(SqliteStore, MissingLeadingTablesEmptyTheirGroupsAndHistorySurvives)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    exec(db, "insert into tb_config (name, value) values ('a', 'b')");
    exec(db, "insert into tb_taxpayers (name, sin) values ('A', '1')");
    exec(db, "insert into tb_retfile (name1, filepath) values ('A', '/x')");
    exec(db, "insert into tb_taxdata (uid) values (1)");
    exec(db, "insert into tb_taxnoa (uid) values (1)");
    exec(db, "insert into tb_history (uid, eventid) values (0, 1001)");
    exec(db, "drop table tb_config");
    s.reopen();
    ASSERT_EQ(s.openResult, 0);
    for (const char* t : {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa"})
        EXPECT_EQ(rowCount(s.db.Database(), t), 0) << t;
    EXPECT_EQ(rowCount(s.db.Database(), "tb_history"), 1);
}

TEST(SqliteStore, TaxpayersWithoutRetfileIsNotRepaired)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    exec(s.db.Database(), "drop table tb_retfile");
    s.reopen();
    ASSERT_EQ(s.openResult, 0);
    EXPECT_TRUE(s.db.TableExists("tb_taxpayers"));
    EXPECT_FALSE(s.db.TableExists("tb_retfile"));
    EXPECT_EQ(s.db.SaveRecentFile(QStringLiteral("A"), QString(), QStringLiteral("/x.r25")), 0);
}

TEST(SqliteStore, TableExistsAcceptsOnlyTheStoreTables)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    EXPECT_TRUE(s.db.TableExists("tb_history"));
    EXPECT_FALSE(s.db.TableExists("sqlite_master"));
    EXPECT_FALSE(s.db.TableExists("tb_config; drop table tb_history"));
    EXPECT_TRUE(s.db.TableExists("tb_history"));
}

TEST(SqliteStore, OpenFailureLeavesTheStoreClosed)
{
    QTemporaryDir dir;
    // A folder where the store file should be cannot be opened as a database.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mydata2025e.db")));
    CSqliteDBManager db;
    QString path = dir.path();
    EXPECT_EQ(db.Open(path), 103);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.Close(), 0);
    CString value;
    EXPECT_LE(db.GetConfigString("FontSize", value, 0), 0);
}

TEST(SqliteStore, SettingsReadTheNewestRowAndUpdateOnlyIt)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    exec(s.db.Database(), "insert into tb_config (name, value) values ('FontSize', '10')");
    exec(s.db.Database(), "insert into tb_config (name, value) values ('FontSize', ' 11 ')");
    CString value;
    EXPECT_EQ(s.db.GetConfigString("FontSize", value, 0), 2);
    EXPECT_EQ(value, "11");
    s.db.SaveConfigString("FontSize", QStringLiteral("16"), 0);
    QSqlQuery q(s.db.Database());
    q.exec(QStringLiteral("select value from tb_config where name='FontSize' order by id"));
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    EXPECT_EQ(values, (QStringList{"10", "16"}));
}

TEST(SqliteStore, NumbersAndFlagsAreReadFromTheirText)
{
    struct Case {
        const char* stored;
        int number;
        bool flag;
    };
    const Case cases[] = {{"12.9", 12, true}, {"-3.7", -3, true}, {"0", 0, false}, {"2", 2, true}, {"7", 7, true}};
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    for (const Case& c : cases) {
        s.db.SaveConfigString("N", QString::fromLatin1(c.stored), 0);
        int n = 99;
        bool b = !c.flag;
        EXPECT_GT(s.db.GetConfigInt("N", n), 0);
        EXPECT_GT(s.db.GetConfigBool("N", b), 0);
        EXPECT_EQ(n, c.number) << c.stored;
        EXPECT_EQ(b, c.flag) << c.stored;
    }
    int untouched = 5;
    EXPECT_EQ(s.db.GetConfigInt("Missing", untouched), 0);
    EXPECT_EQ(untouched, 5);
    s.db.SaveConfigInt("I", -42);
    s.db.SaveConfigBool("B", true);
    CString text;
    s.db.GetConfigString("I", text, 0);
    EXPECT_EQ(text, "-42");
    s.db.GetConfigString("B", text, 0);
    EXPECT_EQ(text, "1");
}

TEST(SqliteStore, PathSettingsComeBackTrimmedInNativeForm)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    s.db.SaveConfigString("RetPath", QStringLiteral("  /home/u/returns/2025  "), 1);
    CString value;
    s.db.GetConfigString("RetPath", value, 1);
    EXPECT_EQ(QString(value), QDir::toNativeSeparators(QStringLiteral("/home/u/returns/2025")));
}

TEST(SqliteStore, ValuesAreBoundNotSpliced)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    const QString hostile = QStringLiteral("x'); drop table tb_history; --");
    s.db.SaveConfigString("BusinessName", hostile, 0);
    s.db.SaveConfigString("BusinessName", hostile + hostile, 0);
    CString value;
    s.db.GetConfigString("BusinessName", value, 0);
    EXPECT_EQ(QString(value), hostile + hostile);
    EXPECT_TRUE(s.db.TableExists("tb_history"));
}
