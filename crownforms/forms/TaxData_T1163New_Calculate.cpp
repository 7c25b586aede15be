#include "CCARateTable.h"
#include "FormRowFields.h"
#include "TaxData_T1163New.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kFullShare = 100.0;

CFloatField& row(const TaxData_T1163New& st, const char* pattern, int n) { return rowField<CFloatField>(st, pattern, n); }

void capAt(CFloatField& f, double cap)
{
    if (f.value > cap)
        f.value = cap;
}
void floorAtZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
}
} // namespace

CFloatField* TaxData_T1163New::amountField(const char* name) const
{
    return dynamic_cast<CFloatField*>(findField(CString(name)));
}

CStringField* TaxData_T1163New::textField(const char* name) const
{
    return dynamic_cast<CStringField*>(findField(CString(name)));
}

CBoolField* TaxData_T1163New::boxField(const char* name) const
{
    return dynamic_cast<CBoolField*>(findField(CString(name)));
}

int TaxData_T1163New::CalculateT1175()
{
    double totalClaim = 0.0;
    for (int n = 1; n <= kClassRows; ++n) {
        const double classNumber = row(*this, "fld_a_1_%d", n).value;
        CFloatField& opening = row(*this, "fld_a_UCC1_%d", n);
        CFloatField& additions = row(*this, "fld_a_Add_%d", n);
        CFloatField& addDiep = row(*this, "fld_a_AddDiep_%d", n);
        CFloatField& disposals = row(*this, "fld_a_Disp_%d", n);
        CFloatField& dispDiep = row(*this, "fld_a_DispDiep_%d", n);
        CFloatField& ucc2 = row(*this, "fld_a_UCC2_%d", n);
        CFloatField& uccDiep = row(*this, "fld_a_UCCDiep_%d", n);
        CFloatField& immExp = row(*this, "fld_a_ImmExpDiep_%d", n);
        CFloatField& remaining = row(*this, "fld_a_AddAfterImmExpDiep_%d", n);
        CFloatField& aiip = row(*this, "fld_a_AdditionAIIP_%d", n);
        CFloatField& uccAfter = row(*this, "fld_a_UCCAfterDiep_%d", n);
        CFloatField& dispReduce = row(*this, "fld_a_DispReduceAIIP_%d", n);
        CFloatField& adjAiip = row(*this, "fld_a_AdjAIIP_%d", n);
        CFloatField& halfYear = row(*this, "fld_a_AdjHalfY_%d", n);
        CFloatField& base = row(*this, "fld_a_BaseAmt_%d", n);
        CFloatField& rate = row(*this, "fld_a_Rate_%d", n);
        CFloatField& claim = row(*this, "fld_a_Claim_%d", n);
        CFloatField& closing = row(*this, "fld_a_End_%d", n);
        const bool halfYearOverride = rowField<CBoolField>(*this, "fld_ws_bHalfY_overwrite_%d", n).isChecked();
        const bool rateOverride = rowField<CBoolField>(*this, "fld_ws_rate_overwrite_%d", n).isChecked();
        const bool claimOverride = rowField<CBoolField>(*this, "fld_ws_claim_overwrite_%d", n).isChecked();

        capAt(addDiep, additions.value);
        capAt(dispDiep, disposals.value);
        ucc2 = additions.value + opening.value - disposals.value;
        uccDiep = addDiep.value - dispDiep.value;
        floorAtZero(uccDiep);
        capAt(immExp, uccDiep.value);
        remaining = additions.value - immExp.value;
        floorAtZero(remaining);
        capAt(aiip, remaining.value);
        uccAfter = ucc2.value - immExp.value;
        floorAtZero(uccAfter);
        dispReduce = disposals.value - remaining.value + aiip.value;
        floorAtZero(dispReduce);
        floorAtZero(adjAiip);
        ApplyCCARate(classNumber, rateOverride, &rate.value);
        capAt(rate, kFullShare);
        if (ucc2.value < 0.0) {
            // Dispositions above the balance: no allowance; no recapture is worked out here.
            halfYear.value = base.value = claim.value = closing.value = 0.0;
            continue;
        }
        if (IsHalfYearRuleClass(classNumber) == halfYearOverride) {
            halfYear.value = 0.0;
        } else {
            halfYear = (remaining.value - aiip.value - disposals.value) * 0.5;
            floorAtZero(halfYear);
        }
        base = uccAfter.value + adjAiip.value - halfYear.value;
        const double most = base.value * rate.value / 100.0 + immExp.value;
        if (claimOverride)
            capAt(claim, most);
        else
            claim = most;
        floorAtZero(claim);
        closing = ucc2.value - claim.value;
        totalClaim += claim.value;
    }
    capAt(fld_cca_usehome, totalClaim);
    fld_a_cca = totalClaim - fld_cca_usehome.value;
    fld_a_cca_forprint.value = fld_a_cca.value;

    double pre1972 = 0.0;
    for (int n = 1; n <= 5; ++n) {
        CFloatField& rate = row(*this, "fld_areaA_1972_rate_%d", n);
        capAt(rate, kFullShare);
        CFloatField& allowance = row(*this, "fld_areaA_1972_CCA_%d", n);
        allowance = rate.value * row(*this, "fld_areaA_1972_cost_%d", n).value / 100.0;
        pre1972 += allowance.value;
    }
    fld_areaA_1972_CCA_6 = pre1972;

    fld_areaB_subtotal = fld_areaB_heat.value + fld_areaB_electricity.value + fld_areaB_insurance.value
                         + fld_areaB_maintenance.value + fld_areaB_mortgage.value + fld_areaB_proptax.value
                         + fld_areaB_CCA.value + fld_areaB_other.value;
    fld_areaB_total = fld_areaB_CCAforward.value + fld_areaB_subtotal.value;

    struct Area {
        const char* prefix;
        int rows;
        CFloatField* total;
    };
    const Area areas[] = {{"C", 7, &fld_9925}, {"D", 3, &fld_9927}, {"E", 6, &fld_9926}, {"F", 3, &fld_9928}};
    for (const Area& a : areas) {
        double sum = 0.0;
        for (int n = 1; n <= a.rows; ++n) {
            const CString prefix = CString::asprintf("fld_area%s_", a.prefix);
            CFloatField& business = *amountField(CString::asprintf("%sbusiness_%d", prefix.c_str(), n).c_str());
            business = amountField(CString::asprintf("%stotal_%d", prefix.c_str(), n).c_str())->value
                       - amountField(CString::asprintf("%spersonal_%d", prefix.c_str(), n).c_str())->value;
            floorAtZero(business);
            sum += business.value;
        }
        *a.total = sum;
    }
    return 0;
}

