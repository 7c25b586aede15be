#include "TaxData_T2091.h"
#include "AddressTables.h"
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxForm_T2091_tab1.h"
#include "TaxForm_T2091_tab2.h"
#include "TaxForm_T2091_tab3.h"
#include "TaxForm_T2091_tab4.h"
#include <cmath>
#include <memory>

namespace {

constexpr unsigned int kVersion = 65536;
constexpr int kTaxYear = 2025;
// The last country row whose code the filing block writes; beyond it the entered text goes.
constexpr int kLastFiledCountryRow = 116;

CStringField text(int maxLength, int line = 0) { return CStringField(line, "", maxLength, kVersion); }
CIntField choice() { return CIntField(0, 0, FIELD_ATTR_NONE); }
// An amount the calculation works out.
CFloatField worked(int line = 0) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, kVersion); }

double floored(double v) { return v < 0.0 ? 0.0 : v; }
double divide(double a, double b) { return div(a, b, 0.0); }
// Greater by at least 0.009.
bool exceeds(double v, double limit) { return v - limit >= 0.009; }

} // namespace

TaxData_T2091::TaxData_T2091(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId),
      fld_year(text(4)),
      fld_addr(text(60)),
      fld_city(text(50)),
      fld_iprov(choice()),
      fld_prov(text(10)),
      fld_iCountry(choice()),
      fld_country(text(100)),
      fld_postcode(text(20)),
      fld_9955(text(4, 9955)),
      fld_9954(CFloatField(0.0, 9954)),
      fld_ws_bRptPeriod1(CBoolField(0, 0)),
      fld_RepName(text(80)),
      fld_Name(text(80)),
      fld_year1(CFloatField(0.0, 0)),
      fld_year2(CFloatField(0.0, 0)),
      fld_9956(worked(9956)),
      fld_sin(text(80)),
      fld_SignDate(CDateField(0, FIELD_ATTR_NONE)),
      fld_Year1Total(worked()),
      fld_Years2After1981(CFloatField(0.0, 0)),
      fld_Years2Before1982(CFloatField(0.0, 0)),
      fld_Year2Total(worked()),
      fld_7(CFloatField(0.0, 7)),
      fld_8(CFloatField(0.0, 8)),
      fld_9(CFloatField(0.0, 9)),
      fld_10(CFloatField(0.0, 10)),
      fld_11(CFloatField(0.0, 11)),
      fld_12(CFloatField(0.0, 12)),
      fld_13(worked(13)),
      fld_14(worked(14)),
      fld_15(worked(15)),
      fld_16(worked(16)),
      fld_17(worked(17)),
      fld_18(worked(18)),
      fld_19(worked(19)),
      fld_20(worked(20)),
      fld_21(worked(21)),
      fld_22(worked(22)),
      fld_23(worked(23)),
      fld_Part2Apply(CBoolField(0, 0)),
      fld_24(worked(24)),
      fld_25(worked(25)),
      fld_26(worked(26)),
      fld_27(worked(27)),
      fld_28(worked(28)),
      fld_29(worked(29)),
      fld_30(worked(30)),
      fld_31(worked(31)),
      fld_32(worked(32)),
      fld_33(worked(33)),
      fld_34(worked(34)),
      fld_35(worked(35)),
      fld_36(worked(36)),
      fld_37(worked(37)),
      fld_38(worked(38)),
      fld_39(worked(39)),
      fld_40(worked(40)),
      fld_41(worked(41)),
      fld_42(worked(42)),
      fld_43(CFloatField(0.0, 43)),
      fld_44(worked(44)),
      fld_45(worked(45)),
      fld_46(worked(46)),
      fld_47(worked(47)),
      fld_48(worked(48)),
      fld_49(worked(49)),
      fld_50(worked(50)),
      fld_51(worked(51)),
      fld_52(worked(52)),
      fld_53(worked(53)),
      fld_54(worked(54)),
      fld_55(CFloatField(0.0, 55)),
      fld_56(worked(56)),
      fld_p1year1res(CFloatField(0.0, 0)),
      fld_p1year2res(worked()),
      fld_p1year3res(worked()),
      fld_p1year4own(CFloatField(0.0, 0)),
      fld_p1year5own(worked()),
      fld_p1year6own(worked()),
      fld_p1DesProcDisp(CFloatField(0.0, 0)),
      fld_p1AdjCost1994(CFloatField(0.0, 0)),
      fld_p1AdjCost1981(CFloatField(0.0, 0)),
      fld_p1FMV1994(CFloatField(0.0, 0)),
      fld_p1FMV1981(CFloatField(0.0, 0)),
      fld_p1Adj8194(CFloatField(0.0, 0)),
      fld_p1EleCapGain(CFloatField(0.0, 0)),
      fld_p1FMV1994_1(worked()),
      fld_p1DesProcDisp_1(worked()),
      fld_p1Line14Mul1Pt1(worked()),
      fld_p1Line17(worked()),
      fld_p1Line18(worked()),
      fld_p1Line19(worked()),
      fld_p1AdjCost1994_1(worked()),
      fld_p1AdjGainB4(worked()),
      fld_p1Line22(worked()),
      fld_p1year3resplus1(worked()),
      fld_p1Line22Mul23(worked()),
      fld_p1year6own_1(worked()),
      fld_p1Line26(worked()),
      fld_p1NetAdjGain(worked()),
      fld_p2FMV1981(worked()),
      fld_p2AdjCostBase1981(worked()),
      fld_p2AdjPre1982GainB4Exem(worked()),
      fld_p2Line31(worked()),
      fld_p2year2plus1(CFloatField(0.0, 0)),
      fld_p2line33(worked()),
      fld_p2year5(worked()),
      fld_p2Line35(worked()),
      fld_p2AdjPre1982Gain(worked()),
      fld_p2Line37(worked()),
      fld_p2Line38(CFloatField(0.0, 0)),
      fld_p2Line39(worked()),
      fld_p2Line40(worked()),
      fld_p2AdjPost1981GainB4Exem(worked()),
      fld_p2Line42(worked()),
      fld_p2year1(worked()),
      fld_p2line44(worked()),
      fld_p2year4(worked()),
      fld_p2Line46(worked()),
      fld_p2AdjPost1981Gain(worked()),
      fld_p2Line48(worked()),
      fld_p2Line49(worked()),
      fld_p2AdjPost1981Loss(worked()),
      fld_p2Line51(worked()),
      fld_p2Line52(worked()),
      fld_p2Line53(worked()),
      fld_p2Line54(worked()),
      fld_p2NetGain(worked()),
      fld_p2Line56(worked()),
      fld_p2Line57(worked()),
      fld_p2Line58(worked()),
      fld_part3line1(worked()),
      fld_part3numofmonth(CFloatField(0.0, 0)),
      fld_part3line3(worked()),
      fld_part3numofmonth2(CFloatField(0.0, 0)),
      fld_part3AfterDiv(worked()),
      fld_part3AdjGain(worked()),
      fld_part3EleGain(worked()),
      fld_part3Result(worked())
{
    addField(fld_year, "fld_year");
    addField(fld_addr, "fld_addr");
    addField(fld_city, "fld_city");
    addField(fld_iprov, "fld_iprov");
    addField(fld_prov, "fld_prov");
    addField(fld_iCountry, "fld_iCountry");
    addField(fld_country, "fld_country");
    addField(fld_postcode, "fld_postcode");
    addField(fld_9955, "fld_9955");
    addField(fld_9954, "fld_9954");
    addField(fld_ws_bRptPeriod1, "fld_ws_bRptPeriod1");
    addField(fld_RepName, "fld_RepName");
    addField(fld_Name, "fld_Name");
    addField(fld_year1, "fld_year1");
    addField(fld_year2, "fld_year2");
    addField(fld_9956, "fld_9956");
    addField(fld_sin, "fld_sin");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_Year1Total, "fld_Year1Total");
    addField(fld_Years2After1981, "fld_Years2After1981");
    addField(fld_Years2Before1982, "fld_Years2Before1982");
    addField(fld_Year2Total, "fld_Year2Total");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_13, "fld_13");
    addField(fld_14, "fld_14");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
    addField(fld_18, "fld_18");
    addField(fld_19, "fld_19");
    addField(fld_20, "fld_20");
    addField(fld_21, "fld_21");
    addField(fld_22, "fld_22");
    addField(fld_23, "fld_23");
    addField(fld_Part2Apply, "fld_Part2Apply");
    addField(fld_24, "fld_24");
    addField(fld_25, "fld_25");
    addField(fld_26, "fld_26");
    addField(fld_27, "fld_27");
    addField(fld_28, "fld_28");
    addField(fld_29, "fld_29");
    addField(fld_30, "fld_30");
    addField(fld_31, "fld_31");
    addField(fld_32, "fld_32");
    addField(fld_33, "fld_33");
    addField(fld_34, "fld_34");
    addField(fld_35, "fld_35");
    addField(fld_36, "fld_36");
    addField(fld_37, "fld_37");
    addField(fld_38, "fld_38");
    addField(fld_39, "fld_39");
    addField(fld_40, "fld_40");
    addField(fld_41, "fld_41");
    addField(fld_42, "fld_42");
    addField(fld_43, "fld_43");
    addField(fld_44, "fld_44");
    addField(fld_45, "fld_45");
    addField(fld_46, "fld_46");
    addField(fld_47, "fld_47");
    addField(fld_48, "fld_48");
    addField(fld_49, "fld_49");
    addField(fld_50, "fld_50");
    addField(fld_51, "fld_51");
    addField(fld_52, "fld_52");
    addField(fld_53, "fld_53");
    addField(fld_54, "fld_54");
    addField(fld_55, "fld_55");
    addField(fld_56, "fld_56");
    addField(fld_p1year1res, "fld_p1year1res");
    addField(fld_p1year2res, "fld_p1year2res");
    addField(fld_p1year3res, "fld_p1year3res");
    addField(fld_p1year4own, "fld_p1year4own");
    addField(fld_p1year5own, "fld_p1year5own");
    addField(fld_p1year6own, "fld_p1year6own");
    addField(fld_p1DesProcDisp, "fld_p1DesProcDisp");
    addField(fld_p1AdjCost1994, "fld_p1AdjCost1994");
    addField(fld_p1AdjCost1981, "fld_p1AdjCost1981");
    addField(fld_p1FMV1994, "fld_p1FMV1994");
    addField(fld_p1FMV1981, "fld_p1FMV1981");
    addField(fld_p1Adj8194, "fld_p1Adj8194");
    addField(fld_p1EleCapGain, "fld_p1EleCapGain");
    addField(fld_p1FMV1994_1, "fld_p1FMV1994_1");
    addField(fld_p1DesProcDisp_1, "fld_p1DesProcDisp_1");
    addField(fld_p1Line14Mul1Pt1, "fld_p1Line14Mul1Pt1");
    addField(fld_p1Line17, "fld_p1Line17");
    addField(fld_p1Line18, "fld_p1Line18");
    addField(fld_p1Line19, "fld_p1Line19");
    addField(fld_p1AdjCost1994_1, "fld_p1AdjCost1994_1");
    addField(fld_p1AdjGainB4, "fld_p1AdjGainB4");
    addField(fld_p1Line22, "fld_p1Line22");
    addField(fld_p1year3resplus1, "fld_p1year3resplus1");
    addField(fld_p1Line22Mul23, "fld_p1Line22Mul23");
    addField(fld_p1year6own_1, "fld_p1year6own_1");
    addField(fld_p1Line26, "fld_p1Line26");
    addField(fld_p1NetAdjGain, "fld_p1NetAdjGain");
    addField(fld_p2FMV1981, "fld_p2FMV1981");
    addField(fld_p2AdjCostBase1981, "fld_p2AdjCostBase1981");
    addField(fld_p2AdjPre1982GainB4Exem, "fld_p2AdjPre1982GainB4Exem");
    addField(fld_p2Line31, "fld_p2Line31");
    addField(fld_p2year2plus1, "fld_p2year2plus1");
    addField(fld_p2line33, "fld_p2line33");
    addField(fld_p2year5, "fld_p2year5");
    addField(fld_p2Line35, "fld_p2Line35");
    addField(fld_p2AdjPre1982Gain, "fld_p2AdjPre1982Gain");
    addField(fld_p2Line37, "fld_p2Line37");
    addField(fld_p2Line38, "fld_p2Line38");
    addField(fld_p2Line39, "fld_p2Line39");
    addField(fld_p2Line40, "fld_p2Line40");
    addField(fld_p2AdjPost1981GainB4Exem, "fld_p2AdjPost1981GainB4Exem");
    addField(fld_p2Line42, "fld_p2Line42");
    addField(fld_p2year1, "fld_p2year1");
    addField(fld_p2line44, "fld_p2line44");
    addField(fld_p2year4, "fld_p2year4");
    addField(fld_p2Line46, "fld_p2Line46");
    addField(fld_p2AdjPost1981Gain, "fld_p2AdjPost1981Gain");
    addField(fld_p2Line48, "fld_p2Line48");
    addField(fld_p2Line49, "fld_p2Line49");
    addField(fld_p2AdjPost1981Loss, "fld_p2AdjPost1981Loss");
    addField(fld_p2Line51, "fld_p2Line51");
    addField(fld_p2Line52, "fld_p2Line52");
    addField(fld_p2Line53, "fld_p2Line53");
    addField(fld_p2Line54, "fld_p2Line54");
    addField(fld_p2NetGain, "fld_p2NetGain");
    addField(fld_p2Line56, "fld_p2Line56");
    addField(fld_p2Line57, "fld_p2Line57");
    addField(fld_p2Line58, "fld_p2Line58");
    addField(fld_part3line1, "fld_part3line1");
    addField(fld_part3numofmonth, "fld_part3numofmonth");
    addField(fld_part3line3, "fld_part3line3");
    addField(fld_part3numofmonth2, "fld_part3numofmonth2");
    addField(fld_part3AfterDiv, "fld_part3AfterDiv");
    addField(fld_part3AdjGain, "fld_part3AdjGain");
    addField(fld_part3EleGain, "fld_part3EleGain");
    addField(fld_part3Result, "fld_part3Result");
    fld_iCountry = COUNTRY_CANADA;
    fld_country = "CAN";
}

