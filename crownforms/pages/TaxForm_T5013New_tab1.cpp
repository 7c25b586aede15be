#include "TaxForm_T5013New_tab1.h"
#include "CTaxData_T5013.h"
#include "WST5013NetInc_tab1.h"
#include "ui_TaxForm_T5013New_tab1.h"
#include <QCoreApplication>

TaxForm_T5013New_tab1::TaxForm_T5013New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    m_ui = new Ui::TaxForm_T5013New_tab1;
    m_ui->setupUi(this);
    DoubleLineEdit* const netIncomes[] = {m_ui->fld_netincome_1, m_ui->fld_netincome_2, m_ui->fld_netincome_3,
                                          m_ui->fld_netincome_4};
    for (int i = 0; i < 4; ++i)
        netIncomes[i]->setLineId(i + 1);
}

TaxForm_T5013New_tab1::~TaxForm_T5013New_tab1() { delete m_ui; }

PpgWizardPage* TaxForm_T5013New_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t5013 = dynamic_cast<CTaxData_T5013*>(m_form);
    if (!t5013 || line < 1 || line > CTaxData_T5013::kUsedEntries)
        return nullptr;
    title = QCoreApplication::translate("TaxForm_T5013New_tab1", "Partnership Net Income(Loss) Worksheet");
    return new WST5013NetInc_tab1(&t5013->entry(line - 1).ws, t5013, this);
}
