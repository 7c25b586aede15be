#pragma once
#include "BatchReturnCalculator.h"

// Batch mode on the real return document: a file is read as the program opens it,
// calculated, and summarised by its taxpayer's summary line.
class DocumentBatchCalculator : public BatchReturnCalculator {
public:
    int calculateFile(const QString& path, CString& summary) override;
    // A non-resident return holding every federal form, each filled with its test-print data.
    int writeTestPrintFile(QIODevice& device) override;
};
