#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T1223, the clergy residence deduction (line 23100) by method (A), (B) or both.
class CTaxData_T1223 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 103;

    CTaxData_T1223();
    ~CTaxData_T1223() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Calculate01();

    // Box 30 of the T4 slips, written by the driver before each calculation (not stored).
    double m_dT4Box30Total = 0.0;
    // The deduction for line 23100 (not stored).
    double m_dClergyDeduction = 0.0;

    // The record, in registration order.
    CStringField fld_lastname{0, "", 80, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_taxyear{0, "", 4, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CStringField fld_homeaddr{0, "", 120, 65536};
    CStringField fld_addrclaimed{0, "", 120, 65536};
    CBoolField fld_member_clergy{0, 0};
    CStringField fld_clergytitle{0, "", 80, 65536};
    CBoolField fld_minister{0, 0};
    CStringField fld_minister_duty1{0, "", 120, 65536};
    CStringField fld_minister_duty2{0, "", 120, 65536};
    CBoolField fld_member_RelOrder{0, 0};
    CStringField fld_name_order{0, "", 120, 65536};
    CIntField fld_fulltime_byorder{-1, FIELD_ATTR_NONE};
    CIntField fld_outsideactivity{-1, FIELD_ATTR_NONE};
    CStringField fld_restriction{0, "", 120, 65536};
    CStringField fld_admit_order_1{0, "", 120, 65536};
    CStringField fld_admit_order_2{0, "", 120, 65536};
    CStringField fld_admit_order_3{0, "", 120, 65536};
    CIntField fld_writtenstandard{-1, FIELD_ATTR_NONE};
    CIntField fld_standardexclusive{-1, FIELD_ATTR_NONE};
    CBoolField fld_incharge_diocese{0, 0};
    CBoolField fld_minister_diocese{0, 0};
    CBoolField fld_engage_exclusive{0, 0};
    CStringField fld_engage_exclusive_line1{0, "", 120, 65536};
    CStringField fld_engage_exclusive_line2{0, "", 120, 65536};
    CStringField fld_titleduty_1{0, "", 120, 65536};
    CStringField fld_titleduty_2{0, "", 120, 65536};
    CStringField fld_titleduty_3{0, "", 120, 65536};
    CIntField fld_free_accommodation{-1, FIELD_ATTR_NONE};
    CStringField fld_employer{0, "", 80, 65536};
    CStringField fld_auth_person{0, "", 120, 65536};
    CDateField fld_certdate{0, FIELD_ATTR_NONE};
    CStringField fld_telephone{0, "", 20, 65536};
    CIntField fld_iMethodAorB{-1, FIELD_ATTR_NONE};  // Part C method: 0 (A/B), 1 (A), 2 (B)
    CFloatField fld_month_B{0.0, 0};
    CFloatField fld_income{0.0, 0};  // line 1
    CFloatField fld_income_1third{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 2
    CFloatField fld_month_qualified{0.0, 0};  // line 3
    CFloatField fld_line4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 4
    CFloatField fld_line5{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 5
    CFloatField fld_actualrent{0.0, 0};  // line 6
    CFloatField fld_claimedbyyou{0.0, 0};  // line 7
    CFloatField fld_line8{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 8
    CFloatField fld_line9{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 9
    CFloatField fld_line11{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 10
};
