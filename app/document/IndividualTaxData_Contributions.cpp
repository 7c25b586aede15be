// The contribution forms in the stages: RC359 (stage 2, after the employment expenses), RC267,
// RC268 and RC269 (stage 2, before net income) and GST370 (stage 5).
#include "CTaxData_GST370.h"
#include "IndividualTaxData.h"
#include "IndividualTaxData_CalcContext.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_T1New.h"

using calc::find;

void IndividualTaxData::CalculateExcessProfitSharing()
{
    TaxData_T1New& t1 = *GetT1();
    auto* rc359 = find<TaxData_RC359>(*this, TaxData_RC359::kFormId);
    if (!rc359)
        return;
    rc359->m_iProvince = GetProvince();
    rc359->Calculate01();
    t1.fld_ws_229_other = t1.fld_ws_229_other.value + rc359->fld_6821.value;
    t1.fld_ws_67926 = t1.fld_ws_67926.value + rc359->fld_6821.value;
    t1.fld_418 = t1.fld_418.value + rc359->fld_10.value;
}

void IndividualTaxData::CalculateForeignPlanContributions()
{
    TaxData_T1New& t1 = *GetT1();
    DataWST1F20700& ws = t1.fld_ws_207;
    ws.fld_ws_207_RC267 = 0.0;
    ws.fld_ws_207_RC268 = 0.0;
    ws.fld_ws_207_RC269 = 0.0;
    t1.fld_308_rc269 = 0.0;

    if (auto* rc267 = find<TaxData_RC267New>(*this, TaxData_RC267New::kFormId)) {
        rc267->Calculate();
        t1.fld_206 = t1.fld_206.value + rc267->fld_5123.value;
        ws.fld_ws_207_RC267 = rc267->fld_5124.value;
    }
    if (auto* rc268 = find<TaxData_RC268New>(*this, TaxData_RC268New::kFormId)) {
        const auto* sch7 = find<TaxData_Sch7>(*this, 7);
        rc268->fld_5 = sch7 ? sch7->fld_after_240.value : 0.0;
        rc268->Calculate();
        t1.fld_206 = t1.fld_206.value + rc268->fld_5123.value;
        ws.fld_ws_207_RC268 = rc268->fld_F20700.value;
    }
    if (auto* rc269 = find<TaxData_RC269>(*this, TaxData_RC269::kFormId)) {
        if (const auto* sch8 = find<TaxData_Sch8_14>(*this, 150)) {
            rc269->fld_cpp_earning = sch8->fld_50339.value;
            rc269->fld_qpp_earning = 0.0;
            rc269->fld_selfemp_inc = sch8->doWeUsePart3or5() ? sch8->fld_Part5_4.value : sch8->fld_Part4_3.value;
        } else if (const auto* rc381 = find<TaxData_RC381>(*this, TaxData_RC381::kFormId)) {
            rc269->fld_cpp_earning = rc381->fld_50339.value;
            rc269->fld_qpp_earning = rc381->fld_50329.value;
            rc269->fld_selfemp_inc = rc381->fld_Part4_TotalSelfInc.value;
        }
        rc269->fld_F30800 = t1.fld_308.value;
        rc269->fld_F31000 = t1.fld_310.value;
        rc269->fld_F22215 = t1.fld_22215.value;
        rc269->fld_F22200 = t1.fld_222.value;
        rc269->Calculate01();
        t1.fld_308_rc269 = rc269->fld_51200.value;
        t1.fld_206 = t1.fld_206.value + rc269->fld_51230.value;
        ws.fld_ws_207_RC269 = rc269->fld_partB_6.value;
    }
}

void IndividualTaxData::CalculateGstRebate()
{
    TaxData_T1New& t1 = *GetT1();
    auto* gst370 = find<CTaxData_GST370>(*this, CTaxData_GST370::kFormId);
    if (!gst370) {
        t1.fld_457 = 0.0;
        return;
    }
    gst370->fld_lasname = t1.fld_LastName.value;
    gst370->fld_firstname = t1.fld_FirstName.value;
    gst370->fld_SIN = t1.fld_SinNum.value;
    gst370->fld_taxyear = "2025";
    gst370->Calculate01();
    t1.fld_457.value = gst370->fld_457.value;
}
