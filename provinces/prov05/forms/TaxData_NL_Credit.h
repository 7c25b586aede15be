#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// NL479, the Newfoundland and Labrador credits: the physical activity tax credit (17.4 % of up to
// 2000 of activity expenses from fourteen receipts, less assistance and what others claim) and
// the research and development credit of T1129 (line 8). The total goes to line 47900.
class TaxData_NL_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NL_Credit();
    ~TaxData_NL_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    double receiptTotal() const;

    static constexpr double kExpenseMaximum = 2000.0;
    static constexpr double kRate = 0.174;
    static constexpr double kCoupleMaximum = 2000.0;

    // Fields, in registration order: one row of five per receipt, then the lines.
    // The receipts, stored as fld_date_1, fld_description_1, fld_FamMember_1, fld_program_1, fld_amount_1, then row 2
    // ...
    struct Receipt {
        CDateField date{0, FIELD_ATTR_NONE};
        CStringField description{0, "", 80, 65536};
        CStringField familyMember{0, "", 20, 65536};
        CStringField program{0, "", 80, 65536};
        CFloatField amount{0.0, 0};
    };
    static constexpr int kReceipts = 14;
    Receipt receipts[kReceipts];
    CFloatField fld_TotalAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_assistance{0.0, 0};
    CFloatField fld_after_assistance{0.0, 0};
    CFloatField fld_AmtByOther{0.0, 0};
    CFloatField fld_62000{false, 0.0, 62000, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_PACredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_T1129Credit{0.0, 0};
    CFloatField fld_TotalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
