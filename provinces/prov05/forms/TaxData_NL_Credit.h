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
    CDateField fld_date_1{0, FIELD_ATTR_NONE};
    CStringField fld_description_1{0, "", 80, 65536};
    CStringField fld_FamMember_1{0, "", 20, 65536};
    CStringField fld_program_1{0, "", 80, 65536};
    CFloatField fld_amount_1{0.0, 0};
    CDateField fld_date_2{0, FIELD_ATTR_NONE};
    CStringField fld_description_2{0, "", 80, 65536};
    CStringField fld_FamMember_2{0, "", 20, 65536};
    CStringField fld_program_2{0, "", 80, 65536};
    CFloatField fld_amount_2{0.0, 0};
    CDateField fld_date_3{0, FIELD_ATTR_NONE};
    CStringField fld_description_3{0, "", 80, 65536};
    CStringField fld_FamMember_3{0, "", 20, 65536};
    CStringField fld_program_3{0, "", 80, 65536};
    CFloatField fld_amount_3{0.0, 0};
    CDateField fld_date_4{0, FIELD_ATTR_NONE};
    CStringField fld_description_4{0, "", 80, 65536};
    CStringField fld_FamMember_4{0, "", 20, 65536};
    CStringField fld_program_4{0, "", 80, 65536};
    CFloatField fld_amount_4{0.0, 0};
    CDateField fld_date_5{0, FIELD_ATTR_NONE};
    CStringField fld_description_5{0, "", 80, 65536};
    CStringField fld_FamMember_5{0, "", 20, 65536};
    CStringField fld_program_5{0, "", 80, 65536};
    CFloatField fld_amount_5{0.0, 0};
    CDateField fld_date_6{0, FIELD_ATTR_NONE};
    CStringField fld_description_6{0, "", 80, 65536};
    CStringField fld_FamMember_6{0, "", 20, 65536};
    CStringField fld_program_6{0, "", 80, 65536};
    CFloatField fld_amount_6{0.0, 0};
    CDateField fld_date_7{0, FIELD_ATTR_NONE};
    CStringField fld_description_7{0, "", 80, 65536};
    CStringField fld_FamMember_7{0, "", 20, 65536};
    CStringField fld_program_7{0, "", 80, 65536};
    CFloatField fld_amount_7{0.0, 0};
    CDateField fld_date_8{0, FIELD_ATTR_NONE};
    CStringField fld_description_8{0, "", 80, 65536};
    CStringField fld_FamMember_8{0, "", 20, 65536};
    CStringField fld_program_8{0, "", 80, 65536};
    CFloatField fld_amount_8{0.0, 0};
    CDateField fld_date_9{0, FIELD_ATTR_NONE};
    CStringField fld_description_9{0, "", 80, 65536};
    CStringField fld_FamMember_9{0, "", 20, 65536};
    CStringField fld_program_9{0, "", 80, 65536};
    CFloatField fld_amount_9{0.0, 0};
    CDateField fld_date_10{0, FIELD_ATTR_NONE};
    CStringField fld_description_10{0, "", 80, 65536};
    CStringField fld_FamMember_10{0, "", 20, 65536};
    CStringField fld_program_10{0, "", 80, 65536};
    CFloatField fld_amount_10{0.0, 0};
    CDateField fld_date_11{0, FIELD_ATTR_NONE};
    CStringField fld_description_11{0, "", 80, 65536};
    CStringField fld_FamMember_11{0, "", 20, 65536};
    CStringField fld_program_11{0, "", 80, 65536};
    CFloatField fld_amount_11{0.0, 0};
    CDateField fld_date_12{0, FIELD_ATTR_NONE};
    CStringField fld_description_12{0, "", 80, 65536};
    CStringField fld_FamMember_12{0, "", 20, 65536};
    CStringField fld_program_12{0, "", 80, 65536};
    CFloatField fld_amount_12{0.0, 0};
    CDateField fld_date_13{0, FIELD_ATTR_NONE};
    CStringField fld_description_13{0, "", 80, 65536};
    CStringField fld_FamMember_13{0, "", 20, 65536};
    CStringField fld_program_13{0, "", 80, 65536};
    CFloatField fld_amount_13{0.0, 0};
    CDateField fld_date_14{0, FIELD_ATTR_NONE};
    CStringField fld_description_14{0, "", 80, 65536};
    CStringField fld_FamMember_14{0, "", 20, 65536};
    CStringField fld_program_14{0, "", 80, 65536};
    CFloatField fld_amount_14{0.0, 0};
    CFloatField fld_TotalAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_assistance{0.0, 0};
    CFloatField fld_after_assistance{0.0, 0};
    CFloatField fld_AmtByOther{0.0, 0};
    CFloatField fld_62000{false, 0.0, 62000, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_PACredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_T1129Credit{0.0, 0};
    CFloatField fld_TotalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
