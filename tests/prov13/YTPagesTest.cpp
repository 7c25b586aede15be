// The Yukon forms' pages: each form hands out its pages in order, each widget bound to the field
// of its name.
#include "PageTestSupport.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include <gtest/gtest.h>

TEST(YTPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    TaxData_YT_Tax tax;
    pagetest::expectPagesBound(tax, {"TaxForm_YT_Tax_tab1", "TaxForm_YT_Tax_tab2", "TaxForm_YT_Tax_tab3"},
                               {"fld_base_amount", "fld_6150", "fld_YT_tax"}, pagetest::fieldsOf(tax));
    TaxData_YT_Credit credit;
    pagetest::expectPagesBound(credit, {"TaxForm_YT_Credit_tab1"}, {"fld_63857"}, pagetest::fieldsOf(credit));
    TaxData_YT_NewC1 firstNations;
    pagetest::expectPagesBound(firstNations, {"TaxForm_YT_NewC1_tab1"}, {"fld_432"},
                               pagetest::fieldsOf(firstNations));
    TaxData_YT_Sch2 sch2;
    pagetest::expectPagesBound(sch2, {"TaxForm_YT_Sch2_tab1"}, {"fld_result"}, pagetest::fieldsOf(sch2));
    TaxData_YT_Sch11 sch11;
    pagetest::expectPagesBound(sch11, {"TaxForm_YT_Sch11_tab1"}, {"fld_carry"}, pagetest::fieldsOf(sch11));
    TaxData_YT_Sch14 sch14;
    pagetest::expectPagesBound(sch14, {"TaxForm_YT_Sch14_tab1", "TaxForm_YT_Sch14_tab2"}, {"fld_F63856", "fld_F63855"},
                               pagetest::fieldsOf(sch14));
    TaxData_YT_T1232 t1232;
    pagetest::expectPagesBound(t1232, {"TaxForm_YT_T1232_tab1"}, {"fld_line8"}, pagetest::fieldsOf(t1232));
}
