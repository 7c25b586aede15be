#include "TaxForm_T2091_tab1.h"
#include "AddressTables.h"
#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab1.h"
#include <memory>

TaxForm_T2091_tab1::TaxForm_T2091_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2091_tab1::TaxForm_T2091_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2091_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2091_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T2091_tab1::~TaxForm_T2091_tab1() { delete m_ui; }

void TaxForm_T2091_tab1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T2091*>(m_form);
    if (!form)
        return;
    TaxData_T2091& t = *form;
    Ui::TaxForm_T2091_tab1& u = *m_ui;
    bindText(u.fld_addr, t.fld_addr);
    bindText(u.fld_city, t.fld_city);
    // The lists are filled before they are bound, so filling them writes nothing.
    u.fld_iprov->LoadProvs();
    bindList(u.fld_iprov, t.fld_iprov);
    u.fld_iCountry->LoadCountries();
    bindList(u.fld_iCountry, t.fld_iCountry);
    bindText(u.fld_country, t.fld_country);
    bindText(u.fld_postcode, t.fld_postcode);
    bindText(u.fld_9955, t.fld_9955);
    bindAmount(u.fld_9954, t.fld_9954);
    bindCheck(u.fld_ws_bRptPeriod1, t.fld_ws_bRptPeriod1);
    bindText(u.fld_RepName, t.fld_RepName);
    bindText(u.fld_Name, t.fld_Name);
    DoubleLineEdit* const years[] = {u.fld_year1, u.fld_year2, u.fld_9956, u.fld_Year1Total,
                                     u.fld_Years2After1981, u.fld_Years2Before1982, u.fld_Year2Total};
    for (DoubleLineEdit* w : years)
        w->m_decimals = 0;
    bindAmount(u.fld_year1, t.fld_year1);
    bindAmount(u.fld_year2, t.fld_year2);
    bindAmount(u.fld_9956, t.fld_9956);
    bindDate(u.fld_SignDate, t.fld_SignDate);
    bindAmount(u.fld_Year1Total, t.fld_Year1Total);
    bindAmount(u.fld_Years2After1981, t.fld_Years2After1981);
    bindAmount(u.fld_Years2Before1982, t.fld_Years2Before1982);
    bindAmount(u.fld_Year2Total, t.fld_Year2Total);
    bindAmount(u.fld_7, t.fld_7);
    bindAmount(u.fld_8, t.fld_8);
    bindAmount(u.fld_9, t.fld_9);
    bindAmount(u.fld_10, t.fld_10);
    bindAmount(u.fld_11, t.fld_11);
    bindAmount(u.fld_12, t.fld_12);
}

void TaxForm_T2091_tab1::GetDataFromDoc()
{
    auto* form = dynamic_cast<TaxData_T2091*>(m_form);
    // A property in the United States takes its state from the state list; the field holds the
    // row of the list that the country calls for.
    if (form && isBound()) {
        const bool states = form->fld_iCountry.value == COUNTRY_USA;
        if (states != m_showsStates) {
            UpdateGuard guard(this);
            if (states)
                m_ui->fld_iprov->LoadUSStates();
            else
                m_ui->fld_iprov->LoadProvs();
            m_showsStates = states;
        }
    }
    BaseTaxPage::GetDataFromDoc();
    if (form && !form->isForEstate()) {
        m_ui->fld_RepName->hide();
        m_ui->DESC_LEGALREP->hide();
    }
}
