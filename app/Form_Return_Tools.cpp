// The return tab's tools: change of province, decoupling and the validation list.
#include "AppMessages.h"
#include "CTaxData_Form.h"
#include "DataDlgChangeProv.h"
#include "DlgChangeProv_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "DlgValidationMsgs.h"
#include "FolderView.h"
#include "FormkitTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFileData.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include "WizardBase.h"
#include "ui_Form_Return.h"

namespace {
constexpr int kProvinceWizardWidth = 770;
constexpr int kProvinceWizardHeight = 640;
constexpr int kValidationWidth = 750;
constexpr int kValidationHeight = 650;
constexpr int kT1159 = 161;
} // namespace

void Form_Return::DropPagesNow()
{
    QList<QWidget*> shown;
    for (int i = 0; i < ui->tabForm->count(); ++i)
        shown << ui->tabForm->widget(i);
    ClearPages();
    // Their code may live in a plug-in about to go, and their fields in forms about to go.
    qDeleteAll(shown);
    m_pShownForm = nullptr;
}

void Form_Return::ShowCurrentReturnForm()
{
    TaxFormEntry* entry = m_pData->FindCurrentFormEntry(FORM_T1New, 0, false);
    if (!entry || !entry->pForm)
        entry = m_pData->FindCurrentFormEntry(kT1159, 0, false);
    if (entry && entry->pForm)
        ShowForm(0, entry->pForm);
}

int Form_Return::ChangeTaxProvince()
{
    DataDlgChangeProv answers;
    WizardBase wizard(this, tr("Change Tax Province"));
    auto* page = new DlgChangeProv_tab1(&answers, &wizard);
    wizard.addPage(page);
    wizard.initUI(kProvinceWizardWidth, kProvinceWizardHeight);
    const int result = wizard.exec();
    // The page goes before the answers it points to.
    wizard.removePage(wizard.pageIds().value(0));
    delete page;
    if (result != QDialog::Accepted)
        return -1;
    return ApplyProvinceChange(answers.fld_NewTaxProv.value, answers.fld_ChgBoth.value == 0);
}

int Form_Return::ApplyProvinceChange(int newCode, bool both)
{
    const int oldCode = m_pData->GetCurrentTaxData()->GetProvince();
    if (oldCode == newCode) {
        AppMsgInformation(tr("Tax return province is not changed!"), this);
        return kProvinceUnchanged;
    }
    if (m_pData->WouldMovePerson1IntoProvince(newCode, both)) {
        QString text = tr("The taxpayer's return keeps its non-resident jurisdiction: a province or territory can be "
                          "given to the spouse's return only. Nothing is changed.");
        if (m_pData->IsCoupled())
            text += QStringLiteral("\n\n")
                    + tr("To move the spouse, choose the spouse's name above the form tree, then choose \"No (change "
                         "current only)\".");
        AppMsgInformation(text, this);
        return kProvinceRefused;
    }
    {
        WaitCursor wait;
        DropPagesNow();
        m_pData->ChangeProvince(oldCode, newCode, both);
        m_pData->Calculate(0, nullptr);
        UpdateFormTrees(true, true);
        ShowCurrentReturnForm();
        UpdateResultLines();
    }
    AppMsgInformation(tr("Tax return file is changed to the new province, you need to save file the confirm the "
                         "changes."),
                      this);
    return kProvinceChanged;
}

int Form_Return::DeCoupleReturn()
{
    if (!m_pData->IsCoupled())
        return 0;
    // The dialog's OK takes forms away: nothing may show them meanwhile.
    CTaxData_Form* shown = m_pShownForm;
    DropPagesNow();
    DlgDeCoupleReturn dialog(m_pData, this);
    dialog.setWindowTitle(tr("De-Couple Tax Return"));
    if (dialog.exec() != QDialog::Accepted) {
        ShowForm(0, shown);
        return 0;
    }
    WaitCursor wait;
    m_bSuppress = true;
    // The tree's entries may name forms of the person taken out.
    FolderView* tree = ui->treeFolderView;
    tree->ClearSlips();
    tree->ClearForms();
    tree->ClearNotes();
    m_pData->Calculate(-1, nullptr);
    m_pData->FillPersonComboBox(ui->comboBox, false);
    tree->RebuildAll();
    m_bSuppress = false;
    tree->SelectEntry(FolderView::kCategoryForm, 0);
    ShowCurrentReturnForm();
    SetFileInfo(nullptr);
    UpdateResultLines();
    if (m_pMainWindow)
        m_pMainWindow->UpdateTitleAndActions();
    return 1;
}

int Form_Return::ValidateReturn(bool askWarnings, bool askErrors, unsigned char flags)
{
    std::list<ValidationGroup> first, second;
    QString name1, name2;
    const bool coupled = m_pData->IsCoupled();
    // The person shown in the tab comes first.
    const bool spouseFirst = coupled && m_pData->GetCurrentIndex() == ReturnFileData::kPerson2;
    int groups = m_pData->ValidatePerson(flags, first, name1, spouseFirst);
    if (coupled)
        groups += m_pData->ValidatePerson(flags, second, name2, !spouseFirst);
    if (groups < 1) {
        if (askWarnings
            && !AppMsgQuestion(tr("This tax return passes validation check, there are no errors found.\n\nDo you want "
                                  "to view the warning message?"),
                               this))
            return groups;
    } else if (askErrors
               && !AppMsgQuestion(tr("This return contains validation errors. Do you want to view the validation "
                                     "errors?"),
                                  this)) {
        return groups;
    }
    DlgValidationMsgs dialog(this);
    dialog.SetMessages(name1, first, coupled, name2, second);
    dialog.resize(kValidationWidth, kValidationHeight);
    dialog.exec();
    return groups;
}
