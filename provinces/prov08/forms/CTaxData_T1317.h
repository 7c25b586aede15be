#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1317, the training-cost credit the Nunavut plug-in keeps: two columns of training costs
// (direct costs and 10 % of an indirect-cost base, less assistance) credited at 30 % and 50 %,
// limited by the credit certificate and taken at the person's share. It has no page and no
// filing record; it calculates itself.
class CTaxData_T1317 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1317();
    ~CTaxData_T1317() override;

    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Fields, in registration order
    CStringField fld_name{"", 80};
    CStringField fld_SinNum{"", 20};
    CStringField fld_Addr{"", 80};
    CStringField fld_BusiName{"", 80};
    CFloatField fld_nonben_directcost{0.0, 0};
    CFloatField fld_nonben_indirect{0.0, 0};
    CFloatField fld_nonben_rate1{0.0, 0};
    CFloatField fld_nonben_indirectcost{0.0, 0};
    CFloatField fld_nonben_totalcost{0.0, 0};
    CFloatField fld_nonben_assist{0.0, 0};
    CFloatField fld_nonben_afterassist{0.0, 0};
    CFloatField fld_nonben_rate2{0.0, 0};
    CFloatField fld_nonben_trainexp{0.0, 0};
    CFloatField fld_ben_directcost{0.0, 0};
    CFloatField fld_ben_indirect{0.0, 0};
    CFloatField fld_ben_rate1{0.0, 0};
    CFloatField fld_ben_indirectcost{0.0, 0};
    CFloatField fld_ben_totalcost{0.0, 0};
    CFloatField fld_ben_assist{0.0, 0};
    CFloatField fld_ben_afterassist{0.0, 0};
    CFloatField fld_ben_rate2{0.0, 0};
    CFloatField fld_ben_trainexp{0.0, 0};
    CFloatField fld_nonben_credit{0.0, 0};
    CFloatField fld_ben_credit{0.0, 0};
    CFloatField fld_maxcredit{0.0, 0};
    CFloatField fld_creditcert{0.0, 0};
    CFloatField fld_traincredit{0.0, 0};
    CFloatField fld_share{100.0, 0};
    CFloatField fld_final{0.0, 0};
};
