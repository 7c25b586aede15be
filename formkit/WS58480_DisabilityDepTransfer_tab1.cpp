#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "CWSDisabilityTransferAmtData.h"

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* data, CTaxData_Form* form, QWidget* parent)
    : WorksheetLinesPage(data, form, parent, tr("Disability amount transferred from a dependant"))
{
    setObjectName(QStringLiteral("WS58480_DisabilityDepTransfer_tab1"));
    if (!data)
        return;
    addDependantLine(tr("Dependant"), data->fld_DepIndex, QStringLiteral("fld_DepIndex"));
    addCheckLine(tr("The dependant was under 18 at the end of the year"), data->fld_bUnder18, QStringLiteral("fld_bUnder18"));
    addAmountLine(tr("Child care and attendant care expenses claimed for the dependant"), data->fld_CareCosts, QStringLiteral("fld_CareCosts"), false);
    addAmountLine(tr("Part of the amount the dependant uses"), data->fld_UsedByDependant, QStringLiteral("fld_UsedByDependant"), false);
    addAmountLine(tr("Amount transferred"), data->fld_TransferAmount, QStringLiteral("fld_TransferAmount"), true);
}

int WS58480_DisabilityDepTransfer_tab1::appendGroup(const std::vector<CWSDisabilityTransferAmtData*>& dependants,
                                                    CTaxData_Form* form, QWidget* parent,
                                                    std::list<PpgWizardPage*>& pages)
{
    int n = 0;
    for (CWSDisabilityTransferAmtData* dep : dependants) {
        auto* page = new WS58480_DisabilityDepTransfer_tab1(dep, form, parent);
        if (n == 0)
            page->pageTag = -20;
        page->setTitle(tr("Dependant %1").arg(++n));
        pages.push_back(page);
    }
    return int(pages.size());
}
