#include "TaxData_Wizard_General.h"
#include "TaxForm_Wizard_General_tab1.h"

TaxData_Wizard_General::TaxData_Wizard_General()
    : CTaxData_Form(TAXWIZARD_General)
    , fld_language(-1, FIELD_ATTR_NONE)
    , fld_citizen(-1, FIELD_ATTR_NONE)
    , fld_elector(-1, FIELD_ATTR_NONE)
    , fld_foreignprop(-1, FIELD_ATTR_NONE)
    , fld_samename(-1, FIELD_ATTR_NONE)
    , fld_otherdonation(0.0, 0)
    , fld_342(0.0, 342)
    , fld_uniondue(0.0, 0)
    , fld_taxinstalment(0.0, 0)
    , fld_StudentLoanInterest(0.0, 0)
    , fld_bFireFighter(0, 0)
    , fld_bRescueVol(0, 0)
{
    addField(fld_language, "fld_language");
    addField(fld_citizen, "fld_citizen");
    addField(fld_elector, "fld_elector");
    addField(fld_foreignprop, "fld_foreignprop");
    addField(fld_samename, "fld_samename");
    addField(fld_otherdonation, "fld_otherdonation");
    addField(fld_342, "fld_342");
    addField(fld_uniondue, "fld_uniondue");
    addField(fld_taxinstalment, "fld_taxinstalment");
    addField(fld_StudentLoanInterest, "fld_StudentLoanInterest");
    addField(fld_bFireFighter, "fld_bFireFighter");
    addField(fld_bRescueVol, "fld_bRescueVol");
}

TaxData_Wizard_General::~TaxData_Wizard_General() = default;

int TaxData_Wizard_General::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Wizard_General_tab1(1, this, parent));
    return 1;
}

int TaxData_Wizard_General::Calculate02()
{
    // The student loan interest may be negative (a repayment corrected): left as entered.
    for (CFloatField* f : {&fld_taxinstalment, &fld_otherdonation, &fld_342, &fld_uniondue})
        if (f->value < 0.0)
            f->value = 0.0;
    return 0;
}

int TaxData_Wizard_General::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_Wizard_General::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
