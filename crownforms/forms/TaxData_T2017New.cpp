#include "TaxData_T2017New.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T2017New_tab1.h"
#include "TaxForm_T2017New_tab2.h"

namespace {

constexpr unsigned int kFirstLayout = 65536;

CFloatField entered() { return CFloatField(0.0, 0); }
// A coded line: entered (a reserve) or worked out by the calculation.
CFloatField codedEntry(int line) { return CFloatField(true, 0.0, line, false, FIELD_ATTR_NONE, 1, kFirstLayout); }
CFloatField codedTotal(int line) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 1, kFirstLayout); }
CFloatField worked() { return CFloatField(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout); }

} // namespace

TaxData_T2017New::TaxData_T2017New()
    : CTaxData_Form(kFormId),
      fld_66843(codedEntry(66843)),
      fld_b4_66831(entered()),
      fld_66831(codedEntry(66831)),
      fld_66832(codedEntry(66832)),
      fld_66844(codedTotal(66844)),
      fld_B1(worked()),
      fld_66883(codedEntry(66883)),
      fld_Line11(entered()),
      fld_66833(codedEntry(66833)),
      fld_66834(codedEntry(66834)),
      fld_66850(codedTotal(66850)),
      fld_LineE(worked()),
      fld_line13(worked()),
      fld_66905(false, 0.0, 66905, false, FIELD_ATTR_NONE, 1, kFirstLayout),
      fld_line13_1(worked()),
      fld_66910(codedEntry(66910)),
      fld_66920(codedEntry(66920)),
      fld_After_66920(worked()),
      fld_line19(worked()),
      fld_66930(codedEntry(66930)),
      fld_66935(codedEntry(66935)),
      fld_After66935(entered()),
      fld_66937(codedEntry(66937)),
      fld_66939(codedEntry(66939)),
      fld_After66939(entered()),
      fld_66960(codedEntry(66960)),
      fld_66990(codedEntry(66990)),
      fld_LineH(worked()),
      fld_Line24(worked()),
      fld_67030(codedEntry(67030)),
      fld_67060(codedTotal(67060))
{
    addField(fld_66843, "fld_66843");
    addField(fld_b4_66831, "fld_b4_66831");
    addField(fld_66831, "fld_66831");
    addField(fld_66832, "fld_66832");
    addField(fld_66844, "fld_66844");
    addField(fld_B1, "fld_B1");
    addField(fld_66883, "fld_66883");
    addField(fld_Line11, "fld_Line11");
    addField(fld_66833, "fld_66833");
    addField(fld_66834, "fld_66834");
    addField(fld_66850, "fld_66850");
    addField(fld_LineE, "fld_LineE");
    addField(fld_line13, "fld_line13");
    addField(fld_66905, "fld_66905");
    addField(fld_line13_1, "fld_line13_1");
    addField(fld_66910, "fld_66910");
    addField(fld_66920, "fld_66920");
    addField(fld_After_66920, "fld_After_66920");
    addField(fld_line19, "fld_line19");
    addField(fld_66930, "fld_66930");
    addField(fld_66935, "fld_66935");
    addField(fld_After66935, "fld_After66935");
    addField(fld_66937, "fld_66937");
    addField(fld_66939, "fld_66939");
    addField(fld_After66939, "fld_After66939");
    addField(fld_66960, "fld_66960");
    addField(fld_66990, "fld_66990");
    addField(fld_LineH, "fld_LineH");
    addField(fld_Line24, "fld_Line24");
    addField(fld_67030, "fld_67030");
    addField(fld_67060, "fld_67060");
}

TaxData_T2017New::~TaxData_T2017New() = default;

int TaxData_T2017New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2017New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2017New_tab2(2, this, parent));
    return 1;
}

int TaxData_T2017New::Calculate01()
{
    fld_66844 = fld_b4_66831.value + fld_66831.value + fld_66832.value;
    fld_B1 = fld_66843.value - fld_66844.value;
    fld_66850 = fld_Line11.value + fld_66833.value + fld_66834.value;
    fld_LineE = fld_66883.value - fld_66850.value;
    fld_line13 = fld_B1.value + fld_LineE.value;
    fld_line13_1 = fld_line13.value;
    fld_After_66920 = fld_66910.value - fld_66920.value;
    fld_line19 = fld_line13.value + fld_After_66920.value;
    fld_After66935 = fld_66930.value - fld_66935.value;
    fld_After66939 = fld_66937.value - fld_66939.value;
    fld_LineH = fld_66960.value - fld_66990.value;
    fld_Line24 = fld_line19.value + fld_After66935.value + fld_After66939.value + fld_LineH.value;
    fld_67060 = fld_Line24.value + fld_67030.value;
    return 0;
}

int TaxData_T2017New::Warning(std::list<CString>&) { return 0; }

int TaxData_T2017New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (amountrules::exceeds(fld_66905.value, fld_66850.value))
        messages.push_back(CString::asprintf("%s cannot be greater than %s.", "Field 66905", "field 66850"));
    if (!amountrules::isZero(fld_66905.value) && amountrules::isZero(fld_66883.value))
        messages.push_back(CString::asprintf("Field %s requires an amount in field %s.", "66905", "66883"));
    return int(messages.size() - before);
}

void TaxData_T2017New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const std::pair<int, const CFloatField*> records[] = {
        {66843, &fld_66843}, {66831, &fld_66831}, {66832, &fld_66832}, {66844, &fld_66844}, {66883, &fld_66883},
        {66833, &fld_66833}, {66834, &fld_66834}, {66850, &fld_66850}, {66905, &fld_66905}, {66910, &fld_66910},
        {66920, &fld_66920}, {66930, &fld_66930}, {66935, &fld_66935}, {66937, &fld_66937}, {66939, &fld_66939},
        {66960, &fld_66960}, {66990, &fld_66990}, {67030, &fld_67030}, {67060, &fld_67060}};
    for (const auto& [code, field] : records)
        NETFILE_DOLLAR_FIELD_Func(code, *field, param);
}
