#include "TaxData_RRSPContrib.h"
#include "TaxForm_RRSPContrib_tab1.h"

TaxData_RRSPContrib::TaxData_RRSPContrib()
    : CTaxData_Form(TAXWIZARD_RRSPContrib)
    , fld_2(0.0, 2)
    , fld_spouse_2(0.0, 0)
    , fld_3(0.0, 3)
    , fld_spouse_3(0.0, 0)
    , fld_245(false, 0.0, 245, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RRSP_limit(0.0, 0)
    , fld_RRSP_Unused(0.0, 0)
{
    addField(fld_2, "fld_2");
    addField(fld_spouse_2, "fld_spouse_2");
    addField(fld_3, "fld_3");
    addField(fld_spouse_3, "fld_spouse_3");
    addField(fld_245, "fld_245");
    addField(fld_RRSP_limit, "fld_RRSP_limit");
    addField(fld_RRSP_Unused, "fld_RRSP_Unused");
}

TaxData_RRSPContrib::~TaxData_RRSPContrib() = default;

int TaxData_RRSPContrib::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RRSPContrib_tab1(1, this, parent));
    return 1;
}

int TaxData_RRSPContrib::Calculate02()
{
    fld_245 = fld_2.value + fld_spouse_2.value + fld_3.value + fld_spouse_3.value;
    return 0;
}

int TaxData_RRSPContrib::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_RRSPContrib::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
