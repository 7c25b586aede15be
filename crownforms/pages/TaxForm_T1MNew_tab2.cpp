#include "TaxForm_T1MNew_tab2.h"
#include "TaxData_T1MNew.h"
#include "ui_TaxForm_T1MNew_tab2.h"
#include <memory>

TaxForm_T1MNew_tab2::TaxForm_T1MNew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1MNew_tab2::TaxForm_T1MNew_tab2(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1MNew_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1MNew_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1MNew_tab2::~TaxForm_T1MNew_tab2() { delete m_ui; }

void TaxForm_T1MNew_tab2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1MNew*>(m_form);
    if (!form)
        return;
    TaxData_T1MNew& t = *form;
    Ui::TaxForm_T1MNew_tab2& u = *m_ui;

    bindAmount(u.fld_exp_storage, t.fld_exp_storage);
    bindText(u.fld_mover_name, t.fld_mover_name);
    bindAmount(u.fld_num_member, t.fld_num_member);
    bindText(u.fld_method_travel, t.fld_method_travel);
    bindAmount(u.fld_kilometers, t.fld_kilometers);
    bindAmount(u.fld_exp_travel, t.fld_exp_travel);
    bindAmount(u.fld_num_nights, t.fld_num_nights);
    bindAmount(u.fld_exp_accommodation, t.fld_exp_accommodation);
    bindAmount(u.fld_num_days, t.fld_num_days);
    bindAmount(u.fld_exp_meals, t.fld_exp_meals);
    bindAmount(u.fld_SumTrvlExp, t.fld_SumTrvlExp);
    bindShownAmount(u.fld_SumTrvlExp_1, t.fld_SumTrvlExp);
    bindAmount(u.fld_num_nights_temp_living, t.fld_num_nights_temp_living);
    bindAmount(u.fld_exp_temp_living, t.fld_exp_temp_living);
    bindAmount(u.fld_num_days_temp_living, t.fld_num_days_temp_living);
    bindAmount(u.fld_exp_temp_meals, t.fld_exp_temp_meals);
    bindAmount(u.fld_TempLivExp, t.fld_TempLivExp);
    bindShownAmount(u.fld_TempLivExp_1, t.fld_TempLivExp);
    bindAmount(u.fld_exp_cancel_lease, t.fld_exp_cancel_lease);
    bindText(u.fld_spec_indicident, t.fld_spec_indicident);
    bindAmount(u.fld_exp_incident, t.fld_exp_incident);
    bindAmount(u.fld_exp_maintain_old, t.fld_exp_maintain_old);
    bindAmount(u.fld_ExtraCost, t.fld_ExtraCost);
    bindShownAmount(u.fld_ExtraCost_1, t.fld_ExtraCost);
    bindAmount(u.fld_selling_price, t.fld_selling_price);
    bindAmount(u.fld_estate_commission, t.fld_estate_commission);
    bindAmount(u.fld_sell_legal_fee, t.fld_sell_legal_fee);
    bindAmount(u.fld_advertise, t.fld_advertise);
    bindText(u.fld_cost_other_spec, t.fld_cost_other_spec);
    bindAmount(u.fld_cost_other, t.fld_cost_other);
    bindAmount(u.fld_SaleCost, t.fld_SaleCost);
    bindShownAmount(u.fld_SaleCost_1, t.fld_SaleCost);
    bindAmount(u.fld_buying_price, t.fld_buying_price);
    bindAmount(u.fld_buy_legal_fee, t.fld_buy_legal_fee);
    bindAmount(u.fld_tax_transfer, t.fld_tax_transfer);
    bindAmount(u.fld_PurchaseCost, t.fld_PurchaseCost);
    bindShownAmount(u.fld_PurchaseCost_1, t.fld_PurchaseCost);
    bindAmount(u.fld_total_move_exp, t.fld_total_move_exp);
    bindAmount(u.fld_reimbursement, t.fld_reimbursement);
    bindAmount(u.fld_net_move_exp, t.fld_net_move_exp);
    bindAmount(u.fld_eligible_income, t.fld_eligible_income);
    bindAmount(u.fld_allowable_move_exp, t.fld_allowable_move_exp);
    bindAmount(u.fld_unused_amt, t.fld_unused_amt);
}
