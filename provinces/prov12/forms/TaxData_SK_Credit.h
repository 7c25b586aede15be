#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// SK479: the active families benefit for up to four children and the fertility treatment tax
// credit, together for line 47900. Every amount is entered on the form's page; the child rows
// take their names and birth dates from the return's dependants.
class TaxData_SK_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_SK_Credit();
    ~TaxData_SK_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void fillChildRowsFromDependants();

    static constexpr double kChildCap = 300.0;
    static constexpr double kDisabledChildCap = 400.0;
    static constexpr double kFamilyIncomeLimit = 120000.0;
    static constexpr double kFertilityExpenseCap = 20000.0;
    static constexpr double kFertilityCreditCap = 10000.0;

    struct ChildRow {
        CIntField* index;
        CStringField* name;
        CDateField* birth;
        CFloatField* activities;
        CFloatField* reimbursement;
        CFloatField* claim;
    };
    ChildRow childRow(int k);  // k from 1 to 4

    // Fields, in registration order
    CFloatField fld_t1_236{0.0, 0};
    CFloatField fld_spouse_t1_236{0.0, 0};
    CFloatField fld_t1_213{0.0, 0};
    CFloatField fld_spouse_t1_213{0.0, 0};
    CFloatField fld_after_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_t1_213{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UCCB{0.0, 0};
    CFloatField fld_spouse_UCCB{0.0, 0};
    CFloatField fld_after_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_spouse_after_UCCB{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjusted_family_income{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CIntField fld_idx_child_1{0, FIELD_ATTR_1};
    CStringField fld_name_child_1{"", 80};
    CDateField fld_bod_child_1{0, FIELD_ATTR_1};
    CFloatField fld_activeexp_child_1{0.0, 0}, fld_reimbursement_1{0.0, 0}, fld_claim_child_1{0.0, 0};
    CIntField fld_idx_child_2{0, FIELD_ATTR_1};
    CStringField fld_name_child_2{"", 80};
    CDateField fld_bod_child_2{0, FIELD_ATTR_1};
    CFloatField fld_activeexp_child_2{0.0, 0}, fld_reimbursement_2{0.0, 0}, fld_claim_child_2{0.0, 0};
    CIntField fld_idx_child_3{0, FIELD_ATTR_1};
    CStringField fld_name_child_3{"", 80};
    CDateField fld_bod_child_3{0, FIELD_ATTR_1};
    CFloatField fld_activeexp_child_3{0.0, 0}, fld_reimbursement_3{0.0, 0}, fld_claim_child_3{0.0, 0};
    CIntField fld_idx_child_4{0, FIELD_ATTR_1};
    CStringField fld_name_child_4{"", 80};
    CDateField fld_bod_child_4{0, FIELD_ATTR_1};
    CFloatField fld_activeexp_child_4{0.0, 0}, fld_reimbursement_4{0.0, 0}, fld_claim_child_4{0.0, 0};
    CFloatField fld_total_active_benefit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59800{true, 0.0, 59800, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_61268{0.0, 61268};
    CFloatField fld_61268_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
