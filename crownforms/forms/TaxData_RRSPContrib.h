#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// The RRSP contributions of the interview. A view of the return: the entries mirror Schedule 7
// (or, without it, the return form's last-year RRSP amounts); never stored in the return file.
class TaxData_RRSPContrib : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_RRSPContrib();
    ~TaxData_RRSPContrib() override;

    // Appends the interview page (page 1); returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // fld_245 := the four contributions; returns 0.
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CFloatField fld_2;  // own contributions, March to December (Schedule 7's fld_ws_2)
    CFloatField fld_spouse_2;  // to the spouse's plan, same period (fld_ws_spouse_2)
    CFloatField fld_3;  // own contributions, first sixty days of next year (fld_ws_3)
    CFloatField fld_spouse_3;  // to the spouse's plan, same period (fld_ws_spouse_3)
    CFloatField fld_245;  // total contributions
    CFloatField fld_RRSP_limit;  // Schedule 7's fld_10, else the return form's fld_RRSP_limit_LYA
    CFloatField fld_RRSP_Unused;  // Schedule 7's fld_1, else fld_RRSP_Unused_LYA
};
