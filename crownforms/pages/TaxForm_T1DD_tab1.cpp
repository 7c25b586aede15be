#include "TaxForm_T1DD_tab1.h"
#include "CTaxData_T1DD.h"
#include "ui_TaxForm_T1DD_tab1.h"
#include <memory>

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1DD_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1DD_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1DD_tab1::~TaxForm_T1DD_tab1() { delete m_ui; }

void TaxForm_T1DD_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<CTaxData_T1DD*>(m_form);
    if (!form)
        return;
    CTaxData_T1DD& t = *form;
    Ui::TaxForm_T1DD_tab1& u = *m_ui;

    bindShownText(u.fld_firstname, t.fld_firstname);
    bindShownText(u.fld_lastname, t.fld_lastname);
    bindShownText(u.fld_SIN, t.fld_SIN);
    bindShownText(u.fld_addr, t.fld_addr);
    bindShownText(u.fld_pobox, t.fld_pobox);
    bindShownText(u.fld_city, t.fld_city);
    // The list is filled before it is bound and stays disabled: the province is shown only.
    u.fld_prov->LoadProvs();
    bindList(u.fld_prov, t.fld_prov);
    bindShownText(u.fld_postcode, t.fld_postcode);
    bindText(u.fld_460, t.fld_460);
    bindText(u.fld_461, t.fld_461);
    bindText(u.fld_462, t.fld_462);
}
