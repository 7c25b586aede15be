#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST778EarnedIncome.h"
#include <list>

// Form T778, the child care expenses deduction of one person (line 21400): the children taken from
// the return's dependants, the expenses paid for each, the limits of Parts B to D. The children and
// expense rows keep the dependant's index (1 to 12); every calculation refreshes what they show.
class TaxData_T778New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 13;

    TaxData_T778New();
    ~TaxData_T778New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void SyncDependantInfo();
    void GetChildCareLimit();
    void SortChildCareExpense(int dependantIndex, double amount);
    int CalculateByWorkSheet();
    // Copies the children and expense rows of the other person's form into this one.
    int SyncWithSpouseT778(TaxData_T778New* other);

    static constexpr int kTaxYear = 2025;

    // Line 6's earned income: fld_ws_earnincome is written by the driver.
    DataWST778EarnedIncome m_wsEarnedIncome;
    // Expense sums of the last calculation, for the filing records (not stored).
    double m_dExpUnder7 = 0.0;
    double m_dExpDisabled = 0.0;
    double m_dExp7To16 = 0.0;

    // The record, in registration order.
    CIntField fld_idxFullInfoDep_1{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_1{0, "", 170, 65536};
    CDateField fld_kid_bdate_1{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_1{0, 0};
    CBoolField fld_kid_infirm_1{0, 0};
    CIntField fld_idxFullInfoDep_2{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_2{0, "", 170, 65536};
    CDateField fld_kid_bdate_2{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_2{0, 0};
    CBoolField fld_kid_infirm_2{0, 0};
    CIntField fld_idxFullInfoDep_3{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_3{0, "", 170, 65536};
    CDateField fld_kid_bdate_3{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_3{0, 0};
    CBoolField fld_kid_infirm_3{0, 0};
    CIntField fld_idxFullInfoDep_4{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_4{0, "", 170, 65536};
    CDateField fld_kid_bdate_4{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_4{0, 0};
    CBoolField fld_kid_infirm_4{0, 0};
    CIntField fld_idxFullInfoDep_5{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_5{0, "", 170, 65536};
    CDateField fld_kid_bdate_5{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_5{0, 0};
    CBoolField fld_kid_infirm_5{0, 0};
    CIntField fld_idxFullInfoDep_6{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_6{0, "", 170, 65536};
    CDateField fld_kid_bdate_6{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_6{0, 0};
    CBoolField fld_kid_infirm_6{0, 0};
    CIntField fld_idxFullInfoDep_7{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_7{0, "", 170, 65536};
    CDateField fld_kid_bdate_7{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_7{0, 0};
    CBoolField fld_kid_infirm_7{0, 0};
    CIntField fld_idxFullInfoDep_8{0, 0, FIELD_ATTR_NONE};
    CStringField fld_fullname_8{0, "", 170, 65536};
    CDateField fld_kid_bdate_8{0, FIELD_ATTR_NONE};
    CBoolField fld_kid_disabled_8{0, 0};
    CBoolField fld_kid_infirm_8{0, 0};
    CIntField fld_idxDep_1{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_1{0, "", 80, 65536};
    CStringField fld_kid_ln_1{0, "", 80, 65536};
    CFloatField fld_kid_exp_1{0.0, 0};
    CStringField fld_kid_org_1{0, "", 80, 65536};
    CFloatField fld_kid_weeks_1{0.0, 0};
    CIntField fld_idxDep_2{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_2{0, "", 80, 65536};
    CStringField fld_kid_ln_2{0, "", 80, 65536};
    CFloatField fld_kid_exp_2{0.0, 0};
    CStringField fld_kid_org_2{0, "", 80, 65536};
    CFloatField fld_kid_weeks_2{0.0, 0};
    CIntField fld_idxDep_3{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_3{0, "", 80, 65536};
    CStringField fld_kid_ln_3{0, "", 80, 65536};
    CFloatField fld_kid_exp_3{0.0, 0};
    CStringField fld_kid_org_3{0, "", 80, 65536};
    CFloatField fld_kid_weeks_3{0.0, 0};
    CIntField fld_idxDep_4{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_4{0, "", 80, 65536};
    CStringField fld_kid_ln_4{0, "", 80, 65536};
    CFloatField fld_kid_exp_4{0.0, 0};
    CStringField fld_kid_org_4{0, "", 80, 65536};
    CFloatField fld_kid_weeks_4{0.0, 0};
    CIntField fld_idxDep_5{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_5{0, "", 80, 65536};
    CStringField fld_kid_ln_5{0, "", 80, 65536};
    CFloatField fld_kid_exp_5{0.0, 0};
    CStringField fld_kid_org_5{0, "", 80, 65536};
    CFloatField fld_kid_weeks_5{0.0, 0};
    CIntField fld_idxDep_6{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_6{0, "", 80, 65536};
    CStringField fld_kid_ln_6{0, "", 80, 65536};
    CFloatField fld_kid_exp_6{0.0, 0};
    CStringField fld_kid_org_6{0, "", 80, 65536};
    CFloatField fld_kid_weeks_6{0.0, 0};
    CIntField fld_idxDep_7{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_7{0, "", 80, 65536};
    CStringField fld_kid_ln_7{0, "", 80, 65536};
    CFloatField fld_kid_exp_7{0.0, 0};
    CStringField fld_kid_org_7{0, "", 80, 65536};
    CFloatField fld_kid_weeks_7{0.0, 0};
    CIntField fld_idxDep_8{0, 0, FIELD_ATTR_NONE};
    CStringField fld_kid_fn_8{0, "", 80, 65536};
    CStringField fld_kid_ln_8{0, "", 80, 65536};
    CFloatField fld_kid_exp_8{0.0, 0};
    CStringField fld_kid_org_8{0, "", 80, 65536};
    CFloatField fld_kid_weeks_8{0.0, 0};
    CFloatField fld_67950{false, 0.0, 67950, true, FIELD_ATTR_NONE, 1, 65536};  // 67950: total child care expenses
    CFloatField fld_6794{true, 0.0, 67954, false, FIELD_ATTR_NONE, 1, 65536};  // 67954: expenses for children 6 or younger
    CBoolField fld_overwrite_6794{0, 0};  // keep the entered 67954
    CBoolField fld_1_overwrite{0, 0};  // allow a lower count on line 1
    CFloatField fld_1_a{0.0, 0};  // children under 7 without the disability amount
    CFloatField fld_1{false, 0.0, 1, true, FIELD_ATTR_NONE, 0, 65536};  // line 1
    CBoolField fld_2_overwrite{0, 0};
    CFloatField fld_2_a{0.0, 0};  // children with the disability amount
    CFloatField fld_67960{false, 0.0, 67960, true, FIELD_ATTR_NONE, 1, 65536};  // line 2
    CBoolField fld_3_overwrite{0, 0};
    CFloatField fld_3_a{0.0, 0};  // children aged 7 to 16, older ones with an impairment
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};  // line 3
    CFloatField fld_4{false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536};  // line 4: basic limit
    CFloatField fld_kid_exptotal_1{0.0, 0};  // line 5
    CFloatField fld_6_a{0.0, 0};  // earned income (worksheet total)
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};  // line 6: earned income x 2/3
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};  // line 7: least of lines 4, 5 and 6
    CBoolField fld_bIsHigherIncome{0, 0};  // the person has the higher net income
    CBoolField fld_bOnlySupportPerson{0, 0};  // the only supporting person
    CFloatField fld_8{0.0, 8};  // line 8: deducted by the other person with the higher net income
    CFloatField fld_9{false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536};  // line 9: Part B deduction
    CStringField fld_name_lowincome{0, "", 40, 65536};
    CStringField fld_sin_lowincome{0, "", 12, 65536};
    CFloatField fld_net_lowincome{0.0, 0};
    CBoolField fld_Is_A{0, 0};
    CBoolField fld_Is_B{0, 0};
    CBoolField fld_Is_C{0, 0};
    CBoolField fld_Is_D{0, 0};
    CBoolField fld_Is_E{0, 0};
    CBoolField fld_Is_F{0, 0};
    CFloatField fld_4_1{0.0, 0};  // line 4 repeated in Part C
    CFloatField fld_10{false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536};  // line 10: line 4 x 2.5%
    CFloatField fld_12{false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536};  // shown as line 11: line 10 x weeks
    CFloatField fld_week1{0.0, 0};  // weeks of situations b) to f), at most 52
    CFloatField fld_11{false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536};  // shown as line 12: line 10 x months
    CFloatField fld_month1{0.0, 0};  // months of situation a), at most 12
    CFloatField fld_67980{false, 0.0, 67980, true, FIELD_ATTR_NONE, 1, 65536};  // line 13
    CFloatField fld_14{false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536};  // line 14: Part C deduction
    CFloatField fld_15{false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536};  // line 15: line 4 x 2.5%
    CFloatField fld_16{false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536};  // line 16
    CFloatField fld_week2{0.0, 0};  // weeks of full-time education, at most 52
    CFloatField fld_17{false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536};  // line 17
    CFloatField fld_month2{0.0, 0};  // months of part-time education, at most 12
    CFloatField fld_67990{false, 0.0, 67990, true, FIELD_ATTR_NONE, 1, 65536};  // line 18
    CFloatField fld_19{false, 0.0, 19, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_20{false, 0.0, 20, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_21{false, 0.0, 21, true, FIELD_ATTR_NONE, 0, 65536};  // line 21: net income x 2/3
    CFloatField fld_21_a{0.0, 0};  // net income without lines 21400 and 23500 (driver)
    CFloatField fld_22{false, 0.0, 22, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_23{false, 0.0, 23, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_24{false, 0.0, 24, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_result{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 25: deduction for line 21400
};
