#include "TaxForm_NonResi_T1_tab3.h"
#include "PpgWizardPage.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab3.h"
#include <memory>

TaxForm_NonResi_T1_tab3::TaxForm_NonResi_T1_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab3::TaxForm_NonResi_T1_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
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

    u.fld_206->setToolTip(QStringLiteral("Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips."));
    u.fld_229->setToolTip(QStringLiteral("From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip."));
    u.fld_244->setToolTip(QStringLiteral("Please add T4 slip, line 24400 is from box 43 of T4 slip."));

    bindAmount(u.fld_150_1, t->fld_150_1);
    bindAmount(u.fld_206, t->fld_206);
    bindAmount(u.fld_207, t->fld_207);
    bindAmount(u.fld_208, t->fld_208);
    bindAmount(u.fld_20805, t->fld_20805);
    bindAmount(u.fld_20810, t->fld_20810);
    bindAmount(u.fld_PensionSplitDeduction, t->fld_PensionSplitDeduction);
    bindAmount(u.fld_212, t->fld_212);
    bindAmount(u.fld_213, t->fld_213);
    bindAmount(u.fld_214, t->fld_214);
    bindAmount(u.fld_215, t->fld_215);
    bindAmount(u.fld_21699, t->fld_21699);
    bindAmount(u.fld_21700, t->fld_21700);
    bindAmount(u.fld_219A, t->fld_219A);
    bindAmount(u.fld_219, t->fld_219);
    bindAmount(u.fld_21999, t->fld_21999);
    bindAmount(u.fld_220, t->fld_220);
    bindAmount(u.fld_221, t->fld_221);
    bindAmount(u.fld_222, t->fld_222);
    bindAmount(u.fld_22215, t->fld_22215);
    bindAmount(u.fld_22230, t->fld_22230);
    bindAmount(u.fld_224, t->fld_224);
    bindAmount(u.fld_229, t->fld_229);
    bindAmount(u.fld_231, t->fld_231);
    bindText(u.fld_232_specify, t->fld_232_specify);
    bindAmount(u.fld_232, t->fld_232);
    bindAmount(u.fld_233, t->fld_233);
    bindShownAmount(u.fld_233_1, t->fld_233);
    bindAmount(u.fld_234, t->fld_234);
    bindAmount(u.fld_235, t->fld_235);
    bindAmount(u.fld_236, t->fld_236);
    bindAmount(u.fld_236_1, t->fld_236_1);
    bindAmount(u.fld_244, t->fld_244);
    bindAmount(u.fld_249, t->fld_249);
    bindAmount(u.fld_250, t->fld_250);
    bindAmount(u.fld_251, t->fld_251);
    bindAmount(u.fld_252, t->fld_252);
    bindAmount(u.fld_253, t->fld_253);
    bindAmount(u.fld_25395, t->fld_25395);
    bindAmount(u.fld_254, t->fld_254);
    bindAmount(u.fld_255, t->fld_255);
    bindAmount(u.fld_256, t->fld_256);
    bindText(u.fld_256_specify, t->fld_256_specify);
    bindAmount(u.fld_257, t->fld_257);
    bindShownAmount(u.fld_257_1, t->fld_257);
    bindAmount(u.fld_260, t->fld_260);
}

PpgWizardPage* TaxForm_NonResi_T1_tab3::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return nullptr;
    QString lineTitle;
    switch (line) {
    case 20700:
        lineTitle = tr("Field 20700 - Registered Pension Deduction Worksheet");
        break;
    case 21200:
        lineTitle = tr("Field 21200 - Union Dues Worksheet");
        break;
    case 21300:
        lineTitle = tr("Field 21300 - UCCB Repayment Amount Worksheet");
        break;
    case 21700:
        lineTitle = tr("Field 21700 - Allowable Business Investment Loss Worksheet");
        break;
    case 22900:
        lineTitle = tr("Field 22900 - Other Employment Expenses");
        break;
    case 23200:
        lineTitle = tr("Field 23200 - Other Deduction Worksheet");
        break;
    case 24900:
        lineTitle = tr("Field 24900 - Security Options Deduction Worksheet");
        break;
    case 25100:
        lineTitle = tr("Field 25100 - Limited Partnership Loss Worksheet");
        break;
    case 25200:
        lineTitle = tr("Field 25200 - Non-capital Loss Worksheet");
        break;
    case 25600:
        lineTitle = tr("Field 25600 - Additional Deduction Worksheet");
        break;
    default:
        return nullptr;
    }
    PpgWizardPage* ws = T1WorksheetPages::create(line, *t, this, title, lineTitle);
    if (ws && line == 23200) {
        // The other-deductions worksheet is taller here than on the resident page.
        ws->m_nExtraWidth = 200;
        ws->m_nExtraHeight = 220;
    }
    return ws;
}
