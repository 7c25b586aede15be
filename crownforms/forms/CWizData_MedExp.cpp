#include "CWizData_MedExp.h"
#include "TaxForm_MedExpense_tab1.h"

CWizData_MedExp::Person::Person() : fld_fn("", 40), fld_ln("", 40), fld_bdate(0, FIELD_ATTR_NONE) {}

CWizData_MedExp::Dependant::Dependant() : fld_relation(-1, FIELD_ATTR_NONE) {}

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(TAXWIZARD_MedExp), fld_disabled_nodisablityclaim_me(0, 0) {}

CWizData_MedExp::~CWizData_MedExp() = default;

int CWizData_MedExp::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MedExpense_tab1(1, this, parent));
    return 1;
}

int CWizData_MedExp::Calculate02()
{
    m_me.fld_medexp.Calculate();
    m_spouse.fld_medexp.Calculate();
    for (Dependant& d : m_dependants)
        d.fld_medexp.Calculate();
    return 0;
}

CWizData_MedExp::Dependant* CWizData_MedExp::dependant(int number)
{
    return number >= 1 && number <= kDependants ? &m_dependants[size_t(number - 1)] : nullptr;
}

DataWorksheetMedExp* CWizData_MedExp::worksheet(int id)
{
    if (id == kIdTaxpayer)
        return &m_me.fld_medexp;
    if (id == kIdSpouse)
        return &m_spouse.fld_medexp;
    Dependant* d = dependant(id);
    return d ? &d->fld_medexp : nullptr;
}
