#include "DlgTaxPlanning.h"
#include "AppMessages.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include "ui_DlgTaxPlanning.h"
#include <cmath>

namespace {
constexpr int kSch7 = 7;
constexpr int kSch9 = 9;
constexpr int kFullNameItem = 17;

QString wholeDollars(double amount) { return QStringLiteral("%1").arg(amount, 0, 'f', 0); }

QString resultLine(const CString& name, const CString& summary)
{
    return QStringLiteral("%1 - %2").arg(QString(name), QString(summary));
}
} // namespace

DlgTaxPlanning::DlgTaxPlanning(ReturnFileData* workingCopy, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTaxPlanning), m_pReturn(workingCopy)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tax Planning"));
    m_maxEdits = {ui->edtRRSPMax, ui->edtDonationMax, ui->edtIncomeMax, ui->edtDeductionMax};
    m_sliders = {ui->sldRRSP, ui->sldDonation, ui->sldIncome, ui->sldDeduction};
    m_amountLabels = {ui->lblCurRRSP, ui->lblCurDonation, ui->lblCurIncome, ui->lblCurDeduction};
    for (QLineEdit* edit : m_maxEdits)
        connect(edit, &QLineEdit::editingFinished, this, &DlgTaxPlanning::onLineEditFinished);
    connect(ui->sldRRSP, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderRRSPChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDonationChanged);
    connect(ui->sldIncome, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderIncomeChanged);
    connect(ui->sldDeduction, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDeductionChanged);
    LoadStartValues();
    onLineEditFinished();
}

DlgTaxPlanning::~DlgTaxPlanning() { delete ui; }

void DlgTaxPlanning::showResults(QLabel* first, QLabel* second, QLabel* family)
{
    IndividualTaxData* person = m_pReturn->GetCurrentTaxData();
    first->setText(resultLine(m_strName, person->GetSummaryText()));
    if (m_bCoupled) {
        second->setText(resultLine(m_strPartnerName, m_pReturn->GetPartnerTaxData()->GetSummaryText()));
        family->setText(QStringLiteral("%1 - %2").arg(tr("Family Result"), QString(m_pReturn->GetFamilySummaryLine())));
    } else {
        second->clear();
        family->clear();
    }
}

void DlgTaxPlanning::LoadStartValues()
{
    m_bCoupled = m_pReturn->IsCoupled();
    IndividualTaxData* person = m_pReturn->GetCurrentTaxData();
    person->GetInfoText(kFullNameItem, m_strName);
    if (m_bCoupled)
        m_pReturn->GetPartnerTaxData()->GetInfoText(kFullNameItem, m_strPartnerName);
    showResults(ui->lblResult1_2, ui->lblResult2_2, ui->lblResult3_2);

    if (auto* sch7 = qobject_cast<TaxData_Sch7*>(person->GetTaxForm(kSch7, 0, false))) {
        m_dMax[RRSP] = sch7->fld_10.value;
        m_dAmount[RRSP] = sch7->fld_245.value;
        ui->edtRRSPMax->setText(wholeDollars(m_dMax[RRSP]));
    }
    if (auto* sch9 = qobject_cast<TaxData_Sch9*>(person->GetTaxForm(kSch9, 0, false))) {
        m_dMax[Donation] = m_dAmount[Donation] = sch9->fld_1.value;
        ui->edtDonationMax->setText(wholeDollars(m_dMax[Donation]));
    }
    ShowAfterResults();
}

void DlgTaxPlanning::onLineEditFinished()
{
    for (int k = 0; k < KindCount; ++k) {
        bool number = false;
        double maximum = m_maxEdits[k]->text().trimmed().toDouble(&number);
        if (!number || !std::isfinite(maximum) || maximum < 0.0)
            maximum = 0.0;
        m_dMax[k] = maximum;
        m_maxEdits[k]->setText(wholeDollars(maximum));
        if (m_dAmount[k] > maximum)
            m_dAmount[k] = maximum;
        // Setting the range or the position may apply the plan at once.
        m_sliders[k]->setRange(0, int(maximum));
        m_sliders[k]->setValue(int(m_dAmount[k]));
    }
}

void DlgTaxPlanning::onSliderChanged(Kind kind, int position)
{
    m_dAmount[kind] = position;
    m_amountLabels[kind]->setText(wholeDollars(m_dAmount[kind]));
    ApplyPlan();
}

void DlgTaxPlanning::onSliderRRSPChanged(int position) { onSliderChanged(RRSP, position); }
void DlgTaxPlanning::onSliderDonationChanged(int position) { onSliderChanged(Donation, position); }
void DlgTaxPlanning::onSliderIncomeChanged(int position) { onSliderChanged(Income, position); }
void DlgTaxPlanning::onSliderDeductionChanged(int position) { onSliderChanged(Deduction, position); }

void DlgTaxPlanning::ApplyPlan()
{
    WaitCursor wait;
    IndividualTaxData* person = m_pReturn->GetCurrentTaxData();
    if (auto* sch7 = qobject_cast<TaxData_Sch7*>(person->GetTaxForm(kSch7, 0, true))) {
        // The maximum as its edit shows it, in whole dollars.
        sch7->fld_10 = std::round(m_dMax[RRSP]);
        sch7->fld_ws_2 = m_dAmount[RRSP];
        sch7->fld_ws_3 = 0.0;
        m_pReturn->Calculate(0, sch7);
    }
    if (m_dAmount[Donation] > 0.0 || m_bDonationWritten) {
        if (auto* sch9 = qobject_cast<TaxData_Sch9*>(person->GetTaxForm(kSch9, 0, true))) {
            sch9->fld_ws_1.fld_1_fromother = m_dAmount[Donation];
            sch9->fld_ws_1.fld_1_fromslip = 0.0;
            m_bDonationWritten = true;
            m_pReturn->Calculate(0, sch9);
        }
    }
    if (TaxData_T1New* t1 = person->GetT1()) {
        t1->fld_ws_13000.fld_ws_other_130 = m_dAmount[Income];
        t1->fld_ws_23200.fld_ws_232_other = m_dAmount[Deduction];
        m_pReturn->Calculate(0, t1);
    }
    ShowAfterResults();
}

void DlgTaxPlanning::ShowAfterResults() { showResults(ui->lblResult1_1, ui->lblResult2_1, ui->lblResult3_1); }
