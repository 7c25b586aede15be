#include "TaxData_BC_Credit.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"

using amountrules::capAt;
using amountrules::exceeds;
using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_BC_Credit::TaxData_BC_Credit()
    : CTaxData_Form(FORM_BC_Credit)
    , fld_t1_236_after_F5230(0.0, 0)
    , fld_t1_213(0.0, 0)
    , fld_after_t1_213(0.0, 0)
    , fld_UCCB(0.0, 0)
    , fld_after_UCCB(0.0, 0)
    , fld_spouse_t1_236_after_F5230(0.0, 0)
    , fld_spouse_t1_213(0.0, 0)
    , fld_spouse_after_t1_213(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_spouse_UCCB(0.0, 0)
    , fld_spouse_after_UCCB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_adjusted_family_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_adjusted_family_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_inc_forsalecredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bClaimSaleTaxCredit(0, 0)
    , fld_6033(false, 0.0, 60330, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_6035(false, 0.0, 60350, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_bCannotClaimSpouseCredit(0, 0)
    , fld_bSpouseNonResident(0, 0)
    , fld_after_6035(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_inc_forsalecredit_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_salestc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_saletc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6089(60890, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_6048(true, 0.0, 60480, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6048_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line15_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_UnusedVC(0.0, 0)
    , fld_60489(true, 0.0, 60489, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_60488(60488, "", 9, 65536)
    , fld_after_F60488(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60490(true, 0.0, 60490, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_60491(60491, "", 9, 65536)
    , fld_60495(true, 0.0, 60495, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_60496(60496, "", 9, 65536)
    , fld_vc_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6051(true, 0.0, 60510, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_6053(true, 0.0, 60530, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60545(true, 0.0, 60545, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_60546(true, 0.0, 60546, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_after_F60546(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6055(true, 0.0, 60550, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6056(true, 0.0, 60560, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_60570(true, 0.0, 60570, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_AfterF60570(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Temp32_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RentAddr_1(0, "", 120, 65536)
    , fld_RentAmt_1(0.0, 0)
    , fld_RentMonth_1(0.0, 0)
    , fld_Landlord_1(0, "", 120, 65536)
    , fld_RentAddr_2(0, "", 120, 65536)
    , fld_RentAmt_2(0.0, 0)
    , fld_RentMonth_2(0.0, 0)
    , fld_Landlord_2(0, "", 120, 65536)
    , fld_RentAddr_3(0, "", 120, 65536)
    , fld_RentAmt_3(0.0, 0)
    , fld_RentMonth_3(0.0, 0)
    , fld_Landlord_3(0, "", 120, 65536)
    , fld_60575(false, 0.0, 60575, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_AdjFamnetInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AfterBase(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BeforeF60576(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60576(false, 0.0, 60576, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_bc_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_t1_236_after_F5230, "fld_t1_236_after_F5230");
    addField(fld_t1_213, "fld_t1_213");
    addField(fld_after_t1_213, "fld_after_t1_213");
    addField(fld_UCCB, "fld_UCCB");
    addField(fld_after_UCCB, "fld_after_UCCB");
    addField(fld_spouse_t1_236_after_F5230, "fld_spouse_t1_236_after_F5230");
    addField(fld_spouse_t1_213, "fld_spouse_t1_213");
    addField(fld_spouse_after_t1_213, "fld_spouse_after_t1_213");
    addField(fld_spouse_UCCB, "fld_spouse_UCCB");
    addField(fld_spouse_after_UCCB, "fld_spouse_after_UCCB");
    addField(fld_adjusted_family_inc, "fld_adjusted_family_inc");
    addField(fld_after_adjusted_family_inc, "fld_after_adjusted_family_inc");
    addField(fld_inc_forsalecredit, "fld_inc_forsalecredit");
    addField(fld_bClaimSaleTaxCredit, "fld_bClaimSaleTaxCredit");
    addField(fld_6033, "fld_6033");
    addField(fld_6035, "fld_6035");
    addField(fld_bCannotClaimSpouseCredit, "fld_bCannotClaimSpouseCredit");
    addField(fld_bSpouseNonResident, "fld_bSpouseNonResident");
    addField(fld_after_6035, "fld_after_6035");
    addField(fld_inc_forsalecredit_1, "fld_inc_forsalecredit_1");
    addField(fld_b4_salestc, "fld_b4_salestc");
    addField(fld_saletc, "fld_saletc");
    addField(fld_6089, "fld_6089");
    addField(fld_6048, "fld_6048");
    addField(fld_6048_credit, "fld_6048_credit");
    addField(fld_Line15, "fld_Line15");
    addField(fld_Line15_1, "fld_Line15_1");
    addField(fld_UnusedVC, "fld_UnusedVC");
    addField(fld_60489, "fld_60489");
    addField(fld_60488, "fld_60488");
    addField(fld_after_F60488, "fld_after_F60488");
    addField(fld_60490, "fld_60490");
    addField(fld_60491, "fld_60491");
    addField(fld_60495, "fld_60495");
    addField(fld_60496, "fld_60496");
    addField(fld_vc_credit, "fld_vc_credit");
    addField(fld_6051, "fld_6051");
    addField(fld_6053, "fld_6053");
    addField(fld_60545, "fld_60545");
    addField(fld_60546, "fld_60546");
    addField(fld_after_F60546, "fld_after_F60546");
    addField(fld_6055, "fld_6055");
    addField(fld_6056, "fld_6056");
    addField(fld_60570, "fld_60570");
    addField(fld_AfterF60570, "fld_AfterF60570");
    addField(fld_Temp32, "fld_Temp32");
    addField(fld_Temp32_1, "fld_Temp32_1");
    addField(fld_RentAddr_1, "fld_RentAddr_1");
    addField(fld_RentAmt_1, "fld_RentAmt_1");
    addField(fld_RentMonth_1, "fld_RentMonth_1");
    addField(fld_Landlord_1, "fld_Landlord_1");
    addField(fld_RentAddr_2, "fld_RentAddr_2");
    addField(fld_RentAmt_2, "fld_RentAmt_2");
    addField(fld_RentMonth_2, "fld_RentMonth_2");
    addField(fld_Landlord_2, "fld_Landlord_2");
    addField(fld_RentAddr_3, "fld_RentAddr_3");
    addField(fld_RentAmt_3, "fld_RentAmt_3");
    addField(fld_RentMonth_3, "fld_RentMonth_3");
    addField(fld_Landlord_3, "fld_Landlord_3");
    addField(fld_60575, "fld_60575");
    addField(fld_AdjFamnetInc, "fld_AdjFamnetInc");
    addField(fld_AfterBase, "fld_AfterBase");
    addField(fld_BeforeF60576, "fld_BeforeF60576");
    addField(fld_60576, "fld_60576");
    addField(fld_bc_credit, "fld_bc_credit");
}

TaxData_BC_Credit::~TaxData_BC_Credit() = default;

int TaxData_BC_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Credit_tab1(1, this, parent));
    pages.push_back(new TaxForm_BC_Credit_tab2(2, this, parent));
    pages.push_back(new TaxForm_BC_Credit_tab3(3, this, parent));
    return 1;
}

int TaxData_BC_Credit::Calculate01()
{
    // The spouse.
    if (!m_bHasSpouse) {
        fld_6089 = false;
        fld_bCannotClaimSpouseCredit = false;
        fld_spouse_t1_236_after_F5230.value = 0.0;
        fld_spouse_t1_213.value = 0.0;
        fld_spouse_after_t1_213.value = 0.0;
        fld_spouse_UCCB.value = 0.0;
        fld_spouse_after_UCCB.value = 0.0;
    } else if (fld_bSpouseNonResident.isChecked()) {
        fld_bCannotClaimSpouseCredit = true;
        fld_spouse_t1_213.value = 0.0;
        fld_spouse_UCCB.value = 0.0;
    }
    // The sales tax credit is a resident's, from age 14.
    if (!isResidentInBC() || m_age <= 13)
        fld_bClaimSaleTaxCredit = false;

    fld_after_t1_213 = fld_t1_236_after_F5230 + fld_t1_213;
    fld_after_UCCB = fld_after_t1_213 - fld_UCCB;
    floorAtZero(fld_after_UCCB);
    fld_spouse_after_t1_213 = fld_spouse_t1_236_after_F5230 + fld_spouse_t1_213;
    fld_spouse_after_UCCB = fld_spouse_after_t1_213 - fld_spouse_UCCB;
    floorAtZero(fld_spouse_after_UCCB);
    fld_adjusted_family_inc = fld_spouse_after_UCCB + fld_after_UCCB;
    fld_after_adjusted_family_inc = m_bHasSpouse ? 18000.0 : 15000.0;
    fld_inc_forsalecredit = fld_adjusted_family_inc - fld_after_adjusted_family_inc;
    floorAtZero(fld_inc_forsalecredit);

    if (fld_bClaimSaleTaxCredit.isChecked()) {
        fld_6033 = 75.0;
        fld_6035 = m_bHasSpouse && !fld_bCannotClaimSpouseCredit.isChecked() ? 75.0 : 0.0;
        fld_after_6035 = 75.0 + fld_6035;
        fld_inc_forsalecredit_1 = fld_inc_forsalecredit.value;
        fld_b4_salestc = fld_inc_forsalecredit * 0.02;
        fld_saletc = fld_after_6035 - fld_b4_salestc;
        floorAtZero(fld_saletc);
    } else {
        fld_6033 = 0.0;
        fld_6035 = 0.0;
        fld_after_6035 = 0.0;
        fld_b4_salestc = 0.0;
        fld_saletc = 0.0;
    }

    // Home renovation credit: 10 % of at most 10000 of expenses.
    if (isResidentInBC()) {
        if (fld_6048 > 10000.0) {
            fld_6048.value = 10000.0;
            fld_6048_credit = 1000.0;
        } else {
            fld_6048_credit = fld_6048 * 0.1;
        }
    } else {
        fld_6048.value = 0.0;
        fld_6048_credit = 0.0;
    }
    fld_Line15 = fld_saletc + fld_6048_credit;
    fld_Line15_1 = fld_Line15.value;

    // Venture capital.
    floorAtZero(fld_UnusedVC);
    fld_after_F60488 = fld_UnusedVC + fld_60489;
    capAt(fld_after_F60488, 120000.0);
    floorAtZero(fld_60490);
    floorAtZero(fld_60495);
    fld_vc_credit = fld_after_F60488 + fld_60490 + fld_60495;
    capAt(fld_vc_credit, 300000.0);

    // Mining exploration: line 27 is at most line 26.
    floorAtZero(fld_6051);
    capAt(fld_6053, fld_6051);
    if (!isResidentInBC()) {
        fld_6051.value = 0.0;
        fld_6053.value = 0.0;
        fld_6055.value = 0.0;
        fld_6056.value = 0.0;
        fld_60570.value = 0.0;
    }
    fld_after_F60546 = fld_60545 + fld_60546;
    fld_AfterF60570 = fld_6055 + fld_6056 + fld_60570;
    fld_Temp32 = fld_Line15 + fld_vc_credit + fld_6051 + fld_after_F60546 + fld_AfterF60570;
    fld_Temp32_1 = fld_Temp32.value;

    // Renter's credit: 400 less 2 % of the adjusted family net income above the base.
    fld_60575 = fld_RentMonth_1 + fld_RentMonth_2 + fld_RentMonth_3;
    capAt(fld_60575, 12.0);
    fld_AdjFamnetInc = fld_adjusted_family_inc.value;
    fld_AfterBase = fld_adjusted_family_inc - kRenterIncomeBase;
    floorAtZero(fld_AfterBase);
    fld_BeforeF60576 = fld_AfterBase * 0.02;
    if (exceeds(5.99, fld_60575) || m_bDeceased || m_bBankrupt) {
        fld_60575.value = 0.0;
        fld_60576.value = 0.0;
    } else {
        fld_60576 = 400.0 - fld_BeforeF60576;
        floorAtZero(fld_60576);
    }
    fld_bc_credit = fld_60576 + fld_Temp32;
    return 0;
}

namespace {
// A certificate and its amount go together: no amount and no number, or an amount with a
// number of exactly nine digits.
bool certificatePairIsSound(const CStringField& number, const CFloatField& amount)
{
    if (isZero(amount))
        return number.IsEmptyIfRemoveBlank();
    const CString text = number.getValue();
    return text.GetLength() == 9 && CheckIsDigitStr(text, 0);
}
} // namespace

int TaxData_BC_Credit::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    int n = 0;
    auto add = [&](const char* text) {
        messages.push_back(CString(text));
        ++n;
    };
    if (!certificatePairIsSound(fld_60488, fld_60489))
        add("Enter certificate number into field 60488, make sure it's 9 digits and enter credit amount into field "
            "60489.");
    if (!certificatePairIsSound(fld_60491, fld_60490))
        add("Enter certificate number into field 60491, make sure it's 9 digits and enter credit amount into field "
            "60490.");
    if (!certificatePairIsSound(fld_60496, fld_60495))
        add("Enter certificate number into field 60496, make sure it's 9 digits and enter credit amount into field "
            "60495.");
    if (exceeds(fld_6053, fld_6051))
        add("BC mining exploration tax credit field 6053 cannot be greater than field 6051.");
    if (!isZero(fld_6056) && !isZero(fld_60570))
        add("Field 60560 and 60570 cannot be claimed at the same time.");
    const CFloatField* rent[] = {&fld_RentAmt_1, &fld_RentAmt_2, &fld_RentAmt_3};
    const CFloatField* months[] = {&fld_RentMonth_1, &fld_RentMonth_2, &fld_RentMonth_3};
    for (int r = 0; r < 3; ++r)
        if (isPresent(*months[r]) && !isPresent(*rent[r])) {
            messages.push_back(CString::asprintf(
                "Please enter rent payment amount at row %d for claim at field 60575/60576.", r + 1));
            ++n;
        }
    return n;
}

void TaxData_BC_Credit::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    auto text = [&](int code, const CStringField& number) {
        const QByteArray utf8 = QString(number.getValue()).toUtf8();
        NETFILE_STRING_VALUE_Func(code, 9, utf8.constData(), param);
    };
    if (fld_6089.isChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, 1, param);
    NETFILE_DOLLAR_FIELD_Func(60330, fld_6033, param);
    NETFILE_DOLLAR_FIELD_Func(60350, fld_6035, param);
    NETFILE_DOLLAR_FIELD_Func(60480, fld_6048, param);
    if (isPresent(fld_60489))
        text(60488, fld_60488);
    NETFILE_DOLLARCENT_VALUE_Func(60489, fld_60489, param);
    if (isPresent(fld_60490))
        text(60491, fld_60491);
    NETFILE_DOLLARCENT_VALUE_Func(60490, fld_60490, param);
    if (isPresent(fld_60495))
        text(60496, fld_60496);
    NETFILE_DOLLARCENT_VALUE_Func(60495, fld_60495, param);
    NETFILE_DOLLARCENT_VALUE_Func(60510, fld_6051, param);
    NETFILE_DOLLAR_FIELD_Func(60530, fld_6053, param);
    NETFILE_DOLLARCENT_VALUE_Func(60545, fld_60545, param);
    NETFILE_DOLLARCENT_VALUE_Func(60546, fld_60546, param);
    NETFILE_DOLLAR_FIELD_Func(60550, fld_6055, param);
    NETFILE_DOLLARCENT_VALUE_Func(60560, fld_6056, param);
    NETFILE_DOLLARCENT_VALUE_Func(60570, fld_60570, param);
    NETFILE_NUMERIC_VALUE_Func(60575, fld_60575, param);
    NETFILE_DOLLARCENT_VALUE_Func(60576, fld_60576, param);
}
