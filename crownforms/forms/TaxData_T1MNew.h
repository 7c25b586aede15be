#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T1M, moving expenses of one move: the 40 km test, the costs, the amount allowed on line
// 21900 and the amount carried forward.
class TaxData_T1MNew : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 102;

    TaxData_T1MNew();
    ~TaxData_T1MNew() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    static constexpr double kMinimumDistance = 40.0;
    static constexpr double kMaxVacantHomeUpkeep = 5000.0;

    // The record, in registration order.
    CStringField fld_year{0, "", 4, 65536};
    CStringField fld_lastname{0, "", 80, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 9, 65536};
    CFloatField fld_1{0.0, 1};  // line 1: km from the old home
    CFloatField fld_2{0.0, 2};  // line 2: km from the new home
    CFloatField fld_3{0.0, 3};  // line 3: line 1 - line 2
    CStringField fld_oldaddr{0, "", 80, 65536};
    CStringField fld_oldaddr_city{0, "", 80, 65536};
    CStringField fld_oldaddr_prov{0, "", 80, 65536};
    CStringField fld_oldaddr_country{0, "", 80, 65536};
    CStringField fld_oldaddr_postcode{0, "", 20, 65536};
    CStringField fld_newaddr{0, "", 80, 65536};
    CStringField fld_newaddr_city{0, "", 80, 65536};
    CStringField fld_newaddr_prov{0, "", 80, 65536};
    CStringField fld_newaddr_country{0, "", 80, 65536};
    CStringField fld_newaddr_postcode{0, "", 20, 65536};
    CDateField fld_date_move{0, FIELD_ATTR_NONE};
    CDateField fld_date_newjob{0, FIELD_ATTR_NONE};
    CIntField fld_move_reason{-1, FIELD_ATTR_NONE};
    CStringField fld_name_employer{0, "", 80, 65536};
    CStringField fld_employer_addr{0, "", 80, 65536};
    CStringField fld_employer_city{0, "", 80, 65536};
    CStringField fld_employer_prov{0, "", 80, 65536};
    CStringField fld_employer_country{0, "", 80, 65536};
    CStringField fld_employer_postcode{0, "", 20, 65536};
    CFloatField fld_exp_storage{0.0, 0};  // line 4
    CStringField fld_mover_name{0, "", 80, 65536};
    CFloatField fld_num_member{0.0, 0};
    CStringField fld_method_travel{0, "", 80, 65536};
    CFloatField fld_kilometers{0.0, 0};
    CFloatField fld_exp_travel{0.0, 0};  // line 5
    CFloatField fld_num_nights{0.0, 0};
    CFloatField fld_exp_accommodation{0.0, 0};  // line 6
    CFloatField fld_num_days{0.0, 0};
    CFloatField fld_exp_meals{0.0, 0};  // line 7
    CFloatField fld_SumTrvlExp{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 8
    CFloatField fld_num_nights_temp_living{0.0, 0};
    CFloatField fld_exp_temp_living{0.0, 0};  // line 9
    CFloatField fld_num_days_temp_living{0.0, 0};
    CFloatField fld_exp_temp_meals{0.0, 0};  // line 10
    CFloatField fld_TempLivExp{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 11
    CFloatField fld_exp_cancel_lease{0.0, 0};  // line 12
    CStringField fld_spec_indicident{0, "", 80, 65536};
    CFloatField fld_exp_incident{0.0, 0};  // line 13
    CFloatField fld_exp_maintain_old{0.0, 0};  // line 14, at most 5000
    CFloatField fld_ExtraCost{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 15
    CFloatField fld_selling_price{0.0, 0};
    CFloatField fld_estate_commission{0.0, 0};  // line 16
    CFloatField fld_sell_legal_fee{0.0, 0};  // line 17
    CFloatField fld_advertise{0.0, 0};  // line 18
    CStringField fld_cost_other_spec{0, "", 80, 65536};
    CFloatField fld_cost_other{0.0, 0};  // line 19
    CFloatField fld_SaleCost{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 20
    CFloatField fld_buying_price{0.0, 0};
    CFloatField fld_buy_legal_fee{0.0, 0};  // line 21
    CFloatField fld_tax_transfer{0.0, 0};  // line 22
    CFloatField fld_PurchaseCost{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 23
    CFloatField fld_total_move_exp{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 24
    CFloatField fld_reimbursement{0.0, 0};  // line 25
    CFloatField fld_net_move_exp{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 26
    CFloatField fld_net_move_exp_1{0.0, 0};
    CFloatField fld_eligible_income{0.0, 0};  // line 28
    CFloatField fld_allowable_move_exp{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 29, for line 21900
    CFloatField fld_unused_amt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 30: carried forward
};
