#include "CWizData_Ontario.h"
#include "FormkitTypes.h"

CWizData_Ontario::CWizData_Ontario()
    : CTaxData_Form(TAXWIZARD_Ontario), fld_InvoluntarySeparation(0, 0), fld_ApplyOEPTC(0, 0), fld_RentPaid(0.0, 0),
      fld_PropertyTaxPaid(0.0, 0), fld_StudentResidence(0, 0), fld_PoliticalContributions(0.0, 0)
{
}

CWizData_Ontario::~CWizData_Ontario() = default;

int CWizData_Ontario::Calculate02()
{
    for (CFloatField* f : {&fld_RentPaid, &fld_PropertyTaxPaid, &fld_PoliticalContributions})
        if (f->value < 0.0)
            f->value = 0.0;
    return 0;
}
