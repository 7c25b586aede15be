#include "TaxForm_NonResi_T1_tab3.h"
#include "PpgWizardPage.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab3.h"
#include <memory>

TaxForm_NonResi_T1_tab3::TaxForm_NonResi_T1_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab3::TaxForm_NonResi_T1_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_NonResi_T1_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_NonResi_T1_tab3::~TaxForm_NonResi_T1_tab3() { delete m_ui; }

void TaxForm_NonResi_T1_tab3::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab3& u = *m_ui;

    u.fld_207->setLineId(20700);
    u.fld_212->setLineId(21200);
    u.fld_213->setLineId(21300);
    u.fld_21700->setLineId(21700);
    u.fld_229->setLineId(22900);
    u.fld_232->setLineId(23200);
    u.fld_235->setLineId(23500);
    u.fld_249->setLineId(24900);
    u.fld_251->setLineId(25100);
    u.fld_252->setLineId(25200);
    u.fld_256->setLineId(25600);

    linkLine(u.fld_222, 22200, ENUMTYPE_FORM(150), 0);  // Schedule 8
    linkLine(u.fld_22215, 22215, ENUMTYPE_FORM(150), 0);  // Schedule 8
    linkLine(u.fld_221, 22100, ENUMTYPE_FORM(210));  // worksheet D1
    linkLine(u.fld_208, 20800, ENUMTYPE_FORM(7));  // Schedule 7
    linkLine(u.fld_PensionSplitDeduction, 21000, ENUMTYPE_FORM(118));  // T1032
    linkLine(u.fld_214, 21400, ENUMTYPE_FORM(13));  // T778
    linkLine(u.fld_215, 21500, ENUMTYPE_FORM(14));  // T929
    linkLine(u.fld_219, 21900, ENUMTYPE_FORM(102));  // T1M
    linkLine(u.fld_224, 22400, ENUMTYPE_FORM(107));  // T1229
    linkLine(u.fld_231, 23100, ENUMTYPE_FORM(103));  // T1223
    linkLine(u.fld_254, 25400, ENUMTYPE_FORM(40));  // T657
    linkLine(u.fld_255, 25500, ENUMTYPE_FORM(49));  // T2222

    u.fld_229->setToolTip(tr("From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip."));

    bindNetIncome(u, *t);
    bindAmount(u.fld_22230, t->fld_22230);
}

PpgWizardPage* TaxForm_NonResi_T1_tab3::getWorksheetEditDlg(int line, long, QString& title)
{
    switch (line) {
    case 20700:
    case 21200:
    case 21300:
    case 21700:
    case 22900:
    case 25100:
    case 25200:
    case 24900:
    case 25600:
        return lineWorksheet(line, title);
    case 23200:
        if (PpgWizardPage* ws = lineWorksheet(line, title)) {
            // The other-deductions worksheet is taller here than on the resident page.
            ws->m_nExtraWidth = 200;
            ws->m_nExtraHeight = 220;
            return ws;
        }
        return nullptr;
    default:
        return nullptr;
    }
}
