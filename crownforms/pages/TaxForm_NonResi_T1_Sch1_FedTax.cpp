#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"
#include <memory>

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(int pageNumber, CTaxData_Form* form,
                                                               QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(const char* title, CTaxData_Form* form,
                                                               QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_NonResi_T1_Sch1_FedTax::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_Sch1_FedTax>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_NonResi_T1_Sch1_FedTax::~TaxForm_NonResi_T1_Sch1_FedTax() { delete m_ui; }

void TaxForm_NonResi_T1_Sch1_FedTax::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_Sch1_FedTax& u = *m_ui;

    u.fld_313->setLineId(31300);
    u.fld_314->setLineId(31400);
    u.fld_316->setLineId(31600);
    u.fld_318->setLineId(31800);
    u.fld_324->setLineId(32400);
    u.fld_33099->setLineId(33099);
    u.fld_33199->setLineId(33199);
    u.fld_413->setLineId(41300);
    // Without an entry that carries it the logging credit worksheet could not be opened.
    u.fld_fed_loggingcredit->setLineId(1000);

    linkLine(u.fld_323, 32300, ENUMTYPE_FORM(11));  // Schedule 11
    linkLine(u.fld_326, 32600, ENUMTYPE_FORM(3));  // Schedule 2
    linkLine(u.fld_349, 34900, ENUMTYPE_FORM(9));  // Schedule 9

    u.fld_33099->setToolTip(tr("Enter the amounts from Medical Expense Wizard"));
    u.fld_33199->setToolTip(tr("Enter the amounts from Medical Expense Wizard"));

    bindFederalTax(u, *t);
    bindAmount(u.fld_31205, t->fld_31205);
    bindAmount(u.fld_31210, t->fld_31210);
    bindAmount(u.fld_31215, t->fld_31215);
    bindAmount(u.fld_nonresi_445, t->fld_nonresi_445);
    bindAmount(u.fld_nonresi_445_after, t->fld_nonresi_445_after);
}

PpgWizardPage* TaxForm_NonResi_T1_Sch1_FedTax::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return nullptr;
    switch (line) {
    case 33099:
    case 33199:
        // Medical expenses are entered in the wizard, not in a line worksheet.
        showInformation(tr("Medical Expense"),
                        tr("Please go to Medical Expense page in Pathway Wizard section to claim medical expenses."));
        return nullptr;
    case 1000:
    case 31300:
    case 31400:
    case 31600:
    case 32400:
    case 41300:
        return lineWorksheet(line, title);
    default:
        return nullptr;
    }
}

int TaxForm_NonResi_T1_Sch1_FedTax::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t || line != 31800)
        return int(pages.size());
    return T1WorksheetPages::createDisabilityTransferPages(*t, this, pages);
}
