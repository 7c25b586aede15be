#include "CWSDividendTaxCreditData.h"

CWSDividendTaxCreditData::CWSDividendTaxCreditData()
    : fld_TaxableDividends(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_EligibleDividends(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_OtherDividends(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_OtherCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_EligibleCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_Credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_TaxableDividends, "fld_TaxableDividends");
    addField(fld_EligibleDividends, "fld_EligibleDividends");
    addField(fld_OtherDividends, "fld_OtherDividends");
    addField(fld_OtherCredit, "fld_OtherCredit");
    addField(fld_EligibleCredit, "fld_EligibleCredit");
    addField(fld_Credit, "fld_Credit");
}

void CWSDividendTaxCreditData::SetParameter(double rateOtherDividends, double rateEligibleDividends)
{
    m_rateOther = rateOtherDividends;
    m_rateEligible = rateEligibleDividends;
}

void CWSDividendTaxCreditData::SetDividends(double taxableDividends, double eligibleDividends)
{
    fld_TaxableDividends = taxableDividends;
    fld_EligibleDividends = eligibleDividends;
}

int CWSDividendTaxCreditData::Calculate()
{
    double taxable = fld_TaxableDividends > 0.0 ? double(fld_TaxableDividends) : 0.0;
    double eligible = fld_EligibleDividends > 0.0 ? double(fld_EligibleDividends) : 0.0;
    if (eligible > taxable)
        eligible = taxable;
    fld_OtherDividends = taxable - eligible;
    fld_OtherCredit = fld_OtherDividends * m_rateOther;
    fld_EligibleCredit = eligible * m_rateEligible;
    fld_Credit = fld_OtherCredit + fld_EligibleCredit;
    return 0;
}
