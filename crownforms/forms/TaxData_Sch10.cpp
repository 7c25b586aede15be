#include "TaxData_Sch10.h"
#include "TaxForm_Sch10_tab2.h"

TaxData_Sch10::TaxData_Sch10()
    : CTaxData_Form(FORM_Sch10)
    , fld_54375(0.0, 54375)
    , fld_EmpInc(0.0, 0)
    , fld_AfterEmpInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PartALine5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PartALine7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PartALine9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F31215(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_54377(0.0, 54377)
    , fld_54388(0.0, 54388)
    , fld_After54388(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PartBLine15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F31210(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EIEarning(0.0, 0)
    , fld_PartCLine20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EIPremium(0.0, 0)
    , fld_PartCLine22(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F45000(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F31200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_54375, "fld_54375");
    addField(fld_EmpInc, "fld_EmpInc");
    addField(fld_AfterEmpInc, "fld_AfterEmpInc");
    addField(fld_PartALine5, "fld_PartALine5");
    addField(fld_PartALine7, "fld_PartALine7");
    addField(fld_PartALine9, "fld_PartALine9");
    addField(fld_F31215, "fld_F31215");
    addField(fld_54377, "fld_54377");
    addField(fld_54388, "fld_54388");
    addField(fld_After54388, "fld_After54388");
    addField(fld_PartBLine15, "fld_PartBLine15");
    addField(fld_F31210, "fld_F31210");
    addField(fld_EIEarning, "fld_EIEarning");
    addField(fld_PartCLine20, "fld_PartCLine20");
    addField(fld_EIPremium, "fld_EIPremium");
    addField(fld_PartCLine22, "fld_PartCLine22");
    addField(fld_F45000, "fld_F45000");
    addField(fld_F31200, "fld_F31200");
}

TaxData_Sch10::~TaxData_Sch10() = default;

int TaxData_Sch10::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch10_tab2(1, this, parent));
    return 1;
}

int TaxData_Sch10::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_Sch10::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int TaxData_Sch10::Calculate01() { return 0; }
