#include "TaxForm_SK_Tax_tab3.h"
#include "TaxData_SK_Tax.h"
#include "ui_TaxForm_SK_Tax_tab3.h"
#include <memory>

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Tax_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Tax_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Tax_tab3::~TaxForm_SK_Tax_tab3() { delete m_ui; }

void TaxForm_SK_Tax_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_before_6355, f->fld_before_6355);
    bindAmount(m_ui->fld_6355, f->fld_6355);
    bindAmount(m_ui->fld_before_6151, f->fld_before_6151);
    bindAmount(m_ui->fld_6151, f->fld_6151);
    bindAmount(m_ui->fld_after_6151, f->fld_after_6151);
    bindAmount(m_ui->fld_6150_1, f->fld_6150_1);
    bindAmount(m_ui->fld_6152, f->fld_6152);
    bindAmount(m_ui->fld_427FromS1, f->fld_427FromS1);
    bindAmount(m_ui->fld_6154, f->fld_6154);
    bindAmount(m_ui->fld_after_6154, f->fld_after_6154);
    bindShownAmount(m_ui->fld_after_6154_1, f->fld_after_6154);
    bindAmount(m_ui->fld_before_AMT, f->fld_before_AMT);
    bindAmount(m_ui->fld_fromT691, f->fld_fromT691);
    bindAmount(m_ui->fld_minimum_tax, f->fld_minimum_tax);
    bindAmount(m_ui->fld_after_t691, f->fld_after_t691);
    bindAmount(m_ui->fld_foreign_tax_credit, f->fld_foreign_tax_credit);
    bindAmount(m_ui->fld_after_T2036, f->fld_after_T2036);
    bindAmount(m_ui->fld_6368, f->fld_6368);
    bindAmount(m_ui->fld_polcredit, f->fld_polcredit);
    bindAmount(m_ui->fld_after_polcredit, f->fld_after_polcredit);
    bindAmount(m_ui->fld_vc_sk, f->fld_vc_sk);
    bindAmount(m_ui->fld_vc_fed, f->fld_vc_fed);
    bindAmount(m_ui->fld_63557, f->fld_63557);
    bindShownAmount(m_ui->fld_63557_1, f->fld_63557);
    bindAmount(m_ui->fld_after_63557, f->fld_after_63557);
    bindAmount(m_ui->fld_mineralcredit, f->fld_mineralcredit);
    bindAmount(m_ui->fld_after_mineralcredit, f->fld_after_mineralcredit);
    bindAmount(m_ui->fld_gradtuition_credit, f->fld_gradtuition_credit);
    bindAmount(m_ui->fld_SK_tax, f->fld_SK_tax);
    const struct {
        StringLineEdit *name, *relation;
        StyledDateEdit* birth;
        StringLineEdit* sin;
        CStringField &nameField, &relationField;
        CDateField& birthField;
        CStringField& sinField;
    } children[] = {
        {m_ui->fld_childname_1, m_ui->fld_relation_1, m_ui->fld_date_1, m_ui->fld_sin_1, f->fld_childname_1,
         f->fld_relation_1, f->fld_date_1, f->fld_sin_1},
        {m_ui->fld_childname_2, m_ui->fld_relation_2, m_ui->fld_date_2, m_ui->fld_sin_2, f->fld_childname_2,
         f->fld_relation_2, f->fld_date_2, f->fld_sin_2},
        {m_ui->fld_childname_3, m_ui->fld_relation_3, m_ui->fld_date_3, m_ui->fld_sin_3, f->fld_childname_3,
         f->fld_relation_3, f->fld_date_3, f->fld_sin_3},
        {m_ui->fld_childname_4, m_ui->fld_relation_4, m_ui->fld_date_4, m_ui->fld_sin_4, f->fld_childname_4,
         f->fld_relation_4, f->fld_date_4, f->fld_sin_4},
    };
    for (const auto& child : children) {
        bindText(child.name, child.nameField);
        bindText(child.relation, child.relationField);
        bindDate(child.birth, child.birthField);
        bindText(child.sin, child.sinField);
    }
}

void TaxForm_SK_Tax_tab3::on_btnCOPY_DEP_INFO_clicked()
{
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (!f || !f->GetDepInfo())
        return;
    f->chartChildren(*f->GetDepInfo());
    GetDataFromDoc();
    // The chart changes several fields at once: one recalculation for all of them.
    CalcFormData(nullptr);
}
