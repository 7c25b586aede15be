#include "CTaxData_T1317.h"
#include <algorithm>

CTaxData_T1317::CTaxData_T1317() : CTaxData_Form(FORM_T1317)
{
    addField(fld_name, "fld_name");
    addField(fld_SinNum, "fld_SinNum");
    addField(fld_Addr, "fld_Addr");
    addField(fld_BusiName, "fld_BusiName");
    addField(fld_nonben_directcost, "fld_nonben_directcost");
    addField(fld_nonben_indirect, "fld_nonben_indirect");
    addField(fld_nonben_rate1, "fld_nonben_rate1");
    addField(fld_nonben_indirectcost, "fld_nonben_indirectcost");
    addField(fld_nonben_totalcost, "fld_nonben_totalcost");
    addField(fld_nonben_assist, "fld_nonben_assist");
    addField(fld_nonben_afterassist, "fld_nonben_afterassist");
    addField(fld_nonben_rate2, "fld_nonben_rate2");
    addField(fld_nonben_trainexp, "fld_nonben_trainexp");
    addField(fld_ben_directcost, "fld_ben_directcost");
    addField(fld_ben_indirect, "fld_ben_indirect");
    addField(fld_ben_rate1, "fld_ben_rate1");
    addField(fld_ben_indirectcost, "fld_ben_indirectcost");
    addField(fld_ben_totalcost, "fld_ben_totalcost");
    addField(fld_ben_assist, "fld_ben_assist");
    addField(fld_ben_afterassist, "fld_ben_afterassist");
    addField(fld_ben_rate2, "fld_ben_rate2");
    addField(fld_ben_trainexp, "fld_ben_trainexp");
    addField(fld_nonben_credit, "fld_nonben_credit");
    addField(fld_ben_credit, "fld_ben_credit");
    addField(fld_maxcredit, "fld_maxcredit");
    addField(fld_creditcert, "fld_creditcert");
    addField(fld_traincredit, "fld_traincredit");
    addField(fld_share, "fld_share");
    addField(fld_final, "fld_final");
}

CTaxData_T1317::~CTaxData_T1317() = default;

namespace {
// One column: the indirect costs at 10 % of their base, the costs less assistance (not below
// 0) and the credit at the column's rate.
double trainingColumn(CFloatField& direct, CFloatField& indirectBase, CFloatField& indirectRate, CFloatField& indirect,
                      CFloatField& total, CFloatField& assistance, CFloatField& afterAssistance, CFloatField& creditRate,
                      CFloatField& credit, double rate)
{
    indirectRate.value = 0.1;
    indirect = indirectBase * 0.1;
    total = direct + indirect;
    afterAssistance = std::max(0.0, total - assistance);
    creditRate.value = rate;
    credit = afterAssistance * rate;
    return credit;
}
} // namespace

int CTaxData_T1317::Calculate()
{
    fld_nonben_credit = trainingColumn(fld_nonben_directcost, fld_nonben_indirect, fld_nonben_rate1,
                                       fld_nonben_indirectcost, fld_nonben_totalcost, fld_nonben_assist,
                                       fld_nonben_afterassist, fld_nonben_rate2, fld_nonben_trainexp, 0.3);
    fld_ben_credit = trainingColumn(fld_ben_directcost, fld_ben_indirect, fld_ben_rate1, fld_ben_indirectcost,
                                    fld_ben_totalcost, fld_ben_assist, fld_ben_afterassist, fld_ben_rate2,
                                    fld_ben_trainexp, 0.5);
    fld_maxcredit = fld_nonben_credit + fld_ben_credit;
    fld_traincredit = std::min(fld_maxcredit.value, fld_creditcert.value);
    fld_share = std::clamp(fld_share.value, 0.0, 100.0);
    fld_final = fld_traincredit * fld_share / 100.0;
    return 0;
}

int CTaxData_T1317::Validate(unsigned char, std::list<CString>&) { return 0; }
void CTaxData_T1317::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
