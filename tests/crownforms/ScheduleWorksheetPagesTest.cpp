// The designed pages of Schedules 2, 5, 6 and 7 and the line worksheet pages of lines 24900 to
// 45200 with the logging, spouse income, business, earned income, foreign tax credit, partnership
// and e-mail worksheets: how each binds, and what a user sees and types on them.
#include "CTaxData_T5013.h"
#include "DataWST1F45200.h"
#include "DataWSTpEmail.h"
#include "DependantInfoStruct.h"
#include "PageTestSupport.h"
#include "StyledCheckBox.h"
#include "StringLineEdit.h"
#include "T1PageTestSupport.h"
#include "T1WorksheetPages.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T778New.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TestMessages.h"
#include "WST2125Busi_tab1.h"
#include "WST2209F431_tab1.h"
#include "WST2209F433_tab1.h"
#include "WST2209F434_tab1.h"
#include "WST2209F439_tab1.h"
#include "WST778EarnedIncome_tab1.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <memory>

using Kind = PageBindings::Kind;

namespace {

// The field a worksheet page's widget name stands for: the field of that name, or for a copy
// "name_1" (where no field bears that name) the field "name".
pagetest::FieldForName worksheetFields(const CWSBaseData* data)
{
    return [data](const QString& name) -> CField* {
        if (!data)
            return nullptr;
        if (CField* f = data->findField(CString(name)))
            return f;
        return name.endsWith(QLatin1String("_1")) ? data->findField(CString(name.chopped(2))) : nullptr;
    };
}

// Text typed into an entry that the user has not left yet: only accepting the page stores it.
void typeWithoutLeaving(QLineEdit* edit, const char* text)
{
    edit->setText(QString::fromUtf8(text));
    edit->setModified(true);
}

QString shown(const QObject* page, const char* name)
{
    auto* e = page->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_TRUE(e) << name;
    return e ? e->text() : QString();
}

// A schedule's pages as the return tab shows them: made by the form, bound, filled; every edit
// recalculates the schedule and refreshes each page.
template <class Form>
struct ShownSchedule {
    explicit ShownSchedule(DependantInfoStruct* deps = nullptr)
    {
        if (deps)
            form.SetDepInfo(deps);
        form.getUIPages(pages, &tab);
        for (BaseTaxPage* p : pages) {
            p->syncData();
            QObject::connect(p, &BaseTaxPage::signalCalc, p, [this](CTaxData_Form*, CField*) {
                form.Calculate01();
                for (BaseTaxPage* page : pages)
                    page->GetDataFromDoc();
            });
        }
    }
    BaseTaxPage* page(int number) const { return *std::next(pages.begin(), number - 1); }

    Form form;
    TabStandIn tab;
    std::list<BaseTaxPage*> pages;
};

} // namespace

// ---------------------------------------------------------------------------------------
// Schedule pages

