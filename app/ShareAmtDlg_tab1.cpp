#include "ShareAmtDlg_tab1.h"
#include "CString.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "ui_ShareAmtDlg_tab1.h"

ShareAmtDlg_tab1::ShareAmtDlg_tab1(CWSBaseData* data, ReturnFileData* taxReturn, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent), m_pReturn(taxReturn), ui(new Ui::ShareAmtDlg_tab1)
{
    ui->setupUi(this);
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1() { delete ui; }

void ShareAmtDlg_tab1::AssociateWorksheetData()
{
    auto* d = dynamic_cast<DataShareAmtDlg*>(m_data);
    if (!d)
        return;
    const std::pair<DoubleLineEdit*, CFloatField*> rows[] = {
        {ui->fld_BankInterest_1_Claimed, &d->fld_BankInterest_1_Claimed},
        {ui->fld_BankInterest_1, &d->fld_BankInterest_1},
        {ui->fld_BankInterest_2_Claimed, &d->fld_BankInterest_2_Claimed},
        {ui->fld_BankInterest_2, &d->fld_BankInterest_2},
        {ui->fld_BankInterest_3, &d->fld_BankInterest_3},
        {ui->fld_Donation_1_Claimed, &d->fld_Donation_1_Claimed},
        {ui->fld_Donation_1, &d->fld_Donation_1},
        {ui->fld_Donation_2_Claimed, &d->fld_Donation_2_Claimed},
        {ui->fld_Donation_2, &d->fld_Donation_2},
        {ui->fld_Donation_3, &d->fld_Donation_3},
        {ui->fld_CapGain_1_Claimed, &d->fld_CapGain_1_Claimed},
        {ui->fld_CapGain_1, &d->fld_CapGain_1},
        {ui->fld_CapGain_2_Claimed, &d->fld_CapGain_2_Claimed},
        {ui->fld_CapGain_2, &d->fld_CapGain_2},
        {ui->fld_CapGain_3, &d->fld_CapGain_3},
        {ui->fld_Pension_1_Claimed, &d->fld_Pension_1_Claimed},
        {ui->fld_Pension_1, &d->fld_Pension_1},
        {ui->fld_Pension_2_Claimed, &d->fld_Pension_2_Claimed},
        {ui->fld_Pension_2, &d->fld_Pension_2},
    };
    // The layout disables what the user may not change: those are shown only.
    for (const auto& row : rows) {
        if (row.first->isEnabled())
            bindAmount(row.first, *row.second);
        else
            bindShownAmount(row.first, *row.second);
    }
}

bool ShareAmtDlg_tab1::validatePage() { return true; }

void ShareAmtDlg_tab1::showEvent(QShowEvent* event)
{
    PpgWizardPage::showEvent(event);
    if (!m_pReturn)
        return;
    CString name1, name2;
    m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetInfoText(17, name1);
    m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetInfoText(17, name2);
    ui->FullName1->setText(QString(name1));
    ui->FullName2->setText(QString(name2));
}
