#pragma once
#include "CString.h"
#include <QString>
#include <memory>

class QIODevice;

// What the batch calculation mode needs of the return document: read one return file,
// calculate it and give its one-line summary. Implementations never open a dialog: their
// messages go through formkit's message functions, which batch mode answers without waiting.
class BatchReturnCalculator {
public:
    // The reader's result for a file that cannot be opened.
    static constexpr int kCannotOpen = 107;

    virtual ~BatchReturnCalculator() = default;
    // 0 with the summary of the current person in summary; otherwise the reader's error
    // (kCannotOpen when the file cannot be opened).
    virtual int calculateFile(const QString& path, CString& summary) = 0;
    // Writes the developer's test-print return (every form of every province) to device;
    // 0 on success.
    virtual int writeTestPrintFile(QIODevice& device) = 0;
};

// The calculator batch mode uses. Until a return document registers its own, every file is
// reported as one that cannot be opened.
BatchReturnCalculator& GetBatchReturnCalculator();
// Installs a calculator (null: back to the default); returns the previous one.
std::unique_ptr<BatchReturnCalculator> SetBatchReturnCalculator(std::unique_ptr<BatchReturnCalculator> calculator);
