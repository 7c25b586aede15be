#include "TaxForm_NonResi_T1_tab1.h"
#include "PpgWizardPage.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_Page1_Base.h"
#include "ui_TaxForm_NonResi_T1_tab1.h"
#include <memory>

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab1& u = *m_ui;

    bindText(u.fld_FirstName, t->fld_FirstName);
    bindText(u.fld_MiddleName, t->fld_MiddleName);
    bindText(u.fld_LastName, t->fld_LastName);
    bindText(u.fld_Addr, t->fld_Addr);
    bindText(u.fld_LargerPOBox, t->fld_LargerPOBox);
    bindText(u.fld_Addr_RR, t->fld_Addr_RR);
    bindText(u.fld_LargerCity, t->fld_LargerCity);
    bindText(u.fld_Phone, t->fld_Phone);
    u.fld_iProvResidence->LoadProvs();
    bindList(u.fld_iProvResidence, t->fld_iProvResidence);
    bindText(u.fld_PostCode, t->fld_PostCode);
    bindCheck(u.fld_bUseForeignAddr, t->fld_bUseForeignAddr);
    bindText(u.fld_CountryCode3, t->fld_CountryCode3);
    bindText(u.fld_USAStateCode2, t->fld_USAStateCode2);
    bindText(u.fld_SinNum, t->fld_SinNum);
    bindDate(u.fld_DOB, t->fld_DOB);
    bindChoice(u.fld_nLanguage, t->fld_nLanguage);
    bindText(u.fld_TPEmail, t->fld_TPEmail);
    bindChoice(u.fld_nMaritalStatus, t->fld_nMaritalStatus);
    bindCheck(u.fld_m_bMarritalChange, t->fld_m_bMarritalChange);
    bindCheck(u.fld_m_bSepLess90Days, t->fld_m_bSepLess90Days);
    bindText(u.fld_iCountryPrint, t->fld_iCountryPrint);
    // The province of self-employment is chosen from the same list as the mailing province.
    u.fld_iProvSelfEmp->LoadProvs();
    bindList(u.fld_iProvSelfEmp, t->fld_iProvSelfEmp);
    bindDate(u.fld_DOD, t->fld_DOD);
    bindText(u.fld_SinNumOfSpouse, t->fld_SinNumOfSpouse);
    bindText(u.fld_FirstNameOfSpouse, t->fld_FirstNameOfSpouse);
    bindDate(u.fld_DOBSpouse, t->fld_DOBSpouse);
    bindAmount(u.fld_SpouseF236, t->fld_SpouseF236);
    bindAmount(u.fld_SpouseUUCB, t->fld_SpouseUUCB);
    bindAmount(u.fld_SpouseUCCBRepayment, t->fld_SpouseUCCBRepayment);
    bindCheck(u.fld_bSpouseSelfEmp, t->fld_bSpouseSelfEmp);
    bindChoice(u.fld_nCitizen, t->fld_nCitizen);
    bindChoice(u.fld_nElectoral, t->fld_nElectoral);
    bindCheck(u.fld_bIndianAct, t->fld_bIndianAct);
    bindChoice(u.fld_177, t->fld_177);
    bindCheck(u.fld_ws_NR_Section116, t->fld_ws_NR_Section116);
    bindCheck(u.fld_ws_DM_ForQC, t->fld_ws_DM_ForQC);
    bindChoice(u.fld_ws_DM_FilingQRO, t->fld_ws_DM_FilingQRO);
    bindChoice(u.fld_nForeignProperty, t->fld_nForeignProperty);
    bindChoice(u.fld_m_iSameNameAddrAsLastYear, t->fld_m_iSameNameAddrAsLastYear);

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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t || line != 236)
        return nullptr;
    PpgWizardPage* ws = T1WorksheetPages::create(line, *t, this, title, tr("Spouse Income Worksheet"));
    if (ws) {
        // This page's spouse worksheet needs more height than the resident one.
        ws->m_nExtraWidth = 130;
        ws->m_nExtraHeight = 100;
    }
    return ws;
}
