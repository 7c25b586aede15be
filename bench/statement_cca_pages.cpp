// The capital cost allowance pages of the statements bind 400 to 550 entries each. Building
// one (layout, binding, first fill) should stay under 50 ms, and refreshing it after a
// recalculation under 5 ms, so that switching to the page and typing into it feel immediate.
//   build/bin/bench_statement_cca_pages
#include "BaseTaxPage.h"
#include "TaxData_T1163New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T2042New_CCA01.h"
#include "TaxForm_T2121New_CCAPage1.h"
#include "TaxForm_T2125_New_tab4.h"
#include "TaxForm_T776New_tab3.h"
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <iterator>
#include <list>
#include <memory>
#include <string>

namespace {

// The rental statement's pages as the return tab makes them; the CCA page is the third.
struct RentalPages {
    RentalPages()
    {
        statement.getUIPages(pages, &tab);
        cca = *std::next(pages.begin(), 2);
    }
    TaxData_T776New statement;
    QWidget tab;  // owns the pages
    std::list<BaseTaxPage*> pages;
    BaseTaxPage* cca = nullptr;
};

void BM_BuildRentalCCAPage(benchmark::State& state)
{
    TaxData_T776New statement;
    QWidget tab;
    for (auto _ : state) {
        auto cca = std::make_unique<TaxForm_T776New_tab3>(3, &statement, &tab);
        cca->syncData();
        benchmark::DoNotOptimize(cca->bindings().all().size());
        state.PauseTiming();
        cca.reset();
        state.ResumeTiming();
    }
    state.SetLabel("layout, 549 bindings, first fill");
}
BENCHMARK(BM_BuildRentalCCAPage)->Unit(benchmark::kMillisecond);

void BM_RefreshRentalCCAPage(benchmark::State& state)
{
    RentalPages all;
    all.cca->syncData();
    double ucc = 10000.0;
    for (auto& row : all.statement.chartStart)
        row.classNumber = 8;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& row : all.statement.chartStart)
            row.uccStart = ucc;
        ucc += 1.0;
        all.statement.Calculate01();
        state.ResumeTiming();
        all.cca->GetDataFromDoc();
    }
    state.SetLabel("549 entries");
}
BENCHMARK(BM_RefreshRentalCCAPage)->Unit(benchmark::kMillisecond);

void BM_BuildFishingCCAPage(benchmark::State& state)
{
    TaxData_T2121New statement;
    QWidget tab;
    for (auto _ : state) {
        auto cca = std::make_unique<TaxForm_T2121New_CCAPage1>(4, &statement, &tab);
        cca->syncData();
        benchmark::DoNotOptimize(cca->bindings().all().size());
        state.PauseTiming();
        cca.reset();
        state.ResumeTiming();
    }
    state.SetLabel("layout, 420 bindings, first fill");
}
BENCHMARK(BM_BuildFishingCCAPage)->Unit(benchmark::kMillisecond);

void BM_RefreshFishingCCAPage(benchmark::State& state)
{
    TaxData_T2121New statement;
    QWidget tab;
    TaxForm_T2121New_CCAPage1 cca(4, &statement, &tab);
    cca.syncData();
    double ucc = 10000.0;
    for (auto& row : statement.chartStart)
        row.classNumber = 8;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& row : statement.chartStart)
            row.uccStart = ucc;
        ucc += 1.0;
        statement.Calculate01();
        state.ResumeTiming();
        cca.GetDataFromDoc();
    }
    state.SetLabel("420 entries");
}
BENCHMARK(BM_RefreshFishingCCAPage)->Unit(benchmark::kMillisecond);

// The farming and AgriStability CCA pages: building one, and refreshing it after the statement's
// calculation has changed every class row.
template <class Form, class Page, class... FormArgs>
void buildCCAPage(benchmark::State& state, int pageNumber, FormArgs... formArgs)
{
    Form statement(formArgs...);
    QWidget tab;
    size_t bound = 0;
    for (auto _ : state) {
        auto cca = std::make_unique<Page>(pageNumber, &statement, &tab);
        cca->syncData();
        bound = cca->bindings().all().size();
        benchmark::DoNotOptimize(bound);
        state.PauseTiming();
        cca.reset();
        state.ResumeTiming();
    }
    state.SetLabel("layout, " + std::to_string(bound) + " bindings, first fill");
}

