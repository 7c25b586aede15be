#include "TaxForm_NonResi_T1_tab1.h"
#include "PpgWizardPage.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_Page1_Base.h"
#include "ui_TaxForm_NonResi_T1_tab1.h"
#include <memory>

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_NonResi_T1_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_NonResi_T1_tab1::~TaxForm_NonResi_T1_tab1() { delete m_ui; }

void TaxForm_NonResi_T1_tab1::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab1& u = *m_ui;

    bindIdentification(u, *t);
    bindText(u.fld_iCountryPrint, t->fld_iCountryPrint);
    // The province of self-employment is chosen from the same list as the mailing province.
    u.fld_iProvSelfEmp->LoadProvs();
    bindList(u.fld_iProvSelfEmp, t->fld_iProvSelfEmp);
    bindChoice(u.fld_177, t->fld_177);
    bindCheck(u.fld_ws_NR_Section116, t->fld_ws_NR_Section116);
    bindCheck(u.fld_ws_DM_ForQC, t->fld_ws_DM_ForQC);
    bindChoice(u.fld_ws_DM_FilingQRO, t->fld_ws_DM_FilingQRO);

    // The country codes are those of the tax authority's non-resident withholding guide.
    u.Label_CountryCode3->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                      .arg(TaxForm_T1New_Page1_Base::countryCodeHelpUrl(),
                                           tr("Country Code (3-Letter)")));
    u.Label_CountryCode3->setTextFormat(Qt::RichText);
    u.Label_CountryCode3->setTextInteractionFlags(Qt::TextBrowserInteraction);
    u.Label_CountryCode3->setOpenExternalLinks(true);

    u.fld_SpouseF236->setLineId(236);
}

PpgWizardPage* TaxForm_NonResi_T1_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    if (line != 236)
        return nullptr;
    PpgWizardPage* ws = lineWorksheet(line, title);
    if (ws) {
        // This page's spouse worksheet needs more height than the resident one.
        ws->m_nExtraWidth = 130;
        ws->m_nExtraHeight = 100;
    }
    return ws;
}
