#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_FedTax.h"
#include <memory>

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(int pageNumber, CTaxData_Form* form,
                                                               QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_Sch1_FedTax::TaxForm_NonResi_T1_Sch1_FedTax(const char* title, CTaxData_Form* form,
                                                               QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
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

    u.fld_33099->setToolTip(QStringLiteral("Enter the amounts from Medical Expense Wizard"));
    u.fld_33199->setToolTip(QStringLiteral("Enter the amounts from Medical Expense Wizard"));

    bindAmount(u.fld_After_F30500_1, t->fld_After_F30500_1);
    bindAmount(u.fld_308, t->fld_308);
    bindAmount(u.fld_310, t->fld_310);
    bindAmount(u.fld_312, t->fld_312);
    bindAmount(u.fld_317, t->fld_317);
    bindAmount(u.fld_31205, t->fld_31205);
    bindAmount(u.fld_31210, t->fld_31210);
    bindAmount(u.fld_31215, t->fld_31215);
    bindCheck(u.fld_ws_b31220, t->fld_ws_b31220);
    bindAmount(u.fld_31220, t->fld_31220);
    bindCheck(u.fld_ws_b31240, t->fld_ws_b31240);
    bindAmount(u.fld_31240, t->fld_31240);
    bindAmount(u.fld_CAN_emp_amt, t->fld_CAN_emp_amt);
    bindAmount(u.fld_31270, t->fld_31270);
    bindAmount(u.fld_31285, t->fld_31285);
    bindAmount(u.fld_313, t->fld_313);
    bindAmount(u.fld_b4_31400, t->fld_b4_31400);
    bindShownAmount(u.fld_b4_31400_1, t->fld_b4_31400);
    bindAmount(u.fld_314, t->fld_314);
    bindAmount(u.fld_after_31400, t->fld_after_31400);
    // The claim flag belongs to the line 31600 worksheet, not to the form itself.
    bindCheck(u.fld_ws_31600_fld_ws316_claim, t->fld_ws_31600.fld_ws316_claim);
    bindAmount(u.fld_316, t->fld_316);
    bindAmount(u.fld_318, t->fld_318);
    bindAmount(u.fld_after_31800, t->fld_after_31800);
    bindAmount(u.fld_319, t->fld_319);
    bindAmount(u.fld_323, t->fld_323);
    bindAmount(u.fld_324, t->fld_324);
    bindAmount(u.fld_326, t->fld_326);
    bindAmount(u.fld_after_32600, t->fld_after_32600);
    bindAmount(u.fld_33099, t->fld_33099);
    bindAmount(u.fld_T1F23600, t->fld_T1F23600);
    bindAmount(u.fld_T1F23600_threshold, t->fld_T1F23600_threshold);
    bindAmount(u.fld_330_a, t->fld_330_a);
    bindAmount(u.fld_330_b, t->fld_330_b);
    bindAmount(u.fld_33199, t->fld_33199);
    bindAmount(u.fld_332, t->fld_332);
    bindShownAmount(u.fld_332_1, t->fld_332);
    bindAmount(u.fld_335, t->fld_335);
    bindAmount(u.fld_338, t->fld_338);
    bindAmount(u.fld_349, t->fld_349);
    bindAmount(u.fld_34990, t->fld_34990);
    bindAmount(u.fld_350, t->fld_350);
    bindAmount(u.fld_B4_F40424, t->fld_B4_F40424);
    bindAmount(u.fld_40424, t->fld_40424);
    bindAmount(u.fld_40400, t->fld_40400);
    bindAmount(u.fld_350Maybe, t->fld_350Maybe);
    bindAmount(u.fld_40425, t->fld_40425);
    bindAmount(u.fld_40427, t->fld_40427);
    bindAmount(u.fld_b4_429, t->fld_b4_429);
    bindShownAmount(u.fld_b4_429_1, t->fld_b4_429);
    bindAmount(u.fld_429, t->fld_429);
    bindAmount(u.fld_nonresi_surtax, t->fld_nonresi_surtax);
    bindAmount(u.fld_nonresi_surtax_after, t->fld_nonresi_surtax_after);
    bindAmount(u.fld_405, t->fld_405);
    bindAmount(u.fld_after_40500, t->fld_after_40500);
    bindAmount(u.fld_RecapITC, t->fld_RecapITC);
    bindAmount(u.fld_after_RecapITC, t->fld_after_RecapITC);
    bindAmount(u.fld_fed_loggingcredit, t->fld_fed_loggingcredit);
    bindAmount(u.fld_406, t->fld_406);
    bindAmount(u.fld_409, t->fld_409);
    bindAmount(u.fld_410, t->fld_410);
    bindAmount(u.fld_412, t->fld_412);
    bindAmount(u.fld_413, t->fld_413);
    bindAmount(u.fld_414, t->fld_414);
    bindAmount(u.fld_41600, t->fld_41600);
    bindShownAmount(u.fld_41600_1, t->fld_41600);
    bindAmount(u.fld_417, t->fld_417);
    bindAmount(u.fld_nonresi_445, t->fld_nonresi_445);
    bindAmount(u.fld_nonresi_445_after, t->fld_nonresi_445_after);
    bindAmount(u.fld_41500, t->fld_41500);
    bindAmount(u.fld_418, t->fld_418);
    bindAmount(u.fld_fedtax, t->fld_fedtax);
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
        showInformation(QStringLiteral("Medical Expense"),
                        QStringLiteral("Please go to Medical Expense page in Pathway Wizard section to claim "
                                       "medical expenses."));
        return nullptr;
    case 1000:
    case 31300:
    case 31400:
    case 31600:
    case 32400:
    case 41300:
        return T1WorksheetPages::create(line, *t, this, title);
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
