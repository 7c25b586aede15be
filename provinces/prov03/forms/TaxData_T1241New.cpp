#include "TaxData_T1241New.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1241New_tab1.h"
#include <algorithm>

TaxData_T1241New::TaxData_T1241New()
    : CTaxData_Form(FORM_T1241New)
    , fld_carryforward(0.0, 0)
    , fld_box144(0.0, 0)
    , fld_creditrate(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68850(false, 0.0, 68850, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_creditavailable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line69from428(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_maxclaim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ovewrite_claim(0, 0)
    , fld_currentclaim(0.0, 0)
    , fld_unused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SignDate(0, FIELD_ATTR_NONE)
{
    addField(fld_carryforward, "fld_carryforward");
    addField(fld_box144, "fld_box144");
    addField(fld_creditrate, "fld_creditrate");
    addField(fld_68850, "fld_68850");
    addField(fld_creditavailable, "fld_creditavailable");
    addField(fld_line69from428, "fld_line69from428");
    addField(fld_maxclaim, "fld_maxclaim");
    addField(fld_ovewrite_claim, "fld_ovewrite_claim");
    addField(fld_currentclaim, "fld_currentclaim");
    addField(fld_unused, "fld_unused");
    addField(fld_SignDate, "fld_SignDate");
}

TaxData_T1241New::~TaxData_T1241New() = default;

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_T1241New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1241New_tab1(1, this, parent));
    return 1;
}

int TaxData_T1241New::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_T1241New::Calculate01()
{
    fld_creditrate = kRate;
    fld_68850 = fld_box144 * kRate;
    fld_creditavailable = fld_carryforward + fld_68850;
    fld_maxclaim = std::min(fld_creditavailable.value, fld_line69from428.value);
    // The user's own claim may be smaller, never larger.
    if (!fld_ovewrite_claim.isChecked() || fld_currentclaim > fld_maxclaim)
        fld_currentclaim.value = fld_maxclaim;
    fld_unused = fld_creditavailable - fld_currentclaim;
    floorAtZero(fld_unused);
    return 0;
}

void TaxData_T1241New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(68850, fld_68850, param);
}

bool TaxData_T1241New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_unused);
}

void TaxData_T1241New::ChangeToNewYearData(bool keepAll)
{
    const double carried = fld_unused;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_carryforward = carried;
}
