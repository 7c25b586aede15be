#include "TaxForm_T1New_Page1_Base.h"
#include "StringLineEdit.h"
#include "T1SyncSpouseAddrEvent.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace {
QString& hostSetting()
{
    static QString host = QStringLiteral("https://www.canada.ca");
    return host;
}

// This base has no meta-object of its own: its texts are translated in the page base's context.
QString pageTr(const char* text) { return QCoreApplication::translate("BaseTaxPage", text); }

struct DonorConsent {
    int jurisdiction;
    const char* text;
};

// Each names the jurisdiction's donor agency; fixed texts, not translated.
const DonorConsent kDonorConsents[] = {
    {PROV_AB,
     "I authorize the CRA to provide my email address to the Government of Alberta(GOA) and the Ministry of Hospital "
     "and Surgical Health Services (HSHS), so that I may receive information sent to me by email on organ and tissue "
     "donation."},
    {PROV_BC,
     "I authorize the CRA to provide my full name, email address and postal code to BC Transplant so that it may "
     "contact or send information to me by email about organ and tissue donation."},
    {PROV_NU,
     "I authorize the CRA to provide my name, mailing address, email address and date of birth to the territory of "
     "Nunavut so that Nunavut may contact or send information to me about organ and tissue donation in order to "
     "maintain the organ and tissue donor registry."},
    {PROV_ON,
     "I authorize the CRA to provide my name and email address to Ontario Health so that Ontario Health (Trillium "
     "Gift of Life) may contact or send information to me by email about organ and tissue donation."},
};

void setLine(QWidget* w, int line)
{
    if (auto* edit = qobject_cast<StringLineEdit*>(w))
        edit->setLineId(line);
}
} // namespace

TaxForm_T1New_Page1_Base::TaxForm_T1New_Page1_Base(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
}

TaxForm_T1New_Page1_Base::~TaxForm_T1New_Page1_Base() = default;

void TaxForm_T1New_Page1_Base::setTaxAuthorityHost(const QString& host) { hostSetting() = host; }

QString TaxForm_T1New_Page1_Base::taxAuthorityHost() { return hostSetting(); }

QString TaxForm_T1New_Page1_Base::countryCodeHelpUrl()
{
    return hostSetting()
           + QStringLiteral("/en/revenue-agency/services/forms-publications/publications/t4061/"
                            "nr4-non-resident-tax-withholding-remitting-reporting.html#P482_43418");
}

const char* TaxForm_T1New_Page1_Base::organDonorConsent(int jurisdiction)
{
    for (const DonorConsent& c : kDonorConsents)
        if (c.jurisdiction == jurisdiction)
            return c.text;
    return nullptr;
}

void TaxForm_T1New_Page1_Base::connectButtons(QAbstractButton* copyAddress, QAbstractButton* foreignAddress)
{
    connect(copyAddress, &QAbstractButton::clicked, this, &TaxForm_T1New_Page1_Base::OnCopyAddrToSpouseReturn);
    connect(foreignAddress, &QAbstractButton::clicked, this, &TaxForm_T1New_Page1_Base::OnUseForeignAddrClicked);
}

TaxData_T1New* TaxForm_T1New_Page1_Base::t1() const { return dynamic_cast<TaxData_T1New*>(m_form); }

void TaxForm_T1New_Page1_Base::AssociateFormData()
{
    if (m_form && m_form->isCoupledReturn()) {
        // The spouse's own return decides these.
        for (QWidget* w : {static_cast<QWidget*>(m_divorced), static_cast<QWidget*>(m_separated),
                           static_cast<QWidget*>(m_single), m_spouseSelfEmployed, m_spouseEntryDate}) {
            if (w)
                w->setEnabled(false);
        }
    }
    if (m_spouseUccb)
        m_spouseUccb->setToolTip(pageTr("For coupled return, it is copied from line 117 of spouse's tax return."));
    if (m_spouseNetIncome)
        m_spouseNetIncome->setToolTip(pageTr("For coupled return, this field is copied from spouse's tax return."));
    if (m_postCodeEdit)
        m_postCodeEdit->setToolTip(pageTr("Enter postal code in street address if not Canada/USA"));
    setLine(m_spouseNetIncome, 236);
    setLine(m_emailEdit, 1001);
    if (m_countryCodeLabel) {
        m_countryCodeLabel->setText(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(countryCodeHelpUrl(), pageTr("3-Letter Country Code")));
        m_countryCodeLabel->setTextFormat(Qt::RichText);
        m_countryCodeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                    | Qt::LinksAccessibleByKeyboard);
        m_countryCodeLabel->setOpenExternalLinks(true);
    }
}

void TaxForm_T1New_Page1_Base::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New* t = t1();
    if (!t)
        return;
    EnableSpouseAmountEdits(t->CanClaimSpouse() || t->canClaimSch2() || t->canClaimT1032());
    if (m_refileLabel) {
        const bool refile = t->fld_ReFile.isChecked();
        if (refile)
            m_refileLabel->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        m_refileLabel->setVisible(refile);
    }
}

void TaxForm_T1New_Page1_Base::PutDataToDoc()
{
    BaseTaxPage::PutDataToDoc();
    TaxData_T1New* t = t1();
    if (!t)
        return;
    // Anything but married (0) or common law (1), unanswered (-1) included.
    if (static_cast<unsigned int>(t->fld_nMaritalStatus.value) > 1 && !t->fld_m_bMarritalChange.isChecked()) {
        t->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 0.0;
        t->fld_ws_spouseinc.fld_SpouseIncomeLine260 = 0.0;
        t->fld_SpouseUUCB = 0.0;
        t->fld_SpouseUCCBRepayment = 0.0;
        t->fld_spouse_RDSP_income = 0.0;
        t->fld_spouse_RDSP_repayment = 0.0;
    }
}

void TaxForm_T1New_Page1_Base::EnableSpouseAmountEdits(bool enable)
{
    for (QWidget* w : {m_spouseNetIncome, m_spouseUccb, m_spouseUccbRepayment, m_spouseRdspIncome,
                       m_spouseRdspRepayment}) {
        if (w)
            w->setEnabled(enable);
    }
}

PpgWizardPage* TaxForm_T1New_Page1_Base::getWorksheetEditDlg(int line, long, QString& title)
{
    TaxData_T1New* t = t1();
    if (!t)
        return nullptr;
    switch (line) {
    case 236:
    case 1001:
        return T1WorksheetPages::create(line, *t, this, title, pageTr(worksheetTitle(line)));
    default:
        return nullptr;
    }
}

void TaxForm_T1New_Page1_Base::OnCopyAddrToSpouseReturn()
{
    T1SyncSpouseAddrEvent event;
    sendToReceiver(&event);
}

void TaxForm_T1New_Page1_Base::OnUseForeignAddrClicked(bool checked)
{
    if (!checked)
        return;
    showInformation(pageTr("Use Foregin Address"),
                    pageTr("Please make sure to select the correct Residency Type for the tax payer in form T1248 "
                       "Schedule D."));
}
