#include "CWizData_NB.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_NB::CWizData_NB() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_NB::~CWizData_NB() = default;

int CWizData_NB::Calculate02()
{
    for (CFloatField* f : {&wiz_6156, &wiz_6155, &wiz_6167})
        amountrules::floorAtZero(*f);
    return 0;
}
