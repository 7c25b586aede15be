#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Dividend tax credit of a province on the taxable (grossed-up) dividends:
//     other dividends = max(taxable dividends - eligible dividends, 0)
//     credit = other dividends x rate for other dividends
//            + min(eligible dividends, taxable dividends) x rate for eligible dividends
// The taxable dividends (line 12000) include the eligible ones (line 12000 less line 12010,
// the dividends other than eligible), so the eligible part never counts for more than the
// total; negative entries count as 0.
class CWSDividendTaxCreditData : public CWSBaseData {
public:
    CWSDividendTaxCreditData();
    void SetParameter(double rateOtherDividends, double rateEligibleDividends);
    void SetDividends(double taxableDividends, double eligibleDividends);
    int Calculate() override;

    double getResult() const { return fld_Credit; }

    CFloatField fld_TaxableDividends;
    CFloatField fld_EligibleDividends;
    CFloatField fld_OtherDividends;
    CFloatField fld_OtherCredit;
    CFloatField fld_EligibleCredit;
    CFloatField fld_Credit;

private:
    double m_rateOther = 0.0;
    double m_rateEligible = 0.0;
};
