#pragma once
// Helpers of the British Columbia suites: the brackets as the manager loads them, and a
// full-year resident's BC428 with a given income.
#include "CBCTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_BC_Tax.h"

namespace bctest {

// The British Columbia brackets of the year, as the manager fills them.
inline const STRUCT_TAX_STAIRS_JURISDICTION& bcBrackets()
{
    static CBCTaxManager manager;
    static DependantInfoStruct deps;
    if (manager.getTaxStairs().isEmpty())
        manager.setDepInfo(&deps);
    return manager.getTaxStairs();
}

// A full-year British Columbia resident with the given taxable and net income and no other
// allocation (the manager's 100 without a T2203).
inline void loadIncome(TaxData_BC_Tax& bc, double taxableIncome, double netIncome)
{
    bc.setMainTaxProvince(PROV_BC);
    bc.fld_t2203_bc_percent = 100.0;
    bc.fld_t1_260 = taxableIncome;
    provtax::loadBracket(bcBrackets(), taxableIncome, bc.fld_basic_inc, bc.fld_rate, bc.fld_base_tax);
    bc.fld_F23600 = netIncome;
    bc.fld_NetInc4Reduction = netIncome;
    bc.m_netIncForCredit = netIncome;
}

// The manager's call order, without the forms it reads in between.
inline void runBCTax(TaxData_BC_Tax& bc)
{
    bc.CalculateBeforeS11();
    bc.CalculateLine65();
    bc.CalculateLine70();
    bc.CalculateLine89();
    bc.CalculateLine91();
}

} // namespace bctest
