#include "DlgOptimizeReturn.h"
#include "AppMessages.h"
#include "CString.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "ui_DlgOptimizeReturn.h"

namespace {
constexpr int kSch9 = 9;
constexpr int kT1032 = 118;
constexpr int kFullNameItem = 17;

QString money(double amount) { return QStringLiteral("%1").arg(amount, 0, 'f', 2); }

QString fullName(const IndividualTaxData* person)
{
    CString name;
    person->GetInfoText(kFullNameItem, name);
    return QString(name);
}

template <class Form> Form* formOf(IndividualTaxData* person, int type)
{
    return qobject_cast<Form*>(person->GetTaxForm(type, 0, true));
}
} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(ReturnFileData* workingCopy, const DataShareAmtDlg* amounts, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgOptimizeReturn), m_pReturn(workingCopy), m_pAmounts(amounts)
{
    m_dMaxPension = amounts->fld_Pension_1.value;
    m_dTotalDonations = amounts->fld_Donation_1.value + amounts->fld_Donation_2.value + amounts->fld_Donation_3.value;
    IndividualTaxData* p1 = m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* split1 = formOf<TaxData_T1032_New>(p1, kT1032);
    auto* split2 = formOf<TaxData_T1032_New>(p2, kT1032);
    if (split1 && split2)
        m_dPension = m_dBestPensionSplit = split1->fld_ElectedSplitAmt.value;
    if (formOf<TaxData_Sch9>(p1, kSch9) && formOf<TaxData_Sch9>(p2, kSch9))
        m_dDonation = m_dStartDonation = amounts->fld_Donation_1.value + 0.5 * amounts->fld_Donation_3.value;

    ui->setupUi(this);
    setWindowTitle(tr("Optimize Tax Return"));
    connect(ui->sldPensionSplit, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderPensionChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderDonationChanged);
    connect(ui->btnReCalc, &QPushButton::clicked, this, &DlgOptimizeReturn::on_btnReCalc);
}

DlgOptimizeReturn::~DlgOptimizeReturn() { delete ui; }

void DlgOptimizeReturn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QString name1 = fullName(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1));
    const QString name2 = fullName(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2));
    for (QLabel* label : {ui->lblName1, ui->lblFullName1, ui->lblBestFullName1})
        label->setText(name1);
    for (QLabel* label : {ui->lblName2, ui->lblFullName2, ui->lblBestFullName2})
        label->setText(name2);
    ui->lblMaxPension->setText(money(m_dMaxPension));
    ui->sldPensionSplit->setRange(0, int(m_dMaxPension));
    ui->lblMaxDonation->setText(money(m_dTotalDonations));
    ui->sldDonation->setRange(0, int(m_dTotalDonations));
    RefreshResults();
    ui->lblBestResultTitle->setText(tr("Best Result: pension split = [%1]").arg(money(m_dBestPensionSplit)));
    ui->lblBestResult1->setText(QString(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetSummaryText()));
    ui->lblBestResult2->setText(QString(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetSummaryText()));
    ui->lblFamilyBest->setText(QString(m_pReturn->GetFamilySummaryLine()));
}

// Setting a slider moves the copy to its whole-dollar position before this goes on.
void DlgOptimizeReturn::RefreshResults()
{
    ui->sldPensionSplit->setValue(int(m_dPension));
    ui->edtPension->setText(money(m_dPension));
    ui->sldDonation->setValue(int(m_dDonation));
    ui->edtDonation1->setText(money(m_dDonation));
    ui->edtDonation2->setText(money(m_dTotalDonations - m_dDonation));
    ui->lblResult1->setText(QString(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetSummaryText()));
    ui->lblResult2->setText(QString(m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetSummaryText()));
    ui->lblFamilyResult->setText(QString(m_pReturn->GetFamilySummaryLine()));
}

void DlgOptimizeReturn::ApplyAmounts()
{
    IndividualTaxData* p1 = m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = m_pReturn->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* sch9a = formOf<TaxData_Sch9>(p1, kSch9);
    auto* sch9b = formOf<TaxData_Sch9>(p2, kSch9);
    if (sch9a)
        sch9a->m_shareDonationAdj = m_dDonation - m_pAmounts->fld_Donation_1.value;
    if (sch9b)
        sch9b->m_shareDonationAdj = m_dTotalDonations - m_dDonation - m_pAmounts->fld_Donation_2.value;
    m_pReturn->Calculate(0, sch9a);
    auto* split1 = formOf<TaxData_T1032_New>(p1, kT1032);
    auto* split2 = formOf<TaxData_T1032_New>(p2, kT1032);
    if (split1 && split2) {
        split1->fld_ElectedSplitAmt = m_dPension;
        split2->fld_ElectedSplitAmt = m_dPension;
    }
    m_pReturn->Calculate(0, split1);
}

void DlgOptimizeReturn::onSliderPensionChanged(int position)
{
    WaitCursor wait;
    m_dPension = position;
    ApplyAmounts();
    RefreshResults();
}

void DlgOptimizeReturn::onSliderDonationChanged(int position)
{
    WaitCursor wait;
    m_dDonation = position;
    ApplyAmounts();
    RefreshResults();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    WaitCursor wait;
    m_dDonation = m_dStartDonation;
    ui->sldDonation->setValue(int(m_dDonation));
    m_dPension = m_dBestPensionSplit;
    ui->sldPensionSplit->setValue(int(m_dPension));
    ApplyAmounts();
    RefreshResults();
}

void DlgOptimizeReturn::on_btnOptimize_clicked() { accept(); }

void DlgOptimizeReturn::on_btnClose_clicked() { reject(); }