// The shared page check over the ten schedule pages: every named widget bound once to its field,
// the "_1" copies disabled and display-only, each page at its designer size.
TEST(ScheduleWorksheetPages, TheTenSchedulePagesBindEachWidgetToItsField)
{
    struct Expect {
        const char* page;
        QSize size;
        QStringList copies;
        std::map<Kind, int> kinds;
    };
    int checked = 0;
    auto check = [&checked](BaseTaxPage& page, CTaxData_Form& form, const Expect& e) {
        SCOPED_TRACE(e.page);
        pagetest::PageExpectation want;
        want.objectName = QLatin1String(e.page);
        want.size = e.size;
        want.prefixes = QStringList{QStringLiteral("fld_")};
        for (const QString& copy : e.copies)
            want.shownOnly << copy;
        const auto kinds = pagetest::checkPage(page, pagetest::fieldsOf(form), want);
        EXPECT_EQ(kinds, e.kinds);
        for (const QString& copy : e.copies) {
            auto* w = page.findChild<DoubleLineEdit*>(copy);
            ASSERT_TRUE(w) << copy.toStdString();
            EXPECT_FALSE(w->isEnabled()) << copy.toStdString();
        }
        pagetest::expectOneEditPerKindReachesItsField(page);
        ++checked;
    };

    // Schedule 2: 9 entries, 5 read-only totals and the 2 copies shown, 2 check boxes.
    FormPages<TaxData_Sch2> sch2;
    ASSERT_EQ(sch2.pages.size(), 1u);
    check(*sch2.page(1), sch2.form,
          {"TaxForm_Sch2_tab1", {735, 630}, {"fld_before_351_1", "fld_351_1"},
           {{Kind::Amount, 9}, {Kind::ShownAmount, 7}, {Kind::Check, 2}}});

    // Schedule 5, 735 x 930, in a return with two dependants (the lists offer nobody, 1 and 2):
    // 3 claims typed, 20 amounts read-only, 20 texts (16 read-only), 7 check boxes, 5 dates,
    // 4 lists, 1 choice; nothing is bound twice.
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Ada";
    deps.getDep(1)->fld_FirstName = "Bo";
    TaxData_Sch5 sch5;
    sch5.SetDepInfo(&deps);
    TabStandIn sch5Tab;
    std::list<BaseTaxPage*> sch5Pages;
    ASSERT_EQ(sch5.getUIPages(sch5Pages, &sch5Tab), 1);
    ASSERT_EQ(sch5Pages.size(), 1u);
    sch5Pages.front()->syncData();
    check(*sch5Pages.front(), sch5,
          {"TaxForm_Sch5_tab1",
           {735, 930},
           {},
           {{Kind::Amount, 3}, {Kind::ShownAmount, 20}, {Kind::Text, 4}, {Kind::ShownText, 16}, {Kind::Check, 7},
            {Kind::Date, 5}, {Kind::List, 4}, {Kind::Choice, 1}}});

    // Schedule 6: page 1 17 entries, 9 totals, 2 check boxes, 9 questions; page 2 lines 16 and 17
    // typed, 24 computed and the 3 copies shown; page 3 three entries, four totals.
    FormPages<TaxData_Sch6> sch6;
    ASSERT_EQ(sch6.pages.size(), 3u);
    check(*sch6.page(1), sch6.form,
          {"TaxForm_Sch6_tab1", {735, 630}, {}, {{Kind::Amount, 17}, {Kind::ShownAmount, 9}, {Kind::Check, 2}, {Kind::Choice, 9}}});
    check(*sch6.page(2), sch6.form,
          {"TaxForm_Sch6_tab2", {735, 630}, {"fld_temp27_1", "fld_after_dis_rate2_1", "fld_basicWITB_1"},
           {{Kind::Amount, 2}, {Kind::ShownAmount, 27}}});
    check(*sch6.page(3), sch6.form,
          {"TaxForm_Sch6_tab3", {735, 630}, {}, {{Kind::Amount, 3}, {Kind::ShownAmount, 4}}});

    // The Alberta and Nunavut second pages: lines 16 and 17 typed, the 29 others shown.
    TabStandIn tab;
    for (const char* variant : {"TaxForm_Sch6_AB_tab2", "TaxForm_Sch6_NU_tab2"}) {
        BaseTaxPage* page = QLatin1String(variant) == QLatin1String("TaxForm_Sch6_AB_tab2")
                                ? static_cast<BaseTaxPage*>(new TaxForm_Sch6_AB_tab2(2, &sch6.form, &tab))
                                : new TaxForm_Sch6_NU_tab2(2, &sch6.form, &tab);
        page->syncData();
        check(*page, sch6.form,
              {variant, {735, 630}, {"fld_temp27_1", "fld_after_dis_rate2_1", "fld_basicWITB_1", "fld_temp22_1", "fld_temp34_1"},
               {{Kind::Amount, 2}, {Kind::ShownAmount, 29}}});
    }

    // Schedule 7: page 1 five entries, 4 totals and the copy of line 24500; page 2 six entries,
    // nine totals, two copies and the "Overwrite" box; page 3 four entries, three totals, two boxes.
    FormPages<TaxData_Sch7> sch7;
    ASSERT_EQ(sch7.pages.size(), 3u);
    check(*sch7.page(1), sch7.form,
          {"TaxForm_Sch7_tab1", {735, 630}, {"fld_245_1"}, {{Kind::Amount, 5}, {Kind::ShownAmount, 5}}});
    check(*sch7.page(2), sch7.form,
          {"TaxForm_Sch7_tab2", {735, 630}, {"fld_TotalRepayment_1", "fld_240_1"},
           {{Kind::Amount, 6}, {Kind::ShownAmount, 11}, {Kind::Check, 1}}});
    check(*sch7.page(3), sch7.form,
          {"TaxForm_Sch7_tab3", {735, 630}, {}, {{Kind::Amount, 3}, {Kind::ShownAmount, 3}, {Kind::Check, 2}}});
    EXPECT_EQ(checked, 10);
}

