// The principal residence designation and Schedule 3's share page after a recalculation, as
// the return tab refreshes them after every edit: the four T2091 pages (about 200 bound
// widgets) and Schedule 3's "Public Shares, Real Estate etc" page with 1 000 extra share
// entries behind it. A refresh should fit well within a frame (16 ms). Also the import of a
// file of 1 000 share trades.
//   build/bin/bench_residence_pages
#include "BaseTaxPage.h"
#include "Sch3ShareImport.h"
#include "TaxData_Sch3.h"
#include "TaxData_T2091.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <list>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<BaseTaxPage>> boundPages(CTaxData_Form& form)
{
    std::list<BaseTaxPage*> list;
    form.getUIPages(list, nullptr);
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* p : list) {
        p->syncData();
        pages.emplace_back(p);
    }
    return pages;
}

void BM_RefreshT2091PagesAfterRecalculation(benchmark::State& state)
{
    TaxData_T2091 form;
    form.fld_9955 = "1975";
    form.fld_Part2Apply = true;
    form.fld_year1 = 10.0;
    form.fld_9 = 100000.0;
    form.fld_11 = 60000.0;
    auto pages = boundPages(form);
    double proceeds = 400000.0;
    for (auto _ : state) {
        form.fld_7 = proceeds;
        proceeds += 1.0;
        form.Calculate01();
        for (auto& page : pages)
            page->GetDataFromDoc();
    }
    state.SetLabel("4 pages");
}
BENCHMARK(BM_RefreshT2091PagesAfterRecalculation)->Unit(benchmark::kMillisecond);

void BM_RefreshSch3SharePageWithExtraEntries(benchmark::State& state)
{
    TaxData_Sch3 sch3;
    sch3.AllocateMoreEquityEntries(1000);
    for (int i = 0; i < sch3.extraRowCount(); ++i) {
        sch3.extraRow(i).fld_disposition = 1000.0 + i;
        sch3.extraRow(i).fld_costbase = 900.0;
    }
    auto pages = boundPages(sch3);
    BaseTaxPage& sharePage = *pages.at(2);
    double proceeds = 10000.0;
    for (auto _ : state) {
        sch3.fld_ws_174_fromslips = proceeds;
        proceeds += 1.0;
        sch3.CalculateBeforeLine193();
        sch3.CalculateTaxableCapGain();
        sharePage.GetDataFromDoc();
    }
    state.SetLabel("1 page, 1000 entries");
}
BENCHMARK(BM_RefreshSch3SharePageWithExtraEntries)->Unit(benchmark::kMillisecond);

// A file of 1 000 share trades read into the extra entries (clear mode), then the schedule
// calculated: the import of a year of trades should take well under a second.
void BM_Import1000ShareTrades(benchmark::State& state)
{
    std::string text;
    for (int i = 1; i <= 1000; ++i)
        text += std::to_string(i) + ",\"Share " + std::to_string(i) + ", class A\"," + std::to_string(1000 + i)
                + ".25,900.10,9.99\r\n";
    const Sch3ShareImport::Columns columns{1, 2, 3, 4, 5};
    TaxData_Sch3 sch3;
    for (auto _ : state) {
        Sch3ShareImport::apply(sch3, text, columns, false);
        sch3.CalculateBeforeLine193();
        benchmark::DoNotOptimize(sch3.fld_13200.value);
    }
    state.SetLabel("1000 rows");
}
BENCHMARK(BM_Import1000ShareTrades)->Unit(benchmark::kMillisecond);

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
