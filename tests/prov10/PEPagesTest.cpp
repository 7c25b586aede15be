// The Prince Edward Island forms' pages: each form hands out its pages in order, each widget
// bound to the field of its name.
#include "PageTestSupport.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include <gtest/gtest.h>

TEST(PEPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    TaxData_PE_Tax tax;
    pagetest::expectPagesBound(tax,
                               {"TaxForm_PE_Tax_tab1", "TaxForm_PE_Tax_tab2", "TaxForm_PE_Tax_tab3",
                                "TaxForm_PE_Tax_tab4"},
                               {"fld_base_amount", "fld_6150", "fld_after_AMT", "fld_PE_tax"}, pagetest::fieldsOf(tax));
    TaxData_PE_Sch2 sch2;
    pagetest::expectPagesBound(sch2, {"TaxForm_PE_Sch2_tab1"}, {"fld_result"}, pagetest::fieldsOf(sch2));
    TaxData_PE_Sch11 sch11;
    pagetest::expectPagesBound(sch11, {"TaxForm_PE_Sch11_tab1"}, {"fld_21"}, pagetest::fieldsOf(sch11));
}
