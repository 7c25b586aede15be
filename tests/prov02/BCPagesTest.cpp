// The British Columbia forms' pages: each form hands out its pages in order, each page shows its
// part of the form's lines, bound to the fields of their names.
#include "BaseTaxPage.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "PageTestSupport.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include <QWidget>
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include <functional>
#include <tuple>
#include <map>
#include "CField.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
struct PagesCase {
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> classes;
    // A field on each page, in page order, and one the first page leaves to a later one.
    std::vector<const char*> shown;
    const char* notOnFirst;
};
template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }
} // namespace

TEST(BCPages, EachFormHandsOutItsPagesWithTheirLines)
{
    const PagesCase cases[] = {
        {makeForm<TaxData_BC_Tax>,
         {"TaxForm_BC_Tax_tab1", "TaxForm_BC_Tax_tab2", "TaxForm_BC_Tax_tab3"},
         {"fld_base_amount", "fld_tuition", "fld_bc_tax"},
         "fld_bc_tax"},
        {makeForm<TaxData_BC_Credit>,
         {"TaxForm_BC_Credit_tab1", "TaxForm_BC_Credit_tab2", "TaxForm_BC_Credit_tab3"},
         {"fld_bClaimSaleTaxCredit", "fld_vc_credit", "fld_60576"},
         "fld_60576"},
        {makeForm<TaxData_BC_Sch2>, {"TaxForm_BC_Sch2_tab1"}, {"fld_result"}, nullptr},
        {makeForm<TaxData_BC_Sch11>, {"TaxForm_BC_Sch11_tab1"}, {"fld_59200"}, nullptr},
        {makeForm<TaxData_BC_Sch12>, {"TaxForm_BC_Sch12_tab1"}, {"fld_Amount_24"}, nullptr},
        {makeForm<CTaxData_T1231>, {"TaxForm_T1231_tab1"}, {"fld_9"}, nullptr},
        {makeForm<CTaxData_BC_T1014>,
         {"TaxForm_BC_T1014_tab1", "TaxForm_BC_T1014_tab2"},
         {"fld_6343", "fld_FinalResult"},
         "fld_grant"},
        {makeForm<CTaxData_BC_T1014_1>, {"TaxForm_BC_T1014_1_tab1"}, {"fld_FinalResult"}, nullptr},
        {makeForm<TaxData_T1014_2>, {"TaxForm_T1014_2_tab1"}, {"fld_TotalTC"}, nullptr},
        {makeForm<TaxData_T1356>, {"TaxForm_T1356_tab1"}, {"fld_60546"}, nullptr},
    };
    for (const PagesCase& c : cases) {
        std::unique_ptr<CTaxData_Form> form = c.make();
        SCOPED_TRACE(form->metaObject()->className());
        QWidget parent;
        std::list<BaseTaxPage*> pages;
        // A page already in the list stays first.
        auto* earlier = new BaseTaxPage(1, form.get(), &parent);
        pages.push_back(earlier);
        EXPECT_EQ(form->getUIPages(pages, &parent), 1);
        ASSERT_EQ(pages.size(), c.classes.size() + 1);
        EXPECT_EQ(pages.front(), earlier);
        pages.pop_front();
        size_t i = 0;
        for (BaseTaxPage* page : pages) {
            EXPECT_STREQ(page->metaObject()->className(), c.classes[i]);
            EXPECT_EQ(page->parent(), &parent);
            EXPECT_TRUE(page->findChild<QWidget*>(QString::fromLatin1(c.shown[i]))) << c.shown[i];
            page->syncData();
            const auto bound = pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(*form));
            EXPECT_FALSE(bound.empty());
            ++i;
        }
        // Every field of the form is on exactly one of its pages.
        std::map<QString, int> shown;
        for (BaseTaxPage* page : pages)
            for (QWidget* w : page->findChildren<QWidget*>())
                if (w->objectName().startsWith(QLatin1String("fld_")))
                    ++shown[w->objectName()];
        for (const CField* f : form->fields())
            EXPECT_EQ(shown[QString(f->name())], 1) << f->name().c_str();
        if (c.notOnFirst) {
            EXPECT_FALSE(pages.front()->findChild<QWidget*>(QString::fromLatin1(c.notOnFirst)));
        }
    }
}

TEST(BCPages, BC428LinesOpenTheirWorksheets)
{
    TaxData_BC_Tax bc;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    bc.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 3u);
    BaseTaxPage* first = pages.front();
    BaseTaxPage* second = *std::next(pages.begin());
    first->syncData();
    second->syncData();
    // The lines with a worksheet carry their line.
    const std::tuple<BaseTaxPage*, const char*, int> lineIds[] = {{first, "fld_age_amount", 58080},
                                                                   {first, "fld_5817", 58175},
                                                                   {second, "fld_adoption", 58330},
                                                                   {second, "fld_disability", 58440},
                                                                   {second, "fld_disability_transfer", 58480}};
    for (const auto& [page, name, line] : lineIds) {
        auto* edit = page->findChild<DoubleLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(edit->lineId(), line) << name;
    }
    QString title;
    struct Single {
        BaseTaxPage* page;
        int line;
        const char* className;
    } singles[] = {{first, 58080, "WSAgeAmount_tab1"},
                   {second, 58330, "WSAdoptionExpense_tab1"},
                   {second, 58440, "WS58440_DisabilitySelf_tab1"}};
    for (const Single& s : singles) {
        std::unique_ptr<PpgWizardPage> ws(s.page->getWorksheetEditDlg(s.line, 0, title));
        ASSERT_TRUE(ws) << s.line;
        EXPECT_STREQ(ws->metaObject()->className(), s.className);
    }
    // The caregiver amount: the first slot (eligible dependant or spouse) and three dependants;
    // the disability transfers: five dependants.
    for (const auto& [page, line, count] : {std::tuple<BaseTaxPage*, int, size_t>{first, 58175, 4},
                                            std::tuple<BaseTaxPage*, int, size_t>{second, 58480, 5}}) {
        std::list<PpgWizardPage*> group;
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title, group), int(count)) << line;
        EXPECT_EQ(group.size(), count);
        for (PpgWizardPage* p : group)
            delete p;
    }
    // Lines without a worksheet give none.
    EXPECT_FALSE(first->getWorksheetEditDlg(58040, 0, title));
}
