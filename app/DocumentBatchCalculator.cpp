#include "DocumentBatchCalculator.h"
#include "AnnexlibForms.h"
#include "CTaxData_Form.h"
#include "CrownformsForms.h"
#include "DataNewReturnBasic.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "ReturnFileData.h"
#include "TaxFormEntry.h"
#include "TaxData_UnusedForm.h"
#include <QIODevice>
#include <memory>

int DocumentBatchCalculator::calculateFile(const QString& path, CString& summary)
{
    summary.Empty();
    int error = 0;
    std::unique_ptr<ReturnFileData> data(ReadReturnFile(path, error));
    if (!data)
        return kCannotOpen;
    if (error != ReturnFileData::kDone)
        return error;
    data->Calculate(-1, nullptr);
    summary = data->GetSummaryText();
    return 0;
}

int DocumentBatchCalculator::writeTestPrintFile(QIODevice& device)
{
    ReturnFileData data(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = PROV_NR14;
    answers.strFirstName = "Test";
    answers.strLastName = "Print";
    answers.nMaritalStatus = 5;
    if (data.InitNewReturn(answers) != 0)
        return 1;
    IndividualTaxData* person = data.GetTaxDataByIndex(ReturnFileData::kPerson1);
    std::vector<int> ids = CrownformsForms::formIds();
    const std::vector<int> annex = AnnexlibForms::formIds();
    ids.insert(ids.end(), annex.begin(), annex.end());
    for (int id : ids) {
        // The summary's copies, the section 216 return and retired forms are no print pages.
        if (id == 159 || id == 165 || id == 161)
            continue;
        TaxFormEntry* entry = person->FindFormEntry(id, 0, true);
        if (entry && qobject_cast<TaxData_UnusedForm*>(entry->pForm))
            person->DeleteForm(entry->pForm, true, false);
    }
    for (const TaxFormEntry* e : person->forms())
        if (e->pForm)
            e->pForm->FillTestPrintData();
    MyDataStream ar(&device, MyDataStream::Storing);
    return data.Serialize(formkit::kEditionCode, ar) == ReturnFileData::kDone && ar.ok() ? 0 : 1;
}
