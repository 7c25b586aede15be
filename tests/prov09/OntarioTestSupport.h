#pragma once
// Helpers shared by the Ontario form suites: filling every field (record helpers come from
// FormTestSupport), and the call order in which the Ontario manager drives ON428.
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "FormTestSupport.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_ON_Tax.h"

namespace ontest {

using formtest::fillFields;
using formtest::load;
using formtest::store;

using formtest::fillEverything;

// The Ontario brackets of the year as the manager's table holds them.
inline const STRUCT_TAX_STAIRS_JURISDICTION& ontarioBrackets()
{
    static STRUCT_TAX_STAIRS_JURISDICTION table = [] {
        STRUCT_TAX_STAIRS_JURISDICTION t;
        t.addLevel(0.0, 0.0505, 0.0);
        t.addLevel(52886.0, 0.0915, 2670.74);
        t.addLevel(105775.0, 0.1116, 7510.09);
        t.addLevel(150000.0, 0.1216, 12445.60);
        t.addLevel(220000.0, 0.1316, 20957.60);
        return t;
    }();
    return table;
}

// A person resident in Ontario with no income allocated elsewhere (the manager's 100 without
// a T2203).
inline void residentInOntario(TaxData_ON_Tax& on)
{
    on.setMainTaxProvince(9);
    on.fld_t2203_on_percent = 100.0;
}

// A full-year Ontario resident with the given taxable and net income, as the manager loads them.
inline void loadIncome(TaxData_ON_Tax& on, double taxableIncome)
{
    residentInOntario(on);
    on.fld_t1_260 = taxableIncome;
    double threshold = 0.0, rate = 0.0, tax = 0.0;
    ontarioBrackets().CalcAlgoForSetFieldsToCalcTax(taxableIncome, threshold, rate, tax);
    on.fld_base_inc = threshold;
    on.fld_tax_rate = rate;
    on.fld_base_tax = tax;
    on.fld_F23600 = taxableIncome;
    on.m_dNetIncomeForCredit = taxableIncome;
}

// The manager's call order, without the forms it reads in between.
inline void runOntarioTax(TaxData_ON_Tax& on)
{
    on.CalculateBeforeS11();
    on.CalculateBeforeForeignTaxCredit(true);
    on.CalculateBeforeForeignTaxCredit(false);
    on.CalculateAfterForeignTaxCredit();
    on.CalculateAfterLiftCredit();
    on.CalculateTax();
}

} // namespace ontest
