// The coupled return of a non-resident taxpayer (code 14) and an Ontario spouse, made as
// `rstool new --juris 14 --spouse-juris 9` makes it, so the spouse holds the Ontario forms:
//   BM_CoupledOntarioCalculation   the whole-return calculation, as after each edit
//   BM_OpenAndCalculateCoupledFile reading the saved file (no password) and calculating it
// Run from anywhere: build/bin/bench_coupled_return (the plug-ins are found beside it).
#include "CMultiProvsTaxMgr.h"
#include "DataNewReturnBasic.h"
#include "FormkitMessages.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Taxpayer with 60000 of employment income; the spouse, born 1985, with 60000 of interest.
std::unique_ptr<ReturnFileData> coupleWithOntarioSpouse()
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = PROV_NR14;
    answers.nMaritalStatus = 0;
    if (data->InitNewReturn(answers) != 0)
        return nullptr;
    ReturnFileData spouse(1);
    DataNewReturnBasic spouseAnswers;
    spouseAnswers.nJurisdiction = PROV_ON;
    spouseAnswers.nMaritalStatus = 0;
    if (spouse.InitNewReturn(spouseAnswers) != 0)
        return nullptr;
    data->CoupleWith(spouse);

    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    IndividualTaxData* other = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxData_T1New* t1Spouse = other ? other->GetT1() : nullptr;
    // Without the Ontario forms the figures would be a different return.
    if (!t1 || !t1Spouse || !other->HasForm(FORM_ON_Tax) || !other->HasForm(FORM_ON_Credit)
        || !other->HasForm(FORM_ON_BEN))
        return nullptr;
    t1->fld_177 = 2;
    t1->fld_ws_101 = 60000.0;
    t1Spouse->fld_DOB = QDate(1985, 6, 1);
    t1Spouse->fld_121 = 60000.0;
    return data;
}

void answerNothing()
{
    // No message may wait for an answer while the work is timed.
    setMessageAnswerer([](MsgKind, const CString&, const CString&) { return false; });
}

void BM_CoupledOntarioCalculation(benchmark::State& state)
{
    answerNothing();
    std::unique_ptr<ReturnFileData> data = coupleWithOntarioSpouse();
    if (!data) {
        state.SkipWithError("the return could not be made");
        return;
    }
    data->Calculate(-1, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Calculate(-1, nullptr));
}
BENCHMARK(BM_CoupledOntarioCalculation)->Unit(benchmark::kMicrosecond);

void BM_OpenAndCalculateCoupledFile(benchmark::State& state)
{
    answerNothing();
    QTemporaryDir dir;
    std::unique_ptr<ReturnFileData> data = coupleWithOntarioSpouse();
    const QString file = dir.filePath(QStringLiteral("coupled.r25"));
    if (!dir.isValid() || !data || data->SaveFile(file, formkit::kEditionCode) != 0) {
        state.SkipWithError("the return could not be saved");
        return;
    }
    data.reset();
    for (auto _ : state) {
        int error = 0;
        std::unique_ptr<ReturnFileData> opened(ReadReturnFile(file, error));
        if (!opened || error != ReturnFileData::kDone) {
            state.SkipWithError("the saved return could not be read");
            return;
        }
        benchmark::DoNotOptimize(opened->Calculate(-1, nullptr));
    }
}
BENCHMARK(BM_OpenAndCalculateCoupledFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