// "_1" names that are fields of their own bind their own field, on the page that edits them and
// on the variants that only show them.
TEST(ScheduleWorksheetPages, FieldsEndingInOneAreTheirOwnFields)
{
    FormPages<TaxData_Sch6> sch6;
    // The field each widget name is bound to on the first two pages.
    auto boundTo = [](const BaseTaxPage* page, const char* name) -> CField* {
        for (const auto& b : page->bindings().all())
            if (b.name == QLatin1String(name))
                return b.field;
        return nullptr;
    };
    EXPECT_EQ(boundTo(sch6.page(2), "fld_baseamt_1"), &sch6.form.fld_baseamt_1);
    EXPECT_EQ(boundTo(sch6.page(2), "fld_after_385_1"), &sch6.form.fld_after_385_1);
    EXPECT_EQ(boundTo(sch6.page(1), "fld_after_385"), &sch6.form.fld_after_385);
    sch6.form.fld_baseamt_1 = 1428.0;
    sch6.form.fld_temp27 = 77.5;
    sch6.page(2)->GetDataFromDoc();
    EXPECT_EQ(shown(sch6.page(2), "fld_baseamt_1"), "1,428.00");
    EXPECT_EQ(shown(sch6.page(2), "fld_temp27_1"), shown(sch6.page(2), "fld_temp27"));
    EXPECT_EQ(shown(sch6.page(2), "fld_temp27_1"), "77.50");
}

// Schedule 6: Yes stores 0, No 1, and the third button of line 38105 ("No Answer") 2.
TEST(ScheduleWorksheetPages, Schedule6AnswersStoreTheirButtonNumbers)
{
    ShownSchedule<TaxData_Sch6> s;
    BaseTaxPage* first = s.page(1);
    child<QAbstractButton>(first, "fld_38100_0")->click();
    EXPECT_EQ(s.form.fld_38100.value, 0);
    child<QAbstractButton>(first, "fld_38100_1")->click();
    EXPECT_EQ(s.form.fld_38100.value, 1);
    child<QAbstractButton>(first, "fld_38105_2")->click();
    EXPECT_EQ(s.form.fld_38105.value, 2);
    EXPECT_EQ(child<QAbstractButton>(first, "fld_38105_2")->text(), "No Answer");
    child<QAbstractButton>(first, "fld_inprison_0")->click();
    EXPECT_EQ(s.form.fld_inprison.value, 0);
    // Only line 38105 has a third answer.
    for (QButtonGroup* g : first->findChildren<QButtonGroup*>())
        EXPECT_EQ(g->buttons().size(), g->objectName() == "fld_38105" ? 3 : 2) << g->objectName().toStdString();
    // The advance payments of page 3 tell their slip boxes.
    EXPECT_EQ(child<DoubleLineEdit>(s.page(3), "fld_38120")->toolTip(), "From box 10 of RC210 tax slip");
    EXPECT_EQ(child<DoubleLineEdit>(s.page(3), "fld_38122")->toolTip(), "From box 11 of RC210 tax slip");
    EXPECT_TRUE(child<DoubleLineEdit>(s.page(3), "fld_38121")->toolTip().isEmpty());
}

// Schedule 5 without dependants: the four lists hold only the empty entry and the page binds.
TEST(ScheduleWorksheetPages, Schedule5WithoutDependantsOffersOnlyTheEmptyEntry)
{
    DependantInfoStruct none;
    ShownSchedule<TaxData_Sch5> s(&none);
    for (const char* list : {"fld_idxDep", "fld_idxInfirmDep1", "fld_idxInfirmDep2", "fld_idxInfirmDep3"}) {
        auto* box = child<QComboBox>(s.page(1), list);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->count(), 1) << list;
        EXPECT_TRUE(box->itemText(0).isEmpty());
    }
    EXPECT_EQ(s.page(1)->bindings().all().size(), 60u);
    // Also a form that has no dependant list at all.
    FormPages<TaxData_Sch5> bare;
    EXPECT_EQ(child<QComboBox>(bare.page(1), "fld_idxDep")->count(), 1);
    // The impairment question starts unanswered (-1); Yes stores 0 and No 1.
    auto* yes = child<QAbstractButton>(bare.page(1), "fld_eqspouse_bInfirm_0");
    auto* no = child<QAbstractButton>(bare.page(1), "fld_eqspouse_bInfirm_1");
    EXPECT_EQ(bare.form.fld_eqspouse_bInfirm.value, -1);
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    no->click();
    EXPECT_EQ(bare.form.fld_eqspouse_bInfirm.value, 1);
    yes->click();
    EXPECT_EQ(bare.form.fld_eqspouse_bInfirm.value, 0);
    EXPECT_FALSE(no->isChecked());
}

