#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// MB(S2): the Manitoba amounts transferred from the spouse or common-law partner. The manager
// fills the spouse's amounts; line 12 goes to MB428 line 58640.
class TaxData_MB_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_MB_Sch2();
    ~TaxData_MB_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 12 from what the manager filled; returns 0.
    int Calculate01();

    // Fields, in registration order
    CBoolField fld_bclaimageamount_notused;
    CBoolField fld_overwrite_5902;
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_SpF26000;
    CFloatField fld_6;
    CFloatField fld_SpF58040;
    CFloatField fld_SpLine24;
    CFloatField fld_SpF58560;
    CFloatField fld_b4F59120;
    CFloatField fld_59120;
    CFloatField fld_result;

    // Plain members the manager loads before each calculation; never stored.
    bool m_bCanClaimSch2 = false;
    bool m_bSpouseAge65 = false;
    bool m_bSpouseAge18 = false;
    double m_spouseNetInc = 0.0;
    double m_spouseAgeAmount = 0.0;
};
