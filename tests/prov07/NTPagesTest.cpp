// The Northwest Territories forms' pages: each form hands out its pages in order, each widget
// bound to the field of its name.
#include "PageTestSupport.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include <gtest/gtest.h>

TEST(NTPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    TaxData_NT_Tax tax;
    pagetest::expectPagesBound(tax, {"TaxForm_NT_Tax_tab1", "TaxForm_NT_Tax_tab2", "TaxForm_NT_Tax_tab3"},
                               {"fld_base_amount", "fld_6150", "fld_NT_tax"}, pagetest::fieldsOf(tax));
    TaxData_NT_Credit credit;
    pagetest::expectPagesBound(credit, {"TaxForm_NT_Credit_tab1"}, {"fld_62510"}, pagetest::fieldsOf(credit));
    TaxData_NT_Sch2 sch2;
    pagetest::expectPagesBound(sch2, {"TaxForm_NT_Sch2_tab1"}, {"fld_result"}, pagetest::fieldsOf(sch2));
    TaxData_NT_Sch11 sch11;
    pagetest::expectPagesBound(sch11, {"TaxForm_NT_Sch11_tab1"}, {"fld_21"}, pagetest::fieldsOf(sch11));
}
