#include "CSqliteDBManager.h"
#include "FormkitFunctions.h"
#include "PrivateFile.h"
#include "ReturnFileEntriesModel.h"
#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <climits>
#include <cmath>
#include <vector>

namespace {
QAtomicInt g_connectionCounter;

const char* const kTables[] = {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"};

bool isStoreTable(const char* table)
{
    if (!table)
        return false;
    for (const char* t : kTables)
        if (qstrcmp(t, table) == 0)
            return true;
    return false;
}

QString utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }
} // namespace

CSqliteDBManager::CSqliteDBManager()
    : m_connectionName(QStringLiteral("brwf_store_%1").arg(g_connectionCounter.fetchAndAddOrdered(1)))
{
}

CSqliteDBManager::~CSqliteDBManager() { ReleaseConnection(); }

void CSqliteDBManager::ReleaseConnection()
{
    m_bOpen = false;
    if (!m_db.isValid())
        return;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString CSqliteDBManager::GetDatabaseFileName()
{
    return QStringLiteral("mydata") + QStringLiteral("2025") + QStringLiteral("e") + QStringLiteral(".db");
}

int CSqliteDBManager::Open(QString& folder)
{
    m_bOpen = false;
    folder = QDir::toNativeSeparators(folder + QStringLiteral("/") + GetDatabaseFileName());
    try {
        return OpenImpl(folder);
    } catch (...) {
        m_bOpen = false;
        return 99;
    }
}

int CSqliteDBManager::OpenImpl(const QString& path)
{
    ReleaseConnection();
    // The store holds personal data: make the file the user's alone before SQLite fills it.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (OpenPrivateFile(file, QIODevice::WriteOnly))
            file.close();
    } else {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open())
        return 103;

    const bool fresh = !TableExists("tb_config");
    if (fresh) {
        m_db.exec(QStringLiteral("create table tb_config (id integer primary key autoincrement, name text, value text)"));
        m_db.exec(QStringLiteral("create index idx_tb_config_name on tb_config (name)"));
    }
    if (fresh || !TableExists("tb_taxpayers")) {
        m_db.exec(QStringLiteral("drop table if exists tb_taxpayers"));
        m_db.exec(QStringLiteral("drop table if exists tb_retfile"));
        m_db.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                                 "sin varchar(20), phone varchar(20), email varchar(80))"));
        m_db.exec(QStringLiteral("create index idx_tb_taxpayer_sin on tb_taxpayers (sin)"));
        m_db.exec(QStringLiteral("create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), "
                                 "name2 varchar(100), uid1 integer, uid2 integer, filepath varchar(200), open_time "
                                 "datetime)"));
        m_db.exec(QStringLiteral("create index idx_tb_retfile_filepath on tb_retfile (filepath)"));
        m_db.exec(QStringLiteral("create index idx_tb_retfile_names on tb_retfile (name1, name2)"));
        m_db.exec(QStringLiteral("create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)"));
    }
    if (fresh || !TableExists("tb_taxdata")) {
        m_db.exec(QStringLiteral("drop table if exists tb_taxdata"));
        m_db.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                                 "create_time datetime, data1 text, html1 text, taxyear integer)"));
        m_db.exec(QStringLiteral("create index idx_tb_taxdata_uid on tb_taxdata (uid)"));
        m_db.exec(QStringLiteral("drop table if exists tb_taxnoa"));
        m_db.exec(QStringLiteral("create table tb_taxnoa (id integer primary key autoincrement, uid integer, "
                                 "create_time datetime, data1 text, htmlfile varchar(256), taxyear integer)"));
        m_db.exec(QStringLiteral("create index idx_tb_taxnoa_uid on tb_taxnoa (uid)"));
    }
    if (!TableExists("tb_history")) {
        m_db.exec(QStringLiteral("create table tb_history (id integer primary key autoincrement, uid integer, eventid "
                                 "integer, msg varchar(200), event_time datetime DEFAULT NULL)"));
        m_db.exec(QStringLiteral("create index idx_tb_history_uid on tb_history (uid)"));
    }
    m_bOpen = true;
    return 0;
}

int CSqliteDBManager::Close()
{
    if (m_bOpen && m_db.isOpen())
        m_db.close();
    m_bOpen = false;
    return 0;
}

bool CSqliteDBManager::TableExists(const char* table)
{
    // Table names cannot be bound; only the store's own fixed names are accepted.
    if (!isStoreTable(table) || !m_db.isOpen())
        return false;
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("select count(*) from ") + QLatin1String(table));
}

int CSqliteDBManager::GetConfigString(const char* name, CString& value, int pathFlag)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("select id, value from tb_config where name=:name order by id desc"));
        q.bindValue(QStringLiteral(":name"), utf8(name));
        if (!q.exec() || !q.next())
            return 0;
        QString text = q.value(1).toString().trimmed();
        if (pathFlag == 1)
            text = QDir::toNativeSeparators(text);
        value = CString(text);
        return q.value(0).toInt();
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::GetConfigInt(const char* name, int& value)
{
    CString text;
    const int id = GetConfigString(name, text, 0);
    if (id > 0) {
        const double d = std::trunc(myStringToDouble(text.toStdStringUTF8()));
        if (d >= double(INT_MAX))
            value = INT_MAX;
        else if (d <= double(INT_MIN))
            value = INT_MIN;
        else
            value = int(d);
    }
    return id;
}

