#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "DoubleLineEdit.h"
#include "TaxData_T1KSNew.h"
#include "ui_TaxForm_T1KSNew_T1KSNewInvoice.h"

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1KSNew_T1KSNewInvoice)
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_T1KSNew_T1KSNewInvoice)
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::~TaxForm_T1KSNew_T1KSNewInvoice() { delete m_ui; }

void TaxForm_T1KSNew_T1KSNewInvoice::AssociateFormData()
{
    auto* s = dynamic_cast<TaxData_T1KSNew*>(m_form);
    if (!s)
        return;
    Ui::TaxForm_T1KSNew_T1KSNewInvoice& u = *m_ui;
    bindText(u.fld_InvNumber, s->fld_InvNumber);
    bindCheck(u.fld_item_notax_1, s->fld_item_notax_1);
    bindAmount(u.fld_item_1, s->fld_item_1);
    const struct {
        StringLineEdit* spec;
        StyledCheckBox* noTax;
        DoubleLineEdit* amount;
        CStringField& specField;
        CBoolField& noTaxField;
        CFloatField& amountField;
    } items[] = {
        {u.fld_item_spec_2, u.fld_item_notax_2, u.fld_item_2, s->fld_item_spec_2, s->fld_item_notax_2, s->fld_item_2},
        {u.fld_item_spec_3, u.fld_item_notax_3, u.fld_item_3, s->fld_item_spec_3, s->fld_item_notax_3, s->fld_item_3},
        {u.fld_item_spec_4, u.fld_item_notax_4, u.fld_item_4, s->fld_item_spec_4, s->fld_item_notax_4, s->fld_item_4},
        {u.fld_item_spec_5, u.fld_item_notax_5, u.fld_item_5, s->fld_item_spec_5, s->fld_item_notax_5, s->fld_item_5},
        {u.fld_item_spec_6, u.fld_item_notax_6, u.fld_item_6, s->fld_item_spec_6, s->fld_item_notax_6, s->fld_item_6},
        {u.fld_item_spec_7, u.fld_item_notax_7, u.fld_item_7, s->fld_item_spec_7, s->fld_item_notax_7, s->fld_item_7},
        {u.fld_item_spec_8, u.fld_item_notax_8, u.fld_item_8, s->fld_item_spec_8, s->fld_item_notax_8, s->fld_item_8},
    };
    for (const auto& item : items) {
        bindText(item.spec, item.specField);
        bindCheck(item.noTax, item.noTaxField);
        bindAmount(item.amount, item.amountField);
    }
    bindAmount(u.fld_sub_total, s->fld_sub_total);
    u.fld_tax_rate->m_decimals = 4;
    bindAmount(u.fld_tax_rate, s->fld_tax_rate);
    bindAmount(u.fld_fee_tax, s->fld_fee_tax);
    bindAmount(u.fld_fee_total, s->fld_fee_total);
}
