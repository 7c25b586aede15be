// The Saskatchewan forms' pages: each form hands out its pages in order, each widget bound to
// the field of its name (the spouse amount base and the disability claim box to the form's
// unstored line and worksheet box).
#include "BaseTaxPage.h"
#include "DependantInfoStruct.h"
#include "PageTestSupport.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1279.h"
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(SKPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::vector<const char*> classes;
        std::vector<const char*> shown;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaxData_SK_Tax>(),
                     {"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3"},
                     {"fld_base_amount", "fld_6150", "fld_SK_tax"}});
    cases.push_back({std::make_unique<TaxData_SK_Credit>(), {"TaxForm_SK_Credit_tab1"}, {"fld_credit"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch2>(), {"TaxForm_SK_Sch2_tab1"}, {"fld_result"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch11>(), {"TaxForm_SK_Sch11_tab1"}, {"fld_16"}});
    cases.push_back({std::make_unique<TaxData_SK_Sch12>(), {"TaxForm_SK_Sch12_tab1"}, {"fld_Amount_24"}});
    cases.push_back({std::make_unique<TaxData_T1279>(), {"TaxForm_T1279_tab1"}, {"fld_63603"}});
    for (Case& c : cases) {
        CTaxData_Form& form = *c.form;
        SCOPED_TRACE(form.metaObject()->className());
        const pagetest::FieldForName byName = pagetest::fieldsOf(form);
        auto* sk = qobject_cast<TaxData_SK_Tax*>(&form);
        const pagetest::FieldForName fieldFor = [&](const QString& name) -> CField* {
            if (sk && name == QLatin1String("fld_spouseamt_a"))
                return &sk->spouseBaseAmount;
            if (sk && name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &sk->fld_5844.fld_bClaim;
            return byName(name);
        };
        pagetest::expectPagesBound(form, c.classes, c.shown, fieldFor);
    }
}

TEST(SKPages, TheCreditPageOffersTheReturnsDependants)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(0)->fld_DOB = QDate(2015, 1, 1);
    deps.getDep(1)->fld_FirstName = "Ben";
    deps.getDep(1)->fld_DOB = QDate(2017, 1, 1);
    TaxData_SK_Credit credit;
    credit.SetDepInfo(&deps);
    credit.fld_idx_child_2 = 2;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    credit.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 1u);
    pages.front()->syncData();
    auto* second = pages.front()->findChild<QComboBox*>(QStringLiteral("fld_idx_child_2"));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->count(), 3);
    EXPECT_EQ(second->itemText(2), QStringLiteral("Ben"));
    EXPECT_EQ(second->currentIndex(), 2);
}
