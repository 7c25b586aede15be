#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// BC(S2): the British Columbia amounts transferred from the spouse or common-law partner. The
// manager fills the spouse's amounts; line 12 goes to BC428 line 58640.
class TaxData_BC_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_BC_Sch2();
    ~TaxData_BC_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 12 from what the manager filled; returns 0.
    int Calculate01();

    // Fields, in registration order
    CBoolField fld_overwrite_5902;
    CFloatField fld_5902;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_SpF26000;
    CFloatField fld_SpTaxInc;
    CFloatField fld_SpF58040;
    CFloatField fld_SpLine24;
    CFloatField fld_SpF58560;
    CFloatField fld_b4F59120;
    CFloatField fld_59120;
    CFloatField fld_result;

    // Plain members the manager loads before each calculation; never stored.
    bool m_bCanClaim = false;
    bool m_bSpouse65OrOver = false;
    bool m_bSpouse18OrOver = false;
    double m_dSpouseNetIncome = 0.0;
    double m_dSpouseAgeAmount = 0.0;
};
