#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 13 of one person: employment insurance premiums on self-employment and
// other eligible earnings, for a person who joined the EI program for special benefits. The
// premium goes to lines 31217 and 42120 of the return.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch13 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch13();
    ~TaxData_Sch13() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The premium payable: at the Quebec rate when the main tax province is Quebec.
    double getResult() const;

    static constexpr double kMaxInsurableEarnings = 65700.0;
    static constexpr double kRate = 0.0164;
    static constexpr double kQuebecRate = 0.0131;

    // Net self-employment and partnership income, written by the driver before each
    // calculation (not stored).
    double m_dSelfEmployedNetIncome = 0.0;

    CFloatField fld_1;  // line 1: net self-employment income, not below 0 (calculated)
    CFloatField fld_ws_53550;  // (53550): amount taken off line 1: the return's placement-agency income plus the net
    CFloatField fld_5493;  // line 2 (54493): box 14 of the T4 slips from a corporation in which the person controls
    CFloatField fld_5494;  // line 3 (54494): tax-exempt self-employment income earned on a reserve by a person
    CFloatField fld_4;  // line 4: lines 1 to 3
    CFloatField fld_5;  // line 5: maximum insurable earnings, 65700
    CFloatField fld_5478;  // line 6 (54780): total EI insurable earnings from T4 slips (written by the driver unless
    CBoolField fld_5478_overwrite;  // line 6: "Overwrite": when ticked, line 6 keeps the entered amount
    CFloatField fld_7;  // line 7: line 5 - line 6, not below 0
    CFloatField fld_8;  // line 8: the lesser of lines 4 and 7
    CFloatField fld_8_1;  // line 9: line 8 when the main tax province is not Quebec, else 0
    CFloatField fld_NonQCResult;  // line 9: premium outside Quebec: line 8 x 1.64%
    CFloatField fld_8_2;  // line 10: line 8 when the main tax province is Quebec, else 0
    CFloatField fld_QCResult;  // line 10: premium in Quebec: line 8 x 1.31%
};