TaxData_T2091::~TaxData_T2091() = default;

int TaxData_T2091::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // A page that fails to build is freed by its owner before the failure goes on.
    auto page1 = std::make_unique<TaxForm_T2091_tab1>(1, this, parent);
    auto page2 = std::make_unique<TaxForm_T2091_tab2>(2, this, parent);
    auto page3 = std::make_unique<TaxForm_T2091_tab3>(3, this, parent);
    auto page4 = std::make_unique<TaxForm_T2091_tab4>(4, this, parent);
    pages.push_back(page1.release());
    pages.push_back(page2.release());
    pages.push_back(page3.release());
    pages.push_back(page4.release());
    return 1;
}

void TaxData_T2091::normaliseAddress()
{
    const int c = fld_iCountry.value;
    if (c < 0) {
        fld_iCountry = 0;
        fld_iprov = 0;
        fld_prov = "";
    } else if (c == COUNTRY_CANADA || c == COUNTRY_USA) {
        if (fld_iprov.value <= 0)
            fld_iprov = 1;
        setProvValueToShortName(c, fld_iprov.value, fld_prov.value);
    } else {
        fld_iprov = 0;
        fld_prov = "";
    }
    // Row 0 names no country: the entered code stands, as for an index beyond the table.
    if (fld_iCountry.value > 0 && fld_iCountry.value <= 998)
        if (const GlobalCountryInfoRow* row = GlobalTables::countryRow(fld_iCountry.value))
            fld_country = row->code3;
}

