#include "TaxData_SK_Credit.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_SK_Credit_tab1.h"

TaxData_SK_Credit::TaxData_SK_Credit() : CTaxData_Form(FORM_SK_Credit)
{
    addField(fld_t1_236, "fld_t1_236");
    addField(fld_spouse_t1_236, "fld_spouse_t1_236");
    addField(fld_t1_213, "fld_t1_213");
    addField(fld_spouse_t1_213, "fld_spouse_t1_213");
    addField(fld_after_t1_213, "fld_after_t1_213");
    addField(fld_spouse_after_t1_213, "fld_spouse_after_t1_213");
    addField(fld_UCCB, "fld_UCCB");
    addField(fld_spouse_UCCB, "fld_spouse_UCCB");
    addField(fld_after_UCCB, "fld_after_UCCB");
    addField(fld_spouse_after_UCCB, "fld_spouse_after_UCCB");
    addField(fld_adjusted_family_income, "fld_adjusted_family_income");
    addField(fld_idx_child_1, "fld_idx_child_1");
    addField(fld_name_child_1, "fld_name_child_1");
    addField(fld_bod_child_1, "fld_bod_child_1");
    addField(fld_activeexp_child_1, "fld_activeexp_child_1");
    addField(fld_reimbursement_1, "fld_reimbursement_1");
    addField(fld_claim_child_1, "fld_claim_child_1");
    addField(fld_idx_child_2, "fld_idx_child_2");
    addField(fld_name_child_2, "fld_name_child_2");
    addField(fld_bod_child_2, "fld_bod_child_2");
    addField(fld_activeexp_child_2, "fld_activeexp_child_2");
    addField(fld_reimbursement_2, "fld_reimbursement_2");
    addField(fld_claim_child_2, "fld_claim_child_2");
    addField(fld_idx_child_3, "fld_idx_child_3");
    addField(fld_name_child_3, "fld_name_child_3");
    addField(fld_bod_child_3, "fld_bod_child_3");
    addField(fld_activeexp_child_3, "fld_activeexp_child_3");
    addField(fld_reimbursement_3, "fld_reimbursement_3");
    addField(fld_claim_child_3, "fld_claim_child_3");
    addField(fld_idx_child_4, "fld_idx_child_4");
    addField(fld_name_child_4, "fld_name_child_4");
    addField(fld_bod_child_4, "fld_bod_child_4");
    addField(fld_activeexp_child_4, "fld_activeexp_child_4");
    addField(fld_reimbursement_4, "fld_reimbursement_4");
    addField(fld_claim_child_4, "fld_claim_child_4");
    addField(fld_total_active_benefit, "fld_total_active_benefit");
    addField(fld_59800, "fld_59800");
    addField(fld_61268, "fld_61268");
    addField(fld_61268_credit, "fld_61268_credit");
    addField(fld_credit, "fld_credit");
}

TaxData_SK_Credit::~TaxData_SK_Credit() = default;

int TaxData_SK_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Credit_tab1(1, this, parent));
    return 1;
}

TaxData_SK_Credit::ChildRow TaxData_SK_Credit::childRow(int k)
{
    switch (k) {
    case 1: return {&fld_idx_child_1, &fld_name_child_1, &fld_bod_child_1, &fld_activeexp_child_1, &fld_reimbursement_1, &fld_claim_child_1};
    case 2: return {&fld_idx_child_2, &fld_name_child_2, &fld_bod_child_2, &fld_activeexp_child_2, &fld_reimbursement_2, &fld_claim_child_2};
    case 3: return {&fld_idx_child_3, &fld_name_child_3, &fld_bod_child_3, &fld_activeexp_child_3, &fld_reimbursement_3, &fld_claim_child_3};
    default: return {&fld_idx_child_4, &fld_name_child_4, &fld_bod_child_4, &fld_activeexp_child_4, &fld_reimbursement_4, &fld_claim_child_4};
    }
}

void TaxData_SK_Credit::fillChildRowsFromDependants()
{
    const DependantInfoStruct* deps = GetDepInfo();
    for (int k = 1; k <= 4; ++k) {
        ChildRow row = childRow(k);
        const int index = *row.index;
        // A row whose dependant was removed keeps what it showed: nothing past the table is read.
        if (index < 1 || !deps || index > deps->count())
            continue;
        const _OneDependantInfoStru* dep = deps->getDep(index - 1);
        if (!dep)
            continue;
        CString name;
        dep->getName(name);
        *row.name = name;
        *row.birth = dep->fld_DOB.value;
    }
}

int TaxData_SK_Credit::Calculate01()
{
    fillChildRowsFromDependants();
    fld_after_t1_213 = fld_t1_236 + fld_t1_213;
    fld_after_UCCB = fld_after_t1_213 - fld_UCCB;
    amountrules::floorAtZero(fld_after_UCCB);
    fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;
    fld_spouse_after_UCCB = fld_spouse_after_t1_213 - fld_spouse_UCCB;
    amountrules::floorAtZero(fld_spouse_after_UCCB);
    fld_adjusted_family_income = fld_spouse_after_UCCB + fld_after_UCCB;

    const DependantInfoStruct* deps = GetDepInfo();
    double total = 0.0;
    for (int k = 1; k <= 4; ++k) {
        ChildRow row = childRow(k);
        double claim = *row.activities - *row.reimbursement;
        if (claim < 0.0)
            claim = 0.0;
        const int index = *row.index;
        const _OneDependantInfoStru* dep =
            index >= 1 && deps && index <= deps->count() ? deps->getDep(index - 1) : nullptr;
        const double cap = dep && dep->IsDisabled() ? kDisabledChildCap : kChildCap;
        if (claim > cap)
            claim = cap;
        *row.claim = claim;
        total += claim;
    }
    fld_total_active_benefit = total;
    fld_59800.value = fld_total_active_benefit;
    if (amountrules::exceeds(fld_adjusted_family_income, kFamilyIncomeLimit)) {
        fld_59800 = 0.0;
        fld_total_active_benefit = 0.0;
    }

    double credit;
    if (fld_61268 > kFertilityExpenseCap) {
        fld_61268 = kFertilityExpenseCap;
        credit = kFertilityCreditCap;
    } else {
        credit = fld_61268 * 0.5;
    }
    fld_61268_credit = credit > kFertilityCreditCap ? kFertilityCreditCap : credit;
    fld_credit = fld_61268_credit + fld_59800;
    return 0;
}

int TaxData_SK_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    int added = 0;
    for (int k = 1; k <= 4; ++k) {
        ChildRow row = childRow(k);
        if (amountrules::isZero(*row.claim))
            continue;
        // A row without a birth date has no age to show: it counts as too old.
        const int age = GetAge(formkit::kTaxYear, row.birth->value);
        if (age < 0 || age > 18) {
            messages.push_back("Child's age must be 18 or younger in the tax year to claim active family benefit.");
            ++added;
        }
    }
    return added;
}

void TaxData_SK_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(59800, fld_59800, param);
    NETFILE_DOLLAR_FIELD_Func(61268, fld_61268, param);
}
