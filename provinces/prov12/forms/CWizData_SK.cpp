#include "CWizData_SK.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_SK::CWizData_SK() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_SK::~CWizData_SK() = default;

int CWizData_SK::Calculate02()
{
    for (CFloatField* f : {&wiz_6368, &wiz_vc_sk, &wiz_vc_fed, &wiz_mineralcredit})
        amountrules::floorAtZero(*f);
    return 0;
}
