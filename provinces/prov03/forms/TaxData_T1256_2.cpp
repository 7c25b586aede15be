#include "TaxData_T1256_2.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1256_2_tab1.h"
#include <algorithm>

TaxData_T1256_2::TaxData_T1256_2()
    : CTaxData_Form(FORM_T1256_2)
    , fld_UnusedAmount(0.0, 0)
    , fld_Line1(0.0, 0)
    , fld_Line2(0.0, 0)
    , fld_6094(false, 0.0, 6094, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_6094(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RefCredit(0.0, 0)
    , fld_line5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NonRefCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SignDate(0, FIELD_ATTR_NONE)
{
    addField(fld_UnusedAmount, "fld_UnusedAmount");
    addField(fld_Line1, "fld_Line1");
    addField(fld_Line2, "fld_Line2");
    addField(fld_6094, "fld_6094");
    addField(fld_after_6094, "fld_after_6094");
    addField(fld_RefCredit, "fld_RefCredit");
    addField(fld_line5, "fld_line5");
    addField(fld_line6, "fld_line6");
    addField(fld_line7, "fld_line7");
    addField(fld_line8, "fld_line8");
    addField(fld_line10, "fld_line10");
    addField(fld_line11, "fld_line11");
    addField(fld_NonRefCredit, "fld_NonRefCredit");
    addField(fld_line13, "fld_line13");
    addField(fld_line14, "fld_line14");
    addField(fld_line15, "fld_line15");
    addField(fld_SignDate, "fld_SignDate");
}

TaxData_T1256_2::~TaxData_T1256_2() = default;

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_T1256_2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1256_2_tab1(1, this, parent));
    return 1;
}

int TaxData_T1256_2::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_T1256_2::CalculateRefundable()
{
    capAt(fld_Line1, kBuyoutMaximum);
    capAt(fld_Line2, kCooperativeMaximum);
    fld_6094 = fld_Line1 + fld_Line2;
    fld_after_6094 = fld_UnusedAmount + fld_6094;
    fld_RefCredit = std::min(fld_6094.value, kRefundableMaximum);
    return 0;
}

int TaxData_T1256_2::CalculateNonRefundable()
{
    fld_line6.value = fld_after_6094;
    fld_line7.value = fld_RefCredit;
    fld_line8 = fld_line6 - fld_line7;
    fld_line10.value = fld_RefCredit;
    fld_line11 = kNonRefundableMaximum - fld_RefCredit;
    fld_NonRefCredit = std::min({fld_line5.value, fld_line8.value, fld_line11.value});
    floorAtZero(fld_NonRefCredit);
    fld_line13.value = fld_line8;
    fld_line14.value = fld_NonRefCredit;
    fld_line15 = fld_line8 - fld_NonRefCredit;
    return 0;
}

void TaxData_T1256_2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(60940, fld_6094, param);
}
