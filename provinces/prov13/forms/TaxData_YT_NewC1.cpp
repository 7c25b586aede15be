#include "TaxData_YT_NewC1.h"
#include "TaxForm_YT_NewC1_tab1.h"

TaxData_YT_NewC1::TaxData_YT_NewC1() : CTaxData_Form(FORM_YT_NewC1)
{
    addField(fld_F429Sch1, "fld_F429Sch1");
    addField(fld_441, "fld_441");
    addField(fld_line74_YT428, "fld_line74_YT428");
    addField(fld_toF63860, "fld_toF63860");
    addField(fld_432, "fld_432");
}

TaxData_YT_NewC1::~TaxData_YT_NewC1() = default;

int TaxData_YT_NewC1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_NewC1_tab1(1, this, parent));
    return 1;
}

int TaxData_YT_NewC1::CalculateAbatement()
{
    fld_441 = m_onSettlementLand && isResident() ? fld_F429Sch1 * m_abatementRate : 0.0;
    return 0;
}

int TaxData_YT_NewC1::CalculateCredit()
{
    fld_toF63860 = m_onSettlementLand ? fld_line74_YT428 * kCreditRate : 0.0;
    return 0;
}

int TaxData_YT_NewC1::CalculateTotal()
{
    fld_432 = fld_441 + fld_toF63860;
    if (!m_onSettlementLand || !isResident())
        fld_432.value = 0.0;
    return 0;
}

double TaxData_YT_NewC1::getFederalShareAbatement() const
{
    return m_onSettlementLand ? m_federalShare * m_abatementRate : 0.0;
}

void TaxData_YT_NewC1::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
