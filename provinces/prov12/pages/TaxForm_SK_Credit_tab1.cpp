#include "TaxForm_SK_Credit_tab1.h"
#include "TaxData_SK_Credit.h"
#include "ui_TaxForm_SK_Credit_tab1.h"
#include "DependantInfoStruct.h"
#include <memory>

namespace {

// "(none)", then the return's dependants coded by their row from 1, as the form reads the choice.
void fillChildList(CT1ComboBox* list, const DependantInfoStruct* deps)
{
    list->clear();
    list->addItem(QObject::tr("(none)"), 0);
    for (int row = 0; deps && row < deps->count(); ++row) {
        const _OneDependantInfoStru* dep = deps->getDep(row);
        if (!dep || !dep->isInUse())
            continue;
        CString name;
        dep->getName(name);
        list->addItem(QString(name), row + 1);
    }
}

} // namespace

TaxForm_SK_Credit_tab1::TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Credit_tab1::TaxForm_SK_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Credit_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Credit_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Credit_tab1::~TaxForm_SK_Credit_tab1() { delete m_ui; }

void TaxForm_SK_Credit_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_t1_236, f->fld_t1_236);
    bindAmount(m_ui->fld_spouse_t1_236, f->fld_spouse_t1_236);
    bindAmount(m_ui->fld_t1_213, f->fld_t1_213);
    bindAmount(m_ui->fld_spouse_t1_213, f->fld_spouse_t1_213);
    bindShownAmount(m_ui->fld_after_t1_213, f->fld_after_t1_213);
    bindShownAmount(m_ui->fld_spouse_after_t1_213, f->fld_spouse_after_t1_213);
    bindAmount(m_ui->fld_UCCB, f->fld_UCCB);
    bindAmount(m_ui->fld_spouse_UCCB, f->fld_spouse_UCCB);
    bindShownAmount(m_ui->fld_after_UCCB, f->fld_after_UCCB);
    bindShownAmount(m_ui->fld_spouse_after_UCCB, f->fld_spouse_after_UCCB);
    bindShownAmount(m_ui->fld_adjusted_family_income, f->fld_adjusted_family_income);
    const struct {
        CT1ComboBox* child;
        DoubleLineEdit *paid, *reimbursed, *claim;
    } rows[] = {
        {m_ui->fld_idx_child_1, m_ui->fld_activeexp_child_1, m_ui->fld_reimbursement_1, m_ui->fld_claim_child_1},
        {m_ui->fld_idx_child_2, m_ui->fld_activeexp_child_2, m_ui->fld_reimbursement_2, m_ui->fld_claim_child_2},
        {m_ui->fld_idx_child_3, m_ui->fld_activeexp_child_3, m_ui->fld_reimbursement_3, m_ui->fld_claim_child_3},
        {m_ui->fld_idx_child_4, m_ui->fld_activeexp_child_4, m_ui->fld_reimbursement_4, m_ui->fld_claim_child_4},
    };
    // Each child list is filled before it is bound, so filling writes nothing.
    for (const auto& row : rows)
        fillChildList(row.child, f->GetDepInfo());
    for (int k = 1; k <= 4; ++k) {
        const TaxData_SK_Credit::ChildRow fields = f->childRow(k);
        const auto& row = rows[k - 1];
        bindList(row.child, *fields.index);
        bindAmount(row.paid, *fields.activities);
        bindAmount(row.reimbursed, *fields.reimbursement);
        bindAmount(row.claim, *fields.claim);
    }
    bindShownAmount(m_ui->fld_total_active_benefit, f->fld_total_active_benefit);
    bindAmount(m_ui->fld_59800, f->fld_59800);
    bindAmount(m_ui->fld_61268, f->fld_61268);
    bindAmount(m_ui->fld_61268_credit, f->fld_61268_credit);
    bindAmount(m_ui->fld_credit, f->fld_credit);
}
