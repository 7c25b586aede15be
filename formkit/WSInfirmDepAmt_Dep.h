#pragma once
#include "WSInfirmDepAmt_SpouseDep.h"
#include <list>
#include <vector>

class BaseTaxPage;

// Caregiver amount for one infirm dependant. Whether the user may choose the dependant here is
// the opener's: a page over a dependant chosen elsewhere shows the choice without letting it
// change.
class WSInfirmDepAmt_Dep : public WSInfirmDepAmt_SpouseDep {
    Q_OBJECT
public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData* data, CTaxData_Form* form, BaseTaxPage* parent);

    void setCanSelDep(bool canSelect);
    bool canSelDep() const;

    // The caregiver group of a provincial tax form: the first slot (eligible dependant or
    // spouse, titled firstTitle) then the infirm dependants chosen elsewhere, titled "Infirm
    // dependant n"; appended to pages. Returns the number of pages.
    static int appendCaregiverGroup(CWSInfirmDepAmtData* first, const QString& firstTitle,
                                    const std::vector<CWSInfirmDepAmtData*>& dependants, CTaxData_Form* form,
                                    BaseTaxPage* parent, std::list<PpgWizardPage*>& pages);
};
