#include "TaxData_T1256New.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1256New_tab1.h"
#include <algorithm>

TaxData_T1256New::TaxData_T1256New()
    : CTaxData_Form(FORM_T1256New)
    , fld_line1(0.0, 0)
    , fld_6845(0.0, 6845)
    , fld_after_6845(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RefTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_afterRefTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line61MB428(0.0, 0)
    , fld_6085(false, 0.0, 6085, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_unused_entcredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_signdate(0, FIELD_ATTR_NONE)
{
    addField(fld_line1, "fld_line1");
    addField(fld_6845, "fld_6845");
    addField(fld_after_6845, "fld_after_6845");
    addField(fld_RefTC, "fld_RefTC");
    addField(fld_afterRefTC, "fld_afterRefTC");
    addField(fld_line61MB428, "fld_line61MB428");
    addField(fld_6085, "fld_6085");
    addField(fld_line7, "fld_line7");
    addField(fld_line9, "fld_line9");
    addField(fld_unused_entcredit, "fld_unused_entcredit");
    addField(fld_signdate, "fld_signdate");
}

TaxData_T1256New::~TaxData_T1256New() = default;

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_T1256New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1256New_tab1(1, this, parent));
    return 1;
}

int TaxData_T1256New::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_T1256New::CalculateRefundable()
{
    capAt(fld_6845, kMaximum);
    fld_after_6845 = std::min(fld_6845 + fld_line1, kMaximum);
    fld_RefTC.value = fld_6845;
    fld_afterRefTC = fld_after_6845 - fld_RefTC;
    return 0;
}

int TaxData_T1256New::CalculateNonRefundable()
{
    fld_6085 = std::min(fld_afterRefTC.value, fld_line61MB428.value);
    fld_line7.value = fld_line1;
    fld_line9.value = fld_6085;
    fld_unused_entcredit = fld_line1 - fld_6085;
    floorAtZero(fld_unused_entcredit);
    return 0;
}

void TaxData_T1256New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(60835, fld_6845, param);
}

bool TaxData_T1256New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_unused_entcredit);
}

void TaxData_T1256New::ChangeToNewYearData(bool keepAll)
{
    const double carried = fld_unused_entcredit;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_line1 = carried;
}
