#include "TaxForm_T2091_tab4.h"
#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab4.h"
#include <memory>

TaxForm_T2091_tab4::TaxForm_T2091_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2091_tab4::TaxForm_T2091_tab4(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2091_tab4::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2091_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T2091_tab4::~TaxForm_T2091_tab4() { delete m_ui; }

void TaxForm_T2091_tab4::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T2091*>(m_form);
    if (!form)
        return;
    TaxData_T2091& t = *form;
    Ui::TaxForm_T2091_tab4& u = *m_ui;
    bindAmount(u.fld_p2FMV1981, t.fld_p2FMV1981);
    bindAmount(u.fld_p2AdjCostBase1981, t.fld_p2AdjCostBase1981);
    bindAmount(u.fld_p2AdjPre1982GainB4Exem, t.fld_p2AdjPre1982GainB4Exem);
    bindAmount(u.fld_p2Line31, t.fld_p2Line31);
    u.fld_p2year2plus1->m_decimals = 0;
    bindAmount(u.fld_p2year2plus1, t.fld_p2year2plus1);
    bindAmount(u.fld_p2line33, t.fld_p2line33);
    u.fld_p2year5->m_decimals = 0;
    bindAmount(u.fld_p2year5, t.fld_p2year5);
    bindAmount(u.fld_p2Line35, t.fld_p2Line35);
    bindShownAmount(u.fld_p2Line35_1, t.fld_p2Line35);
    bindAmount(u.fld_p2AdjPre1982Gain, t.fld_p2AdjPre1982Gain);
    bindAmount(u.fld_p2Line37, t.fld_p2Line37);
    bindAmount(u.fld_p2Line38, t.fld_p2Line38);
    bindAmount(u.fld_p2Line39, t.fld_p2Line39);
    bindAmount(u.fld_p2Line40, t.fld_p2Line40);
    bindShownAmount(u.fld_p2Line40_1, t.fld_p2Line40);
    bindAmount(u.fld_p2AdjPost1981GainB4Exem, t.fld_p2AdjPost1981GainB4Exem);
    bindAmount(u.fld_p2Line42, t.fld_p2Line42);
    u.fld_p2year1->m_decimals = 0;
    bindAmount(u.fld_p2year1, t.fld_p2year1);
    bindAmount(u.fld_p2line44, t.fld_p2line44);
    bindAmount(u.fld_p2year4, t.fld_p2year4);
    bindAmount(u.fld_p2Line46, t.fld_p2Line46);
    bindShownAmount(u.fld_p2Line46_1, t.fld_p2Line46);
    bindAmount(u.fld_p2AdjPost1981Gain, t.fld_p2AdjPost1981Gain);
    bindAmount(u.fld_p2Line48, t.fld_p2Line48);
    bindAmount(u.fld_p2Line49, t.fld_p2Line49);
    bindAmount(u.fld_p2AdjPost1981Loss, t.fld_p2AdjPost1981Loss);
    bindAmount(u.fld_p2Line51, t.fld_p2Line51);
    bindAmount(u.fld_p2Line52, t.fld_p2Line52);
    bindAmount(u.fld_p2Line53, t.fld_p2Line53);
    bindAmount(u.fld_p2Line54, t.fld_p2Line54);
    bindAmount(u.fld_p2NetGain, t.fld_p2NetGain);
    bindShownAmount(u.fld_p2NetGain_1, t.fld_p2NetGain);
    bindAmount(u.fld_p2Line56, t.fld_p2Line56);
    bindAmount(u.fld_p2Line57, t.fld_p2Line57);
    bindAmount(u.fld_p2Line58, t.fld_p2Line58);
    bindAmount(u.fld_part3line1, t.fld_part3line1);
    u.fld_part3numofmonth->m_decimals = 0;
    bindAmount(u.fld_part3numofmonth, t.fld_part3numofmonth);
    bindAmount(u.fld_part3line3, t.fld_part3line3);
    u.fld_part3numofmonth2->m_decimals = 0;
    bindAmount(u.fld_part3numofmonth2, t.fld_part3numofmonth2);
    bindAmount(u.fld_part3AfterDiv, t.fld_part3AfterDiv);
    bindShownAmount(u.fld_part3AfterDiv_1, t.fld_part3AfterDiv);
    bindAmount(u.fld_part3AdjGain, t.fld_part3AdjGain);
    bindAmount(u.fld_part3EleGain, t.fld_part3EleGain);
    bindAmount(u.fld_part3Result, t.fld_part3Result);
}
