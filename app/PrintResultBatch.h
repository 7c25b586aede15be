#pragma once
#include "CString.h"
#include <QString>
#include <functional>

// Batch calculation mode: every return file named in the list (relative to the prefix) is
// read, calculated and summarised into "./taxresult.txt".
// 0 when the result file was written; 1 when "./taxresult.txt" could not be created.
int PrintResultBatch(const QString& prefix, const QString& listFile);

// The summary of one return file, or the text that says why there is none.
CString CalcReturnFileSummary(const QString& path);

// The developer's test-print return in the documents location; 0 when written.
int WriteTestPrintReturn();

// Makes every message and question of formkit's message functions a line for sink instead
// of a dialog; questions are answered No. Batch mode installs it before start-up.
void InstallBatchMessageAnswerer(std::function<void(const CString&)> sink);
