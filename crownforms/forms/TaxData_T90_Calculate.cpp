#include "NetfileWriters.h"
#include "TaxData_T90.h"
#include "TaxForm_T90_tab1.h"

int TaxData_T90::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T90_tab1(1, this, parent));
    return 1;
}

int TaxData_T90::Calculate01()
{
    fld_10000 = fld_Box71T4.value + fld_OtherEmpInc.value + fld_NetSelfInc.value;
    // Line 9 follows the slips; an overwritten amount stays unless the slips show more.
    if (!fld_7_overwrite.isChecked() || m_dExemptEIBenefits > fld_EIBenefit.value)
        fld_EIBenefit.value = m_dExemptEIBenefits;
    const double line9 = fld_EIBenefit.value;
    if (fld_10019.value > line9)
        fld_10019.value = line9;
    fld_SubTotal = fld_10000.value + fld_PensionBenefits.value + fld_RRSP_RRIF.value + fld_CVD19.value
                   + fld_OtherPension.value + line9 + fld_Interest.value + fld_Rental.value + fld_SocialAssist.value
                   + fld_OtherExemptInc.value;
    fld_line15 = fld_SubTotal.value - fld_Rental_losses.value;
    fld_TotalExemptIncome = fld_line15.value - fld_NetSelfLoss.value;
    fld_10026 = fld_TotalExemptIncome.value - fld_Deduction.value;
    return 0;
}

int TaxData_T90::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T90::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(10000, fld_10000, param);
    NETFILE_DOLLAR_FIELD_Func(10019, fld_10019, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(10026, fld_10026, param);
}
