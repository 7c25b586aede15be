#include "CWizData_NS.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_NS::CWizData_NS() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_NS::~CWizData_NS() = default;

int CWizData_NS::Calculate02()
{
    for (CFloatField* f : {&wiz_amount1, &wiz_amount2, &wiz_amount3, &wiz_amount4, &wiz_children})
        amountrules::floorAtZero(*f);
    return 0;
}
