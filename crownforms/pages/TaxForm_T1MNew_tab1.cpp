#include "TaxForm_T1MNew_tab1.h"
#include "TaxData_T1MNew.h"
#include "ui_TaxForm_T1MNew_tab1.h"
#include <memory>

TaxForm_T1MNew_tab1::TaxForm_T1MNew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1MNew_tab1::TaxForm_T1MNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1MNew_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1MNew_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1MNew_tab1::~TaxForm_T1MNew_tab1() { delete m_ui; }

void TaxForm_T1MNew_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1MNew*>(m_form);
    if (!form)
        return;
    TaxData_T1MNew& t = *form;
    Ui::TaxForm_T1MNew_tab1& u = *m_ui;

    bindText(u.fld_lastname, t.fld_lastname);
    bindText(u.fld_firstname, t.fld_firstname);
    bindText(u.fld_SIN, t.fld_SIN);
    bindAmount(u.fld_1, t.fld_1);
    bindAmount(u.fld_2, t.fld_2);
    bindAmount(u.fld_3, t.fld_3);
    bindText(u.fld_oldaddr, t.fld_oldaddr);
    bindText(u.fld_oldaddr_city, t.fld_oldaddr_city);
    bindText(u.fld_oldaddr_prov, t.fld_oldaddr_prov);
    bindText(u.fld_oldaddr_country, t.fld_oldaddr_country);
    bindText(u.fld_oldaddr_postcode, t.fld_oldaddr_postcode);
    bindText(u.fld_newaddr, t.fld_newaddr);
    bindText(u.fld_newaddr_city, t.fld_newaddr_city);
    bindText(u.fld_newaddr_prov, t.fld_newaddr_prov);
    bindText(u.fld_newaddr_country, t.fld_newaddr_country);
    bindText(u.fld_newaddr_postcode, t.fld_newaddr_postcode);
    bindDate(u.fld_date_move, t.fld_date_move);
    bindDate(u.fld_date_newjob, t.fld_date_newjob);
    bindChoice(u.fld_move_reason, t.fld_move_reason);
    bindText(u.fld_name_employer, t.fld_name_employer);
    bindText(u.fld_employer_addr, t.fld_employer_addr);
    bindText(u.fld_employer_city, t.fld_employer_city);
    bindText(u.fld_employer_prov, t.fld_employer_prov);
    bindText(u.fld_employer_country, t.fld_employer_country);
    bindText(u.fld_employer_postcode, t.fld_employer_postcode);
}
