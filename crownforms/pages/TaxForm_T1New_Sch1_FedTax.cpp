#include "TaxForm_T1New_Sch1_FedTax.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_Sch1_FedTax.h"
#include <memory>

TaxForm_T1New_Sch1_FedTax::TaxForm_T1New_Sch1_FedTax(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1New_Sch1_FedTax::TaxForm_T1New_Sch1_FedTax(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1New_Sch1_FedTax::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_Sch1_FedTax>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1New_Sch1_FedTax::~TaxForm_T1New_Sch1_FedTax() { delete m_ui; }

void TaxForm_T1New_Sch1_FedTax::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_Sch1_FedTax& u = *m_ui;
    const int jurisdiction = t->getMainTaxProvince();

    u.fld_313->setLineId(31300);
    u.fld_314->setLineId(31400);
    u.fld_316->setLineId(31600);
    u.fld_318->setLineId(31800);
    u.fld_324->setLineId(32400);
    u.fld_fed_loggingcredit->setLineId(1000);
    u.fld_413->setLineId(41300);

    linkLine(u.fld_310, 31000, ENUMTYPE_FORM(150));  // Schedule 8
    linkLine(u.fld_317, 31700, ENUMTYPE_FORM(139));  // Schedule 13
    linkLine(u.fld_31285, 31285, ENUMTYPE_FORM(157));  // Schedule 12 (home accessibility)
    linkLine(u.fld_323, 32300, ENUMTYPE_FORM(11));  // Schedule 11
    linkLine(u.fld_326, 32600, ENUMTYPE_FORM(3));  // Schedule 2
    linkLine(u.fld_349, 34900, ENUMTYPE_FORM(9));  // Schedule 9

    u.fld_308->setToolTip(tr("Calculated from T4 slips and form T2204."));
    u.fld_312->setToolTip(tr("Calculated from T4 slips and form T2204."));
    u.fld_313->setToolTip(tr("Enter the adoption expense for each adopted child below."));
    u.fld_33099->setToolTip(tr("Enter the amounts from Medical Expense Wizard"));
    u.fld_33199->setToolTip(tr("Enter the amounts from Medical Expense Wizard"));

    linkLine(u.fld_41500, 41500, ENUMTYPE_FORM(119));  // Schedule 6
    linkLine(u.fld_421, 42100, ENUMTYPE_FORM(150), 0);  // Schedule 8
    linkLine(u.fld_42120, 42120, ENUMTYPE_FORM(139));  // Schedule 13

    if (jurisdiction == PROV_YT)
        linkLine(u.fld_432, 43200, ENUMTYPE_FORM(85));  // YT432
    u.fld_422->setToolTip(tr("Line 42200 comes from line 23500 on page 3 of T1."));
    u.fld_428->setToolTip(tr("Line 42800 is calculated by provincial tax form."));

    bindFederalTax(u, *t);
    bindAmount(u.fld_420, t->fld_420);
    bindAmount(u.fld_421, t->fld_421);
    bindAmount(u.fld_42120, t->fld_42120);
    bindAmount(u.fld_422, t->fld_422);
    bindAmount(u.fld_428, t->fld_428);
    bindAmount(u.fld_432, t->fld_432);
    bindAmount(u.fld_435, t->fld_435);

    // The federal logging tax credit applies in British Columbia and Quebec only.
    if (jurisdiction != PROV_BC && jurisdiction != PROV_QC)
        u.fld_fed_loggingcredit->setEnabled(false);
}

void TaxForm_T1New_Sch1_FedTax::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New* t = returnForm();
    if (t && t->getMainTaxProvince() != PROV_YT)
        m_ui->fld_432->setEnabled(false);
}

PpgWizardPage* TaxForm_T1New_Sch1_FedTax::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return nullptr;
    switch (line) {
    case 33099:
    case 33199:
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

int TaxForm_T1New_Sch1_FedTax::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t || line != 31800)
        return int(pages.size());
    return T1WorksheetPages::createDisabilityTransferPages(*t, this, pages);
}
