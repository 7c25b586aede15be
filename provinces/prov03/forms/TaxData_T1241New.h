#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1241, the Manitoba mineral exploration tax credit: 30 % of the eligible amounts plus last
// year's unused credit, claimed against MB428 line 80 (on line 60920).
class TaxData_T1241New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1241New();
    ~TaxData_T1241New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;

    // Lines 1 to 11; returns 0.
    int Calculate01();

    static constexpr double kRate = 0.3;

    // Fields, in registration order
    CFloatField fld_carryforward;
    CFloatField fld_box144;
    CFloatField fld_creditrate;
    CFloatField fld_68850;
    CFloatField fld_creditavailable;
    CFloatField fld_line69from428;
    CFloatField fld_maxclaim;
    CBoolField fld_ovewrite_claim;
    CFloatField fld_currentclaim;
    CFloatField fld_unused;
    CDateField fld_SignDate;
};
