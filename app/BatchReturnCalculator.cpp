#include "BatchReturnCalculator.h"
#include <QDebug>

namespace {
class NoDocumentCalculator : public BatchReturnCalculator {
public:
    int calculateFile(const QString&, CString& summary) override
    {
        summary.Empty();
        warnOnce();
        return kCannotOpen;
    }
    int writeTestPrintFile(QIODevice&) override
    {
        warnOnce();
        return 1;
    }

private:
    void warnOnce()
    {
        if (!m_warned)
            qWarning("this build has no return file reader");
        m_warned = true;
    }
    bool m_warned = false;
};

std::unique_ptr<BatchReturnCalculator>& installed()
{
    static std::unique_ptr<BatchReturnCalculator> calculator;
    return calculator;
}
} // namespace

BatchReturnCalculator& GetBatchReturnCalculator()
{
    std::unique_ptr<BatchReturnCalculator>& c = installed();
    if (!c)
        c = std::make_unique<NoDocumentCalculator>();
    return *c;
}

std::unique_ptr<BatchReturnCalculator> SetBatchReturnCalculator(std::unique_ptr<BatchReturnCalculator> calculator)
{
    std::unique_ptr<BatchReturnCalculator> previous = std::move(installed());
    installed() = std::move(calculator);
    return previous;
}
