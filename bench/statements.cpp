// The whole-return calculation of a return holding three business statements (a business, a
// professional practice and a commission statement, each with its capital cost chart and
// business-use-of-home expenses), as after each edit: made once, then calculated again and again.
//   build/bin/bench_statements
#include "BenchReturns.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

TaxData_T2125_New* addStatement(IndividualTaxData& person, int type)
{
    TaxFormEntry* e = person.NewFormEntry(type, 0, true, 0, true);
    return e ? qobject_cast<TaxData_T2125_New*>(e->pForm) : nullptr;
}

// A deemed resident (code 14) with three statements filled the way a user fills them.
std::unique_ptr<ReturnFileData> returnWithStatements()
{
    constexpr int kSingle = 5;
    std::unique_ptr<ReturnFileData> data = newDeemedResident("Ada", kSingle);
    if (!data)
        return nullptr;
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    person.GetT1()->fld_DOB = QDate(1980, 3, 1);

    TaxData_T2125_New* business = addStatement(person, 125);
    TaxData_T2125_New* practice = addStatement(person, 131);
    TaxData_T2125_New* commission = addStatement(person, 131);
    if (!business || !practice || !commission)
        return nullptr;

    business->fld_IsBusiOrProf = 0;
    business->fld_businessname = "Quill Books";
    business->fld_ws_busi_sales.fld_ws_a = 50000;
    business->fld_8230 = 1000;
    business->fld_8300 = 5000;
    business->fld_8320 = 20000;
    business->fld_8500 = 6000;
    business->fld_exp_8810 = 2000;
    business->fld_chartA_1_1 = 10000;
    business->fld_chartA_2_1 = 20000;
    business->fld_chartA_3_1 = 3000;
    business->fld_chartA_5_1 = 1200;
    business->fld_a_1_1 = 10;
    business->fld_a_UCC1_1 = 20000;
    business->fld_usehome_1 = 1000;
    business->fld_usehome_2 = 500;

    practice->fld_IsBusiOrProf = 1;
    practice->fld_businessname = "Quill Editing";
    practice->fld_ws_prof_fee.fld_ws_a = 8000;
    practice->fld_exp_8810 = 700;
    practice->fld_a_1_1 = 8;
    practice->fld_a_UCC1_1 = 4000;

    commission->fld_IsBusiOrProf = 1;
    commission->fld_businessname = "Quill Agency";
    commission->fld_ws_prof_fee.fld_ws_a = 3000;
    commission->fld_exp_8810 = 500;
    commission->fld_bPlacementAgencyIncome = true;
    return data;
}

void BM_ThreeStatementsCalculation(benchmark::State& state)
{
    // No message may wait for an answer while the calculation is timed.
    setMessageAnswerer([](MsgKind, const CString&, const CString&) { return false; });
    std::unique_ptr<ReturnFileData> data = returnWithStatements();
    if (!data) {
        state.SkipWithError("the return could not be made");
        return;
    }
    data->Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Calculate(-1, nullptr));
    // A calculation that never reached the statements would measure too little.
    if (data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_135.value <= 0.0)
        state.SkipWithError("no business income: the statements were not calculated");
    setMessageAnswerer({});
}

} // namespace

BENCHMARK(BM_ThreeStatementsCalculation)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