void TaxData_T2091::calculateYearsOwned()
{
    CString acquired = fld_9955.value;
    acquired.Trim();
    if (QString(acquired).length() >= 4) {
        const double y = std::trunc(myStringToDouble(fld_9955.value.toStdStringUTF8()));
        if (y > 1981) {
            // A year after the tax year owned nothing yet: never a negative count, which would
            // turn the exemption into an addition.
            fld_Years2After1981 = floored((kTaxYear + 1) - y);
            fld_Years2Before1982 = 0.0;
        } else if (y >= 1972) {
            fld_Years2After1981 = 44.0;
            fld_Years2Before1982 = 1982 - y;
        } else if (y > 0) {
            fld_Years2After1981 = 44.0;
            fld_Years2Before1982 = 10.0;
        }
    }
    fld_Year2Total = fld_Years2After1981.value + fld_Years2Before1982.value;
}

void TaxData_T2091::calculateFormPart2()
{
    if (!fld_Part2Apply.isChecked()) {
        for (CFloatField* f : {&fld_24, &fld_25, &fld_26, &fld_27, &fld_28, &fld_29, &fld_30, &fld_31, &fld_32,
                               &fld_33, &fld_34, &fld_35, &fld_36, &fld_37, &fld_38, &fld_39, &fld_40, &fld_41,
                               &fld_42, &fld_43, &fld_44, &fld_45, &fld_46, &fld_47, &fld_48, &fld_49, &fld_50,
                               &fld_51, &fld_52})
            *f = 0.0;
        return;
    }
    // A. Pre-1982 gain: one year owned before 1982 does not qualify.
    if (exceeds(fld_Years2Before1982.value, 1.1)) {
        fld_24 = fld_11.value;
        fld_25 = fld_10.value;
        fld_26 = fld_11.value - fld_10.value;
        fld_27 = fld_26.value;
        fld_28 = fld_year2.value + 1;
        fld_29 = fld_27.value * fld_28.value;
        fld_30 = fld_Years2Before1982.value;
        fld_31 = divide(fld_29.value, fld_30.value);
        fld_32 = floored(fld_26.value - fld_31.value);
    } else {
        for (CFloatField* f : {&fld_24, &fld_25, &fld_26, &fld_27, &fld_28, &fld_29, &fld_30, &fld_31, &fld_32})
            *f = 0.0;
    }
    // B. Post-1981 gain.
    fld_33 = fld_7.value;
    fld_34 = fld_11.value;
    fld_35 = fld_12.value;
    fld_36 = fld_8.value;
    fld_37 = fld_11.value + fld_12.value + fld_8.value;
    fld_38 = fld_33.value - fld_37.value;
    fld_39 = fld_38.value;
    fld_40 = fld_year1.value;
    fld_41 = fld_38.value * fld_year1.value;
    fld_42 = fld_Years2After1981.value;
    fld_43 = divide(fld_41.value, fld_42.value);
    fld_44 = floored(fld_38.value - fld_43.value);
    // C. Post-1981 loss.
    fld_45 = fld_11.value;
    fld_46 = fld_7.value;
    fld_47 = floored(fld_11.value - fld_7.value);
    // D. Net gain.
    fld_48 = fld_32.value;
    fld_49 = fld_44.value;
    fld_50 = fld_32.value + fld_44.value;
    fld_51 = fld_47.value;
    fld_52 = floored(fld_50.value - fld_47.value);
}