int TaxData_T1163New::Calculate01()
{
    if (fld_CompleteCycle.value == 0)
        fld_UnableDisaster.value = -1;
    CalculateT1175();
    // The EPOP table's total, shown read-only under the eight percentages.
    double epopTotal = 0.0;
    for (int n = 1; n <= 8; ++n)
        epopTotal += row(*this, "fld_epop_pcnt_%d", n).value;
    fld_epop_pcnt_total = epopTotal;
    if (fld_soleowner.value == 0)
        fld_yourshare.value = kFullShare;

    double totalA = 0.0;
    for (int n = 1; n <= 29; ++n) {
        rowField<CStringField>(*this, "fld_qualifypayment_code_%d", n).RemoveBlanks();
        totalA += row(*this, "fld_qualifypayment_sales_%d", n).value;
    }
    fld_9950 = totalA;
    m_dTotal9600 = 0.0;
    for (int n = 1; n <= 5; ++n)
        m_dTotal9600 += row(*this, "fld_9600_%d", n).value;
    fld_total_B = m_dTotal9600 + fld_9540.value + fld_9544.value + fld_9574.value + fld_9575.value + fld_9601.value
                  + fld_9605.value + fld_9607.value + fld_9610.value + fld_9611.value + fld_9612.value + fld_9613.value
                  + fld_9614.value;
    fld_9959 = fld_9950.value + fld_total_B.value;
    floorAtZero(fld_9959);
    fld_9959_1.value = fld_9959.value;

    fld_qualifypur_spec_1 = "Point of sale adjustments";
    fld_qualifypur_code_1 = "575";
    double totalC = 0.0;
    for (int n = 1; n <= 15; ++n) {
        if (n > 1)
            rowField<CStringField>(*this, "fld_qualifypur_code_%d", n).RemoveBlanks();
        totalC += row(*this, "fld_qualifypur_%d", n).value;
    }
    fld_9960 = totalC;
    fld_9960_1.value = totalC;
    fld_total_D = fld_9661.value + fld_9662.value + fld_9663.value + fld_9665.value + fld_9713.value + fld_9714.value
                  + fld_9764.value + fld_9799.value + fld_9801.value + fld_9802.value + fld_9815.value + fld_9822.value
                  + fld_9836.value + fld_9953.value;
    fld_total_D_1.value = fld_total_D.value;
    m_dTotal9896 = fld_9896.value;
    for (int n = 2; n <= 12; ++n)
        m_dTotal9896 += row(*this, "fld_9896_%d", n).value;
    fld_9936 = fld_a_cca.value + fld_areaA_1972_CCA_6.value - fld_areaB_CCA.value;
    floorAtZero(fld_9936);
    fld_total_E = fld_9760.value + fld_9765.value + fld_9792.value + fld_9795.value + fld_9796.value + fld_9798.value
                  + fld_9804.value + fld_9805.value + fld_9807.value + fld_9808.value + fld_9809.value + fld_9810.value
                  + fld_9811.value + fld_9816.value + fld_9819.value + fld_9820.value + fld_9821.value + fld_9823.value
                  + fld_9824.value + fld_9825.value + fld_9826.value + fld_9827.value + fld_9829.value + fld_9936.value
                  + fld_9937.value + fld_9938.value + m_dTotal9896;
    fld_total_E_1.value = fld_total_E.value;
    fld_9968 = fld_9960.value + fld_total_D.value + fld_total_E.value;
    fld_9968_1.value = fld_9968.value;
    fld_9969 = fld_9959.value - fld_9968.value;
    fld_9940_after = fld_9969.value - fld_9940.value;
    fld_9942_after = fld_9941.value + fld_9942.value;
    fld_a = fld_9940_after.value + fld_9942_after.value;
    fld_your_pin = fld_NISA_number.value;
    capAt(fld_yourshare, kFullShare);
    if (fld_soleowner.value != 0)
        fld_b = fld_a.value * fld_yourshare.value / 100.0;
    else
        fld_b.value = fld_a.value;
    fld_b4_9944 = fld_b.value + fld_9951.value;
    fld_9944.value = fld_b4_9944.value;
    const double net = fld_9944.value;
    fld_9934.value = (net < 0.0 && -net >= formkit::kMinAmount) ? std::min(-net, fld_areaB_total.value) : 0.0;
    fld_9934_after = net + fld_9934.value;
    fld_9946 = fld_9934_after.value + fld_9974.value;
    return 0;
}
