#include "DependantInfoStruct.h"
#include "FormRowFields.h"
#include "NetfileWriters.h"
#include "TaxData_T778New.h"
#include "TaxForm_T778New_tab1.h"
#include "TaxForm_T778New_tab2.h"
#include <algorithm>

namespace {

constexpr double kLine1PerChild = 8000.0;
constexpr double kLine2PerChild = 11000.0;
constexpr double kLine3PerChild = 5000.0;
constexpr double kWeeklyRate = 0.025;
constexpr int kRows = 8;
constexpr int kDependants = 12;

// The dependant record an index names (1 to 12); null for any other index or a missing record.
const _OneDependantInfoStru* dependantAt(const DependantInfoStruct* deps, int index)
{
    if (!deps || index < 1 || index > kDependants)
        return nullptr;
    return deps->getDep(index - 1);
}

int ageOf(const _OneDependantInfoStru& d) { return TaxData_T778New::kTaxYear - d.fld_DOB.getYear(); }

bool countedRelationship(int code) { return code == 0 || code == 1 || (code >= 6 && code <= 11); }

double capped(CFloatField& f, double cap)
{
    if (f.value > cap)
        f.value = cap;
    return f.value;
}

} // namespace

int TaxData_T778New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T778New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T778New_tab2(2, this, parent));
    return 1;
}

void TaxData_T778New::SyncDependantInfo()
{
    const DependantInfoStruct* deps = GetDepInfo();
    for (int n = 1; n <= kRows; ++n) {
        const _OneDependantInfoStru* d = dependantAt(deps, rowField<CIntField>(*this, "fld_idxFullInfoDep_%d", n).value);
        CStringField& name = rowField<CStringField>(*this, "fld_fullname_%d", n);
        CDateField& birth = rowField<CDateField>(*this, "fld_kid_bdate_%d", n);
        CBoolField& disabled = rowField<CBoolField>(*this, "fld_kid_disabled_%d", n);
        CBoolField& infirm = rowField<CBoolField>(*this, "fld_kid_infirm_%d", n);
        if (d) {
            CString full;
            d->getName(full);
            name = full;
            birth = d->fld_DOB.value;
            disabled = d->fld_InfirmCode.value == 2;
            infirm = d->fld_InfirmCode.value == 1;
        } else {
            name.value.Empty();
            birth.Clear();
            disabled = false;
            infirm = false;
        }
    }
    for (int n = 1; n <= kRows; ++n) {
        const _OneDependantInfoStru* d = dependantAt(deps, rowField<CIntField>(*this, "fld_idxDep_%d", n).value);
        CStringField& first = rowField<CStringField>(*this, "fld_kid_fn_%d", n);
        CStringField& last = rowField<CStringField>(*this, "fld_kid_ln_%d", n);
        if (d) {
            first = d->fld_FirstName.value;
            last = d->fld_LastName.value;
        } else {
            first.value.Empty();
            last.value.Empty();
        }
    }
}

void TaxData_T778New::GetChildCareLimit()
{
    m_dExpUnder7 = m_dExpDisabled = m_dExp7To16 = 0.0;
    int under7 = 0, disabled = 0, sevenTo16 = 0;
    const DependantInfoStruct* deps = GetDepInfo();
    for (int i = 1; i <= kDependants; ++i) {
        const _OneDependantInfoStru* d = dependantAt(deps, i);
        if (!d || !countedRelationship(d->fld_Relationship.value))
            continue;
        if (d->fld_FirstName.value.IsEmpty() && d->fld_LastName.value.IsEmpty())
            continue;
        const int age = ageOf(*d);
        if (age < 0 || age > 160)
            continue;
        // A child with the disability amount counts once, on line 2, whatever the age: the
        // expenses of such a child go to that group alone as well.
        if (d->fld_InfirmCode.value == 2)
            ++disabled;
        else if (age < 7)
            ++under7;
        else if (age <= 16 || d->fld_InfirmCode.value == 1)
            ++sevenTo16;
    }
    auto store = [](const CBoolField& overwrite, CFloatField& count, int computed) {
        if (!overwrite.isChecked() || count.value > computed)
            count = computed;
    };
    store(fld_1_overwrite, fld_1_a, under7);
    store(fld_2_overwrite, fld_2_a, disabled);
    store(fld_3_overwrite, fld_3_a, sevenTo16);
}

void TaxData_T778New::SortChildCareExpense(int dependantIndex, double amount)
{
    const _OneDependantInfoStru* d = dependantAt(GetDepInfo(), dependantIndex);
    if (!d || amount <= 0.0)
        return;
    const int age = ageOf(*d);
    if (age < 0)
        return;
    if (d->fld_InfirmCode.value == 2) {
        m_dExpDisabled += amount;
        if (age <= 6)
            fld_6794 = fld_6794.value + amount;
    } else if (age <= 6) {
        m_dExpUnder7 += amount;
        fld_6794 = fld_6794.value + amount;
    } else if (age <= 16 || d->fld_InfirmCode.value == 1) {
        m_dExp7To16 += amount;
    }
}

int TaxData_T778New::CalculateByWorkSheet()
{
    m_wsEarnedIncome.Calculate();
    fld_6_a = m_wsEarnedIncome.fld_ws_total.value;
    return 0;
}

