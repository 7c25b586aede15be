// The return tab's side of the T778 page's two buttons.
#include "AppMessages.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxData_T778New.h"
#include "TreeItem.h"

void Form_Return::ShowDependantsInterview()
{
    IndividualTaxData* person = m_pData->GetCurrentTaxData();
    if (!person)
        return;
    // The interview item of the tree, when the tree lists it: choosing it shows its page.
    FolderView* tree = Tree();
    TreeItem* wizards = tree->WizardSection();
    for (int i = 0; wizards && i < wizards->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(wizards->child(i));
        if (item->GetDataEntry() && item->GetDataEntry()->nType == TAXWIZARD_Dependant) {
            tree->setCurrentItem(item);
            return;
        }
    }
    ShowForm(-1, person->GetWizardData(TAXWIZARD_Dependant, true));
}

int Form_Return::CopyChildCareToSpouse()
{
    auto* own = dynamic_cast<TaxData_T778New*>(m_pShownForm);
    IndividualTaxData* spouse = m_pData->GetPartnerTaxData();
    if (!own || !spouse || !m_pData->IsCoupled())
        return -1;
    if (!AppMsgQuestion(tr("Do you want to copy the child care expenses into your spouse's T778 form? The spouse's "
                           "children and payments are replaced."),
                        this))
        return 1;
    auto* theirs = dynamic_cast<TaxData_T778New*>(spouse->GetTaxForm(TaxData_T778New::kFormId, 0, true));
    if (!theirs)
        return -2;
    theirs->SyncWithSpouseT778(own);
    const int result = m_pData->Calculate(-1, nullptr);
    UpdatePagesFromDoc();
    UpdateFormTrees(result != 0, false);
    UpdateResultLines();
    return 0;
}
