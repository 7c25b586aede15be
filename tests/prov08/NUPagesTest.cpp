// The Nunavut forms' pages: each form hands out its pages in order, each widget bound to the
// field of its name; T1317 has no page.
#include "BaseTaxPage.h"
#include "CTaxData_T1317.h"
#include "PageTestSupport.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include <QWidget>
#include <gtest/gtest.h>

TEST(NUPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    TaxData_NU_Tax tax;
    pagetest::expectPagesBound(tax, {"TaxForm_NU_Tax_tab1", "TaxForm_NU_Tax_tab2", "TaxForm_NU_Tax_tab3"},
                               {"fld_YoungChild_Amt", "fld_6150", "fld_child_SIN_5"}, pagetest::fieldsOf(tax));
    TaxData_NU_Credit credit;
    pagetest::expectPagesBound(credit, {"TaxForm_NU_Credit_tab1"}, {"fld_NU_credit"}, pagetest::fieldsOf(credit));
    TaxData_NU_Sch2 sch2;
    pagetest::expectPagesBound(sch2, {"TaxForm_NU_Sch2_tab1"}, {"fld_5900"}, pagetest::fieldsOf(sch2));
    TaxData_NU_Sch11 sch11;
    pagetest::expectPagesBound(sch11, {"TaxForm_NU_Sch11_tab1"}, {"fld_5918"}, pagetest::fieldsOf(sch11));
    CTaxData_T1317 t1317;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    t1317.getUIPages(pages, &parent);
    EXPECT_TRUE(pages.empty());
}
