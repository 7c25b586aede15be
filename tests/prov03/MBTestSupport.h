#pragma once
// Helpers of the Manitoba suites: the brackets as the manager loads them, and a full-year
// resident's MB428 with a given income.
#include "CMBTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_MB_Tax.h"

namespace mbtest {

// The Manitoba brackets of the year, as the manager fills them.
inline const STRUCT_TAX_STAIRS_JURISDICTION& mbBrackets()
{
    static CMBTaxManager manager;
    static DependantInfoStruct deps;
    if (manager.getTaxStairs().isEmpty())
        manager.setDepInfo(&deps);
    return manager.getTaxStairs();
}

// A full-year Manitoba resident with the given taxable and net income and no other
// allocation (the manager's 100 without a T2203).
inline void loadIncome(TaxData_MB_Tax& mb, double taxableIncome, double netIncome)
{
    mb.setMainTaxProvince(PROV_MB);
    mb.fld_t2203_mb_percent = 100.0;
    mb.fld_t1_260 = taxableIncome;
    provtax::loadBracket(mbBrackets(), taxableIncome, mb.fld_basic_inc, mb.fld_rate, mb.fld_base_tax);
    mb.fld_F23600 = netIncome;
    mb.m_netIncForCredit = netIncome;
}

// The manager's call order, without the forms it reads in between.
inline void runMBTax(TaxData_MB_Tax& mb)
{
    mb.CalculateBeforeS11();
    mb.CalculateBeforeForeignTaxCredit();
    mb.CalculateLine74();
    mb.CalculateLine76();
    mb.CalculateLine78();
    mb.CalculateLine80();
    mb.CalculateLine82();
}

} // namespace mbtest
