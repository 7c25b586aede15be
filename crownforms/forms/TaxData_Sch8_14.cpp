#include "TaxData_Sch8_14.h"
#include "AmountRules.h"
#include "CppPlanRules.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch8_14_tab1.h"
#include "TaxForm_Sch8_14_tab2.h"
#include "TaxForm_Sch8_14_tab3.h"
#include "TaxForm_Sch8_14_tab4.h"
#include "TaxForm_Sch8_14_tab5.h"
#include "TaxForm_Sch8_14_tab6.h"
#include "TaxForm_Sch8_14_tab7.h"
#include "TaxForm_Sch8_14_tab8.h"
#include <algorithm>

using amountrules::isNegative;
using amountrules::isPresent;
using amountrules::isZero;

namespace {

using S8 = TaxData_Sch8_14;

// The caps are the products as doubles, and the base share divides by the sum as a double.
const double kBaseCap = S8::kBaseEarningsCeiling * S8::kBaseRate;
const double kSelfEmployedBaseCap = S8::kBaseEarningsCeiling * S8::kSelfEmployedBaseRate;
const double kEmployeeRate = S8::kBaseRate + S8::kFirstAdditionalRate;
// Earnings covered by one dollar of employee contributions: 1 / (0.0495 + 0.01).
constexpr double kEarningsPerContribution = 16.806722689075627;

// The base part of employee contributions.
double baseShare(double contributions) { return contributions * S8::kBaseRate / kEmployeeRate; }

// The lines of one kind of employment contribution when no overpayment is refunded: what it
// paid, its shortfall, the part of the shortfall another kind's excess covers, and the total.
struct ContributionLines {
    CFloatField& paid;
    CFloatField& shortfall;
    CFloatField& covered;
    CFloatField& total;
};

// A kind that paid short by at least the tolerance (extra negative) is credited with what it
// paid and, up to the shortfall, with the other kind's excess; otherwise with what it must pay.
// Returns whether it paid short.
bool creditContributions(double extra, double paid, double required, double otherExcess, ContributionLines l)
{
    if (isNegative(extra)) {
        l.paid = paid;
        l.shortfall = -extra;
        l.covered = isPresent(otherExcess) ? std::min(otherExcess, l.shortfall.value) : 0.0;
        l.total = l.paid.value + l.covered.value;
        return true;
    }
    l.paid = required;
    l.total = required;
    l.shortfall = 0.0;
    l.covered = 0.0;
    return false;
}

} // namespace

