#include "TaxData_SchC.h"
#include "TaxForm_SchC_tab1.h"
#include "TaxForm_SchC_tab2.h"
#include "FormkitFunctions.h"

TaxData_SchC::TaxData_SchC()
    : CTaxData_Form(kFormId),
      fld_SuppUnemploy(0.0, 0),
      fld_SuppUnemployRate(0.0, 0),
      fld_SuppUnemployTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_OASPension(0.0, 0),
      fld_OASPensionRate(0.0, 0),
      fld_OASPensionTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_CPPBenefit(0.0, 0),
      fld_CPPBenefitRate(0.0, 0),
      fld_CPPBenefitTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RRSPPayment(0.0, 0),
      fld_RRSPPaymentRate(0.0, 0),
      fld_RRSPPaymentTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_PRPPPayment(0.0, 0),
      fld_PRPPPaymentRate(0.0, 0),
      fld_PRPPPaymentTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RRIFPayment(0.0, 0),
      fld_RRIFPaymentRate(0.0, 0),
      fld_RRIFPaymentTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_OtherPension(0.0, 0),
      fld_OtherPensionRate(0.0, 0),
      fld_OtherPensionTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_EIBenefit(0.0, 0),
      fld_EIBenefitRate(0.0, 0),
      fld_EIBenefitTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_DeathBenefit(0.0, 0),
      fld_DeathBenefitRate(0.0, 0),
      fld_DeathBenefitTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RetireAllowance(0.0, 0),
      fld_RetireAllowanceRate(0.0, 0),
      fld_RetireAllowanceTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_DeferPayment(0.0, 0),
      fld_DeferPaymentRate(0.0, 0),
      fld_DeferPaymentTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RetireCompen(0.0, 0),
      fld_RetireCompenRate(0.0, 0),
      fld_RetireCompenTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_PresBenefit(0.0, 0),
      fld_PresBenefitRate(0.0, 0),
      fld_PresBenefitTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_APBenefit(0.0, 0),
      fld_APBenefitRate(0.0, 0),
      fld_APBenefitTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_13300(false, 0.0, 13300, true, FIELD_ATTR_NONE, 0, 65536),
      fld_44300(false, 0.0, 44300, true, FIELD_ATTR_NONE, 0, 65536),
      fld_13300_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_b4_148(0.0, 0),
      fld_14800(false, 0.0, 14800, true, FIELD_ATTR_NONE, 0, 65536),
      fld_NetWrldIncAfterAdj(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_TaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Line20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F417Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_JournalismCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_after_JournalismCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RetFuelChargeCredit(0.0, 0),
      fld_after_RetFuelCharge(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Line22(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_Line23(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F445Sch1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_SuppUnemploy, "fld_SuppUnemploy");
    addField(fld_SuppUnemployRate, "fld_SuppUnemployRate");
    addField(fld_SuppUnemployTax, "fld_SuppUnemployTax");
    addField(fld_OASPension, "fld_OASPension");
    addField(fld_OASPensionRate, "fld_OASPensionRate");
    addField(fld_OASPensionTax, "fld_OASPensionTax");
    addField(fld_CPPBenefit, "fld_CPPBenefit");
    addField(fld_CPPBenefitRate, "fld_CPPBenefitRate");
    addField(fld_CPPBenefitTax, "fld_CPPBenefitTax");
    addField(fld_RRSPPayment, "fld_RRSPPayment");
    addField(fld_RRSPPaymentRate, "fld_RRSPPaymentRate");
    addField(fld_RRSPPaymentTax, "fld_RRSPPaymentTax");
    addField(fld_PRPPPayment, "fld_PRPPPayment");
    addField(fld_PRPPPaymentRate, "fld_PRPPPaymentRate");
    addField(fld_PRPPPaymentTax, "fld_PRPPPaymentTax");
    addField(fld_RRIFPayment, "fld_RRIFPayment");
    addField(fld_RRIFPaymentRate, "fld_RRIFPaymentRate");
    addField(fld_RRIFPaymentTax, "fld_RRIFPaymentTax");
    addField(fld_OtherPension, "fld_OtherPension");
    addField(fld_OtherPensionRate, "fld_OtherPensionRate");
    addField(fld_OtherPensionTax, "fld_OtherPensionTax");
    addField(fld_EIBenefit, "fld_EIBenefit");
    addField(fld_EIBenefitRate, "fld_EIBenefitRate");
    addField(fld_EIBenefitTax, "fld_EIBenefitTax");
    addField(fld_DeathBenefit, "fld_DeathBenefit");
    addField(fld_DeathBenefitRate, "fld_DeathBenefitRate");
    addField(fld_DeathBenefitTax, "fld_DeathBenefitTax");
    addField(fld_RetireAllowance, "fld_RetireAllowance");
    addField(fld_RetireAllowanceRate, "fld_RetireAllowanceRate");
    addField(fld_RetireAllowanceTax, "fld_RetireAllowanceTax");
    addField(fld_DeferPayment, "fld_DeferPayment");
    addField(fld_DeferPaymentRate, "fld_DeferPaymentRate");
    addField(fld_DeferPaymentTax, "fld_DeferPaymentTax");
    addField(fld_RetireCompen, "fld_RetireCompen");
    addField(fld_RetireCompenRate, "fld_RetireCompenRate");
    addField(fld_RetireCompenTax, "fld_RetireCompenTax");
    addField(fld_PresBenefit, "fld_PresBenefit");
    addField(fld_PresBenefitRate, "fld_PresBenefitRate");
    addField(fld_PresBenefitTax, "fld_PresBenefitTax");
    addField(fld_APBenefit, "fld_APBenefit");
    addField(fld_APBenefitRate, "fld_APBenefitRate");
    addField(fld_APBenefitTax, "fld_APBenefitTax");
    addField(fld_13300, "fld_13300");
    addField(fld_44300, "fld_44300");
    addField(fld_13300_1, "fld_13300_1");
    addField(fld_b4_148, "fld_b4_148");
    addField(fld_14800, "fld_14800");
    addField(fld_NetWrldIncAfterAdj, "fld_NetWrldIncAfterAdj");
    addField(fld_TaxInc, "fld_TaxInc");
    addField(fld_Line20, "fld_Line20");
    addField(fld_F417Sch1, "fld_F417Sch1");
    addField(fld_JournalismCredit, "fld_JournalismCredit");
    addField(fld_after_JournalismCredit, "fld_after_JournalismCredit");
    addField(fld_RetFuelChargeCredit, "fld_RetFuelChargeCredit");
    addField(fld_after_RetFuelCharge, "fld_after_RetFuelCharge");
    addField(fld_Line22, "fld_Line22");
    addField(fld_Line23, "fld_Line23");
    addField(fld_F445Sch1, "fld_F445Sch1");

    m_rows = {{{&fld_SuppUnemploy, &fld_SuppUnemployRate, &fld_SuppUnemployTax},
               {&fld_OASPension, &fld_OASPensionRate, &fld_OASPensionTax},
               {&fld_CPPBenefit, &fld_CPPBenefitRate, &fld_CPPBenefitTax},
               {&fld_RRSPPayment, &fld_RRSPPaymentRate, &fld_RRSPPaymentTax},
               {&fld_PRPPPayment, &fld_PRPPPaymentRate, &fld_PRPPPaymentTax},
               {&fld_RRIFPayment, &fld_RRIFPaymentRate, &fld_RRIFPaymentTax},
               {&fld_OtherPension, &fld_OtherPensionRate, &fld_OtherPensionTax},
               {&fld_EIBenefit, &fld_EIBenefitRate, &fld_EIBenefitTax},
               {&fld_DeathBenefit, &fld_DeathBenefitRate, &fld_DeathBenefitTax},
               {&fld_RetireAllowance, &fld_RetireAllowanceRate, &fld_RetireAllowanceTax},
               {&fld_DeferPayment, &fld_DeferPaymentRate, &fld_DeferPaymentTax},
               {&fld_RetireCompen, &fld_RetireCompenRate, &fld_RetireCompenTax},
               {&fld_PresBenefit, &fld_PresBenefitRate, &fld_PresBenefitTax},
               {&fld_APBenefit, &fld_APBenefitRate, &fld_APBenefitTax}}};
}

TaxData_SchC::~TaxData_SchC() = default;

int TaxData_SchC::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SchC_tab1(1, this, parent));
    pages.push_back(new TaxForm_SchC_tab2(2, this, parent));
    return 1;
}

