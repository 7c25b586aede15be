#pragma once
// What the auto-fill fetch tests share: a temporary store and log folder, the client's
// settings pointing at the stand-in service, and a sink that records the reported steps.
#include "FakeTaxDataService.h"
#include "FormkitFunctions.h"
#include "QWebClient.h"
#include "TDDTaxDataOnePerson.h"
#include "TddWebService.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace fetchtest {

// Obviously made-up keys of the test installation (32 letters and digits).
inline const char* kKeyOther = "TestKeyOther0123456789abcdefABCD";
inline const char* kKey095 = "TestKey095xx0123456789abcdefABCD";

// Three valid SINs (Luhn) and the hash the service delivers for a SIN.
inline const char* kSin1 = "046454286";
inline const char* kSin2 = "130692544";
inline const char* kSin3 = "193456969";
inline QByteArray sinHash(const char* sin)
{
    return QByteArray(SHA256(CString(sin)).GetString());
}

inline QByteArray deliveredItem(const QByteArray& identifier)
{
    return "<ns2:EFileIndividualIncomeTaxDataItem><ns2:IndividualTaxpayerIdentifier>" + identifier
           + "</ns2:IndividualTaxpayerIdentifier><ns2:Summary><ns2:InstalmentAmount>1250.00</ns2:InstalmentAmount>"
             "</ns2:Summary></ns2:EFileIndividualIncomeTaxDataItem>";
}

class RecordingSink : public TddProgressSink {
public:
    explicit RecordingSink(std::list<std::string> sins) : m_sins(std::move(sins)) {}
    void setStatus(int code, int detail) override
    {
        QMutexLocker l(&m_lock);
        m_steps.emplace_back(code, detail);
    }
    std::list<std::string> sinList() const override { return m_sins; }
    void setRecordCount(int count) override
    {
        QMutexLocker l(&m_lock);
        m_count = count;
    }
    std::vector<std::pair<int, int>> steps() const
    {
        QMutexLocker l(&m_lock);
        return m_steps;
    }
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const auto& s : steps())
            out.push_back(s.first);
        return out;
    }
    std::pair<int, int> last() const
    {
        QMutexLocker l(&m_lock);
        return m_steps.empty() ? std::make_pair(0, 0) : m_steps.back();
    }
    int count() const
    {
        QMutexLocker l(&m_lock);
        return m_count;
    }

private:
    mutable QMutex m_lock;
    std::list<std::string> m_sins;
    std::vector<std::pair<int, int>> m_steps;
    int m_count = -999;
};

// A store with the program's two tables, and settings that point at the stand-in.
class FetchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.start());
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        TddWebService::setPauseScale(1);
        m_settings.serviceHost = m_service.host();
        m_settings.signInHost = QStringLiteral("signin.example.test");
        m_settings.signInScript = QStringLiteral("https://signin.example.test/cra.js");
        m_settings.providerCode = "097";
        m_settings.keyOther = kKeyOther;
        m_settings.key095 = kKey095;
        m_settings.logFolder = m_dir.path();
        m_settings.storePath = m_dir.filePath(QStringLiteral("mydata2025e.db"));
        m_settings.timeoutMs = 3000;
        m_settings.fullLog = true;
        m_settings.debug = false;
        createStore();
        m_client.setSettings(m_settings);
        m_client.setTaxYearAndKind("2025", 1);
    }
    void TearDown() override
    {
        m_client.setProgressSink(nullptr);
        QWebClient::setExtraCaCertificates({});
        TddWebService::setPauseScale(100);
    }
    void createStore()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fetch_fixture"));
            db.setDatabaseName(m_settings.storePath);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("create table if not exists tb_taxpayers (id integer primary key "
                                              "autoincrement, name varchar(200), sin varchar(20), phone varchar(20), "
                                              "email varchar(80))")));
            ASSERT_TRUE(q.exec(QStringLiteral("create table if not exists tb_taxdata (id integer primary key "
                                              "autoincrement, uid integer, create_time datetime, data1 text, html1 "
                                              "text, taxyear integer)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fetch_fixture"));
    }
    // The stored deliveries as (sin, data1).
    std::vector<std::pair<QString, QString>> storedRows()
    {
        std::vector<std::pair<QString, QString>> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fetch_rows"));
            db.setDatabaseName(m_settings.storePath);
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("select p.sin, d.data1 from tb_taxdata d, tb_taxpayers p where d.uid=p.id"));
                while (q.next())
                    rows.emplace_back(q.value(0).toString(), q.value(1).toString());
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fetch_rows"));
        return rows;
    }
    QByteArray logs() const
    {
        QByteArray all;
        for (const char* name : {"tddlog.txt", "tddlog2.txt"}) {
            QFile f(m_dir.filePath(QLatin1String(name)));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
    // Nothing secret in the logs: no SIN, key, digest or nonce, and no token unmasked.
    void expectCleanLogs(const QList<QByteArray>& tokens)
    {
        const QByteArray text = logs();
        for (const char* secret : {kSin1, kSin2, kSin3, kKeyOther, kKey095})
            EXPECT_FALSE(text.contains(secret)) << secret;
        for (const FakeHttpsServer::Request& r : m_service.requests()) {
            for (const char* name : {"Password", "Nonce"}) {
                const QByteArray v = FakeTaxDataService::element(r.body, name);
                if (!v.isEmpty()) {
                    EXPECT_FALSE(text.contains(v)) << name;
                }
            }
        }
        for (const QByteArray& t : tokens)
            EXPECT_FALSE(text.contains(t)) << t.constData();
    }

    QTemporaryDir m_dir;
    FakeTaxDataService m_service{kKeyOther};
    TddServiceSettings m_settings;
    TddWebService m_client;
};

} // namespace fetchtest
