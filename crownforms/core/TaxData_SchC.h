#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <array>

// Schedule C (form id 168) of a non-resident electing under section 217: the eligible
// income per kind with the non-resident tax withheld (Part 1) and the section 217 tax
// adjustment (Part 2). The calculation driver copies the inputs of Part 2 in from the return
// form and Schedule A and carries line 29 back to the return form.
//
// The registered fields are public members declared in registration order; their names,
// kinds, order and versions are part of the return-file format.
class TaxData_SchC : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(168);
    static constexpr int kIncomeRows = 14;

    TaxData_SchC();
    ~TaxData_SchC() override;

    // The form's pages, in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int CalculatePart1();
    int CalculatePart2();

    // Part 1: eligible income (amount, rate in per cent, non-resident tax) per kind
    CFloatField fld_SuppUnemploy;
    CFloatField fld_SuppUnemployRate;
    CFloatField fld_SuppUnemployTax;
    CFloatField fld_OASPension;
    CFloatField fld_OASPensionRate;
    CFloatField fld_OASPensionTax;
    CFloatField fld_CPPBenefit;
    CFloatField fld_CPPBenefitRate;
    CFloatField fld_CPPBenefitTax;
    CFloatField fld_RRSPPayment;
    CFloatField fld_RRSPPaymentRate;
    CFloatField fld_RRSPPaymentTax;
    CFloatField fld_PRPPPayment;
    CFloatField fld_PRPPPaymentRate;
    CFloatField fld_PRPPPaymentTax;
    CFloatField fld_RRIFPayment;
    CFloatField fld_RRIFPaymentRate;
    CFloatField fld_RRIFPaymentTax;
    CFloatField fld_OtherPension;
    CFloatField fld_OtherPensionRate;
    CFloatField fld_OtherPensionTax;
    CFloatField fld_EIBenefit;
    CFloatField fld_EIBenefitRate;
    CFloatField fld_EIBenefitTax;
    CFloatField fld_DeathBenefit;
    CFloatField fld_DeathBenefitRate;
    CFloatField fld_DeathBenefitTax;
    CFloatField fld_RetireAllowance;
    CFloatField fld_RetireAllowanceRate;
    CFloatField fld_RetireAllowanceTax;
    CFloatField fld_DeferPayment;
    CFloatField fld_DeferPaymentRate;
    CFloatField fld_DeferPaymentTax;
    CFloatField fld_RetireCompen;
    CFloatField fld_RetireCompenRate;
    CFloatField fld_RetireCompenTax;
    CFloatField fld_PresBenefit;
    CFloatField fld_PresBenefitRate;
    CFloatField fld_PresBenefitTax;
    CFloatField fld_APBenefit;
    CFloatField fld_APBenefitRate;
    CFloatField fld_APBenefitTax;

    // Part 1: totals and adjustments
    CFloatField fld_13300;
    CFloatField fld_44300;
    CFloatField fld_13300_1;
    CFloatField fld_b4_148;
    CFloatField fld_14800;

    // Part 2: the tax adjustment
    CFloatField fld_NetWrldIncAfterAdj;
    CFloatField fld_TaxInc;
    CFloatField fld_Line20;
    CFloatField fld_F417Sch1;
    CFloatField fld_JournalismCredit;
    CFloatField fld_after_JournalismCredit;
    CFloatField fld_RetFuelChargeCredit;
    CFloatField fld_after_RetFuelCharge;
    CFloatField fld_Line22;
    CFloatField fld_Line23;
    CFloatField fld_F445Sch1;

private:
    // One kind of eligible income: the amount, its rate in per cent and the tax withheld.
    struct IncomeRow {
        CFloatField* amount;
        CFloatField* rate;
        CFloatField* tax;
    };
    std::array<IncomeRow, kIncomeRows> m_rows;
};
