#include "CWizData_Dependant.h"
#include "TaxForm_Wizard_Dependant_tab1.h"

CWizData_Dependant::Slot::Slot()
    : fld_firstname("", 80)
    , fld_lastname("", 80)
    , fld_relation(0, FIELD_ATTR_1)
    , fld_dob(0, FIELD_ATTR_NONE)
    , fld_netinc(0.0, 0)
    , fld_Infirm(0, FIELD_ATTR_1)
    , fld_infirmnature("", 80)
    , fld_addr("", 160)
    , fld_iProv(0, FIELD_ATTR_1)
{
}

CWizData_Dependant::CWizData_Dependant() : CTaxData_Form(TAXWIZARD_Dependant) {}

CWizData_Dependant::~CWizData_Dependant() = default;

int CWizData_Dependant::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Wizard_Dependant_tab1(1, this, parent));
    return 1;
}

int CWizData_Dependant::Calculate02()
{
    for (Slot& s : m_slots)
        if (s.fld_netinc.value < 0.0)
            s.fld_netinc.value = 0.0;
    return 0;
}

CWizData_Dependant::Slot* CWizData_Dependant::slot(int number)
{
    return number >= 1 && number <= kSlots ? &m_slots[size_t(number - 1)] : nullptr;
}

const CWizData_Dependant::Slot* CWizData_Dependant::slot(int number) const
{
    return number >= 1 && number <= kSlots ? &m_slots[size_t(number - 1)] : nullptr;
}
