#include "TaxForm_T2091_tab3.h"
#include "TaxData_T2091.h"
#include "ui_TaxForm_T2091_tab3.h"
#include <memory>

TaxForm_T2091_tab3::TaxForm_T2091_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2091_tab3::TaxForm_T2091_tab3(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2091_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2091_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T2091_tab3::~TaxForm_T2091_tab3() { delete m_ui; }

void TaxForm_T2091_tab3::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T2091*>(m_form);
    if (!form)
        return;
    TaxData_T2091& t = *form;
    Ui::TaxForm_T2091_tab3& u = *m_ui;
    u.fld_p1year1res->m_decimals = 0;
    bindAmount(u.fld_p1year1res, t.fld_p1year1res);
    u.fld_p1year2res->m_decimals = 0;
    bindAmount(u.fld_p1year2res, t.fld_p1year2res);
    u.fld_p1year3res->m_decimals = 0;
    bindAmount(u.fld_p1year3res, t.fld_p1year3res);
    u.fld_p1year4own->m_decimals = 0;
    bindAmount(u.fld_p1year4own, t.fld_p1year4own);
    u.fld_p1year5own->m_decimals = 0;
    bindAmount(u.fld_p1year5own, t.fld_p1year5own);
    u.fld_p1year6own->m_decimals = 0;
    bindAmount(u.fld_p1year6own, t.fld_p1year6own);
    bindAmount(u.fld_p1DesProcDisp, t.fld_p1DesProcDisp);
    bindAmount(u.fld_p1AdjCost1994, t.fld_p1AdjCost1994);
    bindAmount(u.fld_p1AdjCost1981, t.fld_p1AdjCost1981);
    bindAmount(u.fld_p1FMV1994, t.fld_p1FMV1994);
    bindAmount(u.fld_p1FMV1981, t.fld_p1FMV1981);
    bindAmount(u.fld_p1Adj8194, t.fld_p1Adj8194);
    bindAmount(u.fld_p1EleCapGain, t.fld_p1EleCapGain);
    bindAmount(u.fld_p1FMV1994_1, t.fld_p1FMV1994_1);
    bindAmount(u.fld_p1DesProcDisp_1, t.fld_p1DesProcDisp_1);
    bindAmount(u.fld_p1Line14Mul1Pt1, t.fld_p1Line14Mul1Pt1);
    bindAmount(u.fld_p1Line17, t.fld_p1Line17);
    bindShownAmount(u.fld_p1Line17_1, t.fld_p1Line17);
    bindAmount(u.fld_p1Line18, t.fld_p1Line18);
    bindAmount(u.fld_p1Line19, t.fld_p1Line19);
    bindAmount(u.fld_p1AdjCost1994_1, t.fld_p1AdjCost1994_1);
    bindAmount(u.fld_p1AdjGainB4, t.fld_p1AdjGainB4);
    bindAmount(u.fld_p1Line22, t.fld_p1Line22);
    bindAmount(u.fld_p1year3resplus1, t.fld_p1year3resplus1);
    bindAmount(u.fld_p1Line22Mul23, t.fld_p1Line22Mul23);
    bindAmount(u.fld_p1year6own_1, t.fld_p1year6own_1);
    bindAmount(u.fld_p1Line26, t.fld_p1Line26);
    bindShownAmount(u.fld_p1Line26_1, t.fld_p1Line26);
    bindAmount(u.fld_p1NetAdjGain, t.fld_p1NetAdjGain);
}
