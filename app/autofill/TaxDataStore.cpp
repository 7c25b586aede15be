#include "TaxDataStore.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

int FindTaxpayerBySin(QSqlDatabase& db, const QString& sin, QString& name)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin")))
        return 0;
    query.bindValue(QStringLiteral(":sin"), sin);
    if (!query.exec() || !query.next())
        return 0;
    name = query.value(1).isNull() ? QString() : query.value(1).toString();
    return query.value(0).toInt();
}

int InsertTaxpayerSin(QSqlDatabase& db, const QString& sin)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', :sin)")))
        return 0;
    query.bindValue(QStringLiteral(":sin"), sin);
    if (!query.exec())
        return 0;
    return query.lastInsertId().toInt();
}

int ReplaceTaxData(QSqlDatabase& db, int taxpayerId, const QString& createTime, const QString& xml,
                   const QString& html, int taxYear)
{
    if (taxpayerId <= 0)
        return 0;
    // One transaction: a failed insert must not leave the taxpayer without the earlier delivery.
    const bool inTransaction = db.transaction();
    QSqlQuery remove(db);
    bool ok = remove.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid"));
    if (ok) {
        remove.bindValue(QStringLiteral(":uid"), taxpayerId);
        ok = remove.exec();
    }
    if (ok) {
        QSqlQuery insert(db);
        ok = insert.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) "
                                           "values (:uid, :time, :xmldata, :htmldata, :year)"));
        if (ok) {
            insert.bindValue(QStringLiteral(":uid"), taxpayerId);
            insert.bindValue(QStringLiteral(":time"), createTime);
            insert.bindValue(QStringLiteral(":xmldata"), xml);
            insert.bindValue(QStringLiteral(":htmldata"), html);
            insert.bindValue(QStringLiteral(":year"), taxYear);
            ok = insert.exec();
        }
    }
    if (!inTransaction)
        return ok ? 2 : 0;
    if (ok && db.commit())
        return 2;
    db.rollback();
    return 0;
}

QString MaskSinForLog(const QString& sin)
{
    const QString s = sin.trimmed();
    if (s.size() < 5)
        return QStringLiteral("*****");
    return s.left(1) + QStringLiteral("*****") + s.right(3);
}