void TaxData_T2091::calculateWorksheetPart1()
{
    if (fld_p1year1res.value > 13)
        fld_p1year1res = 13.0;
    fld_p1year2res = fld_year2.value;
    fld_p1year3res = fld_p1year1res.value + fld_year2.value;
    if (fld_p1year4own.value > 13)
        fld_p1year4own = 13.0;
    fld_p1year5own = fld_Years2Before1982.value;
    fld_p1year6own = fld_p1year4own.value + fld_Years2Before1982.value;

    // Chart 1: the designated proceeds against 110 % of the 1994 fair market value.
    if (exceeds(fld_p1DesProcDisp.value, fld_p1FMV1994.value)) {
        fld_p1FMV1994_1 = fld_p1FMV1994.value;
        fld_p1DesProcDisp_1 = fld_p1DesProcDisp.value;
        fld_p1Line14Mul1Pt1 = 1.1 * fld_p1FMV1994.value;
        fld_p1Line17 = floored(fld_p1DesProcDisp.value - fld_p1Line14Mul1Pt1.value);
        fld_p1Line18 = fld_p1FMV1994.value - fld_p1Line17.value;
        fld_p1Line19 = fld_p1Line18.value;
    } else {
        for (CFloatField* f : {&fld_p1FMV1994_1, &fld_p1DesProcDisp_1, &fld_p1Line14Mul1Pt1, &fld_p1Line17,
                               &fld_p1Line18})
            *f = 0.0;
        fld_p1Line19 = fld_p1FMV1994.value;
    }

    fld_p1AdjCost1994_1 = fld_p1AdjCost1994.value;
    fld_p1AdjGainB4 = fld_p1Line19.value - fld_p1AdjCost1994.value;
    fld_p1Line22 = fld_p1AdjGainB4.value;
    fld_p1year3resplus1 = fld_p1year3res.value + 1;
    fld_p1Line22Mul23 = fld_p1Line22.value * fld_p1year3resplus1.value;
    fld_p1year6own_1 = fld_p1year6own.value;
    fld_p1Line26 = divide(fld_p1Line22Mul23.value, fld_p1year6own.value);
    fld_p1NetAdjGain = fld_p1AdjGainB4.value - fld_p1Line26.value;
}

