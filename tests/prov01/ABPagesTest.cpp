// The Alberta forms' pages: each form hands out its pages in order, each widget bound to the
// field of its name (the spouse amount base and the disability claim box to the form's unstored
// line and worksheet box).
#include "BaseTaxPage.h"
#include "PageTestSupport.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(ABPages, EachFormHandsOutItsPagesBoundToItsFields)
{
    struct Case {
        std::unique_ptr<CTaxData_Form> form;
        std::vector<const char*> classes;
        std::vector<const char*> shown;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TaxData_AB_Tax>(),
                     {"TaxForm_AB_Tax_tab1", "TaxForm_AB_Tax_tab2", "TaxForm_AB_Tax_tab3"},
                     {"fld_5804", "fld_6150", "fld_ABTax"}});
    cases.push_back({std::make_unique<TaxData_AB_Sch2>(), {"TaxForm_AB_Sch2_tab1"}, {"fld_result"}});
    cases.push_back({std::make_unique<TaxData_AB_Sch11>(), {"TaxForm_AB_Sch11_tab1"}, {"fld_21"}});
    for (Case& c : cases) {
        CTaxData_Form& form = *c.form;
        SCOPED_TRACE(form.metaObject()->className());
        const pagetest::FieldForName byName = pagetest::fieldsOf(form);
        auto* ab = qobject_cast<TaxData_AB_Tax*>(&form);
        const pagetest::FieldForName fieldFor = [&](const QString& name) -> CField* {
            if (ab && name == QLatin1String("fld_spouseamt_a"))
                return &ab->spouseBaseAmount;
            if (ab && name == QLatin1String("fld_ws_5844_claim"))
                return &ab->fld_ws_5844.fld_bClaim;
            return byName(name);
        };
        pagetest::expectPagesBound(form, c.classes, c.shown, fieldFor);
    }
}
