#include "TaxData_ON_BEN.h"
#include "FormkitTypes.h"
#include "NetfileWriters.h"
#include <cmath>
#include "TaxForm_ON_BEN_tab1.h"
#include "TaxForm_ON_BEN_tab2.h"

namespace {
constexpr double kTolerance = formkit::kMinAmount;

bool isZero(double amount) { return std::fabs(amount) < kTolerance; }
} // namespace

TaxData_ON_BEN::TaxData_ON_BEN()
    : CTaxData_Form(FORM_ON_BEN)
    , fld_OEPTC_apply(61020, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_NOEC_apply(61040, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_bNorthernON(0, 0)
    , fld_6109(61060, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_6113(61070, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_ExpectedOSHPTG(0.0, 0)
    , fld_t1_236(0.0, 0)
    , fld_t1_213(0.0, 0)
    , fld_after_t1_213(0.0, 0)
    , fld_UCCB(0.0, 0)
    , fld_after_UCCB(0.0, 0)
    , fld_spouse_t1_236(0.0, 0)
    , fld_spouse_t1_213(0.0, 0)
    , fld_spouse_after_t1_213(0.0, 0)
    , fld_spouse_UCCB(0.0, 0)
    , fld_spouse_after_UCCB(0.0, 0)
    , fld_adjusted_family_income(0.0, 0)
    , fld_6108(61080, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_AddrF6108(0, "", 80, 65536)
    , fld_addr_1(0, "", 80, 65536)
    , fld_postcode_1(0, "", 10, 65536)
    , fld_month_1(0.0, 0)
    , fld_proptax_1(0.0, 0)
    , fld_isPropTax_1(0, 0)
    , fld_isLongTermCareHome_1(0, 0)
    , fld_landlord_1(0, "", 80, 65536)
    , fld_addr_2(0, "", 80, 65536)
    , fld_postcode_2(0, "", 10, 65536)
    , fld_month_2(0.0, 0)
    , fld_proptax_2(0.0, 0)
    , fld_isPropTax_2(0, 0)
    , fld_isLongTermCareHome_2(0, 0)
    , fld_landlord_2(0, "", 80, 65536)
    , fld_addr_3(0, "", 80, 65536)
    , fld_postcode_3(0, "", 10, 65536)
    , fld_month_3(0.0, 0)
    , fld_proptax_3(0.0, 0)
    , fld_isPropTax_3(0, 0)
    , fld_isLongTermCareHome_3(0, 0)
    , fld_landlord_3(0, "", 80, 65536)
    , fld_addr_4(0, "", 80, 65536)
    , fld_postcode_4(0, "", 10, 65536)
    , fld_month_4(0.0, 0)
    , fld_proptax_4(0.0, 0)
    , fld_isPropTax_4(0, 0)
    , fld_isLongTermCareHome_4(0, 0)
    , fld_landlord_4(0, "", 80, 65536)
    , fld_6110(true, 0.0, 61100, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6112(true, 0.0, 61120, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_bStudent(61140, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_6121(true, 0.0, 61210, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6123(true, 0.0, 61230, false, FIELD_ATTR_NONE, 1, 65536)
{
    addField(fld_OEPTC_apply, "fld_OEPTC_apply");
    addField(fld_NOEC_apply, "fld_NOEC_apply");
    addField(fld_bNorthernON, "fld_bNorthernON");
    addField(fld_6109, "fld_6109");
    addField(fld_6113, "fld_6113");
    addField(fld_ExpectedOSHPTG, "fld_ExpectedOSHPTG");
    addField(fld_t1_236, "fld_t1_236");
    addField(fld_t1_213, "fld_t1_213");
    addField(fld_after_t1_213, "fld_after_t1_213");
    addField(fld_UCCB, "fld_UCCB");
    addField(fld_after_UCCB, "fld_after_UCCB");
    addField(fld_spouse_t1_236, "fld_spouse_t1_236");
    addField(fld_spouse_t1_213, "fld_spouse_t1_213");
    addField(fld_spouse_after_t1_213, "fld_spouse_after_t1_213");
    addField(fld_spouse_UCCB, "fld_spouse_UCCB");
    addField(fld_spouse_after_UCCB, "fld_spouse_after_UCCB");
    addField(fld_adjusted_family_income, "fld_adjusted_family_income");
    addField(fld_6108, "fld_6108");
    addField(fld_AddrF6108, "fld_AddrF6108");
    addField(fld_addr_1, "fld_addr_1");
    addField(fld_postcode_1, "fld_postcode_1");
    addField(fld_month_1, "fld_month_1");
    addField(fld_proptax_1, "fld_proptax_1");
    addField(fld_isPropTax_1, "fld_isPropTax_1");
    addField(fld_isLongTermCareHome_1, "fld_isLongTermCareHome_1");
    addField(fld_landlord_1, "fld_landlord_1");
    addField(fld_addr_2, "fld_addr_2");
    addField(fld_postcode_2, "fld_postcode_2");
    addField(fld_month_2, "fld_month_2");
    addField(fld_proptax_2, "fld_proptax_2");
    addField(fld_isPropTax_2, "fld_isPropTax_2");
    addField(fld_isLongTermCareHome_2, "fld_isLongTermCareHome_2");
    addField(fld_landlord_2, "fld_landlord_2");
    addField(fld_addr_3, "fld_addr_3");
    addField(fld_postcode_3, "fld_postcode_3");
    addField(fld_month_3, "fld_month_3");
    addField(fld_proptax_3, "fld_proptax_3");
    addField(fld_isPropTax_3, "fld_isPropTax_3");
    addField(fld_isLongTermCareHome_3, "fld_isLongTermCareHome_3");
    addField(fld_landlord_3, "fld_landlord_3");
    addField(fld_addr_4, "fld_addr_4");
    addField(fld_postcode_4, "fld_postcode_4");
    addField(fld_month_4, "fld_month_4");
    addField(fld_proptax_4, "fld_proptax_4");
    addField(fld_isPropTax_4, "fld_isPropTax_4");
    addField(fld_isLongTermCareHome_4, "fld_isLongTermCareHome_4");
    addField(fld_landlord_4, "fld_landlord_4");
    addField(fld_6110, "fld_6110");
    addField(fld_6112, "fld_6112");
    addField(fld_bStudent, "fld_bStudent");
    addField(fld_6121, "fld_6121");
    addField(fld_6123, "fld_6123");
}

TaxData_ON_BEN::~TaxData_ON_BEN() = default;

TaxData_ON_BEN::Residence TaxData_ON_BEN::residence(int row)
{
    switch (row) {
    case 0: return {fld_month_1, fld_proptax_1, fld_isPropTax_1, fld_isLongTermCareHome_1};
    case 1: return {fld_month_2, fld_proptax_2, fld_isPropTax_2, fld_isLongTermCareHome_2};
    case 2: return {fld_month_3, fld_proptax_3, fld_isPropTax_3, fld_isLongTermCareHome_3};
    default: return {fld_month_4, fld_proptax_4, fld_isPropTax_4, fld_isLongTermCareHome_4};
    }
}

int TaxData_ON_BEN::Calculate01()
{
    if (getMainTaxProvince() != 9) {
        fld_OEPTC_apply = false;
        fld_NOEC_apply = false;
        fld_6109 = false;
        fld_6113 = false;
        fld_6108 = false;
        fld_bStudent = false;
        fld_6110 = 0.0;
        fld_6112 = 0.0;
        fld_6121 = 0.0;
        fld_6123 = 0.0;
    }
    if (!m_bHasSpouse) {
        fld_AddrF6108 = "";
        fld_6108 = false;
    }
    if (m_bSpouseNonResident || (m_bHasSpouse && fld_6108)) {
        fld_spouse_t1_236 = 0.0;
        fld_spouse_t1_213 = 0.0;
        fld_spouse_UCCB = 0.0;
    }

    fld_after_t1_213 = fld_t1_236 + fld_t1_213;
    fld_after_UCCB = fld_after_t1_213 - fld_UCCB;
    if (fld_after_UCCB < 0.0)
        fld_after_UCCB = 0.0;
    fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;
    fld_spouse_after_UCCB = fld_spouse_after_t1_213 - fld_spouse_UCCB;
    if (fld_spouse_after_UCCB < 0.0)
        fld_spouse_after_UCCB = 0.0;
    fld_adjusted_family_income = fld_spouse_after_UCCB + fld_after_UCCB;

    double rent = 0.0;
    double propertyTax = 0.0;
    double longTermCare = 0.0;
    bool anyRowPaid = false;
    for (int row = 0; row < kResidences; ++row) {
        Residence r = residence(row);
        if (r.months > 12.0)
            r.months = 12.0;
        if (!isZero(r.amountPaid))
            anyRowPaid = true;
        if (r.isLongTermCare) {
            r.isPropertyTax = false;
            longTermCare += r.amountPaid;
        } else if (r.isPropertyTax) {
            propertyTax += r.amountPaid;
        } else {
            rent += r.amountPaid;
        }
    }
    // Without any residence row, lines 61100 and 61120 keep the amounts the interview put
    // there; otherwise the rows decide.
    if (anyRowPaid) {
        fld_6110 = rent;
        fld_6112 = propertyTax;
    }
    if (longTermCare > fld_6123)
        fld_6123 = longTermCare;
    return 0;
}

int TaxData_ON_BEN::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    const size_t before = messages.size();
    const bool noHousingAmount = isZero(fld_6110) && isZero(fld_6112) && isZero(fld_6121) && isZero(fld_6123);

    if (fld_6108) {
        if (m_bSpouseNonResident)
            messages.push_back("It's claimed that spouse or common-law partner is a non-resident, please clear field "
                               "61080 for involuntary separation.");
        if (fld_AddrF6108.IsEmptyIfRemoveBlank())
            messages.push_back(
                "You checked field 61080 for involuntary separation, please also enter spouse address in the form.");
    } else if (!fld_AddrF6108.IsEmptyIfRemoveBlank()) {
        messages.push_back("You didn't check field 60890 for involuntary separation, however entered a separate "
                           "address for spouse.");
    }
    if (fld_6113 && isZero(fld_6112))
        messages.push_back("Field 61070 requires an amount of property tax is reported at field 61120.");
    if (fld_OEPTC_apply && noHousingAmount && !fld_bStudent)
        messages.push_back("OEPTC (field 61020) requires an amount in field 61100, 61120, 61140, 61210, or 61230.");
    if (fld_NOEC_apply && !fld_bNorthernON)
        messages.push_back("Please confirm you were a resident of Northern Ontario on page 2 if you want to claim NOEC "
                           "at field 61040.");
    if (fld_NOEC_apply && noHousingAmount)
        messages.push_back("NOEC (field 61040) requires an amount in field 61100, 61120, 61210, or 61230.");
    if (!fld_6113 && !fld_OEPTC_apply && !fld_NOEC_apply && (!noHousingAmount || fld_bStudent))
        messages.push_back("An entry in any of fields 61100, 61120, 61140, 61210 and/or 61230 requires a claim in "
                           "61070, 61020 or 61040.");
    if (!m_bHasSpouse && !m_bMaritalChange && !isZero(fld_spouse_t1_236))
        messages.push_back("Spousal net income is claimed, however marital status is not married or living "
                           "common-law, ");
    return int(messages.size() - before);
}

void TaxData_ON_BEN::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    if (getMainTaxProvince() != 9)
        return;
    if (fld_OEPTC_apply)
        NETFILE_NUMERIC_VALUE_Func(61020, 1, param);
    if (fld_NOEC_apply)
        NETFILE_NUMERIC_VALUE_Func(61040, 1, param);
    if (fld_6109)
        NETFILE_NUMERIC_VALUE_Func(61060, 1, param);
    if (fld_6113)
        NETFILE_NUMERIC_VALUE_Func(61070, 1, param);
    if (fld_6108)
        NETFILE_NUMERIC_VALUE_Func(61080, 1, param);
    NETFILE_DOLLAR_FIELD_Func(61100, fld_6110, param);
    NETFILE_DOLLAR_FIELD_Func(61120, fld_6112, param);
    if (fld_bStudent)
        NETFILE_NUMERIC_VALUE_Func(61140, 1, param);
    NETFILE_DOLLAR_FIELD_Func(61210, fld_6121, param);
    NETFILE_DOLLAR_FIELD_Func(61230, fld_6123, param);
}

int TaxData_ON_BEN::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_BEN_tab1(1, this, parent));
    pages.push_back(new TaxForm_ON_BEN_tab2(2, this, parent));
    return 1;
}
