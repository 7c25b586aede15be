// Keeping deliveries in the local store: one taxpayer per SIN, one delivery per taxpayer, on
// connections that each thread opens for itself.
#include "FormkitClock.h"
#include "TaxDataStore.h"
#include "TddXmlFixtures.h"
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// A store file with the program's two tables, and a connection of this thread to it.
class TaxDataStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
        m_file = m_dir.filePath(QStringLiteral("mydata2025e.db"));
        m_db = connect(QStringLiteral("tdd_test_gui"));
        ASSERT_TRUE(m_db.isOpen());
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, name "
                                          "varchar(200), sin varchar(20), phone varchar(20), email varchar(80))")));
        ASSERT_TRUE(q.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                                          "create_time datetime, data1 text, html1 text, taxyear integer)")));
        m_log.setFileName(m_dir.filePath(QStringLiteral("tddlog2.txt")));
        ASSERT_TRUE(m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text));
    }
    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("tdd_test_gui"));
        FormkitClock::setFixed(QDateTime());
    }

    QSqlDatabase connect(const QString& name) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        db.open();
        return db;
    }

    int count(const char* sql)
    {
        QSqlQuery q(m_db);
        return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toInt() : -1;
    }

    QString logText()
    {
        m_log.flush();
        QFile f(m_log.fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static std::string delivery(const char* instalment)
    {
        return tddxml::item(std::string("<Summary><InstalmentAmount>") + instalment + "</InstalmentAmount></Summary>");
    }

    void save(const std::string& xml, const char* sin = "123456782")
    {
        TDDTaxDataOnePerson r(2025);
        ASSERT_EQ(tddxml::parse(r, xml), 0);
        EXPECT_EQ(r.SaveToStore(m_db, &m_log, sin, xml), 0);
    }

    QTemporaryDir m_dir;
    QString m_file;
    QSqlDatabase m_db;
    QFile m_log;
};

} // namespace

TEST_F(TaxDataStore, ANewSinAddsOneTaxpayerAndOneRow)
{
    save(delivery("100"));
    EXPECT_EQ(count("select count(*) from tb_taxpayers where sin='123456782' and name=''"), 1);
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 1);
    EXPECT_EQ(logText(), QStringLiteral("cannot locate id=0\nsave into id=1\nsave into db=2\n"));
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(QStringLiteral("select uid, create_time, taxyear, html1 from tb_taxdata")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2026-03-02T10:30:00"));
    EXPECT_EQ(q.value(2).toInt(), 2025);
    EXPECT_TRUE(q.value(3).toString().contains(QStringLiteral("Instalment: 100<br>")));
}

TEST_F(TaxDataStore, ASecondSaveLeavesTheNewerRowAndKeepsTheName)
{
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('Ada Quill', '123456782')")));
    save(delivery("100"));
    save(delivery("200"));
    EXPECT_EQ(count("select count(*) from tb_taxpayers"), 1);
    EXPECT_EQ(count("select count(*) from tb_taxpayers where name='Ada Quill'"), 1);
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("select data1 from tb_taxdata")) && q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("200")));
    EXPECT_EQ(logText(), QStringLiteral("save into id=1\nsave into db=2\nsave into id=1\nsave into db=2\n"));
}

TEST_F(TaxDataStore, AFailedInsertKeepsTheEarlierDelivery)
{
    save(delivery("100"));
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(QStringLiteral("create trigger refuse before insert on tb_taxdata when new.taxyear = 2025 "
                                      "begin select raise(abort, 'refused'); end")));
    save(delivery("200"));
    ASSERT_TRUE(q.exec(QStringLiteral("select data1 from tb_taxdata")) && q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("100")));
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(logText().endsWith(QStringLiteral("save into db=0\n")));
}

TEST_F(TaxDataStore, NothingIsStoredWithoutATaxpayer)
{
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(QStringLiteral("create trigger nobody before insert on tb_taxpayers "
                                      "begin select raise(abort, 'refused'); end")));
    save(delivery("100"), "123456782");
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 0);
    const QString log = logText();
    EXPECT_EQ(log, QStringLiteral("cannot locate id=0\ncannot add taxpayer 1*****782: not saved\n"));
    EXPECT_FALSE(log.contains(QStringLiteral("123456782")));
    // Without a log the same holds.
    TDDTaxDataOnePerson r(2025);
    EXPECT_EQ(r.SaveToStore(m_db, nullptr, "123456782", delivery("1")), 0);
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 0);
    EXPECT_EQ(ReplaceTaxData(m_db, 0, QString(), QString(), QString(), 2025), 0);
}

TEST_F(TaxDataStore, MaskedSins)
{
    EXPECT_EQ(MaskSinForLog(QStringLiteral("123456782")), QStringLiteral("1*****782"));
    EXPECT_EQ(MaskSinForLog(QStringLiteral(" 123 ")), QStringLiteral("*****"));
}

TEST_F(TaxDataStore, AWorkerSavesOnItsOwnConnectionWhileThisThreadReads)
{
    std::atomic<bool> done{false};
    const QString file = m_file;
    QThread* worker = QThread::create([file, &done]() {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("TDD_worker"));
            db.setDatabaseName(file);
            if (db.open()) {
                for (int i = 0; i < 20; ++i) {
                    const std::string xml = delivery(std::to_string(i).c_str());
                    TDDTaxDataOnePerson r(2025);
                    tddxml::parse(r, xml);
                    r.SaveToStore(db, nullptr, i % 2 ? "123456782" : "046454286", xml);
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("TDD_worker"));
        done = true;
    });
    worker->start();
    int reads = 0;
    while (!done) {
        const int rows = count("select count(*) from tb_taxdata");
        EXPECT_GE(rows, -1);
        EXPECT_LE(rows, 2);
        ++reads;
        QThread::msleep(1);
    }
    worker->wait();
    delete worker;
    EXPECT_GT(reads, 0);
    EXPECT_EQ(count("select count(*) from tb_taxpayers"), 2);
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 2);
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(QStringLiteral("select d.data1 from tb_taxdata d join tb_taxpayers t on t.id = d.uid "
                                      "where t.sin = '123456782'")) && q.next());
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("<InstalmentAmount>19<")));
}

TEST_F(TaxDataStore, AnItemThatIsNoXmlOrHasNoIdentifierIsNeverStored)
{
    const std::string bad[] = {"Service Unavailable", "<EFileIndividualIncomeTaxDataItem><Summary/>"
                                                      "</EFileIndividualIncomeTaxDataItem>",
                               "<EFileIndividualIncomeTaxDataItem><Summary>"};
    const int expected[] = {-2, -1, -2};
    for (int i = 0; i < 3; ++i) {
        TDDTaxDataOnePerson r(2025);
        EXPECT_EQ(r.ParseTaxDataXml(bad[i]), expected[i]) << bad[i];
        EXPECT_EQ(r.SaveToStore(m_db, &m_log, "123456782", bad[i]), 0);
    }
    EXPECT_EQ(count("select count(*) from tb_taxpayers"), 0);
    EXPECT_EQ(count("select count(*) from tb_taxdata"), 0);
    EXPECT_EQ(logText(), QStringLiteral("no taxpayer identifier: not saved\n").repeated(3));
    TDDTaxDataOnePerson good(2025);
    EXPECT_EQ(good.ParseTaxDataXml(delivery("5")), 0);
}
