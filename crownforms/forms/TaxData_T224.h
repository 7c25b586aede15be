#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T224, the Nova Scotia venture capital tax credit, claimed against Nova Scotia tax.
class TaxData_T224 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 173;

    TaxData_T224();
    ~TaxData_T224() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    static constexpr double kMaxLine1 = 75000.0;
    // The taxpayer's age in the tax year, written by the driver (not stored).
    int m_nAge = 0;

    // The record, in registration order.
    CFloatField fld_62300{0.0, 62300};  // line 1 (62300): at most 75000
    CFloatField fld_unused{0.0, 0};  // line 2: earlier credit not claimed
    CFloatField fld_TotalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 3
    CFloatField fld_line2{0.0, 0};  // line 4: Nova Scotia tax (the Nova Scotia manager)
    CFloatField fld_Claim{0.0, 0};  // line 5: claim
    CFloatField fld_line4{0.0, 0};  // line 6
    CFloatField fld_line5{0.0, 0};  // line 7
    CFloatField fld_Unused{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 8: line 6 - line 7
    CDateField fld_SignDate{0, FIELD_ATTR_NONE};
};