int CSqliteDBManager::GetConfigBool(const char* name, bool& value)
{
    int n = 0;
    const int id = GetConfigInt(name, n);
    if (id > 0)
        value = n != 0;
    return id;
}

int CSqliteDBManager::SaveConfigString(const char* name, const QString& value, int pathFlag)
{
    try {
        const QString text = pathFlag == 1 ? QDir::toNativeSeparators(value) : value;
        CString scratch;
        const int id = GetConfigString(name, scratch, 0);
        QSqlQuery q(m_db);
        if (id >= 1) {
            q.prepare(QStringLiteral("update tb_config set value=? where id=?"));
            q.addBindValue(text);
            q.addBindValue(id);
            return q.exec() ? 1 : 0;
        }
        q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name,:value)"));
        q.bindValue(QStringLiteral(":name"), utf8(name));
        q.bindValue(QStringLiteral(":value"), text);
        q.exec();
        return 0;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::SaveConfigInt(const char* name, int value)
{
    return SaveConfigString(name, QString::asprintf("%d", value), 0);
}

int CSqliteDBManager::SaveConfigBool(const char* name, bool value)
{
    return SaveConfigString(name, value ? QStringLiteral("1") : QStringLiteral("0"), 0);
}

int CSqliteDBManager::InsertRecentFile(const char* name1, const char* name2, const char* path)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) values (:name1,:name2, "
                                 ":path, datetime('now','localtime'))"));
        q.bindValue(QStringLiteral(":name1"), utf8(name1));
        q.bindValue(QStringLiteral(":name2"), utf8(name2));
        q.bindValue(QStringLiteral(":path"), utf8(path));
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::FindRecentFileId(const QString& path)
{
    try {
        std::vector<int> ids;
        {
            QSqlQuery q(m_db);
            q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path order by open_time desc"));
            q.bindValue(QStringLiteral(":path"), path);
            if (q.exec())
                while (q.next())
                    ids.push_back(q.value(0).toInt());
        }
        if (ids.empty())
            return 0;
        for (size_t i = 1; i < ids.size(); ++i)
            DeleteRecentFileById(ids[i]);
        return ids.front();
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::SaveRecentFile(const QString& name1, const QString& name2, const QString& path)
{
    const int id = FindRecentFileId(path);
    if (id <= 0)
        return InsertRecentFile(name1.toUtf8().constData(), name2.toUtf8().constData(), path.toUtf8().constData());
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                                 "open_time=datetime('now','localtime') where id=:id"));
        q.bindValue(QStringLiteral(":name1"), name1);
        q.bindValue(QStringLiteral(":name2"), name2);
        q.bindValue(QStringLiteral(":path"), path);
        q.bindValue(QStringLiteral(":id"), id);
        return q.exec() ? id : 0;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::DeleteRecentFileByPath(const char* path)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path"));
        q.bindValue(QStringLiteral(":path"), utf8(path));
        q.exec();
        return 0;
    } catch (...) {
        return -1;
    }
}

int CSqliteDBManager::DeleteRecentFileById(int id)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("delete from tb_retfile where id=:id"));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
        return 1;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::LoadRecentFiles(ReturnFileEntriesModel& model, const QString& filter)
{
    model.Clear();
    int count = 0;
    try {
        QSqlQuery q(m_db);
        QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
        if (!filter.isEmpty())
            sql += QStringLiteral(" where name1 like :filter1 or name2 like :filter2");
        sql += QStringLiteral(" order by open_time desc, id asc");
        q.prepare(sql);
        if (!filter.isEmpty()) {
            const QString pattern = QStringLiteral("%") + filter + QStringLiteral("%");
            q.bindValue(QStringLiteral(":filter1"), pattern);
            q.bindValue(QStringLiteral(":filter2"), pattern);
        }
        if (!q.exec())
            return 0;
        while (q.next()) {
            QString name = q.value(1).toString();
            const QString name2 = q.value(2).toString();
            if (!name2.isEmpty())
                name += QStringLiteral(" & ") + name2;
            model.AppendEntry(new ReturnFileEntry(q.value(0).toInt(), name, q.value(4).toString(), q.value(3).toString()));
            ++count;
        }
        return count;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::RemoveMissingReturnFiles()
{
    std::vector<int> gone;
    try {
        {
            QSqlQuery q(m_db);
            if (q.exec(QStringLiteral("select id, filepath from tb_retfile")))
                while (q.next()) {
                    const QFileInfo info(q.value(1).toString());
                    if (!info.exists() || !info.isFile())
                        gone.push_back(q.value(0).toInt());
                }
            q.finish();
        }
        for (int id : gone)
            DeleteRecentFileById(id);
    } catch (...) {
    }
    return int(gone.size());
}
