#include "TaxData_Sch2.h"
#include "TaxForm_Sch2_tab1.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>

namespace {

using amountrules::floorAtZero;

// Keeps an amount within 0 and the maximum.
void limit(CFloatField& f, double maximum)
{
    if (f.value < 0.0)
        f = 0.0;
    else if (f.value > maximum)
        f = maximum;
}

bool exceeds(double v, double maximum) { return v - maximum >= formkit::kMinAmount; }

} // namespace

TaxData_Sch2::TaxData_Sch2()
    : CTaxData_Form(FORM_Sch2)
    , fld_overwrite_353(0, 0)
    , fld_35200(true, 0.0, 35200, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_35300(true, 0.0, 35300, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_355(true, 0.0, 35500, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_357(true, 0.0, 35700, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_bSpouseHasT2201(0, 0)
    , fld_360(true, 0.0, 36000, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpTaxInc(0.0, 0)
    , fld_tax_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpF30000(0.0, 0)
    , fld_SpLine24(0.0, 0)
    , fld_SpF32300(0.0, 0)
    , fld_before_351(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_351(false, 0.0, 36100, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_351(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_overwrite_353, "fld_overwrite_353");
    addField(fld_35200, "fld_35200");
    addField(fld_35300, "fld_35300");
    addField(fld_355, "fld_355");
    addField(fld_357, "fld_357");
    addField(fld_bSpouseHasT2201, "fld_bSpouseHasT2201");
    addField(fld_360, "fld_360");
    addField(fld_5, "fld_5");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_tax_inc, "fld_tax_inc");
    addField(fld_SpF30000, "fld_SpF30000");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF32300, "fld_SpF32300");
    addField(fld_before_351, "fld_before_351");
    addField(fld_351, "fld_351");
    addField(fld_after_351, "fld_after_351");
}

TaxData_Sch2::~TaxData_Sch2() = default;

int TaxData_Sch2::Calculate01()
{
    if (!m_bCanClaim) {
        // The spouse's own amounts of lines 8 to 10 come from outside and stay.
        for (CFloatField* f : {&fld_35200, &fld_35300, &fld_355, &fld_357, &fld_360, &fld_5, &fld_tax_inc,
                               &fld_before_351, &fld_351, &fld_after_351})
            *f = 0.0;
        return 0;
    }
    // In a coupled return the spouse exchange set line 1 from the spouse's own return.
    if (!isCoupledReturn()) {
        if (fld_overwrite_353.isChecked())
            fld_35200 = std::min(fld_35200.value, m_dSpouseAgeAmount);
        else
            fld_35200 = m_dSpouseAgeAmount;
    }
    limit(fld_355, kPensionMaximum);
    limit(fld_357, m_bSpouse18OrOver ? kDisabilityMaximum : kDisabilityMaximumUnder18);
    limit(fld_360, kTuitionMaximum);
    fld_5 = fld_35200.value + fld_35300.value + fld_355.value + fld_357.value + fld_360.value;
    floorAtZero(fld_tax_inc);
    fld_before_351 = fld_SpF30000.value + fld_SpLine24.value + fld_SpF32300.value;
    floorAtZero(fld_before_351);
    fld_351 = fld_tax_inc.value - fld_before_351.value;
    floorAtZero(fld_351);
    fld_after_351 = fld_5.value - fld_351.value;
    floorAtZero(fld_after_351);
    return 0;
}

void TaxData_Sch2::SetSpouseTaxableIncome(const STRUCT_TAX_STAIRS_JURISDICTION& federalStairs,
                                          double spouseTaxableIncome)
{
    fld_tax_inc = federalStairs.CalcAlgoForSpouseF260S2(spouseTaxableIncome, fld_SpTaxInc.value);
}

int TaxData_Sch2::Validate(unsigned char, std::list<CString>& messages)
{
    size_t before = messages.size();
    if (exceeds(fld_355.value, kPensionMaximum))
        messages.push_back(CTaxData_Form::tr("Field 35500 (pension income amount) cannot exceed $2,000."));
    if (fld_357.value >= formkit::kMinAmount && !fld_bSpouseHasT2201.isChecked())
        messages.push_back("Please confirm that CRA already has your spouse's approved Form T2201 on your account.");
    if (exceeds(fld_360.value, kTuitionMaximum))
        messages.push_back("Line 360 cannot be greater than $5,000.");
    return int(messages.size() - before);
}

int TaxData_Sch2::Warning(std::list<CString>& messages)
{
    size_t before = messages.size();
    if (std::fabs(fld_351.value) < formkit::kMinAmount)
        messages.push_back("Please confirm field 36100 of Federal Schedule 2, Spouse Adjusted Taxable Income, is zero.");
    return int(messages.size() - before);
}

void TaxData_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(35200, fld_35200, param);
    NETFILE_DOLLAR_FIELD_Func(35300, fld_35300, param);
    NETFILE_DOLLAR_FIELD_Func(35500, fld_355, param);
    NETFILE_DOLLAR_FIELD_Func(35700, fld_357, param);
    NETFILE_DOLLAR_FIELD_Func(36000, fld_360, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(36100, fld_351, param);
}

int TaxData_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch2_tab1(1, this, parent));
    return 1;
}