void TaxData_T2091::calculateWorksheetPart2()
{
    CFloatField* const part2[] = {
        &fld_p2FMV1981,  &fld_p2AdjCostBase1981, &fld_p2AdjPre1982GainB4Exem, &fld_p2Line31,
        &fld_p2year2plus1, &fld_p2line33, &fld_p2year5, &fld_p2Line35, &fld_p2AdjPre1982Gain, &fld_p2Line37,
        &fld_p2Line38, &fld_p2Line39, &fld_p2Line40, &fld_p2AdjPost1981GainB4Exem, &fld_p2Line42, &fld_p2year1,
        &fld_p2line44, &fld_p2year4, &fld_p2Line46, &fld_p2AdjPost1981Gain, &fld_p2Line48, &fld_p2Line49,
        &fld_p2AdjPost1981Loss, &fld_p2Line51, &fld_p2Line52, &fld_p2Line53, &fld_p2Line54, &fld_p2NetGain,
        &fld_p2Line56, &fld_p2Line57, &fld_p2Line58};
    if (!fld_Part2Apply.isChecked()) {
        for (CFloatField* f : part2)
            *f = 0.0;
        return;
    }
    // A. Adjusted pre-1982 gain.
    if (exceeds(fld_Years2Before1982.value, 1.1)) {
        fld_p2FMV1981 = fld_p1FMV1981.value;
        fld_p2AdjCostBase1981 = fld_p1AdjCost1981.value;
        fld_p2AdjPre1982GainB4Exem = fld_p1FMV1981.value - fld_p1AdjCost1981.value;
        fld_p2Line31 = fld_p2AdjPre1982GainB4Exem.value;
        fld_p2year2plus1 = fld_p1year2res.value + 1;
        fld_p2line33 = fld_p2Line31.value * fld_p2year2plus1.value;
        fld_p2year5 = fld_p1year5own.value;
        fld_p2Line35 = divide(fld_p2line33.value, fld_p2year5.value);
        fld_p2AdjPre1982Gain = floored(fld_p2AdjPre1982GainB4Exem.value - fld_p2Line35.value);
    } else {
        for (CFloatField* f : {&fld_p2FMV1981, &fld_p2AdjCostBase1981, &fld_p2AdjPre1982GainB4Exem, &fld_p2Line31,
                               &fld_p2year2plus1, &fld_p2line33, &fld_p2year5, &fld_p2Line35,
                               &fld_p2AdjPre1982Gain})
            *f = 0.0;
    }
    // B. Adjusted post-1981 gain.
    fld_p2Line37 = fld_p1Line19.value;
    fld_p2Line39 = fld_p1Adj8194.value;
    fld_p2Line40 = fld_p2Line38.value + fld_p1Adj8194.value;
    fld_p2AdjPost1981GainB4Exem = fld_p1Line19.value - fld_p2Line40.value;
    fld_p2Line42 = fld_p2AdjPost1981GainB4Exem.value;
    fld_p2year1 = fld_p1year1res.value;
    fld_p2line44 = fld_p2Line42.value * fld_p2year1.value;
    fld_p2year4 = fld_p1year4own.value;
    fld_p2Line46 = divide(fld_p2line44.value, fld_p2year4.value);
    fld_p2AdjPost1981Gain = floored(fld_p2AdjPost1981GainB4Exem.value - fld_p2Line46.value);
    // C. Adjusted post-1981 loss.
    fld_p2Line48 = fld_p1FMV1981.value;
    fld_p2Line49 = fld_p1Line19.value;
    fld_p2AdjPost1981Loss = floored(fld_p1FMV1981.value - fld_p1Line19.value);
    // D. Net adjusted gain.
    fld_p2Line51 = fld_p2AdjPre1982Gain.value;
    fld_p2Line52 = fld_p2AdjPost1981Gain.value;
    fld_p2Line53 = fld_p2Line51.value + fld_p2Line52.value;
    fld_p2Line54 = fld_p2AdjPost1981Loss.value;
    fld_p2NetGain = floored(fld_p2Line53.value - fld_p2Line54.value);
    // E.
    fld_p2Line56 = fld_p1NetAdjGain.value;
    fld_p2Line57 = fld_p2NetGain.value;
    fld_p2Line58 = std::min(fld_p2Line56.value, fld_p2Line57.value);
}

