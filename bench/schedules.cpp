// The whole-return calculation of a coupled return that holds Schedules 6 to 13 on both sides,
// as after each edit: the return is made once, then calculated again and again.
//   build/bin/bench_schedules
#include "BenchReturns.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both spouses deemed residents (code 14) with employment income and every schedule filled.
std::unique_ptr<ReturnFileData> coupleWithSchedules()
{
    std::unique_ptr<ReturnFileData> data = newDeemedResidentCouple();
    if (!data)
        return nullptr;

    const double incomes[] = {24000.0, 11000.0};
    int i = 0;
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData& person = *data->GetTaxDataByIndex(index);
        TaxData_T1New& t1 = *person.GetT1();
        t1.fld_177 = 2;
        t1.fld_DOB = QDate(1980, 3, 1);
        t1.fld_ws_101 = incomes[i++];
        auto* sch6 = qobject_cast<TaxData_Sch6*>(person.GetTaxForm(119, 0, true));
        auto* sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, true));
        auto* sch8 = qobject_cast<TaxData_Sch8_14*>(person.GetTaxForm(150, 0, true));
        auto* sch9 = qobject_cast<TaxData_Sch9*>(person.GetTaxForm(9, 0, true));
        auto* sch11 = qobject_cast<TaxData_Sch11*>(person.GetTaxForm(11, 0, true));
        auto* sch12 = qobject_cast<TaxData_Sch12_2016*>(person.GetTaxForm(157, 0, true));
        auto* sch13 = qobject_cast<TaxData_Sch13*>(person.GetTaxForm(139, 0, true));
        if (!person.GetTaxForm(10, 0, true) || !sch6 || !sch7 || !sch8 || !sch9 || !sch11 || !sch12 || !sch13)
            return nullptr;
        sch6->fld_38100 = TaxData_Sch6::kNo;
        sch6->fld_38102 = TaxData_Sch6::kYes;
        sch6->fld_38103 = TaxData_Sch6::kNo;
        sch7->fld_ws_2 = 3000.0;
        sch7->fld_10 = 6000.0;
        sch8->fld_50339 = incomes[0];
        sch8->fld_50340 = 900.0;
        sch9->fld_ws_1.fld_1_fromother = 800.0;
        sch11->fld_320 = 2500.0;
        sch12->fld_Amount_1 = 1500.0;
        sch13->fld_5493 = 5000.0;
    }
    return data;
}

void BM_CoupledSchedulesCalculation(benchmark::State& state)
{
    // No message may wait for an answer while the calculation is timed.
    setMessageAnswerer([](MsgKind, const CString&, const CString&) { return false; });
    std::unique_ptr<ReturnFileData> data = coupleWithSchedules();
    if (!data) {
        state.SkipWithError("the return could not be made");
        return;
    }
    data->Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Calculate(-1, nullptr));
    // A calculation that never reached the schedules would measure too little.
    if (data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_453.value <= 0.0)
        state.SkipWithError("no workers benefit: the schedules were not calculated");
    setMessageAnswerer({});
}

} // namespace

BENCHMARK(BM_CoupledSchedulesCalculation)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
