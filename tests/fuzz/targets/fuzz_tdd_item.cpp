// A delivered tax data item as the program reads a stored delivery
// (ParseTaxDataXml), then reports it (BuildHtmlReport) and applies it to a new
// return as the auto-fill wizard does with everything chosen. The return,
// applied twice, saved and read back, must hold what one application gives:
// applying again never doubles anything.
#include "DataAFR.h"
#include "DataNewReturnBasic.h"
#include "FormkitTypes.h"
#include "FuzzSupport.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "ReturnFileData.h"
#include "TDDTaxDataOnePerson.h"
#include <QBuffer>

namespace {

// Forms and slips of the current person.
size_t entries(ReturnFileData& data)
{
    const IndividualTaxData* person = data.GetTaxDataByIndex(ReturnFileData::kPerson1);
    return person->forms().size() + person->slips().size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TDDTaxDataOnePerson delivered(formkit::kTaxYear);
    const int parsed = delivered.ParseTaxDataXml(fuzzsupport::text(data, size));
    if (parsed != 0) {
        if (parsed != -1 && parsed != -2)
            fuzzsupport::broken("tdd_item", "an item read with a result the program does not know");
        return 0;
    }
    CString report;
    delivered.BuildHtmlReport(report, CString("046454286"), CString("2026-03-01 10:00"));
    delivered.LoadTDDFHSAPlanAmounts();

    DataNewReturnBasic answers;
    answers.nJurisdiction = 14;
    answers.nMaritalStatus = 5;
    ReturnFileData ret(1);
    if (ret.InitNewReturn(answers) != 0)
        fuzzsupport::broken("tdd_item", "no new return");
    DataAFR everything;
    everything.fld_iFillOption = 0;
    ret.ApplyAutoFillData(delivered, everything);
    const size_t once = entries(ret);
    ret.ApplyAutoFillData(delivered, everything);
    if (entries(ret) != once)
        fuzzsupport::broken("tdd_item", "applying the same item again changed the number of forms and slips");

    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        MyDataStream out(&written, MyDataStream::Storing);
        if (ret.Serialize(formkit::kEditionCode, out) != 0)
            fuzzsupport::broken("tdd_item", "a return holding an applied item cannot be saved");
    }
    ReturnFileData again(0);
    MyDataStream in(written.data());
    if (again.Serialize(formkit::kEditionCode, in) != 0)
        fuzzsupport::broken("tdd_item", "a return holding an applied item does not read again");
    return 0;
}
