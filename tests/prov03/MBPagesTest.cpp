// The Manitoba forms' pages: each form hands out its pages in order, each page shows its part
// of the form's lines, bound to the fields of their names.
#include "BaseTaxPage.h"
#include "CField.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "CTaxData_T1299.h"
#include "TaxData_MB_428A.h"
#include "TaxData_T1005.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct PagesCase {
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> classes;
    // A field on each page, in page order.
    std::vector<const char*> shown;
};
template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }
} // namespace

TEST(MBPages, EachFormHandsOutItsPagesWithTheirLines)
{
    const PagesCase cases[] = {
        {makeForm<TaxData_MB_Tax>,
         {"TaxForm_MB_Tax_tab1", "TaxForm_MB_Tax_tab2", "TaxForm_MB_Tax_tab3"},
         {"fld_base_amount", "fld_tuition", "fld_mb_tax"}},
        {makeForm<TaxData_MB_Credit>,
         {"TaxForm_MB_Credit_tab1", "TaxForm_MB_Credit_tab2", "TaxForm_MB_Credit_tab3", "TaxForm_MB_Credit_tab4",
          "TaxForm_MB_Credit_tab5"},
         {"fld_personal_credit", "fld_edu_credit", "fld_RenterTC", "fld_SeniorSchTaxRebate", "fld_mb_credit"}},
        {makeForm<TaxData_MB_428A>, {"TaxForm_MB_428A_tab1"}, {"fld_familyreduction"}},
        {makeForm<TaxData_MB_Sch2>, {"TaxForm_MB_Sch2_tab1"}, {"fld_result"}},
        {makeForm<TaxData_MB_Sch11>, {"TaxForm_MB_Sch11_tab1"}, {"fld_20"}},
        {makeForm<TaxData_T1241New>, {"TaxForm_T1241New_tab1"}, {"fld_currentclaim"}},
        {makeForm<TaxData_T1256New>, {"TaxForm_T1256New_tab1"}, {"fld_6085"}},
        {makeForm<TaxData_T1256_1>, {"TaxForm_T1256_1_tab1"}, {"fld_CurClaim"}},
        {makeForm<TaxData_T1256_2>, {"TaxForm_T1256_2_tab1"}, {"fld_NonRefCredit"}},
        {makeForm<TaxData_T1005>, {"TaxForm_T1005_tab1"}, {"fld_claim"}},
        {makeForm<TaxData_T1294>, {"TaxForm_T1294_tab1"}, {"fld_line4"}},
        {makeForm<CTaxData_T1299>, {"TaxForm_T1299_tab1"}, {"fld_credit"}},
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
        // No field is shown on two pages.
        std::map<QString, int> shown;
        for (BaseTaxPage* page : pages)
            for (QWidget* w : page->findChildren<QWidget*>())
                if (w->objectName().startsWith(QLatin1String("fld_")))
                    ++shown[w->objectName()];
        for (const auto& s : shown)
            EXPECT_LE(s.second, 1) << s.first.toStdString();
    }
}

TEST(MBPages, TheAssistanceAnswerIsAChoiceOfThree)
{
    TaxData_MB_Credit credit;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    credit.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 5u);
    BaseTaxPage* fourth = *std::next(pages.begin(), 3);
    credit.fld_61255_option = 2;
    fourth->syncData();
    auto* partYear = fourth->findChild<QRadioButton*>(QStringLiteral("fld_61255_option_2"));
    ASSERT_TRUE(partYear);
    EXPECT_TRUE(partYear->isChecked());
    // Choosing another answer writes it to the form.
    auto* none = fourth->findChild<QRadioButton*>(QStringLiteral("fld_61255_option_0"));
    ASSERT_TRUE(none);
    none->click();
    EXPECT_EQ(credit.fld_61255_option.value, 0);
}

TEST(MBPages, MB428LinesOpenTheirWorksheets)
{
    TaxData_MB_Tax mb;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    mb.getUIPages(pages, &parent);
    ASSERT_EQ(pages.size(), 3u);
    BaseTaxPage* first = pages.front();
    BaseTaxPage* second = *std::next(pages.begin());
    first->syncData();
    second->syncData();
    QString title;
    struct Single {
        BaseTaxPage* page;
        int line;
        const char* className;
    } singles[] = {{first, 58080, "WSAgeAmount_tab1"},
                   {first, 58330, "WSAdoptionExpense_tab1"},
                   {second, 58440, "WS58440_DisabilitySelf_tab1"}};
    for (const Single& s : singles) {
        std::unique_ptr<PpgWizardPage> ws(s.page->getWorksheetEditDlg(s.line, 0, title));
        ASSERT_TRUE(ws) << s.line;
        EXPECT_STREQ(ws->metaObject()->className(), s.className);
    }
    // Three infirm dependants, three caregiver dependants and three disability transfers, each on
    // a page of its own.
    for (const auto& [page, line] :
         {std::pair<BaseTaxPage*, int>{first, 58200}, {second, 58400}, {second, 58480}}) {
        std::list<PpgWizardPage*> group;
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title, group), 3) << line;
        EXPECT_EQ(group.size(), 3u);
        for (PpgWizardPage* p : group)
            delete p;
    }
    EXPECT_FALSE(first->getWorksheetEditDlg(58040, 0, title));
}
