#pragma once
#include "CString.h"
#include <QSqlDatabase>
#include <QString>

// Event history (tb_history) and the taxpayers it refers to (tb_taxpayers), on the store
// connection that the caller passes.
enum HistoryEventId {
    HISTORY_FIRST_START = 1001,
    HISTORY_FILING_STARTED = 1018,
    HISTORY_FILING_ACCEPTED = 1019,
};

// Rows of the event; -100 when a failure escaped.
int CountHistoryEvents(QSqlDatabase& db, int eventId);
// The new row's id; 0 when nothing was stored.
int SaveHistoryEvent(QSqlDatabase& db, int uid, int eventId, const QString& message, bool encode, bool stamp,
                     bool replace);
// The taxpayer's row id (found by the social insurance number, newest row first); 0 on failure.
int SaveTaxpayerRecord(QSqlDatabase& db, const QString& sin, const QString& name, const CString& phone,
                       const CString& email);

// The history's own text codec over a 64-character alphabet. size: in the buffer's size,
// out the bytes written (the encoder counts its closing NUL). 0, or -1 when it does not fit.
int EncodeText64(const unsigned char* input, unsigned inputLength, char* output, unsigned& size);
int DecodeText64(const char* input, int inputLength, unsigned char* output, int& size);
