#include "TaxForm_T2125_New_tab1.h"
#include "TaxData_T2125_New.h"
#include "ExternalLinks.h"
#include "MyEvent.h"
#include "WST2125Busi_tab1.h"
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include "ui_TaxForm_T2125_New_tab1.h"

TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2125_New_tab1)
{
    m_ui->setupUi(this);
    connect(m_ui->btnCopy_From_T1_Addr, &QPushButton::clicked, this, &TaxForm_T2125_New_tab1::on_btnCopyT1Addr);
}

TaxForm_T2125_New_tab1::~TaxForm_T2125_New_tab1() { delete m_ui; }

void TaxForm_T2125_New_tab1::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T2125_New_tab1& u = *m_ui;
    u.fld_busi_sales->setLineId(kT2125BusinessIncomeLine);
    u.fld_prof_fee->setLineId(kT2125ProfessionalIncomeLine);
    bindCheck(u.fld_bPlacementAgencyIncome, t->fld_bPlacementAgencyIncome);
    bindText(u.fld_name, t->fld_name);
    bindText(u.fld_SIN, t->fld_SIN);
    bindDate(u.fld_beginperiod, t->fld_beginperiod);
    bindDate(u.fld_endperiod, t->fld_endperiod);
    bindCheck(u.fld_bLastYear, t->fld_bLastYear);
    bindText(u.fld_businessname, t->fld_businessname);
    bindText(u.fld_GSTNumber, t->fld_GSTNumber);
    bindText(u.fld_mainprod, t->fld_mainprod);
    bindText(u.fld_industrycode, t->fld_industrycode);
    bindText(u.fld_businessaddr, t->fld_businessaddr);
    bindText(u.fld_town, t->fld_town);
    u.fld_iProv->LoadProvs();
    bindList(u.fld_iProv, t->fld_iProv);
    bindText(u.fld_postcode, t->fld_postcode);
    bindText(u.fld_partnerID, t->fld_partnerID);
    bindText(u.fld_preparer, t->fld_preparer);
    bindCheck(u.fld_bOverwritePercentIfShared, t->fld_bOverwritePercentIfShared);
    bindText(u.fld_taxshelter_num, t->fld_taxshelter_num);
    u.fld_percentowner->m_decimals = 4;
    bindAmount(u.fld_percentowner, t->fld_percentowner);
    bindChoice(u.fld_accountmethod, t->fld_accountmethod);
    u.fld_websites->m_decimals = 0;
    bindAmount(u.fld_websites, t->fld_websites);
    bindText(u.fld_http_1, t->fld_http_1);
    bindText(u.fld_http_2, t->fld_http_2);
    bindText(u.fld_http_3, t->fld_http_3);
    bindText(u.fld_http_4, t->fld_http_4);
    bindText(u.fld_http_5, t->fld_http_5);
    u.fld_webincome_percent->m_decimals = 4;
    bindAmount(u.fld_webincome_percent, t->fld_webincome_percent);
    bindChoice(u.fld_IsBusiOrProf, t->fld_IsBusiOrProf);
    bindAmount(u.fld_busi_sales, t->fld_busi_sales);
    bindAmount(u.fld_busi_gst, t->fld_busi_gst);
    bindAmount(u.fld_b4_8000_busi, t->fld_b4_8000_busi);
    bindAmount(u.fld_busi_ii, t->fld_busi_ii);
    bindAmount(u.fld_busi_iii, t->fld_busi_iii);
    bindShownAmount(u.fld_busi_iv_1, t->fld_busi_iv);
    bindAmount(u.fld_busi_iv, t->fld_busi_iv);
    bindAmount(u.fld_8000_busi, t->fld_8000_busi);
    bindAmount(u.fld_prof_fee, t->fld_prof_fee);
    bindAmount(u.fld_prof_gst, t->fld_prof_gst);
    bindAmount(u.fld_prof_after_wip1, t->fld_prof_after_wip1);
    bindAmount(u.fld_prof_ii, t->fld_prof_ii);
    bindAmount(u.fld_prof_iii, t->fld_prof_iii);
    bindAmount(u.fld_prof_iv, t->fld_prof_iv);
    bindShownAmount(u.fld_prof_iv_1, t->fld_prof_iv);
    bindAmount(u.fld_prof_wip2, t->fld_prof_wip2);
    bindAmount(u.fld_prof_8000, t->fld_prof_8000);
    bindAmount(u.fld_8000, t->fld_8000);
    bindAmount(u.fld_8290, t->fld_8290);
    bindAmount(u.fld_8230, t->fld_8230);
    bindShownAmount(u.fld_before_8299_1, t->fld_before_8299);
    bindAmount(u.fld_before_8299, t->fld_before_8299);
    bindAmount(u.fld_8299, t->fld_8299);
    // The industry-code caption becomes a link to the published list of codes; the address is a
    // setting, opened in the system browser.
    const QString address = formkit::industryCodeAddress();
    u.URL_INDUSTRY_CODE->setTextFormat(Qt::RichText);
    u.URL_INDUSTRY_CODE->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), tr("get industry code")));
    u.URL_INDUSTRY_CODE->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                 | Qt::LinksAccessibleByKeyboard);
    u.URL_INDUSTRY_CODE->setOpenExternalLinks(false);
    connect(u.URL_INDUSTRY_CODE, &QLabel::linkActivated, this, [](const QString& link) { formkit::openExternalLink(QUrl(link)); },
            Qt::UniqueConnection);
}

PpgWizardPage* TaxForm_T2125_New_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T2125_New*>(m_form);
    if (!t)
        return nullptr;
    if (line == kT2125BusinessIncomeLine) {
        title = tr("Business Income Worksheet");
        return new WST2125Busi_tab1(&t->fld_ws_busi_sales, t, this);
    }
    if (line == kT2125ProfessionalIncomeLine) {
        title = tr("Professional Income Worksheet");
        return new WST2125Busi_tab1(&t->fld_ws_prof_fee, t, this);
    }
    return nullptr;
}

void TaxForm_T2125_New_tab1::on_btnCopyT1Addr()
{
    // The return tab copies the address and refreshes its pages before this returns.
    MyEvent copy(kEventCopyT1AddressToBusiness, 0);
    sendToReceiver(&copy);
}