int TaxData_SchC::CalculatePart1()
{
    double income = 0.0;
    double tax = 0.0;
    for (const IncomeRow& row : m_rows) {
        *row.tax = row.amount->value * row.rate->value / 100.0;
        income += row.amount->value;
        tax += row.tax->value;
    }
    fld_13300 = income;
    fld_44300 = tax;
    fld_13300_1.value = fld_13300.value;

    fld_14800 = fld_13300 - fld_b4_148;
    if (fld_14800.value < 0.0)
        fld_14800.value = 0.0;
    return 0;
}

// The tax of line 41700, less the two credits, in the proportion that the world income
// beyond the taxable income bears to the whole world income after adjustments.
int TaxData_SchC::CalculatePart2()
{
    fld_Line20 = fld_NetWrldIncAfterAdj - fld_TaxInc;
    if (fld_Line20.value < 0.0)
        fld_Line20.value = 0.0;

    fld_after_JournalismCredit = fld_F417Sch1 - fld_JournalismCredit;
    if (fld_after_JournalismCredit.value < 0.0)
        fld_after_JournalismCredit.value = 0.0;

    fld_after_RetFuelCharge = fld_after_JournalismCredit - fld_RetFuelChargeCredit;
    if (fld_after_RetFuelCharge.value < 0.0)
        fld_after_RetFuelCharge.value = 0.0;

    fld_Line22.value = fld_after_RetFuelCharge.value * fld_Line20.value;
    fld_Line23.value = fld_NetWrldIncAfterAdj.value;
    fld_F445Sch1 = div(fld_Line22.value, fld_Line23.value, 0.0);
    return 0;
}