int TaxData_T2091::Calculate01()
{
    fld_year = CString::asprintf("%d", kTaxYear);
    normaliseAddress();

    // Years designated and owned (form lines 1 to 7).
    fld_9956 = fld_year1.value + fld_year2.value;
    fld_Year1Total = fld_9956.value;
    calculateYearsOwned();

    // Form Part 1.
    fld_13 = fld_7.value;
    fld_14 = fld_9.value;
    fld_15 = fld_8.value;
    fld_16 = fld_9.value + fld_8.value;
    fld_17 = floored(fld_13.value - fld_16.value);
    fld_18 = fld_17.value;
    fld_19 = fld_Year1Total.value + 1;
    fld_20 = fld_18.value * fld_19.value;
    fld_21 = fld_Year2Total.value;
    fld_22 = divide(fld_20.value, fld_21.value);
    fld_23 = floored(fld_17.value - fld_22.value);

    calculateFormPart2();

    // Form Part 3.
    fld_53 = fld_Part2Apply.isChecked() && fld_23.value > fld_52.value ? fld_52.value : fld_23.value;

    calculateWorksheetPart1();
    calculateWorksheetPart2();

    // Worksheet Part 3: the reduction for the months not designated before March 1994.
    fld_part3line1 = fld_Part2Apply.isChecked() ? fld_p2Line58.value : fld_p1NetAdjGain.value;
    fld_part3line3 = fld_part3line1.value * fld_part3numofmonth.value;
    fld_part3AfterDiv = divide(fld_part3line3.value, fld_part3numofmonth2.value);
    fld_part3AdjGain = fld_part3line1.value - fld_part3AfterDiv.value;
    fld_part3EleGain = fld_p1EleCapGain.value;
    // A reduction never adds to the gain: a net adjusted gain below nil reduces nothing.
    fld_part3Result = floored(
        fld_part3AdjGain.value > fld_part3EleGain.value ? fld_part3EleGain.value : fld_part3AdjGain.value);

    // Form Part 4.
    fld_54 = fld_53.value;
    fld_55 = fld_part3Result.value;
    fld_56 = floored(fld_53.value - fld_part3Result.value);
    return 0;
}

