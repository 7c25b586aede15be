#include "TaxForm_T1KSNew_tab1.h"
#include "TaxData_T1KSNew.h"
#include <QPlainTextEdit>
#include "ui_TaxForm_T1KSNew_tab1.h"

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1KSNew_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_T1KSNew_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::~TaxForm_T1KSNew_tab1() { delete m_ui; }

void TaxForm_T1KSNew_tab1::AssociateFormData()
{
    auto* s = dynamic_cast<TaxData_T1KSNew*>(m_form);
    if (!s)
        return;
    Ui::TaxForm_T1KSNew_tab1& u = *m_ui;
    bindAmount(u.field_101, s->field_101);
    bindAmount(u.field_104, s->field_104);
    bindAmount(u.field_126, s->field_126);
    bindAmount(u.field_selfinc, s->field_selfinc);
    bindAmount(u.field_130, s->field_130);
    bindAmount(u.field_150, s->field_150);
    bindText(u.fld_ws_savePassword, s->fld_ws_savePassword);
    bindAmount(u.field_420, s->field_420);
    bindAmount(u.field_428, s->field_428);
    bindAmount(u.fld_totaltax, s->fld_totaltax);
    bindAmount(u.fld_TotalPayable, s->fld_TotalPayable);
    bindCheck(u.fld_GST_switch, s->fld_GST_switch);
    bindAmount(u.fld_GST_credit, s->fld_GST_credit);
    bindCheck(u.fld_CCTB_switch, s->fld_CCTB_switch);
    bindAmount(u.fld_CCTB, s->fld_CCTB);
    bindCheck(u.fld_TrilliumBenefit_switch, s->fld_TrilliumBenefit_switch);
    bindAmount(u.fld_TrilliumBenefit, s->fld_TrilliumBenefit);
    bindCheck(u.fld_ProvChildBenefit_switch, s->fld_ProvChildBenefit_switch);
    bindAmount(u.fld_ProvChildBenefit, s->fld_ProvChildBenefit);
    bindAmount(u.fld_RRSP_Limit_NextYear, s->fld_RRSP_Limit_NextYear);
    bindCheck(u.fld_CAI_switch, s->fld_CAI_switch);
    bindAmount(u.fld_cai, s->fld_cai);
    bindAmount(u.fld_instalment1, s->fld_instalment1);
    bindAmount(u.fld_instalment2, s->fld_instalment2);
    bindAmount(u.fld_instalment3, s->fld_instalment3);
    bindAmount(u.fld_instalment4, s->fld_instalment4);
    bindMultiLineText(u.clnt_lter_sgmt, s->clnt_lter_sgmt);
}