template <class Form, class Page, class SetStart, class... FormArgs>
void refreshCCAPage(benchmark::State& state, int pageNumber, SetStart setStart, FormArgs... formArgs)
{
    Form statement(formArgs...);
    QWidget tab;
    Page cca(pageNumber, &statement, &tab);
    cca.syncData();
    double ucc = 10000.0;
    for (auto _ : state) {
        state.PauseTiming();
        setStart(statement, ucc);
        ucc += 1.0;
        statement.Calculate01();
        state.ResumeTiming();
        cca.GetDataFromDoc();
    }
    state.SetLabel(std::to_string(cca.bindings().all().size()) + " entries");
}

void BM_BuildFarmingCCAPage(benchmark::State& state)
{
    buildCCAPage<TaxData_T2042New, TaxForm_T2042New_CCA01>(state, 4);
}
BENCHMARK(BM_BuildFarmingCCAPage)->Unit(benchmark::kMillisecond);

void BM_RefreshFarmingCCAPage(benchmark::State& state)
{
    refreshCCAPage<TaxData_T2042New, TaxForm_T2042New_CCA01>(state, 4, [](TaxData_T2042New& s, double ucc) {
        for (auto& row : s.chartStart) {
            row.classNumber = 8;
            row.uccStart = ucc;
        }
    });
}
BENCHMARK(BM_RefreshFarmingCCAPage)->Unit(benchmark::kMillisecond);

void BM_BuildAgriStabilityCCAPage(benchmark::State& state)
{
    buildCCAPage<TaxData_T1163New, TaxForm_T1163New_CCA01>(state, 5);
}
BENCHMARK(BM_BuildAgriStabilityCCAPage)->Unit(benchmark::kMillisecond);

void BM_RefreshAgriStabilityCCAPage(benchmark::State& state)
{
    refreshCCAPage<TaxData_T1163New, TaxForm_T1163New_CCA01>(state, 5, [](TaxData_T1163New& s, double ucc) {
        for (int row = 1; row <= 18; ++row) {
            const std::string n = std::to_string(row);
            if (auto* f = dynamic_cast<CFloatField*>(s.findField(CString(("fld_a_1_" + n).c_str()))))
                *f = 8.0;
            if (auto* f = dynamic_cast<CFloatField*>(s.findField(CString(("fld_a_UCC1_" + n).c_str()))))
                *f = ucc;
        }
    });
}
BENCHMARK(BM_RefreshAgriStabilityCCAPage)->Unit(benchmark::kMillisecond);

void BM_BuildBusinessCCAPage(benchmark::State& state)
{
    buildCCAPage<TaxData_T2125_New, TaxForm_T2125_New_tab4>(state, 4, TaxData_T2125_New::kBusinessFormId);
}
BENCHMARK(BM_BuildBusinessCCAPage)->Unit(benchmark::kMillisecond);

void BM_RefreshBusinessCCAPage(benchmark::State& state)
{
    refreshCCAPage<TaxData_T2125_New, TaxForm_T2125_New_tab4>(state, 4, [](TaxData_T2125_New& s, double ucc) {
        for (int row = 1; row <= 18; ++row) {
            const std::string n = std::to_string(row);
            if (auto* f = dynamic_cast<CFloatField*>(s.findField(CString(("fld_a_1_" + n).c_str()))))
                *f = 8.0;
            if (auto* f = dynamic_cast<CFloatField*>(s.findField(CString(("fld_a_UCC1_" + n).c_str()))))
                *f = ucc;
        }
    }, TaxData_T2125_New::kBusinessFormId);
}
BENCHMARK(BM_RefreshBusinessCCAPage)->Unit(benchmark::kMillisecond);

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
