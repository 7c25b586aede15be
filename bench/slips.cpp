// The whole-return calculation of a coupled return holding 40 information slips, as after each
// edit: a code-14 taxpayer with a spouse in Ontario, made as `rstool new --juris 14
// --spouse-juris 9` makes it, then slips added as the Slips menu adds them, 20 on each side.
//   build/bin/bench_slips
#include "CFloatField.h"
#include "CMultiProvsTaxMgr.h"
#include "CStringField.h"
#include "DataNewReturnBasic.h"
#include "FormFieldsByName.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The mix of one person's 20 slips: employment, pensions, benefits, investments, partnership,
// non-resident and tuition slips.
const int kSlipMix[] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9, 11, 13, 14, 24, 25, 26, 22};

std::unique_ptr<ReturnFileData> coupleWithSlips(const QString& pluginFolder)
{
    CMultiProvsTaxMgr::SetPluginFolder(pluginFolder);
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = PROV_NR14;
    answers.nMaritalStatus = 0;
    if (data->InitNewReturn(answers) != 0)
        return nullptr;
    DataNewReturnBasic spouseAnswers;
    spouseAnswers.nJurisdiction = PROV_ON;
    spouseAnswers.nMaritalStatus = 0;
    ReturnFileData spouse(1);
    if (spouse.InitNewReturn(spouseAnswers) != 0)
        return nullptr;
    data->CoupleWith(spouse);

    int seed = 0;
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData& person = *data->GetTaxDataByIndex(index);
        TaxData_T1New* t1 = person.GetT1();
        if (!t1)
            return nullptr;
        t1->fld_177 = 2;
        t1->fld_DOB = QDate(1970, 5, 1);
        for (int type : kSlipMix) {
            TaxFormEntry* e = person.NewSlipEntry(type, 0, 0);
            if (!e)
                return nullptr;
            // Every amount of the slip a value of its own; T3 and T5 in US dollars.
            for (CField* f : e->pForm->fields())
                if (auto* a = dynamic_cast<CFloatField*>(f); a && f->name().Left(4) == CString("box_"))
                    a->value = 100.0 + 10.0 * (++seed % 37);
            FormFieldsByName::setNumber(e->pForm, "box_percent", 100.0);
            FormFieldsByName::setNumber(e->pForm, "box_curcy_rate", 1.0);
            if (type == 8 || type == 9)
                FormFieldsByName::setText(e->pForm, "box_curcy_name", CString("USD"));
            FormFieldsByName::setNumber(e->pForm, "box_prov", PROV_ON);
            FormFieldsByName::setNumber(e->pForm, "prov", PROV_ON);
        }
    }
    return data;
}

void BM_CoupledReturnWith40SlipsCalculation(benchmark::State& state)
{
    // No message may wait for an answer while the calculation is timed.
    setMessageAnswerer([](MsgKind, const CString&, const CString&) {
        return false;
    });
    // The province plug-ins are beside this program.
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    std::unique_ptr<ReturnFileData> data = coupleWithSlips(folder);
    if (!data) {
        state.SkipWithError("the return could not be made");
        return;
    }
    data->Calculate(-1, nullptr);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // Without the Ontario plug-in the spouse's return would be calculated short.
    if (!spouse->GetTaxForm(FORM_ON_Tax, 0, false))
        state.SkipWithError("the Ontario plug-in was not loaded");
    for (auto _ : state)
        benchmark::DoNotOptimize(data->Calculate(-1, nullptr));
    if (data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_150.value <= 0.0)
        state.SkipWithError("no total income: the slips were not calculated");
    state.counters["slips"] =
        double(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips().size() + spouse->slips().size());
    setMessageAnswerer({});
    CMultiProvsTaxMgr::SetPluginFolder(QString());
}

} // namespace

BENCHMARK(BM_CoupledReturnWith40SlipsCalculation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
