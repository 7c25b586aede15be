#include "TaxForm_T1032_New_tab1.h"
#include "TaxData_T1032_New.h"
#include "WST1032F68020_tab1.h"
#include "ui_TaxForm_T1032_New_tab1.h"
#include <QCoreApplication>

TaxForm_T1032_New_tab1::TaxForm_T1032_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_T1032_New_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_T1032_New>();
    m_ui->fld_68020->setLineId(68020);
    m_ui->fld_68030->m_decimals = 0;  // a count of months
}

TaxForm_T1032_New_tab1::~TaxForm_T1032_New_tab1() { delete m_ui; }

void TaxForm_T1032_New_tab1::GetDataFromDoc()
{
    SameNameBindingPage::GetDataFromDoc();
    const auto* t1032 = dynamic_cast<const TaxData_T1032_New*>(m_form);
    if (!t1032)
        return;
    m_ui->fld_68030->setEnabled(t1032->fld_bOverwriteMonth.value != 0);
    // Only the transferee (1) enters the veterans benefits; an unanswered choice is not the transferee.
    m_ui->fld_68025->setEnabled(t1032->fld_IsPensioner.value == 1);
}

PpgWizardPage* TaxForm_T1032_New_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t1032 = dynamic_cast<TaxData_T1032_New*>(m_form);
    if (!t1032 || line != 68020)
        return nullptr;
    title = QCoreApplication::translate("TaxForm_T1032_New_tab1", "Field 68020 Worksheet");
    return new WST1032F68020_tab1(&t1032->fld_ws_68020, t1032, this);
}
