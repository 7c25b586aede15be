#pragma once
#include "WSInfirmDepAmt_SpouseDep.h"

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
};
