#include "TaxForm_Sch9_tab1.h"
#include "TaxData_Sch9.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"
#include "ui_TaxForm_Sch9_tab1.h"

TaxForm_Sch9_tab1::TaxForm_Sch9_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch9_tab1::TaxForm_Sch9_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch9_tab1::~TaxForm_Sch9_tab1() { delete m_ui; }

void TaxForm_Sch9_tab1::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch9_tab1;
    m_ui->setupUi(this);
    m_ui->fld_1->setLineId(1);
    m_ui->fld_329->setLineId(32900);
}

PpgWizardPage* TaxForm_Sch9_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* schedule = dynamic_cast<TaxData_Sch9*>(m_form);
    if (!schedule)
        return nullptr;
    switch (line) {
    case 1:
        title = QCoreApplication::translate("TaxForm_Sch9_tab1", "Donation Line 1 Worksheet");
        return new WSSch9Line1_tab1(&schedule->fld_ws_1, schedule, this);
    case 32900:
        title = QCoreApplication::translate("TaxForm_Sch9_tab1", "Donation To Government");
        return new WSSch9Fld32900_tab1(&schedule->fld_ws_32900, schedule, this);
    default:
        return nullptr;
    }
}
