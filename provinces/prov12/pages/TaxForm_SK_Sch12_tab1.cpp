#include "TaxForm_SK_Sch12_tab1.h"
#include "TaxData_SK_Sch12.h"
#include "ui_TaxForm_SK_Sch12_tab1.h"
#include <memory>

TaxForm_SK_Sch12_tab1::TaxForm_SK_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Sch12_tab1::TaxForm_SK_Sch12_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Sch12_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Sch12_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Sch12_tab1::~TaxForm_SK_Sch12_tab1() { delete m_ui; }

void TaxForm_SK_Sch12_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Sch12*>(m_form);
    if (!f)
        return;
    for (int n = 1; n <= TaxData_SK_Sch12::kRows; ++n) {
        TaxData_SK_Sch12::Receipt& receipt = f->receipt(n);
        const QString row = QString::number(n);
        bindDate(findChild<StyledDateEdit*>(QStringLiteral("fld_date_") + row), receipt.date);
        bindText(findChild<StringLineEdit*>(QStringLiteral("fld_SupplierName_") + row), receipt.supplierName);
        bindText(findChild<StringLineEdit*>(QStringLiteral("fld_GSTNumber_") + row), receipt.gstNumber);
        bindText(findChild<StringLineEdit*>(QStringLiteral("fld_Desc_") + row), receipt.description);
        bindAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_Amount_") + row), receipt.amount);
    }
    bindShownAmount(m_ui->fld_TotalAmount, f->fld_TotalAmount);
    bindShownAmount(m_ui->fld_3, f->fld_3);
    bindAmount(m_ui->fld_4, f->fld_4);
    bindShownAmount(m_ui->fld_RenoExpense, f->fld_RenoExpense);
    bindCheck(m_ui->fld_AddrSameAsT1, f->fld_AddrSameAsT1);
    bindText(m_ui->fld_addr1, f->fld_addr1);
    bindText(m_ui->fld_addr2, f->fld_addr2);
    bindText(m_ui->fld_addr3, f->fld_addr3);
}
