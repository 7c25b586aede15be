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
