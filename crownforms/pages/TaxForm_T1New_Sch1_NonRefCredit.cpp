#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_Sch1_NonRefCredit.h"
#include <memory>

TaxForm_T1New_Sch1_NonRefCredit::TaxForm_T1New_Sch1_NonRefCredit(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1New_Sch1_NonRefCredit::TaxForm_T1New_Sch1_NonRefCredit(const char* title, CTaxData_Form* form,
                                                                 QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1New_Sch1_NonRefCredit::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_Sch1_NonRefCredit>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1New_Sch1_NonRefCredit::~TaxForm_T1New_Sch1_NonRefCredit() { delete m_ui; }

void TaxForm_T1New_Sch1_NonRefCredit::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_Sch1_NonRefCredit& u = *m_ui;

    u.fld_301->setLineId(30100);
    linkLine(u.fld_303, 30300, ENUMTYPE_FORM(6));  // Schedule 5
    linkLine(u.fld_30400, 30400, ENUMTYPE_FORM(6));  // Schedule 5
    linkLine(u.fld_30425, 30425, ENUMTYPE_FORM(6));  // Schedule 5
    linkLine(u.fld_30450, 30450, ENUMTYPE_FORM(6));  // Schedule 5

    bindFederalCredit(u, *t);
}

PpgWizardPage* TaxForm_T1New_Sch1_NonRefCredit::getWorksheetEditDlg(int line, long, QString& title)
{
    // The title stays as the page base gives it.
    return line == 30100 ? lineWorksheet(line, title) : nullptr;
}

int TaxForm_T1New_Sch1_NonRefCredit::getWorksheetEditDlg(int, long, QString&, std::list<PpgWizardPage*>& pages)
{
    return int(pages.size());
}
