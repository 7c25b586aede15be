// The optimiser of a coupled return: ReturnFileData::ApplyOptimizedSplit on a working copy,
// as the optimise action runs it under the wait cursor. A pension split of up to 20,000 and
// 100,000 of shareable donations: about 280 full calculations for the pension search and
// 100,000 / 100 + 80 for the donation search. Target: under 1 s.
//   build/bin/bench_optimiser
#include "BenchReturns.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both deemed residents (code 14): the pensioner with 150,000 of employment income and 40,000
// of pension (half of it may be split: 20,000), the spouse with 10,000; 60,000 of donations
// claimed by each.
std::unique_ptr<ReturnFileData> pensionCouple()
{
    std::unique_ptr<ReturnFileData> data = newDeemedResidentCouple();
    if (!data)
        return nullptr;

    const double employment[] = {150000.0, 10000.0};
    int i = 0;
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData& person = *data->GetTaxDataByIndex(index);
        TaxData_T1New& t1 = *person.GetT1();
        t1.fld_177 = 2;
        t1.fld_ws_101 = employment[i];
        auto* split = qobject_cast<TaxData_T1032_New*>(person.GetTaxForm(118, 0, true));
        auto* sch9 = qobject_cast<TaxData_Sch9*>(person.GetTaxForm(9, 0, true));
        if (!split || !sch9)
            return nullptr;
        split->fld_IsPensioner = i == 0 ? TaxData_T1032_New::RolePensioner : TaxData_T1032_New::RoleTransferee;
        split->fld_E_overwrite = true;
        split->fld_ElectedSplitAmt = 0.0;
        sch9->fld_ws_1.fld_1_fromother = 60000.0;
        if (i == 0) {
            t1.fld_ws_11500.fld_ws_otherpension = 40000.0;
            split->fld_ws_68020.fld_6802 = 40000.0;
        }
        ++i;
    }
    data->Calculate(-1, nullptr);
    return data;
}

void BM_ApplyOptimizedSplit(benchmark::State& state)
{
    std::unique_ptr<ReturnFileData> source = pensionCouple();
    if (!source) {
        state.SkipWithError("the return could not be made");
        return;
    }
    DataShareAmtDlg amounts;
    amounts.fld_Donation_1_Claimed = 60000.0;
    amounts.fld_Donation_2_Claimed = 60000.0;
    amounts.fld_Donation_1 = 50000.0;
    amounts.fld_Donation_2 = 50000.0;
    amounts.fld_Pension_1 = 20000.0;
    for (auto _ : state) {
        state.PauseTiming();
        ReturnFileData copy(source->GetPerFormProvince());
        copy = *source;
        state.ResumeTiming();
        copy.ApplyOptimizedSplit(amounts);
        state.PauseTiming();
        copy.FreeData();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyOptimizedSplit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
