#pragma once
#include <QString>

class QSqlDatabase;

// The auto-fill deliveries in the local store: taxpayers by SIN (tb_taxpayers) and one stored
// delivery per taxpayer (tb_taxdata). Every function works on a connection that the caller
// opened and uses only in its own thread; all values go in as bound parameters.

// The taxpayer's id, or 0 when there is none or the query fails; name receives the row's name
// (empty when null) when a row is found.
int FindTaxpayerBySin(QSqlDatabase& db, const QString& sin, QString& name);
// Adds a taxpayer with an empty name; the new id, or 0 when the insertion fails.
int InsertTaxpayerSin(QSqlDatabase& db, const QString& sin);
// Replaces the taxpayer's stored delivery in one transaction: the old rows are deleted and the
// new one inserted, or, when either step fails, nothing changes. 2 when both ran, else 0. A
// taxpayer id of 0 or below stores nothing and gives 0.
int ReplaceTaxData(QSqlDatabase& db, int taxpayerId, const QString& createTime, const QString& xml,
                   const QString& html, int taxYear);
// A SIN as log lines may show it: the first digit, "*****" and the last three ("1*****789");
// a text too short for that is shown as "*****".
QString MaskSinForLog(const QString& sin);