int TaxData_T2091::Validate(unsigned char, std::list<CString>& messages)
{
    int count = 0;
    auto add = [&](const char* phrase) {
        messages.push_back(CString::asprintf("Please enter %s", phrase));
        ++count;
    };
    if (isForEstate() && fld_RepName.IsEmptyIfRemoveBlank())
        add("the legal representative name.");
    validateAddr2(count, messages, fld_addr.value, fld_addr.value, fld_city.value, fld_iprov.value,
                  fld_iCountry.value, fld_postcode.value, "%s in [%s] is empty or invalid.",
                  "designated property address");
    if (fld_9955.IsEmptyIfRemoveBlank())
        add("the acquisition year on page 1.");
    if (std::fabs(fld_9954.value) < 0.009)
        add("the proceeds of disposition on page 1.");
    if (std::fabs(fld_9956.value) < 0.009)
        add("the total years designated (9956) on page 1.");
    return count;
}

void TaxData_T2091::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    CString scratch;
    CString& out = param.recordText ? *param.recordText : scratch;
    const char* element = isForEstate() ? "sfd:DesignationPropertyPrincipalResidenceDeceasedData"
                                        : "sfd:DesignationPropertyPrincipalResidenceData";
    writeXMLOpenTagString(out, element);
    writeXMLOpenTagString(out, "sfd:DesignationPropertyAddress");
    writeXMLString(out, "comm:AddressStreetText", fld_addr.value, 60);
    writeXMLString(out, "comm:AddressMunicipalityName", fld_city.value, 50);
    const int country = fld_iCountry.value;
    const GlobalCountryInfoRow* countryRow = GlobalTables::countryRow(country);
    if (country == COUNTRY_CANADA) {
        const GlobalProvInfoRow* prov = fld_iprov.value >= 1 && fld_iprov.value <= 13
                                            ? GlobalTables::provRow(fld_iprov.value)
                                            : nullptr;
        writeXMLString(out, "sfd:ProvinceTerritoryStateCode", prov ? prov->abbreviation : "");
        writeXMLString(out, "sfd:PostalZipCode", GetCARawPostcode(fld_postcode.value));
        writeXMLString(out, "sfd:CountryCode", countryRow->code3);
    } else if (country == COUNTRY_USA) {
        const GlobalUSStateInfoRow* state = fld_iprov.value > 0 ? GlobalTables::usStateRow(fld_iprov.value) : nullptr;
        writeXMLString(out, "sfd:ProvinceTerritoryStateCode", state ? state->abbreviation : "");
        writeXMLString(out, "sfd:PostalZipCode", GetUSRawPostcode(fld_postcode.value));
        writeXMLString(out, "sfd:CountryCode", countryRow->code3);
    } else {
        writeXMLString(out, "sfd:PostalZipCode", fld_postcode.value);
        const bool fromTable = country >= 3 && country <= kLastFiledCountryRow && countryRow;
        writeXMLString(out, "sfd:CountryCode", fromTable ? CString(countryRow->code3) : fld_country.value);
    }
    writeXMLCloseTagString(out, "sfd:DesignationPropertyAddress");
    WriteFreeData(mode, param);
    writeXMLCloseTagString(out, element);
}

void TaxData_T2091::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_STRING_VALUE_Func(9955, 4, fld_9955.value.c_str(), param);
    NETFILE_DOLLAR_FIELD_Func(9954, fld_9954, param);
    const double years = std::trunc(fld_9956.value);
    const int shown = std::isfinite(years) && std::fabs(years) < 1e6 ? int(years) : 0;
    NETFILE_STRING_VALUE_Func(9956, 2, CString::asprintf("%02d", shown).c_str(), param);
}
