#include "TaxData_AB_Sch11.h"
#include "AmountRules.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_AB_Sch11_tab1.h"

TaxData_AB_Sch11::TaxData_AB_Sch11() : CTaxData_Form(FORM_AB_Sch11)
{
    for (auto& f : std::initializer_list<std::pair<CFloatField*, const char*>>{
             {&fld_1, "fld_1"}, {&fld_Line8ProvTax, "fld_Line8ProvTax"}, {&fld_7, "fld_7"}, {&fld_8, "fld_8"},
             {&fld_9, "fld_9"}, {&fld_13, "fld_13"}, {&fld_14, "fld_14"}, {&fld_15, "fld_15"}, {&fld_21, "fld_21"}})
        addField(*f.first, f.second);
}

TaxData_AB_Sch11::~TaxData_AB_Sch11() = default;

int TaxData_AB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_AB_Sch11::Calculate01()
{
    provtax::tuitionCarryForward({fld_1, fld_7, fld_8, fld_9, fld_13, fld_14, fld_15, fld_21});
    return 0;
}

bool TaxData_AB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return amountrules::isPresent(fld_21); }

void TaxData_AB_Sch11::ChangeToNewYearData(bool keep)
{
    provtax::rollCarriedAmountIntoLine1(*this, keep, fld_21, fld_1);
}

int TaxData_AB_Sch11::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_AB_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