// Schedule 5 rules: the spouse boxes follow whether the spouse amount can be claimed; ticking
// dependant 2's overwrite opens only dependant 2's claim after the recalculation.
TEST(ScheduleWorksheetPages, Schedule5OpensTheSpouseBoxesAndTheOverwrittenClaim)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    const char* names[] = {"Ada", "Bo", "Cy"};
    for (int i = 0; i < 3; ++i) {
        deps.getDep(i)->fld_FirstName = names[i];
        deps.getDep(i)->fld_DOB = QDate(1950, 1, 1);
        deps.getDep(i)->fld_InfirmCode = 1;
    }
    ShownSchedule<TaxData_Sch5> s(&deps);
    BaseTaxPage* page = s.page(1);
    // A return whose spouse amount cannot be claimed (the driver's flag is false).
    EXPECT_FALSE(s.form.m_bCanClaimSpouse);
    EXPECT_FALSE(child<StyledCheckBox>(page, "fld_ws_303_apply")->isEnabled());
    EXPECT_FALSE(child<StyledCheckBox>(page, "fld_ws_5109_apply")->isEnabled());

    // The lists name the dependants under their numbers: choosing Bo stores 2.
    auto* second = child<QComboBox>(page, "fld_idxInfirmDep2");
    ASSERT_EQ(second->count(), 4);
    EXPECT_EQ(second->itemText(2), "Bo");
    second->setCurrentIndex(2);
    EXPECT_EQ(s.form.fld_idxInfirmDep2.value, 2);
    for (const char* claim : {"fld_InfirmDep_claim_1", "fld_InfirmDep_claim_2", "fld_InfirmDep_claim_3"})
        EXPECT_FALSE(child<DoubleLineEdit>(page, claim)->isEnabled()) << claim;

    child<StyledCheckBox>(page, "fld_InfirmDep_overwrite_2")->click();
    EXPECT_TRUE(s.form.fld_InfirmDep_overwrite_2.isChecked());
    EXPECT_FALSE(child<DoubleLineEdit>(page, "fld_InfirmDep_claim_1")->isEnabled());
    EXPECT_TRUE(child<DoubleLineEdit>(page, "fld_InfirmDep_claim_2")->isEnabled());
    EXPECT_FALSE(child<DoubleLineEdit>(page, "fld_InfirmDep_claim_3")->isEnabled());
    // The claim of dependant 2 takes typing: 1000 is below its computed 28798 and stays.
    typeKeys(child<DoubleLineEdit>(page, "fld_InfirmDep_claim_2"), "1000");
    EXPECT_DOUBLE_EQ(s.form.fld_InfirmDep_claim_2.value, 1000.0);

    // Clearing the box closes the claim again.
    child<StyledCheckBox>(page, "fld_InfirmDep_overwrite_2")->click();
    EXPECT_FALSE(child<DoubleLineEdit>(page, "fld_InfirmDep_claim_2")->isEnabled());

    // Choosing Ada as the eligible dependant brings her particulars; her impairment makes the
    // question's answer Yes.
    child<QComboBox>(page, "fld_idxDep")->setCurrentIndex(1);
    EXPECT_EQ(s.form.fld_idxDep.value, 1);
    EXPECT_EQ(child<QLineEdit>(page, "fld_eqspouse_first_name")->text(), "Ada");
    EXPECT_TRUE(child<QAbstractButton>(page, "fld_eqspouse_bInfirm_0")->isChecked());

    // Once the spouse amount can be claimed, the next recalculation opens both spouse boxes.
    s.form.m_bCanClaimSpouse = true;
    child<StyledCheckBox>(page, "fld_ws_ReconcileOrLivingApart")->click();
    EXPECT_TRUE(child<StyledCheckBox>(page, "fld_ws_303_apply")->isEnabled());
    EXPECT_TRUE(child<StyledCheckBox>(page, "fld_ws_5109_apply")->isEnabled());
}

// ---------------------------------------------------------------------------------------
// Worksheet pages

