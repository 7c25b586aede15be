// The two trip pages of the meals and lodging claim hold about 370 entries each (36 rows of
// ten). Building one (layout, binding, first fill) should stay under 50 ms and refreshing it
// after a recalculation under 5 ms.
//   build/bin/bench_tl2_pages
#include "BaseTaxPage.h"
#include "TaxData_TL2_New.h"
#include "TaxForm_TL2_New_tab1.h"
#include "TaxForm_TL2_New_tab2.h"
#include "TaxForm_TL2_New_tab3.h"
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

template <class Page>
void BM_BuildTL2Page(benchmark::State& state)
{
    TaxData_TL2_New claim;
    QWidget tab;
    for (auto _ : state) {
        auto page = std::make_unique<Page>(1, &claim, &tab);
        page->syncData();
        benchmark::DoNotOptimize(page->bindings().all().size());
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_BuildTL2Page, TaxForm_TL2_New_tab1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildTL2Page, TaxForm_TL2_New_tab2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildTL2Page, TaxForm_TL2_New_tab3)->Unit(benchmark::kMillisecond);

// Every trip row filled, then the claim recalculated and the page refreshed as after an edit.
template <class Page>
void BM_RefreshTL2Page(benchmark::State& state)
{
    TaxData_TL2_New claim;
    for (int i = 0; i < TaxData_TL2_New::kTripRows; ++i) {
        claim.part2A[i].day = 1.0 + i;
        claim.part2B[i].day = 1.0 + i;
    }
    QWidget tab;
    Page page(1, &claim, &tab);
    page.syncData();
    double day = 1.0;
    for (auto _ : state) {
        state.PauseTiming();
        claim.part2A[0].day = day;
        claim.part2B[0].day = day;
        day += 1.0;
        claim.Calculate01();
        state.ResumeTiming();
        page.GetDataFromDoc();
    }
}
BENCHMARK_TEMPLATE(BM_RefreshTL2Page, TaxForm_TL2_New_tab1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RefreshTL2Page, TaxForm_TL2_New_tab2)->Unit(benchmark::kMillisecond);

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
