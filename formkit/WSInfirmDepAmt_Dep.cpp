#include "WSInfirmDepAmt_Dep.h"
#include "BaseTaxPage.h"
#include <QComboBox>

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* data, CTaxData_Form* form, BaseTaxPage* parent)
    : WSInfirmDepAmt_SpouseDep(data, form, parent, tr("Caregiver amount for an infirm dependant"))
{
    setObjectName(QStringLiteral("WSInfirmDepAmt_Dep"));
}

void WSInfirmDepAmt_Dep::setCanSelDep(bool canSelect)
{
    if (m_dependant)
        m_dependant->setEnabled(canSelect);
}

bool WSInfirmDepAmt_Dep::canSelDep() const { return m_dependant && m_dependant->isEnabled(); }

int WSInfirmDepAmt_Dep::appendCaregiverGroup(CWSInfirmDepAmtData* first, const QString& firstTitle,
                                             const std::vector<CWSInfirmDepAmtData*>& dependants,
                                             CTaxData_Form* form, BaseTaxPage* parent,
                                             std::list<PpgWizardPage*>& pages)
{
    auto* firstPage = new WSInfirmDepAmt_SpouseDep(first, form, parent);
    firstPage->setTitle(firstTitle);
    pages.push_back(firstPage);
    int n = 0;
    for (CWSInfirmDepAmtData* slot : dependants) {
        auto* page = new WSInfirmDepAmt_Dep(slot, form, parent);
        page->setCanSelDep(false);
        page->setTitle(tr("Infirm dependant %1").arg(++n));
        pages.push_back(page);
    }
    return int(pages.size());
}
