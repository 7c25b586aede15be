// The return tab's what-if tools: the optimiser of a coupled return and tax planning. Both
// work on a copy of the return; the optimiser's pension split is the only value that may
// come back, and only when the user sets it.
#include "AppMessages.h"
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "ShareAmtDlg_tab1.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WizardBase.h"
#include <memory>

namespace {
constexpr int kSch9 = 9;
constexpr int kT1032 = 118;
constexpr int kShareWizardWidth = 930;
constexpr int kShareWizardHeight = 540;

TaxData_T1032_New* splitFormOf(IndividualTaxData* person)
{
    return qobject_cast<TaxData_T1032_New*>(person->GetTaxForm(kT1032, 0, false));
}

bool isPensioner(const TaxData_T1032_New* form)
{
    return form && form->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner;
}

// A person's claimed donations; none without a Schedule 9, which is not added to the return.
double claimedDonations(IndividualTaxData* person)
{
    auto* sch9 = qobject_cast<TaxData_Sch9*>(person->GetTaxForm(kSch9, 0, false));
    return sch9 ? sch9->fld_1.value : 0.0;
}
} // namespace

ReturnFileData* Form_Return::MakeWorkingCopy() const
{
    auto* copy = new ReturnFileData(m_pData->GetPerFormProvince());
    *copy = *m_pData;
    return copy;
}

int Form_Return::OptimizeReturn()
{
    if (!m_pData->IsCoupled()) {
        AppMsgInformation(tr("Right now, optimize function is only targeted coupled tax return for married/common-law "
                             "tax returns."));
        return -1;
    }
    IndividualTaxData* p1 = m_pData->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = m_pData->GetTaxDataByIndex(ReturnFileData::kPerson2);

    DataShareAmtDlg amounts;
    amounts.fld_Donation_1_Claimed = claimedDonations(p1);
    amounts.fld_Donation_2_Claimed = claimedDonations(p2);

    TaxData_T1032_New* split1 = splitFormOf(p1);
    TaxData_T1032_New* split2 = splitFormOf(p2);
    const TaxData_T1032_New* pensioner = nullptr;
    if (isPensioner(split1)) {
        pensioner = split1;
    } else if (split1 && split2) {
        if (!isPensioner(split2)) {
            AppMsgInformation(tr("Please answer who is the pension transferer in form T1032 first."));
            return -1;
        }
        pensioner = split2;
    } else if (!split1 && isPensioner(split2)) {
        pensioner = split2;
    }
    if (pensioner) {
        amounts.fld_Pension_1_Claimed = pensioner->fld_ElectedSplitAmt.value;
        amounts.fld_Pension_2_Claimed = pensioner->fld_ElectedSplitAmt.value;
        amounts.fld_Pension_1 = pensioner->fld_MaxSplitPension.value;
        amounts.fld_Pension_2 = pensioner->fld_MaxSplitPension.value;
    }

    int wizardResult;
    {
        WizardBase wizard(this, tr("Identify Shareable Amounts"));
        auto* page = new ShareAmtDlg_tab1(&amounts, m_pData, &wizard);
        wizard.addPage(page);
        wizard.initUI(kShareWizardWidth, kShareWizardHeight);
        wizard.setButtonText(QWizard::FinishButton, tr("Optimize"));
        wizardResult = wizard.exec();
        wizard.removePage(wizard.pageIds().value(0));
        delete page;
    }
    if (wizardResult != QDialog::Accepted)
        return 0;

    std::unique_ptr<ReturnFileData> copy(MakeWorkingCopy());
    {
        WaitCursor wait;
        copy->ApplyOptimizedSplit(amounts);
    }
    DlgOptimizeReturn dialog(copy.get(), &amounts, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const double bestSplit = dialog.BestPensionSplit();
    copy->FreeData();
    if (!accepted)
        return 0;

    WaitCursor wait;
    if (split1 && split2) {
        for (TaxData_T1032_New* form : {split1, split2}) {
            form->fld_E_overwrite = true;
            form->fld_ElectedSplitAmt = bestSplit;
        }
    }
    m_pData->Calculate(-1, nullptr);
    UpdatePagesFromDoc();
    UpdateResultLines();
    return 1;
}

void Form_Return::RunTaxPlanning()
{
    std::unique_ptr<ReturnFileData> copy(MakeWorkingCopy());
    {
        DlgTaxPlanning dialog(copy.get(), this);
        dialog.exec();
    }
    copy->FreeData();
}
