// The whole-return calculation of a coupled return whose spouse lives in a province, as after
// each edit: the return is made once with the province's plug-in, then calculated again and
// again. One row per province plug-in; the target is a median of 1 ms or less.
//   build/bin/bench_provinces
#include "CMultiProvsTaxMgr.h"
#include "DataNewReturnBasic.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A non-resident taxpayer (code 14) earning 60000, coupled with a spouse of the province born
// in 1985 with 60000 of interest: the return of the plug-ins' document tests.
std::unique_ptr<ReturnFileData> coupleWithProvince(int province)
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic taxpayer;
    taxpayer.nJurisdiction = PROV_NR14;
    taxpayer.strFirstName = "Ada";
    taxpayer.strLastName = "Quill";
    taxpayer.nMaritalStatus = 0;
    if (data->InitNewReturn(taxpayer) != 0)
        return nullptr;
    ReturnFileData spouse(1);
    DataNewReturnBasic other = taxpayer;
    other.nJurisdiction = province;
    other.strFirstName = "Bo";
    if (spouse.InitNewReturn(other) != 0)
        return nullptr;
    data->CoupleWith(spouse);
    TaxData_T1New& t1 = *data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1.fld_177 = 2;
    t1.fld_ws_101 = 60000.0;
    TaxData_T1New& s1 = *data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
    s1.fld_DOB = QDate(1985, 6, 1);
    s1.fld_121 = 60000.0;
    return data;
}

void BM_CoupledProvinceCalculation(benchmark::State& state)
{
    const int province = int(state.range(0));
    // The plug-ins sit beside this program; no message may wait for an answer.
    // (benchmark_main makes no application object, so the folder comes from the executable).
    CMultiProvsTaxMgr::SetPluginFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    setMessageAnswerer([](MsgKind, const CString&, const CString&) { return false; });
    std::unique_ptr<ReturnFileData> data = coupleWithProvince(province);
    if (!data) {
        state.SkipWithError("the return could not be made");
        return;
    }
    data->Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Calculate(-1, nullptr));
    // A calculation without the province's tax would measure too little.
    if (data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1()->fld_428.value <= 0.0)
        state.SkipWithError("no provincial tax: the plug-in did not calculate");
    setMessageAnswerer({});
}

} // namespace

// Alberta (1), British Columbia (2), Manitoba (3), New Brunswick (4), Newfoundland and Labrador
// (5), Nova Scotia (6), the Northwest Territories (7), Nunavut (8), Ontario (9), Prince Edward
// Island (10), Saskatchewan (12) and Yukon (13); later provinces add their code.
BENCHMARK(BM_CoupledProvinceCalculation)
    ->Arg(PROV_AB)
    ->Arg(PROV_BC)
    ->Arg(PROV_MB)
    ->Arg(PROV_NB)
    ->Arg(PROV_NL)
    ->Arg(PROV_NS)
    ->Arg(PROV_NT)
    ->Arg(PROV_NU)
    ->Arg(PROV_ON)
    ->Arg(PROV_PE)
    ->Arg(PROV_SK)
    ->Arg(PROV_YT)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
