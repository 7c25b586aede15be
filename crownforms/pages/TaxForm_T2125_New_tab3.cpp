#include "TaxForm_T2125_New_tab3.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_tab3.h"

TaxForm_T2125_New_tab3::TaxForm_T2125_New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2125_New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T2125_New_tab3::~TaxForm_T2125_New_tab3() { delete m_ui; }

void TaxForm_T2125_New_tab3::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_tab3& u = *m_ui;
    bindText(u.fld_deduct_partnership_spec_1, t->fld_deduct_partnership_spec_1);
    bindAmount(u.fld_deduct_partnership_1, t->fld_deduct_partnership_1);
    bindText(u.fld_deduct_partnership_spec_2, t->fld_deduct_partnership_spec_2);
    bindAmount(u.fld_deduct_partnership_2, t->fld_deduct_partnership_2);
    bindText(u.fld_deduct_partnership_spec_3, t->fld_deduct_partnership_spec_3);
    bindAmount(u.fld_deduct_partnership_3, t->fld_deduct_partnership_3);
    bindText(u.fld_deduct_partnership_spec_4, t->fld_deduct_partnership_spec_4);
    bindAmount(u.fld_deduct_partnership_4, t->fld_deduct_partnership_4);
    bindText(u.fld_deduct_partnership_spec_5, t->fld_deduct_partnership_spec_5);
    bindAmount(u.fld_deduct_partnership_5, t->fld_deduct_partnership_5);
    bindAmount(u.fld_deduct_partnership_6, t->fld_deduct_partnership_6);
    bindAmount(u.fld_usehome_1, t->fld_usehome_1);
    bindAmount(u.fld_usehome_2, t->fld_usehome_2);
    bindAmount(u.fld_usehome_3, t->fld_usehome_3);
    bindAmount(u.fld_usehome_4, t->fld_usehome_4);
    bindAmount(u.fld_usehome_5, t->fld_usehome_5);
    bindAmount(u.fld_usehome_6, t->fld_usehome_6);
    bindAmount(u.fld_usehome_7, t->fld_usehome_7);
    bindAmount(u.fld_usehome_8, t->fld_usehome_8);
    bindCheck(u.fld_usehome_usepersonalrate, t->fld_usehome_usepersonalrate);
    u.fld_usehome_personal_rate->m_decimals = 4;
    bindAmount(u.fld_usehome_personal_rate, t->fld_usehome_personal_rate);
    bindAmount(u.fld_usehome_9, t->fld_usehome_9);
    bindAmount(u.fld_usehome_10, t->fld_usehome_10);
    bindAmount(u.fld_usehome_11, t->fld_usehome_11);
    bindAmount(u.fld_usehome_13, t->fld_usehome_13);
    bindAmount(u.fld_usehome_14, t->fld_usehome_14);
    bindAmount(u.fld_usehome_15, t->fld_usehome_15);
    bindAmount(u.fld_usehome_16, t->fld_usehome_16);
    bindCheck(u.fld_ws_pcnt_homeuse, t->fld_ws_pcnt_homeuse);
    bindCheck(u.fld_ws_overwrite_homeuse, t->fld_ws_overwrite_homeuse);
    bindAmount(u.fld_usehome_17, t->fld_usehome_17);
    bindText(u.fld_coowner_name_1, t->fld_coowner_name_1);
    bindText(u.fld_coowner_lastname_1, t->fld_coowner_lastname_1);
    u.fld_coowner_iprov_1->LoadProvs();
    bindList(u.fld_coowner_iprov_1, t->fld_coowner_iprov_1);
    bindText(u.fld_coowner_postcode_1, t->fld_coowner_postcode_1);
    bindText(u.fld_coowner_addr_1, t->fld_coowner_addr_1);
    bindAmount(u.fld_coowner_netincome_1, t->fld_coowner_netincome_1);
    u.fld_coowner_percent_1->m_decimals = 4;
    bindAmount(u.fld_coowner_percent_1, t->fld_coowner_percent_1);
    bindText(u.fld_coowner_name_2, t->fld_coowner_name_2);
    bindText(u.fld_coowner_lastname_2, t->fld_coowner_lastname_2);
    u.fld_coowner_iprov_2->LoadProvs();
    bindList(u.fld_coowner_iprov_2, t->fld_coowner_iprov_2);
    bindText(u.fld_coowner_postcode_2, t->fld_coowner_postcode_2);
    bindText(u.fld_coowner_addr_2, t->fld_coowner_addr_2);
    bindAmount(u.fld_coowner_netincome_2, t->fld_coowner_netincome_2);
    u.fld_coowner_percent_2->m_decimals = 4;
    bindAmount(u.fld_coowner_percent_2, t->fld_coowner_percent_2);
    bindText(u.fld_coowner_name_3, t->fld_coowner_name_3);
    bindText(u.fld_coowner_lastname_3, t->fld_coowner_lastname_3);
    u.fld_coowner_iprov_3->LoadProvs();
    bindList(u.fld_coowner_iprov_3, t->fld_coowner_iprov_3);
    bindText(u.fld_coowner_postcode_3, t->fld_coowner_postcode_3);
    bindText(u.fld_coowner_addr_3, t->fld_coowner_addr_3);
    bindAmount(u.fld_coowner_netincome_3, t->fld_coowner_netincome_3);
    u.fld_coowner_percent_3->m_decimals = 4;
    bindAmount(u.fld_coowner_percent_3, t->fld_coowner_percent_3);
    bindText(u.fld_coowner_name_4, t->fld_coowner_name_4);
    bindText(u.fld_coowner_lastname_4, t->fld_coowner_lastname_4);
    u.fld_coowner_iprov_4->LoadProvs();
    bindList(u.fld_coowner_iprov_4, t->fld_coowner_iprov_4);
    bindText(u.fld_coowner_postcode_4, t->fld_coowner_postcode_4);
    bindText(u.fld_coowner_addr_4, t->fld_coowner_addr_4);
    bindAmount(u.fld_coowner_netincome_4, t->fld_coowner_netincome_4);
    u.fld_coowner_percent_4->m_decimals = 4;
    bindAmount(u.fld_coowner_percent_4, t->fld_coowner_percent_4);
    bindAmount(u.fld_9931, t->fld_9931);
    bindAmount(u.fld_9932, t->fld_9932);
    bindAmount(u.fld_9933, t->fld_9933);
}
