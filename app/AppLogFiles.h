#pragma once
#include "CString.h"
#include <QString>

// The line of the application log and of the listener logs:
// "Log: " + local time "yyyy-MM-dd HH:mm:ss " + message + line end.
QByteArray MakeLogLine(const CString& message);

// Empties the application log and writes its first line; false when the file cannot be
// written.
bool StartLogFile(const QString& path);

// Appends one log line to the file; a file that cannot be opened drops the message.
void AppendLogLine(const QString& path, const CString& message);

// Appends one filing record (time, name, result, confirmation, message, closed by two empty
// lines) to the filing log; a file that cannot be opened gets nothing.
void AppendEfileRecord(const QString& path, const QString& name, const QString& result, const QString& confirmation,
                       const QString& message);