// The shared check over the twenty worksheet pages, each opened where the program opens it
// (the return's pages for the T1 lines, the business and partnership pages for theirs).
TEST(ScheduleWorksheetPages, TheTwentyWorksheetPagesBindEachWidgetToItsField)
{
    T1Pages t1(PROV_ON);
    BaseTaxPage* opener = t1.page<TaxForm_T1New_tab4>();
    ASSERT_TRUE(opener);
    TaxData_T2125_New t2125(TaxData_T2125_New::kBusinessFormId);
    TaxData_T778New t778;
    TaxData_T2209_2036 t2209;
    FormPages<CTaxData_T5013> t5013;
    TabStandIn tab;
    struct Made {
        PpgWizardPage* page;
        const char* className;
    };
    std::vector<Made> pages;
    QString title;
    const std::pair<int, const char*> lines[] = {
        {24900, "WST1F24900_tab1"}, {25100, "WST1F25100_tab1"},    {25200, "WST1F25200_tab1"},
        {25600, "WST1F25600_tab1"}, {31400, "WST1F31400_tab1"},    {31600, "WST1F31600_tab1"},
        {32400, "WST1F32400_tab1"}, {41300, "WST1F41300_tab1"},    {43700, "WST1F43700_tab1"},
        {45200, "WST1F45200_tab1"}, {1000, "WST1Logging_tab1"},    {236, "WST1SpouseInc_tab1"},
        {1001, "WSTpEmail_tab1"}};
    for (const auto& [line, cls] : lines) {
        PpgWizardPage* p = T1WorksheetPages::create(line, t1.t1, opener, title);
        ASSERT_TRUE(p) << line;
        p->setParent(&tab);
        pages.push_back({p, cls});
    }
    pages.push_back({new WST2125Busi_tab1(&t2125.fld_ws_busi_sales, &t2125, &tab), "WST2125Busi_tab1"});
    pages.push_back({new WST778EarnedIncome_tab1(&t778.m_wsEarnedIncome, &t778, &tab), "WST778EarnedIncome_tab1"});
    pages.push_back({new WST2209F431_tab1(&t2209.fld_ws431, &t2209, &tab), "WST2209F431_tab1"});
    pages.push_back({new WST2209F433_tab1(&t2209.fld_ws433, &t2209, &tab), "WST2209F433_tab1"});
    pages.push_back({new WST2209F434_tab1(&t2209.fld_ws_434, &t2209, &tab), "WST2209F434_tab1"});
    pages.push_back({new WST2209F439_tab1(&t2209.fld_ws_439, &t2209, &tab), "WST2209F439_tab1"});
    PpgWizardPage* partnership = t5013.page(1)->getWorksheetEditDlg(3, 0, title);
    ASSERT_TRUE(partnership);
    partnership->setParent(&tab);
    pages.push_back({partnership, "WST5013NetInc_tab1"});
    ASSERT_EQ(pages.size(), 20u);

    for (const Made& m : pages) {
        SCOPED_TRACE(m.className);
        EXPECT_STREQ(m.page->metaObject()->className(), m.className);
        m.page->syncData();
        EXPECT_EQ(m.page->objectName(), QLatin1String(m.className));
        EXPECT_EQ(m.page->windowTitle(), QLatin1String(m.className));
        EXPECT_EQ(m.page->size(), QSize(735, 400));
        EXPECT_EQ(m.page->font().pointSize(), 12);
        pagetest::expectEveryNamedWidgetBound(*m.page, m.page->bindings(), worksheetFields(m.page->worksheetData()),
                                              {QStringLiteral("fld_")});
    }
}

// The "_1" boxes repeat their line and are never typed into.
TEST(ScheduleWorksheetPages, TheCopiesOfAWorksheetShowTheirLine)
{
    T1Pages t1(PROV_ON);
    QString title;
    struct Copy {
        int line;
        const char* copy;
        const char* original;
    };
    const Copy copies[] = {{31400, "fld_ws314_5_1", "fld_ws314_5"},
                           {31600, "fld_ws316_4_1", "fld_ws316_4"},
                           {45200, "fld_ws452_3_1", "fld_ws452_3"},
                           {45200, "fld_ws452_RDSP_income_after_1", "fld_ws452_RDSP_income_after"},
                           {45200, "fld_ws452_RDP_repayment_after_1", "fld_ws452_RDP_repayment_after"},
                           {236, "fld_SpouseIncomeLine236_1", "fld_SpouseIncomeLine236"}};
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.copy);
        std::unique_ptr<PpgWizardPage> p(T1WorksheetPages::create(c.line, t1.t1, t1.page<TaxForm_T1New_tab4>(), title));
        ASSERT_TRUE(p);
        CField* f = p->worksheetData()->findField(CString(c.original));
        ASSERT_TRUE(f && f->kind() == CField::Float);
        *static_cast<CFloatField*>(f) = 4321.5;
        p->syncData();
        auto* copy = child<DoubleLineEdit>(p.get(), c.copy);
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_EQ(copy->text(), "4,321.50");
        EXPECT_EQ(copy->text(), shown(p.get(), c.original));
    }
    // On the spouse income page the line 23600 typed reaches the copy beside the check of
    // fields 52630 and 52670.
    std::unique_ptr<PpgWizardPage> spouse(T1WorksheetPages::create(236, t1.t1, t1.page<TaxForm_T1New_tab1>(), title));
    spouse->syncData();
    typeKeys(child<DoubleLineEdit>(spouse.get(), "fld_SpouseIncomeLine236"), "30000");
    EXPECT_DOUBLE_EQ(t1.t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, 30000.0);
    EXPECT_EQ(shown(spouse.get(), "fld_SpouseIncomeLine236_1"), "30,000.00");
}

