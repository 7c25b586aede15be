#include "TaxForm_TaxNote_tab1.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "TaxData_TaxNote.h"
#include "ui_TaxForm_TaxNote_tab1.h"

TaxForm_TaxNote_tab1::TaxForm_TaxNote_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_TaxNote_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_TaxNote_tab1::TaxForm_TaxNote_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_TaxNote_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_TaxNote_tab1::~TaxForm_TaxNote_tab1() { delete m_ui; }

void TaxForm_TaxNote_tab1::AssociateFormData()
{
    auto* note = dynamic_cast<TaxData_TaxNote*>(m_form);
    if (!note)
        return;
    bindCheck(m_ui->box_ForNextYear, note->box_ForNextYear);
    bindText(m_ui->box_name, note->box_name);
    for (int row = 1; row <= TaxData_TaxNote::kAmounts; ++row) {
        auto* spec = findChild<StringLineEdit*>(QStringLiteral("box_spec_%1").arg(row));
        auto* amount = findChild<DoubleLineEdit*>(QStringLiteral("box_%1").arg(row));
        auto* specField = dynamic_cast<CStringField*>(note->findField(CString(QStringLiteral("box_spec_%1").arg(row))));
        auto* amountField = dynamic_cast<CFloatField*>(note->findField(CString(QStringLiteral("box_%1").arg(row))));
        if (spec && specField)
            bindText(spec, *specField);
        if (amount && amountField)
            bindAmount(amount, *amountField);
    }
    bindShownAmount(m_ui->box_16, note->box_16);
}
