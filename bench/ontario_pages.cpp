// Refreshing the four ON428 pages after a recalculation, as the return tab does after every
// edit: the pages are bound once, then the form is changed and recalculated and every page
// shows it again. One refresh should fit well within a frame (16 ms).
//   build/bin/bench_ontario_pages
#include "BaseTaxPage.h"
#include "TaxData_ON_Tax.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <list>
#include <memory>
#include <vector>

namespace {

void BM_RefreshOn428PagesAfterRecalculation(benchmark::State& state)
{
    TaxData_ON_Tax on;
    on.setMainTaxProvince(9);
    std::list<BaseTaxPage*> list;
    on.getUIPages(list, nullptr);
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* p : list) {
        p->syncData();
        pages.emplace_back(p);
    }
    double income = 40000.0;
    for (auto _ : state) {
        on.fld_t1_260 = income;
        on.fld_F23600 = income;
        income += 1.0;
        on.CalculateBeforeS11();
        on.CalculateTax();
        for (auto& page : pages)
            page->GetDataFromDoc();
    }
    state.SetLabel("4 pages");
}
BENCHMARK(BM_RefreshOn428PagesAfterRecalculation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