// A worksheet id that the opener does not know opens nothing and leaves the title alone.
TEST(ScheduleWorksheetPages, AnUnknownLineOpensNothing)
{
    T1Pages t1(PROV_ON);
    for (int line : {0, 24901, 45300, -1, 99999}) {
        QString title = QStringLiteral("unchanged");
        EXPECT_EQ(T1WorksheetPages::create(line, t1.t1, t1.page<TaxForm_T1New_tab4>(), title), nullptr) << line;
        EXPECT_EQ(title, "unchanged");
    }
    FormPages<CTaxData_T5013> t5013;
    QString title;
    EXPECT_EQ(t5013.page(1)->getWorksheetEditDlg(5, 0, title), nullptr);
}

// Line 45200: lines 14 and 15 of 8000 and 0 make line 16 8000 and line 18 0.25 x 8000 = 2000,
// above the cap: line 19 1504. A family income of 60000 makes line 13 60000 - 33294 = 26706,
// line 20 0.05 x 26706 = 1335.30, line 21 1504 - 1335.30 = 168.70. At 100000 line 13 is 66706,
// line 20 3335.30, and line 21 0, never negative.
TEST(ScheduleWorksheetPages, Line45200ShowsTheCapAndNoNegativeSupplement)
{
    T1Pages t1(PROV_ON);
    QString title;
    std::unique_ptr<PpgWizardPage> p(T1WorksheetPages::create(45200, t1.t1, t1.page<TaxForm_T1New_tab4>(), title));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nExtraWidth, 100);
    EXPECT_EQ(p->m_nExtraHeight, 100);
    DataWST1F45200& ws = t1.t1.fld_ws45200;
    const struct {
        double netIncome;
        const char* line13;
        const char* line20;
        const char* line21;
    } cases[] = {{60000, "26,706.00", "1,335.30", "168.70"}, {100000, "66,706.00", "3,335.30", "0.00"}};
    p->syncData();
    for (const auto& c : cases) {
        ws.fld_ws452_1 = c.netIncome;
        ws.fld_F21500 = 8000.0;
        ws.fld_F33200 = 0.0;
        ws.Calculate();
        p->GetDataFromDoc();
        EXPECT_EQ(shown(p.get(), "fld_ws452_Line16"), "8,000.00");
        EXPECT_EQ(shown(p.get(), "fld_ws452_6"), "2,000.00");
        EXPECT_EQ(shown(p.get(), "fld_ws452_Line19"), "1,504.00");
        EXPECT_EQ(shown(p.get(), "fld_ws452_5"), c.line13);
        EXPECT_EQ(shown(p.get(), "fld_ws452_7"), c.line20);
        EXPECT_EQ(shown(p.get(), "fld_F45200"), c.line21);
    }
    // The threshold and the cap stand as texts.
    EXPECT_EQ(child<QLabel>(p.get(), "label26")->text(), "33,294.00");
    EXPECT_EQ(child<QLabel>(p.get(), "underlineLabel16")->text(), "Enter whichever is less: $1,504 or line 18");
}

// The partnership worksheet, typed as a user does: 1000 before the items below and 250 of fuel
// charge proceeds give a net income of 1250; a loss of 3000 with no proceeds shows -3000.
TEST(ScheduleWorksheetPages, PartnershipNetIncomeAddsTheFuelChargeProceeds)
{
    FormPages<CTaxData_T5013> t5013;
    QString title;
    std::unique_ptr<PpgWizardPage> p(t5013.page(1)->getWorksheetEditDlg(1, 0, title));
    ASSERT_TRUE(p);
    EXPECT_EQ(title, "Partnership Net Income(Loss) Worksheet");
    p->syncData();
    typeKeys(child<DoubleLineEdit>(p.get(), "fld_ws_9946"), "1000");
    typeKeys(child<DoubleLineEdit>(p.get(), "fld_ws_9951"), "250");
    EXPECT_EQ(shown(p.get(), "fld_ws_netinc"), "1,250.00");
    typeKeys(child<DoubleLineEdit>(p.get(), "fld_ws_9946"), "-3000");
    typeKeys(child<DoubleLineEdit>(p.get(), "fld_ws_9951"), "0");
    EXPECT_EQ(shown(p.get(), "fld_ws_netinc"), "-3,000.00");
    EXPECT_DOUBLE_EQ(t5013.form.entry(0).ws.fld_ws_netinc.value, -3000.0);
    // The net income is the worksheet's own: shown, never typed.
    EXPECT_TRUE(child<DoubleLineEdit>(p.get(), "fld_ws_netinc")->isReadOnly());
    // The seven supporting amounts leave it alone.
    typeKeys(child<DoubleLineEdit>(p.get(), "fld_ws_6765"), "999");
    EXPECT_EQ(shown(p.get(), "fld_ws_netinc"), "-3,000.00");
}

