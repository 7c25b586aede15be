#include "TaxData_YT_Sch11.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_YT_Sch11_tab1.h"

TaxData_YT_Sch11::TaxData_YT_Sch11() : CTaxData_Form(FORM_YT_Sch11)
{
    addField(fld_1, "fld_1");
    addField(fld_sch11_line2, "fld_sch11_line2");
    addField(fld_sch11_line7, "fld_sch11_line7");
    addField(fld_59140, "fld_59140");
    addField(fld_6, "fld_6");
    addField(fld_Line8ProvTax, "fld_Line8ProvTax");
    addField(fld_TaxInc, "fld_TaxInc");
    addField(fld_FromYT428, "fld_FromYT428");
    addField(fld_UnusedMax, "fld_UnusedMax");
    addField(fld_10, "fld_10");
    addField(fld_UnusedLeft, "fld_UnusedLeft");
    addField(fld_NewClaim, "fld_NewClaim");
    addField(fld_TotalClaim, "fld_TotalClaim");
    addField(fld_14, "fld_14");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
    addField(fld_18, "fld_18");
    addField(fld_19, "fld_19");
    addField(fld_transfer, "fld_transfer");
    addField(fld_carry, "fld_carry");
    // Files of earlier editions named the transfer and the carry-forward by their line numbers.
    addFieldOldName("fld_transfer", "fld_20");
    addFieldOldName("fld_carry", "fld_21");
}

TaxData_YT_Sch11::~TaxData_YT_Sch11() = default;

int TaxData_YT_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_Sch11::CalculateSchedule11()
{
    amountrules::floorAtZero(fld_1);
    fld_59140 = fld_sch11_line2 + fld_sch11_line7;
    amountrules::floorAtZero(fld_59140);
    provtax::tuitionClaimLines({fld_1, fld_59140, fld_6, fld_TaxInc, fld_FromYT428, fld_UnusedMax, fld_10,
                                fld_UnusedLeft, fld_NewClaim, fld_TotalClaim, fld_14, fld_15, fld_16, fld_17, fld_18,
                                fld_19, fld_transfer, fld_carry});
    return 0;
}

bool TaxData_YT_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return amountrules::isPresent(fld_carry); }

void TaxData_YT_Sch11::ChangeToNewYearData(bool keep)
{
    provtax::rollCarriedAmountIntoLine1(*this, keep, fld_carry, fld_1);
}

int TaxData_YT_Sch11::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_YT_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_transfer, param);
}
