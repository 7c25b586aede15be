#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1221, Ontario focused flow-through share resource expenses: up to ten rows of an
// identification number and its qualifying expenses, and their total, which becomes ON479
// line 63220. The manager rewrites the identification fields before each calculation.
class CTaxData_T1221 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1221();
    ~CTaxData_T1221() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;

    int Calculate01();

    static constexpr int kRows = 10;

    // Fields, in registration order
    CStringField fld_name;
    CStringField fld_SIN;
    CStringField fld_address;
    CStringField fld_year;
    CStringField fld_id_1;
    CFloatField fld_exp_1;
    CStringField fld_id_2;
    CFloatField fld_exp_2;
    CStringField fld_id_3;
    CFloatField fld_exp_3;
    CStringField fld_id_4;
    CFloatField fld_exp_4;
    CStringField fld_id_5;
    CFloatField fld_exp_5;
    CStringField fld_id_6;
    CFloatField fld_exp_6;
    CStringField fld_id_7;
    CFloatField fld_exp_7;
    CStringField fld_id_8;
    CFloatField fld_exp_8;
    CStringField fld_id_9;
    CFloatField fld_exp_9;
    CStringField fld_id_10;
    CFloatField fld_exp_10;
    CFloatField fld_exp_total;
};