// The e-mail page: with the consent, "A@x.ca" and "a@X.CA" are the same address; different
// addresses are refused with the message, both already stored; without the consent anything goes.
TEST(ScheduleWorksheetPages, TheEmailPageWantsTheSameAddressTwice)
{
    TestMessages::install();
    T1Pages t1(PROV_ON);
    QString title;
    std::unique_ptr<PpgWizardPage> p(T1WorksheetPages::create(1001, t1.t1, t1.page<TaxForm_T1New_tab1>(), title));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nExtraWidth, 50);
    EXPECT_EQ(p->m_nExtraHeight, 100);
    p->syncData();
    DataWSTpEmail& ws = t1.t1.fld_ws_TPEmail;
    auto* consent = child<StyledCheckBox>(p.get(), "fld_bAgreeTPEmail");
    auto* first = child<StringLineEdit>(p.get(), "fld_TPEmail1");
    auto* again = child<StringLineEdit>(p.get(), "fld_TPEmail2");
    EXPECT_EQ(first->maxLength(), 80);

    consent->click();
    ASSERT_TRUE(ws.fld_bAgreeTPEmail.isChecked());
    typeWithoutLeaving(first, "A@x.ca");
    typeWithoutLeaving(again, "a@X.CA");
    TestMessages::clear();
    EXPECT_TRUE(p->validatePage());
    EXPECT_TRUE(TestMessages::seen().empty());

    typeWithoutLeaving(again, "b@x.ca");
    EXPECT_FALSE(p->validatePage());
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen()[0].kind, MsgKind::Information);
    EXPECT_EQ(TestMessages::seen()[0].text, CString("Please make sure email addresses are exactly identical."));
    EXPECT_EQ(ws.fld_TPEmail1.getValue(), CString("A@x.ca"));
    EXPECT_EQ(ws.fld_TPEmail2.getValue(), CString("b@x.ca"));
    // Refused again at the next attempt.
    EXPECT_FALSE(p->validatePage());
    EXPECT_EQ(TestMessages::seen().size(), 2u);

    // No consent: accepted whatever the entries hold.
    consent->click();
    TestMessages::clear();
    for (const char* other : {"b@x.ca", ""}) {
        typeWithoutLeaving(again, other);
        EXPECT_TRUE(p->validatePage()) << other;
    }
    EXPECT_TRUE(TestMessages::seen().empty());
}

namespace {

// A worksheet page of the return form or of a T2209 or T778 form, for the table tests below.
struct OpenedWorksheet {
    explicit OpenedWorksheet(int line)
    {
        QString title;
        switch (line) {
        case 43100: page.reset(new WST2209F431_tab1(&t2209.fld_ws431, &t2209, &tab)); break;
        case 43300: page.reset(new WST2209F433_tab1(&t2209.fld_ws433, &t2209, &tab)); break;
        case 43400: page.reset(new WST2209F434_tab1(&t2209.fld_ws_434, &t2209, &tab)); break;
        case 43900: page.reset(new WST2209F439_tab1(&t2209.fld_ws_439, &t2209, &tab)); break;
        case 600: page.reset(new WST778EarnedIncome_tab1(&t778.m_wsEarnedIncome, &t778, &tab)); break;
        default: page.reset(T1WorksheetPages::create(line, t1.t1, t1.page<TaxForm_T1New_Sch1_FedTax>(), title));
        }
        if (page)
            page->syncData();
    }
    T1Pages t1{PROV_ON};
    TaxData_T2209_2036 t2209;
    TaxData_T778New t778;
    TabStandIn tab;
    std::unique_ptr<PpgWizardPage> page;
};

} // namespace

// Which entries of each worksheet take typing; every other amount of the page is shown only.
TEST(ScheduleWorksheetPages, OnlyTheWorksheetsEntriesTakeTyping)
{
    const std::pair<int, QStringList> cases[] = {
        {24900, {"fld_ws_249_from5570", "fld_ws_249_other", "fld_ws_249_total"}},
        {25100, {"fld_ws_5353", "fld_ws_6810_from251", "fld_ws_6792", "fld_251_fromslip", "fld_251_other"}},
        {25200, {"fld_ws_5492", "fld_ws_5496", "fld_ws_252_other"}},
        {25600, {"fld_ws256_foreignpension", "fld_ws256_foreigninc_undertreaty", "fld_ws256_other"}},
        {31400, {"fld_ws314_4", "fld_ws314_7"}},
        {31600, {"fld_ws316_2", "fld_ws316_3"}},
        {32400, {"fld_324"}},
        {41300, {"fld_413_fromT5006", "fld_413_other"}},
        {43700, {"fld_ws437_otherthan_quebec", "fld_ws_5349", "fld_ws_5350", "fld_ws437_other"}},
        {45200, {"fld_ws452_Line20A"}},
        {1000, {"fld_loggingincome", "fld_loggingtax"}},
        {236, {"fld_SpouseIncomeLine236", "fld_5230", "fld_5368", "fld_5263", "fld_5267", "fld_SpouseIncomeLine260"}},
        {43100, {"fld_ws_1_fromslip", "fld_ws_1_other"}},
        {43300, {"fld_ws_nbincome_other"}},
        {43400, {"fld_ws_4_other"}},
        {43900, {"fld_ws_bsincome_other"}},
        {600, {"fld_ws_adjustment"}},
    };
    for (const auto& [line, entries] : cases) {
        SCOPED_TRACE(line);
        OpenedWorksheet w(line);
        ASSERT_TRUE(w.page);
        QStringList typed;
        for (const PageBindings::Binding& b : w.page->bindings().all())
            if (b.kind == Kind::Amount)
                typed << b.name;
        typed.sort();
        QStringList expected = entries;
        expected.sort();
        EXPECT_EQ(typed, expected);
    }
}

