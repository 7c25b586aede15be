#include "TaxForm_T1159_Page1.h"
#include "TaxData_T1159.h"
#include "ui_TaxForm_T1159_Page1.h"
#include <memory>

TaxForm_T1159_Page1::TaxForm_T1159_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1159_Page1::TaxForm_T1159_Page1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1159_Page1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1159_Page1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1159_Page1::~TaxForm_T1159_Page1() { delete m_ui; }

void TaxForm_T1159_Page1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1159*>(m_form);
    if (!form)
        return;
    TaxData_T1159& t = *form;
    Ui::TaxForm_T1159_Page1& u = *m_ui;

    bindText(u.fld_FirstName, t.fld_FirstName);
    bindText(u.fld_LastName, t.fld_LastName);
    bindText(u.fld_Addr, t.fld_Addr);
    bindText(u.fld_LargerPOBox, t.fld_LargerPOBox);
    bindText(u.fld_Addr_RR, t.fld_Addr_RR);
    bindText(u.fld_LargerCity, t.fld_LargerCity);
    bindText(u.fld_Phone, t.fld_Phone);
    bindText(u.fld_ProvinceResidence, t.fld_ProvinceResidence);
    bindText(u.fld_PostCode, t.fld_PostCode);
    bindText(u.fld_Country, t.fld_Country);
    bindText(u.fld_SinNum, t.fld_SinNum);
    bindDate(u.fld_DOB, t.fld_DOB);
    bindChoice(u.fld_nLanguage, t.fld_nLanguage);
    bindDate(u.fld_DOD, t.fld_DOD);

    bindCheck(u.fld_ws_overwrite_rental, t.fld_ws_overwrite_rental);
    bindAmount(u.fld_ws_TotalInc_Rental, t.fld_ws_TotalInc_Rental);
    bindAmount(u.fld_ws_NetInc_Rental, t.fld_ws_NetInc_Rental);
    bindAmount(u.fld_ws_TotalInc_Timber, t.fld_ws_TotalInc_Timber);
    bindAmount(u.fld_ws_NetInc_Timber, t.fld_ws_NetInc_Timber);
    bindAmount(u.fld_TotalInc, t.fld_TotalInc);
    bindAmount(u.fld_NetInc, t.fld_NetInc);
    bindAmount(u.fld_150, t.fld_150);
    bindAmount(u.fld_208, t.fld_208);
    bindAmount(u.fld_230, t.fld_230);
    bindAmount(u.fld_220, t.fld_220);
    bindText(u.fld_232_specify, t.fld_232_specify);
    bindAmount(u.fld_232, t.fld_232);
    bindShownAmount(u.fld_233, t.fld_233);
    bindShownAmount(u.fld_233_1, t.fld_233);
    bindAmount(u.fld_T1F260, t.fld_T1F260);

    // The bracket chart: one column per bracket, filled by the calculation.
    DoubleLineEdit* const chart[][TaxData_T1159::kTaxColumns] = {
        {u.fld_33_1, u.fld_33_2, u.fld_33_3, u.fld_33_4, u.fld_33_5},
        {u.fld_35_1, u.fld_35_2, u.fld_35_3, u.fld_35_4, u.fld_35_5},
        {u.fld_37_1, u.fld_37_2, u.fld_37_3, u.fld_37_4, u.fld_37_5},
        {u.fld_39_1, u.fld_39_2, u.fld_39_3, u.fld_39_4, u.fld_39_5}};
    CFloatField* const fields[][TaxData_T1159::kTaxColumns] = {
        {&t.fld_33_1, &t.fld_33_2, &t.fld_33_3, &t.fld_33_4, &t.fld_33_5},
        {&t.fld_35_1, &t.fld_35_2, &t.fld_35_3, &t.fld_35_4, &t.fld_35_5},
        {&t.fld_37_1, &t.fld_37_2, &t.fld_37_3, &t.fld_37_4, &t.fld_37_5},
        {&t.fld_39_1, &t.fld_39_2, &t.fld_39_3, &t.fld_39_4, &t.fld_39_5}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < TaxData_T1159::kTaxColumns; ++column)
            bindShownAmount(chart[row][column], *fields[row][column]);
}
