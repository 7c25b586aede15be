#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form RC359, tax on excess employees profit sharing plan amounts of a specified employee: the
// excess amount (line 7) joins the other employment expenses of line 22900 and its tax at the rate
// of the person's jurisdiction (line 10) joins line 41800.
class TaxData_RC359 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 145;

    TaxData_RC359();
    ~TaxData_RC359() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // The line 9 rate of a jurisdiction code; codes outside the table take the code-0 rate.
    static double rateFor(int province);

    CStringField fld_lastname{0, "", 80, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_sin{0, "", 10, 65536};
    CFloatField fld_1{0.0, 1};  // Line 1: contributions in box 41 of the T4PS slip (specified employee)
    CFloatField fld_2{0.0, 2};  // Line 2: employment income from the employer that made the contributions
    CFloatField fld_3{0.0, 3};  // Line 3: amounts related to line 2 that come off it
    CFloatField fld_4{false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536};  // Line 4: line 2 minus line 3
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};  // Line 6: line 4 x 20 %
    CFloatField fld_6821{false, 0.0, 68210, true, FIELD_ATTR_NONE, 1, 65536};  // Line 7 (68210): excess EPSP amount
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};  // Line 8: amount from line 7
    // Line 9: rate for your province or territory of residence
    CFloatField fld_9{false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536};
    // Line 10: tax on excess EPSP amount (line 8 x line 9)
    CFloatField fld_10{false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536};

    // The person's jurisdiction code, written by the driver before every calculation (not stored).
    int m_iProvince = 0;
};