TaxData_Sch8_14::TaxData_Sch8_14()
    : CTaxData_Form(FORM_Sch8_14)
    , fld_iCPT30Filed(-1, FIELD_ATTR_NONE)
    , fld_CPT30_Month(0.0, 0)
    , fld_CPT30_Month2(0.0, 0)
    , fld_iSch8Filed(-1, FIELD_ATTR_NONE)
    , fld_372(true, 0.0, 50372, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_374(true, 0.0, 50374, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_bCPT16E(0, 0)
    , fld_overwrite_A(0, 0)
    , fld_A(0.0, 0)
    , fld_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Max2ndAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_YAMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50339(false, 0.0, 50339, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_EmpPensionInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RegMaxCppInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1stCPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BasicExmp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NetCPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_50340(false, 0.0, 50340, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_50340_2dprint(true, 0.0, 50340, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_BaseCPPPaid_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPayable_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPayable_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1stCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_from9(0.0, 0)
    , fld_part3_from11(0.0, 0)
    , fld_part3_BaseExtra(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_from10(0.0, 0)
    , fld_part3_from12(0.0, 0)
    , fld_part3_EnhExtra(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_1stExtra(0.0, 0)
    , fld_50341(false, 0.0, 50341, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_50341_2dprint(true, 0.0, 50341, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_2ndCPPPayable_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPPPayable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_2ndExtra(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_ExtraPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3a_F30800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3a_from20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3a_from24(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3a_F22215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3a_ovrpmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line33(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line34(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line35(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line36(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line37(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_F30800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line39(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line40(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line41(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line42(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line43(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line44(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line45(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line46(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line47(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line48(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_line49(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3b_F22215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_HasPlacementAgencyIncome(0, 0)
    , fld_Part4_PensionSelfInc(0.0, 50371)
    , fld_Part4_50373(true, 0.0, 50373, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Part4_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_2ndCPPCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_1stCPPCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_BaseCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_BaseCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EnhCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_EnhCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_2ndCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_2ndCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_AdnCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F42100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_From10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F31000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_From13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part4_F22200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PensionSelfInc(0.0, 50371)
    , fld_Part5_50373(true, 0.0, 50373, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Part5_50399(true, 0.0, 50399, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Part5_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from8Part3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_line6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_line9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_line10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_YMPE(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_BasicExemption(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_1stCPPInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from10(0.0, 0)
    , fld_Part5_1stCPPIncCovered(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_1stCPPIncNotCovered(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln22(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln23(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from1Part3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln25(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_TotalSelfInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln27(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln28(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln29(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ErnSubj1stCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln31(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from2Part3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln33(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_2ndMaxAdnCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from16(0.0, 0)
    , fld_Part5_ln35(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln36(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_TotalSelfInc2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln38(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln39(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln40(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln41(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ErnSubj2ndCntr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_BaseCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_BaseCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_EnhCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_EnhCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_2ndCPPPayble_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_2ndCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_AdnCPPPayble(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln47(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ExtraPaid(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln48(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_F42100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_44800_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_44800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln51(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln52(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln53(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln54(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln55(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln56(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_30800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln58(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln59(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln60(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln61(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln62(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln63(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln64(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln65(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln66(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln67(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln68(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_F22215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from43(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_31000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from44(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln71(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln72(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_24Part3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln74(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln75A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln75(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln76(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln77(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln78(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln79(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln80(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln81(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln82(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln83(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_from45(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln84(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln85(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln86(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_ln87(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Part5_22200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_iCPT30Filed, "fld_iCPT30Filed");
    addField(fld_CPT30_Month, "fld_CPT30_Month");
    addField(fld_CPT30_Month2, "fld_CPT30_Month2");
    addField(fld_iSch8Filed, "fld_iSch8Filed");
    addField(fld_372, "fld_372");
    addField(fld_374, "fld_374");
    addField(fld_bCPT16E, "fld_bCPT16E");
    addField(fld_overwrite_A, "fld_overwrite_A");
    addField(fld_A, "fld_A");
    addField(fld_YMPE, "fld_YMPE");
    addField(fld_Max2ndAdnCntr, "fld_Max2ndAdnCntr");
    addField(fld_YAMPE, "fld_YAMPE");
    addField(fld_BasicExemption, "fld_BasicExemption");
    addField(fld_50339, "fld_50339");
    addField(fld_EmpPensionInc, "fld_EmpPensionInc");
    addField(fld_RegMaxCppInc, "fld_RegMaxCppInc");
    addField(fld_2ndCPPInc, "fld_2ndCPPInc");
    addField(fld_1stCPPInc, "fld_1stCPPInc");
    addField(fld_BasicExmp, "fld_BasicExmp");
    addField(fld_NetCPPInc, "fld_NetCPPInc");
    addField(fld_50340, "fld_50340");
    addField(fld_ws_50340_2dprint, "fld_ws_50340_2dprint");
    addField(fld_BaseCPPPaid_a, "fld_BaseCPPPaid_a");
    addField(fld_BaseCPPPaid, "fld_BaseCPPPaid");
    addField(fld_EnhCPPPaid, "fld_EnhCPPPaid");
    addField(fld_BaseCPPPayable_a, "fld_BaseCPPPayable_a");
    addField(fld_BaseCPPPayable, "fld_BaseCPPPayable");
    addField(fld_EnhCPPPayable_a, "fld_EnhCPPPayable_a");
    addField(fld_EnhCPPPayable, "fld_EnhCPPPayable");
    addField(fld_1stCPPPayable, "fld_1stCPPPayable");
    addField(fld_part3_from9, "fld_part3_from9");
    addField(fld_part3_from11, "fld_part3_from11");
    addField(fld_part3_BaseExtra, "fld_part3_BaseExtra");
    addField(fld_part3_from10, "fld_part3_from10");
    addField(fld_part3_from12, "fld_part3_from12");
    addField(fld_part3_EnhExtra, "fld_part3_EnhExtra");
    addField(fld_part3_1stExtra, "fld_part3_1stExtra");
    addField(fld_50341, "fld_50341");
    addField(fld_ws_50341_2dprint, "fld_ws_50341_2dprint");
    addField(fld_2ndCPPPayable_a, "fld_2ndCPPPayable_a");
    addField(fld_2ndCPPPayable, "fld_2ndCPPPayable");
    addField(fld_part3_2ndExtra, "fld_part3_2ndExtra");
    addField(fld_part3_ExtraPaid, "fld_part3_ExtraPaid");
    addField(fld_part3a_F30800, "fld_part3a_F30800");
    addField(fld_part3a_from20, "fld_part3a_from20");
    addField(fld_part3a_from24, "fld_part3a_from24");
    addField(fld_part3a_F22215, "fld_part3a_F22215");
    addField(fld_part3a_ovrpmt, "fld_part3a_ovrpmt");
    addField(fld_part3b_line32, "fld_part3b_line32");
    addField(fld_part3b_line33, "fld_part3b_line33");
    addField(fld_part3b_line34, "fld_part3b_line34");
    addField(fld_part3b_line35, "fld_part3b_line35");
    addField(fld_part3b_line36, "fld_part3b_line36");
    addField(fld_part3b_line37, "fld_part3b_line37");
    addField(fld_part3b_F30800, "fld_part3b_F30800");
    addField(fld_part3b_line39, "fld_part3b_line39");
    addField(fld_part3b_line40, "fld_part3b_line40");
    addField(fld_part3b_line41, "fld_part3b_line41");
    addField(fld_part3b_line42, "fld_part3b_line42");
    addField(fld_part3b_line43, "fld_part3b_line43");
    addField(fld_part3b_line44, "fld_part3b_line44");
    addField(fld_part3b_line45, "fld_part3b_line45");
    addField(fld_part3b_line46, "fld_part3b_line46");
    addField(fld_part3b_line47, "fld_part3b_line47");
    addField(fld_part3b_line48, "fld_part3b_line48");
    addField(fld_part3b_line49, "fld_part3b_line49");
    addField(fld_part3b_F22215, "fld_part3b_F22215");
    addField(fld_HasPlacementAgencyIncome, "fld_HasPlacementAgencyIncome");
    addField(fld_Part4_PensionSelfInc, "fld_Part4_PensionSelfInc");
    addField(fld_Part4_50373, "fld_Part4_50373");
    addField(fld_Part4_3, "fld_Part4_3");
    addField(fld_Part4_4, "fld_Part4_4");
    addField(fld_Part4_YMPE, "fld_Part4_YMPE");
    addField(fld_Part4_2ndCPPCntr, "fld_Part4_2ndCPPCntr");
    addField(fld_Part4_7, "fld_Part4_7");
    addField(fld_Part4_BasicExemption, "fld_Part4_BasicExemption");
    addField(fld_Part4_1stCPPCntr, "fld_Part4_1stCPPCntr");
    addField(fld_Part4_BaseCPPPayble_a, "fld_Part4_BaseCPPPayble_a");
    addField(fld_Part4_BaseCPPPayble, "fld_Part4_BaseCPPPayble");
    addField(fld_Part4_EnhCPPPayble_a, "fld_Part4_EnhCPPPayble_a");
    addField(fld_Part4_EnhCPPPayble, "fld_Part4_EnhCPPPayble");
    addField(fld_Part4_2ndCPPPayble_a, "fld_Part4_2ndCPPPayble_a");
    addField(fld_Part4_2ndCPPPayble, "fld_Part4_2ndCPPPayble");
    addField(fld_Part4_AdnCPPPayble, "fld_Part4_AdnCPPPayble");
    addField(fld_Part4_F42100, "fld_Part4_F42100");
    addField(fld_Part4_From10, "fld_Part4_From10");
    addField(fld_Part4_F31000, "fld_Part4_F31000");
    addField(fld_Part4_From13, "fld_Part4_From13");
    addField(fld_Part4_F22200, "fld_Part4_F22200");
    addField(fld_PensionSelfInc, "fld_PensionSelfInc");
    addField(fld_Part5_50373, "fld_Part5_50373");
    addField(fld_Part5_50399, "fld_Part5_50399");
    addField(fld_Part5_4, "fld_Part5_4");
    addField(fld_Part5_from8Part3, "fld_Part5_from8Part3");
    addField(fld_Part5_line6, "fld_Part5_line6");
    addField(fld_Part5_line7, "fld_Part5_line7");
    addField(fld_Part5_line8, "fld_Part5_line8");
    addField(fld_Part5_line9, "fld_Part5_line9");
    addField(fld_Part5_line10, "fld_Part5_line10");
    addField(fld_Part5_ln11, "fld_Part5_ln11");
    addField(fld_Part5_ln12, "fld_Part5_ln12");
    addField(fld_Part5_ln13, "fld_Part5_ln13");
    addField(fld_Part5_ln14, "fld_Part5_ln14");
    addField(fld_Part5_ln15, "fld_Part5_ln15");
    addField(fld_Part5_ln16, "fld_Part5_ln16");
    addField(fld_Part5_YMPE, "fld_Part5_YMPE");
    addField(fld_Part5_BasicExemption, "fld_Part5_BasicExemption");
    addField(fld_Part5_1stCPPInc, "fld_Part5_1stCPPInc");
    addField(fld_Part5_from10, "fld_Part5_from10");
    addField(fld_Part5_1stCPPIncCovered, "fld_Part5_1stCPPIncCovered");
    addField(fld_Part5_1stCPPIncNotCovered, "fld_Part5_1stCPPIncNotCovered");
    addField(fld_Part5_ln22, "fld_Part5_ln22");
    addField(fld_Part5_ln23, "fld_Part5_ln23");
    addField(fld_Part5_from1Part3, "fld_Part5_from1Part3");
    addField(fld_Part5_ln25, "fld_Part5_ln25");
    addField(fld_Part5_TotalSelfInc, "fld_Part5_TotalSelfInc");
    addField(fld_Part5_ln27, "fld_Part5_ln27");
    addField(fld_Part5_ln28, "fld_Part5_ln28");
    addField(fld_Part5_ln29, "fld_Part5_ln29");
    addField(fld_ErnSubj1stCntr, "fld_ErnSubj1stCntr");
    addField(fld_Part5_ln31, "fld_Part5_ln31");
    addField(fld_Part5_from2Part3, "fld_Part5_from2Part3");
    addField(fld_Part5_ln33, "fld_Part5_ln33");
    addField(fld_Part5_2ndMaxAdnCntr, "fld_Part5_2ndMaxAdnCntr");
    addField(fld_Part5_from16, "fld_Part5_from16");
    addField(fld_Part5_ln35, "fld_Part5_ln35");
    addField(fld_Part5_ln36, "fld_Part5_ln36");
    addField(fld_Part5_TotalSelfInc2, "fld_Part5_TotalSelfInc2");
    addField(fld_Part5_ln38, "fld_Part5_ln38");
    addField(fld_Part5_ln39, "fld_Part5_ln39");
    addField(fld_Part5_ln40, "fld_Part5_ln40");
    addField(fld_Part5_ln41, "fld_Part5_ln41");
    addField(fld_ErnSubj2ndCntr, "fld_ErnSubj2ndCntr");
    addField(fld_Part5_BaseCPPPayble_a, "fld_Part5_BaseCPPPayble_a");
    addField(fld_Part5_BaseCPPPayble, "fld_Part5_BaseCPPPayble");
    addField(fld_Part5_EnhCPPPayble_a, "fld_Part5_EnhCPPPayble_a");
    addField(fld_Part5_EnhCPPPayble, "fld_Part5_EnhCPPPayble");
    addField(fld_Part5_2ndCPPPayble_a, "fld_Part5_2ndCPPPayble_a");
    addField(fld_Part5_2ndCPPPayble, "fld_Part5_2ndCPPPayble");
    addField(fld_Part5_AdnCPPPayble, "fld_Part5_AdnCPPPayble");
    addField(fld_Part5_ln47, "fld_Part5_ln47");
    addField(fld_Part5_ExtraPaid, "fld_Part5_ExtraPaid");
    addField(fld_Part5_ln48, "fld_Part5_ln48");
    addField(fld_Part5_F42100, "fld_Part5_F42100");
    addField(fld_Part5_44800_a, "fld_Part5_44800_a");
    addField(fld_Part5_44800, "fld_Part5_44800");
    addField(fld_Part5_ln51, "fld_Part5_ln51");
    addField(fld_Part5_ln52, "fld_Part5_ln52");
    addField(fld_Part5_ln53, "fld_Part5_ln53");
    addField(fld_Part5_ln54, "fld_Part5_ln54");
    addField(fld_Part5_ln55, "fld_Part5_ln55");
    addField(fld_Part5_ln56, "fld_Part5_ln56");
    addField(fld_Part5_30800, "fld_Part5_30800");
    addField(fld_Part5_ln58, "fld_Part5_ln58");
    addField(fld_Part5_ln59, "fld_Part5_ln59");
    addField(fld_Part5_ln60, "fld_Part5_ln60");
    addField(fld_Part5_ln61, "fld_Part5_ln61");
    addField(fld_Part5_ln62, "fld_Part5_ln62");
    addField(fld_Part5_ln63, "fld_Part5_ln63");
    addField(fld_Part5_ln64, "fld_Part5_ln64");
    addField(fld_Part5_ln65, "fld_Part5_ln65");
    addField(fld_Part5_ln66, "fld_Part5_ln66");
    addField(fld_Part5_ln67, "fld_Part5_ln67");
    addField(fld_Part5_ln68, "fld_Part5_ln68");
    addField(fld_Part5_F22215, "fld_Part5_F22215");
    addField(fld_Part5_from43, "fld_Part5_from43");
    addField(fld_Part5_31000, "fld_Part5_31000");
    addField(fld_Part5_from44, "fld_Part5_from44");
    addField(fld_Part5_ln71, "fld_Part5_ln71");
    addField(fld_Part5_ln72, "fld_Part5_ln72");
    addField(fld_Part5_24Part3, "fld_Part5_24Part3");
    addField(fld_Part5_ln74, "fld_Part5_ln74");
    addField(fld_Part5_ln75A, "fld_Part5_ln75A");
    addField(fld_Part5_ln75, "fld_Part5_ln75");
    addField(fld_Part5_ln76, "fld_Part5_ln76");
    addField(fld_Part5_ln77, "fld_Part5_ln77");
    addField(fld_Part5_ln78, "fld_Part5_ln78");
    addField(fld_Part5_ln79, "fld_Part5_ln79");
    addField(fld_Part5_ln80, "fld_Part5_ln80");
    addField(fld_Part5_ln81, "fld_Part5_ln81");
    addField(fld_Part5_ln82, "fld_Part5_ln82");
    addField(fld_Part5_ln83, "fld_Part5_ln83");
    addField(fld_Part5_from45, "fld_Part5_from45");
    addField(fld_Part5_ln84, "fld_Part5_ln84");
    addField(fld_Part5_ln85, "fld_Part5_ln85");
    addField(fld_Part5_ln86, "fld_Part5_ln86");
    addField(fld_Part5_ln87, "fld_Part5_ln87");
    addField(fld_Part5_22200, "fld_Part5_22200");
    fld_A = 12.0;
}

TaxData_Sch8_14::~TaxData_Sch8_14() = default;

int TaxData_Sch8_14::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch8_14_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab2(2, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab3(3, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab4(4, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab5(5, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab6(6, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab7(7, this, parent));
    pages.push_back(new TaxForm_Sch8_14_tab8(8, this, parent));
    return 1;
}

// Queries ---------------------------------------------------------------------------------

bool TaxData_Sch8_14::doWeUsePart3or5() const { return isPresent(fld_50340.value) || isPresent(fld_50339.value); }

bool TaxData_Sch8_14::doUsePart5WithSelfInc() const { return doWeUsePart3or5() && isPresent(fld_Part5_4.value); }

double TaxData_Sch8_14::getEmpUnderDeduction() const
{
    return isPresent(fld_1stCPPPayable.value - fld_50340.value) ? 1.0 : 0.0;
}

bool TaxData_Sch8_14::isF372Allowed() const { return m_bF372Allowed && fld_iSch8Filed.value == 0; }

bool TaxData_Sch8_14::isF374Allowed() const
{
    return m_bF374Allowed && (fld_iSch8Filed.value == 1 || fld_iCPT30Filed.value == 3);
}

void TaxData_Sch8_14::getCPPRelatedAmounts(double& f30800, double& f44800, double& f22200, double& f22215,
                                           double& f31000, double& f42100) const
{
    if (!doWeUsePart3or5()) {
        f30800 = 0.0;
        f44800 = 0.0;
        f22200 = fld_Part4_F22200.value;
        f22215 = 0.0;
        f31000 = fld_Part4_F31000.value;
        f42100 = fld_Part4_F42100.value;
    } else if (doUsePart5WithSelfInc()) {
        f30800 = fld_Part5_30800.value;
        f44800 = fld_Part5_44800.value;
        f22200 = fld_Part5_22200.value;
        f22215 = fld_Part5_F22215.value;
        f31000 = fld_Part5_31000.value;
        f42100 = isPresent(fld_Part5_F42100.value) ? fld_Part5_F42100.value : 0.0;
    } else if (isPresent(fld_part3_ExtraPaid.value)) {
        f30800 = fld_part3a_F30800.value;
        f44800 = fld_part3a_ovrpmt.value;
        f22200 = 0.0;
        f22215 = fld_part3a_F22215.value;
        f31000 = 0.0;
        f42100 = 0.0;
    } else {
        f30800 = fld_part3b_F30800.value;
        f44800 = 0.0;
        f22200 = 0.0;
        f22215 = fld_part3b_F22215.value;
        f31000 = 0.0;
        f42100 = 0.0;
    }
}

// Part 2 ----------------------------------------------------------------------------------

CppPlanRules TaxData_Sch8_14::planRules()
{
    return {fld_iCPT30Filed, fld_CPT30_Month, fld_CPT30_Month2, fld_iSch8Filed, fld_372, fld_374,
            m_bCPT30AnswerNeeded, m_bF372Allowed, m_bF374Allowed};
}

int TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    const CppPlanRules rules = planRules();
    rules.normalise();
    m_nCPPMonths = rules.cppMonthsAfterCPT30(m_nCPPMonths);

    // Line A: an override may only lower the months. Without the CPT30 question it counts
    // only in the year of death or with an approved CPT16.
    bool overrideCounts = fld_overwrite_A.isChecked();
    if (!m_bCPT30AnswerNeeded && !((m_bDeceased && m_nCPPMonths <= 11) || fld_bCPT16E.isChecked())) {
        fld_overwrite_A = false;
        overrideCounts = false;
    }
    if (!(overrideCounts && fld_A.value <= m_nCPPMonths))
        fld_A = double(m_nCPPMonths);

    m_nSelfEmpMonths = int(CppPlanRules::prorateMaxima(fld_A, fld_YMPE, fld_Max2ndAdnCntr, fld_YAMPE, fld_BasicExemption));
    m_nSelfEmpMonths = rules.selfEmployedMonths(m_nSelfEmpMonths);
    return 0;
}

// Part 3 ----------------------------------------------------------------------------------

double TaxData_Sch8_14::firstYearRetirementExemption()
{
    if (!isZero(fld_372.value))
        m_nMonthsAfterElection = 13 - int(fld_372.value);
    else if (fld_iCPT30Filed.value == 0)
        m_nMonthsAfterElection = 13 - int(fld_CPT30_Month.value);
    else
        m_nMonthsAfterElection = 0;
    // The share of the year before the pension began, less the months of disability.
    const double v = std::max(0.0, double(m_nMonthsBeforeRetirement - m_nDisabilityMonths) / 12.0);
    // Part 5 line 1 as the previous calculation left it.
    const double earnings = fld_PensionSelfInc.value + m_dT4EmploymentIncome;
    double exemption = kBasicExemption * v;
    if (kMaxPensionableEarnings * v <= earnings) {
        const int laterMonths = std::max(m_nMonthsAfterElection, m_nBill51AmountK);
        const double x = std::max(0.0, double(12 - m_nMonthsBeforeRetirement - laterMonths) / 12.0 * kBasicExemption);
        exemption += std::min(earnings - kMaxPensionableEarnings * v, x);
    }
    return exemption;
}

void TaxData_Sch8_14::calculatePart3()
{
    fld_EmpPensionInc = std::min(fld_50339.value, fld_YAMPE.value);
    fld_RegMaxCppInc = fld_YMPE.value;
    fld_2ndCPPInc = std::max(0.0, fld_EmpPensionInc.value - fld_RegMaxCppInc.value);
    fld_1stCPPInc = std::max(0.0, fld_EmpPensionInc.value - fld_2ndCPPInc.value);
    fld_BasicExmp = m_bFirstYearRetirement ? firstYearRetirementExemption() : fld_BasicExemption.value;
    fld_NetCPPInc = std::min(std::max(fld_1stCPPInc.value - fld_BasicExmp.value, 0.0), kBaseEarningsCeiling);

    // The filing record needs a line 8 once the schedule applies.
    fld_ws_50340_2dprint = fld_50340.value;
    if (isZero(fld_50340.value)
        && (isPresent(fld_50339.value) || m_bHasEmploymentIncome || m_bHasCPPExemptT4))
        fld_ws_50340_2dprint = 1.0;

    fld_BaseCPPPaid_a = fld_50340.value;
    fld_BaseCPPPaid = baseShare(fld_50340.value);
    fld_EnhCPPPaid = fld_50340.value - fld_BaseCPPPaid.value;
    fld_BaseCPPPayable_a = fld_NetCPPInc.value;
    fld_BaseCPPPayable = std::min(fld_NetCPPInc.value * kBaseRate, kBaseCap);
    fld_EnhCPPPayable_a = fld_NetCPPInc.value;
    fld_EnhCPPPayable = std::min(fld_NetCPPInc.value * kFirstAdditionalRate, kFirstAdditionalCap);
    fld_1stCPPPayable = fld_BaseCPPPayable.value + fld_EnhCPPPayable.value;

    fld_part3_from9 = fld_BaseCPPPaid.value;
    fld_part3_from11 = fld_BaseCPPPayable.value;
    fld_part3_BaseExtra = fld_part3_from9.value - fld_part3_from11.value;
    fld_part3_from10 = fld_EnhCPPPaid.value;
    fld_part3_from12 = fld_EnhCPPPayable.value;
    fld_part3_EnhExtra = fld_part3_from10.value - fld_part3_from12.value;
    fld_part3_1stExtra = fld_part3_BaseExtra.value + fld_part3_EnhExtra.value;

    fld_ws_50341_2dprint = fld_50341.value;
    fld_2ndCPPPayable_a = fld_2ndCPPInc.value;
    fld_2ndCPPPayable = std::min(fld_2ndCPPInc.value * kSecondAdditionalRate, kSecondAdditionalCap);
    fld_part3_2ndExtra = fld_50341.value - fld_2ndCPPPayable.value;
    fld_part3_ExtraPaid = fld_part3_1stExtra.value + fld_part3_2ndExtra.value;

    if (isPresent(fld_part3_ExtraPaid.value)) {
        // Part 3a: an overpayment.
        fld_part3a_F30800 = fld_BaseCPPPayable.value;
        fld_part3a_from20 = fld_EnhCPPPayable.value;
        fld_part3a_from24 = fld_2ndCPPPayable.value;
        fld_part3a_F22215 = fld_EnhCPPPayable.value + fld_2ndCPPPayable.value;
        fld_part3a_ovrpmt = fld_part3_ExtraPaid.value;
        for (CFloatField* f :
             {&fld_part3b_line32, &fld_part3b_line33, &fld_part3b_line34, &fld_part3b_line35, &fld_part3b_line36,
              &fld_part3b_line37, &fld_part3b_F30800, &fld_part3b_line39, &fld_part3b_line40, &fld_part3b_line41,
              &fld_part3b_line42, &fld_part3b_line43, &fld_part3b_line44, &fld_part3b_line45, &fld_part3b_line46,
              &fld_part3b_line47, &fld_part3b_line48, &fld_part3b_line49, &fld_part3b_F22215})
            *f = 0.0;
        return;
    }
    for (CFloatField* f : {&fld_part3a_F30800, &fld_part3a_from20, &fld_part3a_from24, &fld_part3a_F22215,
                           &fld_part3a_ovrpmt})
        *f = 0.0;
    calculatePart3b();
}

// Part 3b: no overpayment; what one kind of contribution paid too much covers another's
// shortfall.
void TaxData_Sch8_14::calculatePart3b()
{
    const double line9 = fld_BaseCPPPaid.value;
    const double line10 = fld_EnhCPPPaid.value;
    const double line16 = fld_part3_BaseExtra.value;
    const double line19 = fld_part3_EnhExtra.value;
    const double line20 = fld_part3_1stExtra.value;
    const double line21 = fld_50341.value;
    const double line23 = fld_part3_2ndExtra.value;

    // Base contributions, lines 30 to 36.
    if (creditContributions(line16, line9, fld_BaseCPPPayable.value, line19,
                            {fld_part3b_line32, fld_part3b_line33, fld_part3b_line34, fld_part3b_line36})) {
        fld_part3b_line35 = fld_part3b_line33.value - fld_part3b_line34.value;
        if (isPresent(line23) && isPresent(fld_part3b_line35.value))
            fld_part3b_line37 = isNegative(line19) ? baseShare(line23) : line23;
        else
            fld_part3b_line37 = 0.0;
    } else {
        fld_part3b_line35 = 0.0;
        fld_part3b_line37 = 0.0;
    }
    fld_part3b_F30800 = fld_part3b_line36.value + fld_part3b_line37.value;

    // First additional contributions, lines 37 to 43.
    if (creditContributions(line19, line10, fld_EnhCPPPayable.value, line16,
                            {fld_part3b_line39, fld_part3b_line40, fld_part3b_line41, fld_part3b_line43})) {
        fld_part3b_line42 = fld_part3b_line40.value - fld_part3b_line41.value;
        fld_part3b_line44 =
            isPresent(fld_part3b_line42.value) && isPresent(line23) ? line23 - fld_part3b_line37.value : 0.0;
    } else {
        fld_part3b_line42 = 0.0;
        fld_part3b_line44 = 0.0;
    }
    fld_part3b_line45 = fld_part3b_line43.value + fld_part3b_line44.value;

    // Second additional contributions, lines 44 to 48.
    creditContributions(line23, line21, fld_2ndCPPPayable.value, line20,
                        {fld_part3b_line46, fld_part3b_line47, fld_part3b_line48, fld_part3b_line49});
    fld_part3b_F22215 = fld_part3b_line45.value + fld_part3b_line49.value;
}

// Parts 4 and 5 ---------------------------------------------------------------------------

int TaxData_Sch8_14::Calculate01()
{
    calculatePart3();

    // A deceased person's earnings are not prorated.
    const double selfEmployment = m_bDeceased
                                      ? m_dSelfEmpIncForCPP + m_dSelfEmpIncNotProrated
                                      : m_nSelfEmpMonths * m_dSelfEmpIncForCPP / 12.0 + m_dSelfEmpIncNotProrated;
    if (doWeUsePart3or5()) {
        fld_Part4_PensionSelfInc = 0.0;
        fld_Part4_50373 = 0.0;
        fld_PensionSelfInc = selfEmployment;
        fld_Part5_50373 = m_dCPT20NonT4Income;
    } else {
        fld_Part4_PensionSelfInc = selfEmployment;
        fld_Part4_50373 = m_dCPT20NonT4Income;
        fld_PensionSelfInc = 0.0;
        fld_Part5_50373 = 0.0;
    }
    fld_Part5_50399 = m_dCPT20T4Income;

    calculatePart4();
    calculatePart5();
    return 0;
}

void TaxData_Sch8_14::calculatePart4()
{
    fld_Part4_3 = std::max(0.0, fld_Part4_PensionSelfInc.value + fld_Part4_50373.value);
    fld_Part4_4 = std::min(fld_Part4_3.value, fld_YAMPE.value);
    fld_Part4_YMPE = fld_YMPE.value;
    fld_Part4_2ndCPPCntr = std::max(0.0, fld_Part4_4.value - fld_Part4_YMPE.value);
    fld_Part4_7 = std::max(0.0, fld_Part4_4.value - fld_Part4_2ndCPPCntr.value);
    // After a revocation the exemption is that of the months contributions resume.
    if (isF374Allowed() && fld_374.value > 0.991)
        fld_Part4_BasicExemption = m_nSelfEmpMonths * kBasicExemption / 12.0;
    else
        fld_Part4_BasicExemption = fld_BasicExmp.value;

    fld_Part4_1stCPPCntr = fld_Part4_7.value - fld_Part4_BasicExemption.value;
    if (fld_Part4_1stCPPCntr.value < 0.0) {
        fld_Part4_1stCPPCntr = 0.0;
        fld_Part4_BaseCPPPayble = 0.0;
    } else if (fld_Part4_1stCPPCntr.value > kBaseEarningsCeiling) {
        fld_Part4_1stCPPCntr = kBaseEarningsCeiling;
        fld_Part4_BaseCPPPayble = kSelfEmployedBaseCap;
    } else {
        fld_Part4_BaseCPPPayble = fld_Part4_1stCPPCntr.value * kSelfEmployedBaseRate;
    }
    fld_Part4_BaseCPPPayble = std::min(fld_Part4_BaseCPPPayble.value, kSelfEmployedBaseCap);
    fld_Part4_BaseCPPPayble_a = fld_Part4_1stCPPCntr.value;

    fld_Part4_EnhCPPPayble_a = fld_Part4_1stCPPCntr.value;
    fld_Part4_EnhCPPPayble =
        std::min(fld_Part4_1stCPPCntr.value * kSelfEmployedFirstAdditionalRate, kSelfEmployedFirstAdditionalCap);
    fld_Part4_2ndCPPPayble_a = fld_Part4_2ndCPPCntr.value;
    fld_Part4_2ndCPPPayble =
        std::min(fld_Part4_2ndCPPCntr.value * kSelfEmployedSecondAdditionalRate, kSelfEmployedSecondAdditionalCap);
    fld_Part4_AdnCPPPayble = fld_Part4_2ndCPPPayble.value + fld_Part4_EnhCPPPayble.value;
    fld_Part4_F42100 = fld_Part4_BaseCPPPayble.value + fld_Part4_AdnCPPPayble.value;

    fld_Part4_From10 = fld_Part4_BaseCPPPayble.value;
    fld_Part4_F31000 = fld_Part4_BaseCPPPayble.value * 0.5;
    fld_Part4_From13 = fld_Part4_AdnCPPPayble.value;
    fld_Part4_F22200 = fld_Part4_From13.value + fld_Part4_F31000.value;
}

void TaxData_Sch8_14::calculatePart5()
{
    const double p3line1 = fld_50339.value;
    const double p3line8 = fld_50340.value;
    const double p3line16 = fld_part3_BaseExtra.value;
    const double p3line19 = fld_part3_EnhExtra.value;
    const double p3line20 = fld_part3_1stExtra.value;
    const double p3line23 = fld_part3_2ndExtra.value;
    const double p3line24 = fld_part3_ExtraPaid.value;

    fld_Part5_4 = fld_PensionSelfInc.value + fld_Part5_50373.value + fld_Part5_50399.value;

    // Employment contributions, with what the other kind paid too much.
    fld_Part5_from8Part3 = p3line8;
    fld_Part5_line6 = isPresent(p3line20) ? p3line20 : 0.0;
    fld_Part5_line7 = fld_Part5_from8Part3.value - fld_Part5_line6.value;
    if (isNegative(p3line20) && isPresent(p3line23)) {
        fld_Part5_line8 = -p3line20;
        fld_Part5_line9 = std::min(fld_Part5_line8.value, p3line23);
    } else {
        fld_Part5_line8 = 0.0;
        fld_Part5_line9 = 0.0;
    }
    fld_Part5_line10 = fld_Part5_line9.value + fld_Part5_line7.value;
    fld_Part5_ln11 = fld_50341.value;
    fld_Part5_ln12 = p3line23 < 0.0 ? 0.0 : p3line23;
    fld_Part5_ln13 = fld_Part5_ln11.value - fld_Part5_ln12.value;
    if (isNegative(p3line23) && isPresent(p3line20)) {
        fld_Part5_ln14 = -p3line23;
        fld_Part5_ln15 = std::min(p3line20, fld_Part5_ln14.value);
    } else {
        fld_Part5_ln14 = 0.0;
        fld_Part5_ln15 = 0.0;
    }
    fld_Part5_ln16 = fld_Part5_ln15.value + fld_Part5_ln13.value;

    // Earnings subject to base and first additional contributions (line 30).
    fld_Part5_YMPE = fld_YMPE.value;
    fld_Part5_BasicExemption = fld_BasicExemption.value;
    fld_Part5_1stCPPInc = std::max(0.0, fld_Part5_YMPE.value - fld_Part5_BasicExemption.value);
    fld_Part5_from10 = fld_Part5_line10.value;
    fld_Part5_1stCPPIncCovered = fld_Part5_line10.value * kEarningsPerContribution;
    fld_Part5_1stCPPIncNotCovered = std::max(0.0, fld_Part5_1stCPPInc.value - fld_Part5_1stCPPIncCovered.value);
    fld_Part5_ln22 = std::min(fld_Part5_4.value, fld_Part5_1stCPPIncNotCovered.value);
    if (isPresent(fld_Part5_BasicExemption.value - p3line1)) {
        fld_Part5_ln23 = fld_Part5_BasicExemption.value;
        fld_Part5_from1Part3 = p3line1;
        fld_Part5_ln25 = fld_Part5_ln23.value - fld_Part5_from1Part3.value;
        fld_Part5_TotalSelfInc = fld_Part5_4.value;
        fld_Part5_ln27 = fld_Part5_1stCPPInc.value;
        fld_Part5_ln28 = std::max(0.0, fld_Part5_TotalSelfInc.value - fld_Part5_ln27.value);
        fld_Part5_ln29 = std::max(0.0, fld_Part5_ln25.value - fld_Part5_ln28.value);
    } else {
        for (CFloatField* f : {&fld_Part5_ln23, &fld_Part5_from1Part3, &fld_Part5_ln25, &fld_Part5_TotalSelfInc,
                               &fld_Part5_ln27, &fld_Part5_ln28, &fld_Part5_ln29})
            *f = 0.0;
    }
    fld_ErnSubj1stCntr = std::max(0.0, fld_Part5_ln22.value - fld_Part5_ln29.value);

    // Earnings subject to second additional contributions (line 42).
    fld_Part5_ln31 = fld_Part5_4.value;
    fld_Part5_from2Part3 = fld_EmpPensionInc.value;
    fld_Part5_ln33 = fld_Part5_ln31.value + fld_Part5_from2Part3.value;
    if (isPresent(fld_Part5_ln33.value - fld_Part5_YMPE.value)) {
        fld_Part5_2ndMaxAdnCntr = fld_Max2ndAdnCntr.value;
        fld_Part5_from16 = fld_Part5_ln16.value;
        fld_Part5_ln35 = fld_Part5_ln16.value / kSecondAdditionalRate;
        fld_Part5_ln36 = fld_Part5_2ndMaxAdnCntr.value - fld_Part5_ln35.value;
        fld_Part5_TotalSelfInc2 = fld_Part5_4.value;
        fld_Part5_ln38 = fld_Part5_ln25.value;
        fld_Part5_ln39 = fld_Part5_TotalSelfInc2.value - fld_Part5_ln38.value;
        fld_Part5_ln40 = fld_ErnSubj1stCntr.value;
        fld_Part5_ln41 = fld_Part5_ln39.value - fld_Part5_ln40.value;
        fld_ErnSubj2ndCntr = std::max(0.0, std::min(fld_Part5_ln36.value, fld_Part5_ln41.value));
    } else {
        for (CFloatField* f : {&fld_Part5_2ndMaxAdnCntr, &fld_Part5_from16, &fld_Part5_ln35, &fld_Part5_ln36,
                               &fld_Part5_TotalSelfInc2, &fld_Part5_ln38, &fld_Part5_ln39, &fld_Part5_ln40,
                               &fld_Part5_ln41, &fld_ErnSubj2ndCntr})
            *f = 0.0;
    }

    // Contributions payable, less twice an employment overpayment.
    fld_Part5_BaseCPPPayble_a = fld_ErnSubj1stCntr.value;
    fld_Part5_BaseCPPPayble = std::min(fld_ErnSubj1stCntr.value * kSelfEmployedBaseRate, kSelfEmployedBaseCap);
    fld_Part5_EnhCPPPayble_a = fld_ErnSubj1stCntr.value;
    fld_Part5_EnhCPPPayble =
        std::min(fld_ErnSubj1stCntr.value * kSelfEmployedFirstAdditionalRate, kSelfEmployedFirstAdditionalCap);
    fld_Part5_2ndCPPPayble_a = fld_ErnSubj2ndCntr.value;
    fld_Part5_2ndCPPPayble =
        std::min(fld_ErnSubj2ndCntr.value * kSelfEmployedSecondAdditionalRate, kSelfEmployedSecondAdditionalCap);
    fld_Part5_AdnCPPPayble = fld_Part5_2ndCPPPayble.value + fld_Part5_EnhCPPPayble.value;
    fld_Part5_ln47 = fld_Part5_BaseCPPPayble.value + fld_Part5_AdnCPPPayble.value;
    fld_Part5_ExtraPaid = p3line24 < 0.0 ? 0.0 : p3line24;
    fld_Part5_ln48 = fld_Part5_ExtraPaid.value * 2.0;
    fld_Part5_F42100 = fld_Part5_ln47.value - fld_Part5_ln48.value;
    if (isPresent(fld_Part5_F42100.value)) {
        fld_Part5_44800_a = 0.0;
        fld_Part5_44800 = 0.0;
    } else {
        fld_Part5_44800_a = -fld_Part5_F42100.value;
        fld_Part5_44800 = -fld_Part5_F42100.value * 0.5;
    }

    // Base contributions through employment, lines 51 to 57.
    if (creditContributions(p3line16, fld_BaseCPPPaid.value, fld_BaseCPPPayable.value, p3line19,
                            {fld_Part5_ln51, fld_Part5_ln52, fld_Part5_ln53, fld_Part5_ln55})) {
        fld_Part5_ln54 = fld_Part5_ln52.value - fld_Part5_ln53.value;
        fld_Part5_ln56 = isPresent(p3line23) && isPresent(fld_Part5_ln54.value)
                             ? std::min(p3line23, fld_Part5_ln54.value)
                             : 0.0;
    } else {
        fld_Part5_ln54 = 0.0;
        fld_Part5_ln56 = 0.0;
    }
    fld_Part5_30800 = fld_Part5_ln55.value + fld_Part5_ln56.value;

    // First additional contributions through employment, lines 58 to 64.
    if (creditContributions(p3line19, fld_EnhCPPPaid.value, fld_EnhCPPPayable.value, p3line16,
                            {fld_Part5_ln58, fld_Part5_ln59, fld_Part5_ln60, fld_Part5_ln62})) {
        fld_Part5_ln61 = fld_Part5_ln59.value - fld_Part5_ln60.value;
        fld_Part5_ln63 = isPresent(p3line23) && isPresent(fld_Part5_ln61.value)
                             ? std::min(fld_Part5_ln61.value, p3line23 - fld_Part5_ln56.value)
                             : 0.0;
    } else {
        fld_Part5_ln61 = 0.0;
        fld_Part5_ln63 = 0.0;
    }
    fld_Part5_ln64 = fld_Part5_ln62.value + fld_Part5_ln63.value;

    // Second additional contributions through employment, lines 65 to 69.
    creditContributions(p3line23, fld_50341.value, fld_2ndCPPPayable.value, p3line20,
                        {fld_Part5_ln65, fld_Part5_ln66, fld_Part5_ln67, fld_Part5_ln68});
    fld_Part5_F22215 = fld_Part5_ln68.value + fld_Part5_ln64.value;

    // The deduction for the self-employed part, lines 70 to 88.
    fld_Part5_from43 = fld_Part5_BaseCPPPayble.value;
    fld_Part5_31000 = fld_Part5_BaseCPPPayble.value * 0.5;
    fld_Part5_from44 = fld_Part5_EnhCPPPayble.value;
    fld_Part5_ln71 = fld_Part5_EnhCPPPayble.value * 0.5;
    fld_Part5_ln72 = fld_Part5_31000.value + fld_Part5_ln71.value;
    fld_Part5_24Part3 = p3line24 < 0.0 ? 0.0 : p3line24;
    fld_Part5_ln74 = fld_Part5_ln72.value - fld_Part5_24Part3.value;
    fld_Part5_ln75A = std::min(fld_Part5_ln72.value, fld_Part5_24Part3.value);
    fld_Part5_ln75 = baseShare(fld_Part5_ln75A.value);
    fld_Part5_ln76 = fld_Part5_ln75.value;
    fld_Part5_ln77 = fld_Part5_ln75A.value - fld_Part5_ln76.value;
    fld_Part5_ln78 = fld_Part5_31000.value;
    fld_Part5_ln79 = fld_Part5_ln75.value;
    fld_Part5_ln80 = fld_Part5_ln78.value - fld_Part5_ln79.value;
    fld_Part5_ln81 = fld_Part5_ln71.value;
    fld_Part5_ln82 = fld_Part5_ln77.value;
    fld_Part5_ln83 = fld_Part5_ln81.value - fld_Part5_ln82.value;
    fld_Part5_from45 = fld_Part5_2ndCPPPayble.value;
    fld_Part5_ln84 = fld_Part5_2ndCPPPayble.value * 0.5;
    fld_Part5_ln85 = fld_Part5_ln84.value;
    if (isNegative(fld_Part5_ln74.value)) {
        fld_Part5_ln86 = -fld_Part5_ln74.value;
        fld_Part5_ln87 = std::max(0.0, fld_Part5_ln85.value + fld_Part5_ln74.value);
    } else {
        fld_Part5_ln86 = 0.0;
        fld_Part5_ln87 = fld_Part5_ln85.value;
    }
    fld_Part5_22200 = fld_Part5_ln80.value + fld_Part5_ln81.value + fld_Part5_ln83.value + fld_Part5_ln84.value
                      + fld_Part5_ln87.value;
}

// Checks and filing -----------------------------------------------------------------------

int TaxData_Sch8_14::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const CppPlanRules rules = planRules();
    rules.checkCPT30(messages);
    rules.checkSelfEmployment("part 1", isF372Allowed(), isF374Allowed(), messages);
    return int(messages.size() - before);
}

int TaxData_Sch8_14::Warning(std::list<CString>& messages) { return planRules().warnEmpty372(messages); }

void TaxData_Sch8_14::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (isPresent(fld_50339.value) || isPresent(fld_50340.value) || isPresent(fld_50341.value)
        || m_bHasEmploymentIncome || m_bHasCPPExemptT4) {
        NETFILE_DOLLARCENT_VALUE_Func(50340, isZero(fld_50340.value) ? 0.01 : fld_50340.value, param);
        NETFILE_DOLLARCENT_VALUE_Func(50341, fld_50341.value, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50339, fld_50339, param);
    }
    const bool part3or5 = doWeUsePart3or5();
    if (getMainTaxProvince() != PROV_QC) {
        if (fld_HasPlacementAgencyIncome.isChecked()) {
            const double pensionable = part3or5 ? fld_PensionSelfInc.value : fld_Part4_PensionSelfInc.value;
            if (isNegative(pensionable))
                NETFILE_DOLLAR_VALUE_Func(50371, 1.0, param);
            else
                NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(50371, m_dSelfEmpIncForCPP, param);
        }
        NETFILE_DOLLAR_FIELD_Func(50373, part3or5 ? fld_Part5_50373 : fld_Part4_50373, param);
        NETFILE_DOLLAR_FIELD_Func(50399, fld_Part5_50399, param);
    }
    planRules().fileMonths(isF372Allowed(), isF374Allowed(), param);
}