int TaxData_T778New::Calculate01()
{
    SyncDependantInfo();
    GetChildCareLimit();
    const double entered6794 = fld_6794.value;
    fld_6794 = 0.0;
    for (int n = 1; n <= kRows; ++n)
        SortChildCareExpense(rowField<CIntField>(*this, "fld_idxDep_%d", n).value,
                             rowField<CFloatField>(*this, "fld_kid_exp_%d", n).value);
    if (fld_overwrite_6794.isChecked())
        fld_6794.value = entered6794;

    double total = 0.0;
    for (int n = 1; n <= kRows; ++n)
        total += rowField<CFloatField>(*this, "fld_kid_exp_%d", n).value;
    fld_67950 = total;
    fld_kid_exptotal_1 = total;
    if (fld_6794.value > total)
        fld_6794.value = total;

    fld_1 = kLine1PerChild * fld_1_a.value;
    fld_67960 = kLine2PerChild * fld_2_a.value;
    fld_3 = kLine3PerChild * fld_3_a.value;
    fld_4 = fld_1.value + fld_67960.value + fld_3.value;
    fld_4_1 = fld_4.value;

    CalculateByWorkSheet();
    fld_6 = fld_6_a.value * 2.0 / 3.0;
    fld_7 = std::min({fld_4.value, fld_67950.value, fld_6.value});

    if (fld_bOnlySupportPerson.isChecked())
        fld_bIsHigherIncome = false;
    const bool higher = fld_bIsHigherIncome.isChecked();
    if (higher) {
        fld_8 = 0.0;
        fld_9 = 0.0;
    } else {
        fld_9 = std::max(0.0, fld_7.value - fld_8.value);
    }

    // Part C
    fld_10 = fld_4.value * kWeeklyRate;
    fld_11 = capped(fld_month1, 12.0) * fld_10.value;
    fld_12 = capped(fld_week1, 52.0) * fld_10.value;
    fld_67980 = fld_11.value + fld_12.value;
    fld_14 = std::min(fld_7.value, fld_67980.value);

    // Part D
    fld_15 = kWeeklyRate * fld_4.value;
    fld_16 = capped(fld_week2, 52.0) * fld_15.value;
    fld_17 = capped(fld_month2, 12.0) * fld_15.value;
    fld_67990 = fld_16.value + fld_17.value;

    const double claimed = higher ? fld_14.value : fld_9.value;
    fld_19 = fld_4.value - claimed;
    fld_20 = fld_67950.value - claimed;
    fld_21 = std::max(0.0, fld_21_a.value * 2.0 / 3.0);
    fld_22 = higher ? std::max(0.0, fld_67980.value - fld_6.value) : 0.0;
    double least = std::min({fld_67990.value, fld_19.value, fld_20.value, fld_21.value});
    if (higher)
        least = std::min(least, fld_22.value);
    fld_23 = least;
    fld_24 = claimed;
    fld_result = fld_23.value + fld_24.value;
    return 0;
}

int TaxData_T778New::SyncWithSpouseT778(TaxData_T778New* other)
{
    if (!other)
        return 1;
    static const char* const kRowPatterns[] = {"fld_idxFullInfoDep_%d", "fld_fullname_%d", "fld_kid_bdate_%d",
                                               "fld_kid_disabled_%d",   "fld_kid_infirm_%d", "fld_idxDep_%d",
                                               "fld_kid_fn_%d",         "fld_kid_ln_%d",     "fld_kid_exp_%d",
                                               "fld_kid_org_%d",        "fld_kid_weeks_%d"};
    for (int n = 1; n <= kRows; ++n)
        for (const char* pattern : kRowPatterns)
            rowField<CField>(*this, pattern, n).copyValueFrom(rowField<CField>(*other, pattern, n));
    return 0;
}

int TaxData_T778New::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_67950.value < formkit::kMinAmount) {
        messages.push_back("No child care expense is entered on page 1.");
        return 1;
    }
    return 0;
}

void TaxData_T778New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (fld_result.value < formkit::kMinAmount)
        return;
    NETFILE_NUMERIC_VALUE_Func(9902, fld_1_a.value, param);
    NETFILE_DOLLAR_VALUE_Func(9903, m_dExpUnder7, param);
    NETFILE_NUMERIC_VALUE_Func(9921, fld_2_a.value, param);
    NETFILE_DOLLAR_VALUE_Func(9972, m_dExpDisabled, param);
    NETFILE_NUMERIC_VALUE_Func(9904, fld_3_a.value, param);
    NETFILE_DOLLAR_VALUE_Func(9971, m_dExp7To16, param);
    NETFILE_DOLLAR_FIELD_Func(67954, fld_6794, param);
    NETFILE_DOLLAR_FIELD_Func(67950, fld_67950, param);
    NETFILE_DOLLAR_FIELD_Func(67960, fld_67960, param);
    if (fld_bIsHigherIncome.isChecked())
        NETFILE_DOLLAR_FIELD_Func(67980, fld_67980, param);
    NETFILE_DOLLAR_FIELD_Func(67990, fld_67990, param);
}
