#include "TaxData_ON_Credit.h"
#include "ProvincialTaxHelpers.h"
#include <vector>
#include "FormkitTypes.h"
#include "NetfileWriters.h"
#include <cmath>
#include "TaxForm_ON_Credit_tab1.h"
#include "TaxForm_ON_Credit_tab2.h"

namespace {
constexpr double kTolerance = formkit::kMinAmount;

bool isPresent(double amount) { return std::fabs(amount) >= kTolerance; }
} // namespace

TaxData_ON_Credit::TaxData_ON_Credit()
    : CTaxData_Form(FORM_ON_Credit)
    , fld_61268(0.0, 61268)
    , fld_61268Credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_63050(true, 0.0, 63050, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_F58769(0.0, 0)
    , fld_MaxSeniorCare(0.0, 0)
    , fld_F23600(0.0, 0)
    , fld_F23600Spouse(0.0, 0)
    , fld_FamilyNetInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_63095(0.0, 0)
    , fld_63095(true, 0.0, 63095, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_63100(true, 0.0, 63100, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_63100_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_63110(true, 0.0, 63110, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_polcredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_63220(true, 0.0, 63220, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_flowthru_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_631000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_631000_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_63260(true, 0.0, 63260, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_63265(63265, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_63270(63270, "", 9, 65536)
    , fld_63300(true, 0.0, 63300, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_OnCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_61268, "fld_61268");
    addField(fld_61268Credit, "fld_61268Credit");
    addField(fld_63050, "fld_63050");
    addField(fld_F58769, "fld_F58769");
    addField(fld_MaxSeniorCare, "fld_MaxSeniorCare");
    addField(fld_F23600, "fld_F23600");
    addField(fld_F23600Spouse, "fld_F23600Spouse");
    addField(fld_FamilyNetInc, "fld_FamilyNetInc");
    addField(fld_Line11, "fld_Line11");
    addField(fld_b4_63095, "fld_b4_63095");
    addField(fld_63095, "fld_63095");
    addField(fld_63100, "fld_63100");
    addField(fld_63100_credit, "fld_63100_credit");
    addField(fld_63110, "fld_63110");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_63220, "fld_63220");
    addField(fld_flowthru_credit, "fld_flowthru_credit");
    addField(fld_after_631000, "fld_after_631000");
    addField(fld_after_631000_1, "fld_after_631000_1");
    addField(fld_63260, "fld_63260");
    addField(fld_63265, "fld_63265");
    addField(fld_63270, "fld_63270");
    addField(fld_63300, "fld_63300");
    addField(fld_OnCredit, "fld_OnCredit");
}

TaxData_ON_Credit::~TaxData_ON_Credit() = default;

int TaxData_ON_Credit::Calculate01()
{
    const bool resident = getMainTaxProvince() == 9;

    if (fld_61268 > kFertilityMaximumExpenses) {
        fld_61268 = kFertilityMaximumExpenses;
        fld_61268Credit = 5000.0;
    } else {
        fld_61268Credit = 0.25 * fld_61268;
    }

    if (m_bSeventyOrOlder) {
        fld_MaxSeniorCare = 0.25 * fld_F58769;
    } else {
        fld_F58769 = 0.0;
        fld_MaxSeniorCare = 0.0;
    }
    if (fld_MaxSeniorCare > kSeniorCareMaximum)
        fld_MaxSeniorCare = kSeniorCareMaximum;

    if (fld_F23600 < 0.0)
        fld_F23600 = 0.0;
    if (fld_F23600Spouse < 0.0)
        fld_F23600Spouse = 0.0;
    fld_FamilyNetInc = m_bDeceased ? double(fld_F23600) : fld_F23600 + fld_F23600Spouse;
    fld_Line11 = fld_FamilyNetInc - kSeniorCareThreshold;
    if (fld_Line11 < 0.0) {
        fld_Line11 = 0.0;
        fld_b4_63095 = 0.0;
    } else {
        fld_b4_63095 = 0.05 * fld_Line11;
    }
    fld_63095 = fld_MaxSeniorCare - fld_b4_63095;
    if (fld_63095 < 0.0)
        fld_63095 = 0.0;

    // The transit credit is for people 65 and older.
    if (resident && m_nAge >= 65) {
        if (fld_63100 > kTransitMaximumPaid) {
            fld_63100 = kTransitMaximumPaid;
            fld_63100_credit = 450.0;
        } else {
            fld_63100_credit = 0.15 * fld_63100;
        }
    } else {
        fld_63100 = 0.0;
        fld_63100_credit = 0.0;
    }

    fld_after_631000 = fld_61268Credit + fld_63050 + fld_63095 + fld_63100_credit;
    fld_after_631000_1 = fld_after_631000;

    if (!resident)
        fld_63110 = 0.0;
    if (m_bBankrupt) {
        fld_63110 = 0.0;
        fld_polcredit = 0.0;
        fld_63220 = 0.0;
        fld_flowthru_credit = 0.0;
    } else {
        CalculatePoliticalCredit();
        if (resident) {
            fld_flowthru_credit = 0.05 * fld_63220;
        } else {
            fld_63220 = 0.0;
            fld_flowthru_credit = 0.0;
        }
    }

    if (fld_63300 < 0.0)
        fld_63300 = 0.0;
    fld_OnCredit = fld_after_631000 + fld_polcredit + fld_flowthru_credit + fld_63300;
    return 0;
}

// 75 % of the first 500.05, 50 % of the next part up to 1,666.82 and 33.33 % above, never more
// than the maximum of 1,666.82 (the third band would pass it just below 3,793).
void TaxData_ON_Credit::CalculatePoliticalCredit()
{
    double x = fld_63110;
    if (x < 0.0) {
        fld_63110 = 0.0;
        x = 0.0;
    }
    static const std::vector<provtax::PoliticalTier> kTiers = {
        {0.0, 0.75, 0.0}, {500.05, 0.5, 375.03}, {1666.82, 0.3333, 958.41}};
    fld_polcredit = provtax::politicalCredit(x, kTiers, 3793.0, kPoliticalMaximumCredit).credit;
}

void TaxData_ON_Credit::ChangeToNewYearData(bool keep)
{
    CTaxData_Form::ChangeToNewYearData(keep);
    fld_63100 = 0.0;
}

int TaxData_ON_Credit::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    int n = 0;
    if (fld_63265 == 0 && fld_63270.getValue().GetLength() <= 8) {
        messages.push_back("Please enter the partnership's business number in field 63270.");
        ++n;
    }
    if (isPresent(fld_63260) != isPresent(fld_63300)) {
        messages.push_back("Field 63260 and 63300 must be claimed at the same time.");
        ++n;
    }
    if (fld_63300 - kCoopCreditPerPlacement * fld_63260 >= kTolerance) {
        messages.push_back("According to field 63260, field 63300 exceeds the maximum it would allow.");
        ++n;
    }
    if ((fld_63265 == 0 || fld_63265 == 1) && !isPresent(fld_63300)) {
        messages.push_back("Entries at fields 63265 and/or 63270 require an entry at field 63300.");
        ++n;
    }
    return n;
}

void TaxData_ON_Credit::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    NETFILE_DOLLAR_FIELD_Func(61268, fld_61268, param);
    NETFILE_DOLLARCENT_VALUE_Func(63050, fld_63050, param);
    NETFILE_DOLLARCENT_VALUE_Func(63095, fld_63095, param);
    NETFILE_DOLLAR_FIELD_Func(63100, fld_63100, param);
    NETFILE_DOLLAR_FIELD_Func(63110, fld_63110, param);
    NETFILE_DOLLAR_FIELD_Func(63220, fld_63220, param);
    NETFILE_NUMERIC_VALUE_Func(63260, fld_63260, param);
    if (isPresent(fld_63300)) {
        if (fld_63265 == 0) {
            NETFILE_NUMERIC_VALUE_Func(63265, 1, param);
            NETFILE_STRING_VALUE_Func(63270, 9, fld_63270.getValue().c_str(), param);
        } else if (fld_63265 == 1) {
            NETFILE_NUMERIC_VALUE_Func(63265, 2, param);
        }
    }
    NETFILE_DOLLARCENT_VALUE_Func(63300, fld_63300, param);
}

int TaxData_ON_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Credit_tab1(1, this, parent));
    pages.push_back(new TaxForm_ON_Credit_tab2(2, this, parent));
    return 1;
}
