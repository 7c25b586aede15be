#include "CWizData_BC.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_BC::CWizData_BC()
    : CTaxData_Form(TAXWIZARD_Province), wiz_60490(0.0, 0), wiz_UnusedVC(0.0, 0), wiz_6051(0.0, 0), wiz_6040(0.0, 0),
      wiz_6045(0.0, 0), wiz_6047(0.0, 0)
{
}

CWizData_BC::~CWizData_BC() = default;

int CWizData_BC::Calculate02()
{
    for (CFloatField* f : {&wiz_60490, &wiz_UnusedVC, &wiz_6051, &wiz_6040, &wiz_6045, &wiz_6047})
        amountrules::floorAtZero(*f);
    return 0;
}
