#include "TaxData_Sch9.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch9_tab1.h"
#include "TaxForm_Sch9_tab2.h"
#include <algorithm>

using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_Sch9::TaxData_Sch9()
    : CTaxData_Form(FORM_Sch9)
    , fld_LastYearAmount(0.0, 0)
    , fld_ThisYearAmount(0.0, 0)
    , fld_1(0.0, 1)
    , fld_329(true, 0.0, 32900, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_333(true, 0.0, 33300, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_334(true, 0.0, 33400, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_total_donation(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_236fromT1(0.0, 0)
    , fld_Line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_100pcnt(0, 0)
    , fld_337(true, 0.0, 33700, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_339(true, 0.0, 33900, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_b4_limit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_donation_limit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_34000(false, 0.0, 34000, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_34200(true, 0.0, 34200, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_34200_after(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_347(false, 0.0, 347, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_34210(true, 0.0, 34210, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_34210(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line25(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromLine14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Param33Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Credit33Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Param29Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Credit29Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Param15Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Credit15Pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bOverwwriteUnused(0, 0)
    , fld_UnusedDonation(0.0, 0)
    , fld_F33700_Class_1(0, "", 8, 65536)
    , fld_F33700_Recap_1(0.0, 0)
    , fld_F33700_Disp_1(0.0, 0)
    , fld_F33700_Dona_1(0.0, 0)
    , fld_F33700_4_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F33700_Result_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F33900_1(0.0, 0)
    , fld_F33900_2(0.0, 0)
    , fld_F33900_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_LastYearAmount, "fld_LastYearAmount");
    addField(fld_ThisYearAmount, "fld_ThisYearAmount");
    addField(fld_1, "fld_1");
    addField(fld_329, "fld_329");
    addField(fld_333, "fld_333");
    addField(fld_334, "fld_334");
    addField(fld_total_donation, "fld_total_donation");
    addField(fld_236fromT1, "fld_236fromT1");
    addField(fld_Line7, "fld_Line7");
    addField(fld_ws_100pcnt, "fld_ws_100pcnt");
    addField(fld_337, "fld_337");
    addField(fld_339, "fld_339");
    addField(fld_5_a, "fld_5_a");
    addField(fld_Line11, "fld_Line11");
    addField(fld_b4_limit, "fld_b4_limit");
    addField(fld_donation_limit, "fld_donation_limit");
    addField(fld_34000, "fld_34000");
    addField(fld_34200, "fld_34200");
    addField(fld_34200_after, "fld_34200_after");
    addField(fld_Line16, "fld_Line16");
    addField(fld_347, "fld_347");
    addField(fld_34210, "fld_34210");
    addField(fld_after_34210, "fld_after_34210");
    addField(fld_TaxInc, "fld_TaxInc");
    addField(fld_Line25, "fld_Line25");
    addField(fld_FromLine14, "fld_FromLine14");
    addField(fld_Param33Pcnt, "fld_Param33Pcnt");
    addField(fld_Credit33Pcnt, "fld_Credit33Pcnt");
    addField(fld_Param29Pcnt, "fld_Param29Pcnt");
    addField(fld_Credit29Pcnt, "fld_Credit29Pcnt");
    addField(fld_Param15Pcnt, "fld_Param15Pcnt");
    addField(fld_Credit15Pcnt, "fld_Credit15Pcnt");
    addField(fld_TaxCredit, "fld_TaxCredit");
    addField(fld_bOverwwriteUnused, "fld_bOverwwriteUnused");
    addField(fld_UnusedDonation, "fld_UnusedDonation");
    addField(fld_F33700_Class_1, "fld_F33700_Class_1");
    addField(fld_F33700_Recap_1, "fld_F33700_Recap_1");
    addField(fld_F33700_Disp_1, "fld_F33700_Disp_1");
    addField(fld_F33700_Dona_1, "fld_F33700_Dona_1");
    addField(fld_F33700_4_1, "fld_F33700_4_1");
    addField(fld_F33700_Result_1, "fld_F33700_Result_1");
    addField(fld_F33900_1, "fld_F33900_1");
    addField(fld_F33900_2, "fld_F33900_2");
    addField(fld_F33900_3, "fld_F33900_3");
    addWorksheet(fld_ws_1, "fld_ws_1");
    addWorksheet(fld_ws_32900, "fld_ws_32900");
    addFieldOldName("fld_34000", "fld_340");
    addFieldOldName("fld_34200", "fld_342");
    addFieldOldName("fld_34210", "fld_354");
}

TaxData_Sch9::~TaxData_Sch9() = default;

int TaxData_Sch9::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch9_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch9_tab2(2, this, parent));
    return 1;
}

bool TaxData_Sch9::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return isPresent(fld_UnusedDonation.value); }

void TaxData_Sch9::ChangeToNewYearData(bool keep)
{
    const double unused = fld_UnusedDonation.value;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_LastYearAmount = unused;
}

int TaxData_Sch9::CalculateField1()
{
    fld_ws_1.Calculate();
    fld_1 = fld_ws_1.fld_total.value + m_shareDonationAdj;
    fld_ws_32900.Calculate();
    fld_329 = fld_ws_32900.fld_total.value;
    fld_total_donation = fld_1.value + fld_329.value + fld_333.value + fld_334.value;
    return 0;
}

int TaxData_Sch9::CalculateF337ByWorksheet()
{
    fld_F33700_4_1 = std::min(fld_F33700_Disp_1.value, fld_F33700_Dona_1.value);
    fld_F33700_Result_1 = std::min(fld_F33700_Recap_1.value, fld_F33700_4_1.value);
    fld_337 = fld_F33700_Result_1.value;
    return 0;
}

int TaxData_Sch9::CalculateF339ByWorksheet()
{
    fld_F33900_3 = std::max(0.0, fld_F33900_1.value - fld_F33900_2.value);
    fld_339 = fld_F33900_3.value;
    return 0;
}

int TaxData_Sch9::Calculate01()
{
    CalculateField1();
    CalculateF337ByWorksheet();
    CalculateF339ByWorksheet();

    // Limit: 75 % of net income (all of it in the year of death, when asked for) plus 25 %
    // of the gifts of property, never above net income.
    if (!m_bDeceased)
        fld_ws_100pcnt = false;
    fld_Line7 = fld_ws_100pcnt.isChecked() ? fld_236fromT1.value : fld_236fromT1.value * 0.75;
    floorAtZero(fld_Line7);
    fld_5_a = fld_337.value + fld_339.value;
    fld_Line11 = fld_5_a.value * 0.25;
    fld_b4_limit = fld_Line7.value + fld_Line11.value;
    fld_donation_limit = std::min(fld_b4_limit.value, fld_236fromT1.value);
    floorAtZero(fld_donation_limit);
    fld_34000 = std::min(fld_donation_limit.value, fld_total_donation.value);

    fld_34200_after = fld_34000.value + fld_34200.value;
    fld_Line16 = std::min(fld_34200_after.value, kLowRateBand);
    fld_347 = fld_34200_after.value - fld_Line16.value;
    if (fld_34210.value > fld_34200_after.value)
        fld_34210 = fld_34200_after.value;
    fld_after_34210 = fld_347.value - fld_34210.value;
    floorAtZero(fld_after_34210);

    // The top rate applies to the part of line 14 within the income above the threshold.
    fld_Line25 = fld_TaxInc.value - kTopRateThreshold;
    floorAtZero(fld_Line25);
    fld_FromLine14 = fld_347.value;
    fld_Param33Pcnt = std::min(fld_after_34210.value, fld_Line25.value);
    fld_Credit33Pcnt = fld_Param33Pcnt.value * kTopRate;
    fld_Param29Pcnt = fld_FromLine14.value - fld_Param33Pcnt.value;
    if (fld_Param29Pcnt.value < 0.0) {
        fld_Param29Pcnt = 0.0;
        fld_Credit29Pcnt = 0.0;
    } else {
        fld_Credit29Pcnt = fld_Param29Pcnt.value * kMiddleRate;
    }
    fld_Param15Pcnt = fld_Line16.value;
    fld_Credit15Pcnt = fld_Param15Pcnt.value * kLowRate;
    fld_TaxCredit = fld_Credit33Pcnt.value + fld_Credit29Pcnt.value + fld_Credit15Pcnt.value;

    const double unused = fld_LastYearAmount.value + fld_ThisYearAmount.value - fld_total_donation.value;
    if (!fld_bOverwwriteUnused.isChecked() || fld_UnusedDonation.value > unused)
        fld_UnusedDonation = unused;
    floorAtZero(fld_UnusedDonation);
    return 0;
}

int TaxData_Sch9::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const double available = fld_LastYearAmount.value + fld_ThisYearAmount.value;
    if ((!isZero(fld_LastYearAmount.value) || !isZero(fld_ThisYearAmount.value))
        && isPresent(fld_total_donation.value - available))
        messages.push_back(CString::asprintf("%s cannot be greater than %s.", "contribution amount claimed",
                                             "the sum of total contribution available"));
    if ((!isZero(fld_329.value) || !isZero(fld_333.value) || !isZero(fld_334.value)) && isZero(fld_34000.value))
        messages.push_back("Field 34000 needs to have an amount.");
    if (isPresent(fld_34210.value - (fld_34000.value + fld_34200.value)))
        messages.push_back(
            CString::asprintf("%s cannot be greater than %s.", "Field 34210", "the sum of field 34000 and 34200"));
    return int(messages.size() - before);
}

void TaxData_Sch9::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(32900, fld_329, param);
    NETFILE_DOLLAR_FIELD_Func(33300, fld_333, param);
    NETFILE_DOLLAR_FIELD_Func(33400, fld_334, param);
    NETFILE_DOLLAR_FIELD_Func(33700, fld_337, param);
    NETFILE_DOLLAR_FIELD_Func(33900, fld_339, param);
    NETFILE_DOLLAR_FIELD_Func(34000, fld_34000, param);
    NETFILE_DOLLAR_FIELD_Func(34200, fld_34200, param);
    NETFILE_DOLLAR_FIELD_Func(34210, fld_34210, param);
}