// Amounts typed on the worksheet pages as a user does; each edit recalculates the worksheet.
TEST(ScheduleWorksheetPages, TypedAmountsMakeTheTotals)
{
    struct Case {
        int line;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* total;
        const char* shows;
    };
    const Case cases[] = {
        // 100 - 300 = -200: the credit's total is never below 0.
        {41300, {{"fld_413_fromT5006", "100"}, {"fld_413_other", "-300"}}, "fld_total", "0.00"},
        // 1000 + 200 + 50; the 5000 of income on which Quebec tax was withheld is not added.
        {43700, {{"fld_ws437_otherthan_quebec", "1000"}, {"fld_ws_5349", "200"}, {"fld_ws_5350", "5000"}, {"fld_ws437_other", "50"}},
         "fld_ws437", "1,250.00"},
        // 100 + 20.
        {25100, {{"fld_ws_5353", "100"}, {"fld_251_other", "20"}}, "fld_ws_251", "120.00"},
        // 10 + 5.
        {24900, {{"fld_ws_249_from5570", "10"}, {"fld_ws_249_other", "5"}}, "fld_ws_249_total", "15.00"},
        // 0 from slips and -500: 43300 never below 0, 43100 keeps the loss.
        {43300, {{"fld_ws_nbincome_other", "-500"}}, "fld_nbincome_total", "0.00"},
        {43100, {{"fld_ws_1_other", "-500"}}, "fld_nbtax_total", "-500.00"},
        // 0 earned income + 300.
        {600, {{"fld_ws_adjustment", "300"}}, "fld_ws_total", "300.00"},
        // A negative adjustment counts as 0.
        {600, {{"fld_ws_adjustment", "-50"}}, "fld_ws_total", "0.00"},
        // Line 31400: line 4 of 300 and line 7 of 50 make line 5 300, line 6 0 - 300 held at 0 and
        // line A 0 + 50 = 50.
        {31400, {{"fld_ws314_4", "300"}, {"fld_ws314_7", "50"}}, "fld_ws314_A", "50.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenedWorksheet w(c.line);
        ASSERT_TRUE(w.page);
        for (const auto& [name, text] : c.typed)
            typeKeys(child<DoubleLineEdit>(w.page.get(), name), QString::fromLatin1(text));
        EXPECT_EQ(shown(w.page.get(), c.total), c.shows);
    }
}

// The tab key follows the reading order of a page, the disabled copies left out; on page 2 of
// Schedule 7 the deduction of line 18 comes before its "Overwrite" box.
TEST(ScheduleWorksheetPages, TheTabKeyFollowsTheLines)
{
    FormPages<TaxData_Sch7> sch7;
    auto order = [](QWidget* page) {
        QStringList names;
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (page->isAncestorOf(w) && w->objectName().startsWith(QLatin1String("fld_")) && w->isEnabled()
                && (w->focusPolicy() & Qt::TabFocus))
                names << w->objectName();
        return names;
    };
    EXPECT_EQ(order(sch7.page(2)),
              (QStringList{"fld_TotalContr", "fld_246", "fld_262", "fld_TotalRepayment", "fld_ContriAvail", "fld_10",
                           "fld_PRPPAmt", "fld_After_PRPPAmt", "fld_rrsp_avail1", "fld_240", "fld_rrsp_avail2",
                           "fld_rrsp_avail3", "fld_after_240", "fld_overwrite_13", "fld_b4_20800", "fld_208"}));
    EXPECT_EQ(order(sch7.page(3)), (QStringList{"fld_cont_avail", "fld_rrsp_dedt", "fld_Unused", "fld_247", "fld_259",
                                                "fld_263", "fld_264", "fld_267"}));
}
