// What the non-resident return's pages do beyond binding: the page set, line ids, links and
// hints, worksheet answers, the preparer event, the country-code link, and the pages showing
// the return after its income is recalculated.
#include "T1PageTestSupport.h"
#include "T1SyncPreparerEvent.h"
#include "TaxForm_NonResi_T1_RefDue.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab2.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_T1New_Page1_Base.h"
#include "TestMessages.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// A non-resident return's pages as the return tab gets them.
struct NRPages {
    explicit NRPages(int code = PROV_NR14)
    {
        t1.fld_iTaxProv = code;
        t1.setMainTaxProvince(code);
        result = t1.getUIPages(pages, &tab);
        for (BaseTaxPage* p : pages)
            p->syncData();
    }

    template <class P>
    P* page() const
    {
        for (BaseTaxPage* p : pages) {
            if (auto* found = qobject_cast<P*>(p))
                return found;
        }
        ADD_FAILURE() << "no page " << P::staticMetaObject.className();
        return nullptr;
    }

    TaxData_T1New t1;
    TabStandIn tab;  // owns the pages
    std::list<BaseTaxPage*> pages;
    int result = 0;
};

TEST(NRPageSet, NonResidentCodesGetTheirSixPagesInOrder)
{
    const std::pair<const char*, const char*> expected[] = {
        {"Identification", "TaxForm_NonResi_T1_tab1"},
        {"Total Income", "TaxForm_T1New_tab2"},
        {"Net/Taxable Income", "TaxForm_NonResi_T1_tab3"},
        {"Federal Credit", "TaxForm_NonResi_T1_Sch1_NonRefCredit"},
        {"Federal Tax", "TaxForm_NonResi_T1_Sch1_FedTax"},
        {"Refund/Due", "TaxForm_NonResi_T1_RefDue"}};
    for (int code : {PROV_NR14, PROV_NR15, PROV_NR16}) {
        NRPages all(code);
        EXPECT_EQ(all.result, 1) << code;
        ASSERT_EQ(all.pages.size(), 6u) << code;
        size_t i = 0;
        for (BaseTaxPage* p : all.pages) {
            EXPECT_EQ(p->getTitle(), expected[i].first) << code;
            EXPECT_STREQ(p->metaObject()->className(), expected[i].second) << code;
            EXPECT_EQ(p->form(), &all.t1);
            EXPECT_EQ(p->eventReceiver(), &all.tab);
            EXPECT_EQ(p->parent(), &all.tab);
            ++i;
        }
    }
    // A resident return keeps its own set.
    TaxData_T1New resident;
    resident.fld_iTaxProv = PROV_MB;
    resident.setMainTaxProvince(PROV_MB);
    TabStandIn tab;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(resident.getUIPages(pages, &tab), 1);
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_STREQ(pages.front()->metaObject()->className(), "TaxForm_T1New_tab1");
    EXPECT_STREQ(pages.back()->metaObject()->className(), "TaxForm_T1New_tab4");

    std::list<BaseTaxPage*> none;
    EXPECT_EQ(T1PageSet::createNonResidentPages(nullptr, none, nullptr), 0);
    EXPECT_TRUE(none.empty());
}

TEST(NRPageRecalculation, AnIncomeEditShowsOnTheNetIncomePageAfterRecalculation)
{
    NRPages all;
    auto* income = all.page<TaxForm_T1New_tab2>();
    auto* net = all.page<TaxForm_NonResi_T1_tab3>();
    auto* credit = all.page<TaxForm_NonResi_T1_Sch1_NonRefCredit>();

    T1CalcRecorder calc(income);
    typeKeys(child<DoubleLineEdit>(net, "fld_208"), "2,500.50");  // RRSP deduction
    typeKeys(child<DoubleLineEdit>(income, "fld_121"), "12,000");  // interest
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, &all.t1.fld_121);
    EXPECT_EQ(child<StringLineEdit>(net, "fld_150_1")->text(), "0.00");  // not before the recalculation

    // The return's income steps, as the calculation runs them after an edit.
    all.t1.CalculateTotalIncome(false);
    all.t1.CalculateNetIncomeBeforeF21700();
    all.t1.CalculateNetIncomeBeforeCCT();
    all.t1.CalculateNetIncomeBeforeF23500();
    all.t1.CalculateNetIncomeAfterCCT();
    all.t1.CalculateTaxableIncome();
    for (BaseTaxPage* p : all.pages)
        p->GetDataFromDoc();

    const std::pair<const char*, const char*> shown[] = {
        {"fld_150_1", "12,000.00"}, {"fld_233", "2,500.50"}, {"fld_233_1", "2,500.50"}, {"fld_234", "9,499.50"},
        {"fld_235", "0.00"},        {"fld_236", "9,499.50"}, {"fld_236_1", "9,499.50"}, {"fld_257", "0.00"},
        {"fld_260", "9,499.50"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(child<StringLineEdit>(net, name)->text(), text) << name;
    EXPECT_EQ(child<StringLineEdit>(income, "fld_150")->text(), "12,000.00");
    EXPECT_EQ(all.t1.fld_T1F260.value, 0.0);  // the federal tax steps have not run
    EXPECT_EQ(child<StringLineEdit>(credit, "fld_T1F260")->text(), "0.00");
}

TEST(NRPageEvents, TheCopyButtonSendsOnePreparerEventPerClick)
{
    NRPages all;
    auto* refund = all.page<TaxForm_NonResi_T1_RefDue>();
    T1CalcRecorder calc(refund);
    auto* copy = child<QAbstractButton>(refund, "btnCOPY_TAXPREPARER_INFO");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy preparer info from preference");
    copy->click();
    EXPECT_EQ(all.tab.eventTypes, std::vector<int>{T1SyncPreparerEvent::kType});
    EXPECT_EQ(T1SyncPreparerEvent::kType, 5000);
    copy->click();
    EXPECT_EQ(all.tab.eventTypes, (std::vector<int>{5000, 5000}));
    EXPECT_TRUE(calc.calls.empty());
}

using Links = std::map<int, std::pair<int, int>>;  // line -> form type, flag

Links linksOf(const BaseTaxPage* page)
{
    Links out;
    for (const auto& [line, link] : page->lineLinks()) {
        EXPECT_EQ(link.kind, 0) << line;
        out[line] = {int(link.formType), int(link.flag)};
    }
    return out;
}

TEST(NRPageLinks, LinkedLinesCarryTheirIdsAndTooltips)
{
    NRPages all;
    auto* net = all.page<TaxForm_NonResi_T1_tab3>();
    auto* fed = all.page<TaxForm_NonResi_T1_Sch1_FedTax>();
    EXPECT_EQ(linksOf(net), (Links{{22200, {150, 0}},
                                   {22215, {150, 0}},
                                   {22100, {210, 1}},
                                   {20800, {7, 1}},
                                   {21000, {118, 1}},
                                   {21400, {13, 1}},
                                   {21500, {14, 1}},
                                   {21900, {102, 1}},
                                   {22400, {107, 1}},
                                   {23100, {103, 1}},
                                   {25400, {40, 1}},
                                   {25500, {49, 1}}}));
    EXPECT_EQ(linksOf(fed), (Links{{32300, {11, 1}}, {32600, {3, 1}}, {34900, {9, 1}}}));
    for (const BaseTaxPage* p : {static_cast<BaseTaxPage*>(all.page<TaxForm_NonResi_T1_tab1>()),
                                 static_cast<BaseTaxPage*>(all.page<TaxForm_NonResi_T1_Sch1_NonRefCredit>()),
                                 static_cast<BaseTaxPage*>(all.page<TaxForm_NonResi_T1_RefDue>())})
        EXPECT_TRUE(p->lineLinks().empty()) << p->metaObject()->className();

    // The carrying-charges entry links line 22100 although its field is line 221.
    auto* carrying = child<StringLineEdit>(net, "fld_221");
    EXPECT_EQ(carrying->lineId(), 22100);
    EXPECT_EQ(carrying->toolTip(), net->getTooltip(22100));
    EXPECT_FALSE(carrying->toolTip().isEmpty());
    EXPECT_EQ(child<StringLineEdit>(fed, "fld_349")->toolTip(), fed->getTooltip(34900));

    const std::pair<const char*, const char*> hints[] = {
        {"fld_206", "Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips."},
        {"fld_229", "From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip."},
        {"fld_244", "Please add T4 slip, line 24400 is from box 43 of T4 slip."}};
    for (const auto& [name, text] : hints)
        EXPECT_EQ(child<StringLineEdit>(net, name)->toolTip(), text) << name;
    EXPECT_EQ(child<StringLineEdit>(fed, "fld_33099")->toolTip(), "Enter the amounts from Medical Expense Wizard");
    EXPECT_EQ(child<StringLineEdit>(fed, "fld_33199")->toolTip(), "Enter the amounts from Medical Expense Wizard");
}

TEST(NRPageLines, WorksheetLinesKeepTheirIds)
{
    NRPages all;
    const struct {
        BaseTaxPage* page;
        std::map<const char*, int> lines;
    } cases[] = {
        {all.page<TaxForm_NonResi_T1_tab1>(), {{"fld_SpouseF236", 236}, {"fld_SpouseUUCB", 0}}},
        {all.page<TaxForm_NonResi_T1_tab3>(),
         {{"fld_207", 20700},
          {"fld_212", 21200},
          {"fld_213", 21300},
          {"fld_21700", 21700},
          {"fld_229", 22900},
          {"fld_232", 23200},
          {"fld_235", 23500},
          {"fld_249", 24900},
          {"fld_251", 25100},
          {"fld_252", 25200},
          {"fld_256", 25600},
          {"fld_244", 0}}},
        {all.page<TaxForm_NonResi_T1_Sch1_FedTax>(),
         {{"fld_313", 31300},
          {"fld_314", 31400},
          {"fld_316", 31600},
          {"fld_318", 31800},
          {"fld_324", 32400},
          {"fld_33099", 33099},
          {"fld_33199", 33199},
          {"fld_413", 41300},
          {"fld_fed_loggingcredit", 1000}}},
        {all.page<TaxForm_NonResi_T1_RefDue>(), {{"fld_452", 45200}, {"fld_437", 0}}},
    };
    for (const auto& c : cases) {
        for (const auto& [name, line] : c.lines)
            EXPECT_EQ(child<StringLineEdit>(c.page, name)->lineId(), line) << name;
    }
    // The federal credits page marks no line.
    for (StringLineEdit* e : all.page<TaxForm_NonResi_T1_Sch1_NonRefCredit>()->findChildren<StringLineEdit*>())
        EXPECT_EQ(e->lineId(), 0) << e->objectName().toStdString();
}

TEST(NRPageWorksheets, LinesWithoutAWorksheetOpenNothingAndKeepTheTitle)
{
    NRPages all;
    const std::pair<BaseTaxPage*, int> lines[] = {
        {all.page<TaxForm_NonResi_T1_tab1>(), 23600}, {all.page<TaxForm_NonResi_T1_tab1>(), 0},
        {all.page<TaxForm_NonResi_T1_tab3>(), 23500}, {all.page<TaxForm_NonResi_T1_tab3>(), 20800},
        {all.page<TaxForm_NonResi_T1_tab3>(), -1},    {all.page<TaxForm_NonResi_T1_Sch1_FedTax>(), 32300},
        {all.page<TaxForm_NonResi_T1_Sch1_FedTax>(), 31800}, {all.page<TaxForm_NonResi_T1_RefDue>(), 45300},
        {all.page<TaxForm_NonResi_T1_Sch1_NonRefCredit>(), 30499}};
    for (const auto& [page, line] : lines) {
        QString title = "kept";
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title), nullptr) << line;
        EXPECT_EQ(title, "kept") << line;
    }
    // The page-list form adds pages for line 31800 only.
    std::list<PpgWizardPage*> pages(2, nullptr);
    QString title = "kept";
    BaseTaxPage* fed = all.page<TaxForm_NonResi_T1_Sch1_FedTax>();
    BaseTaxPage* net = all.page<TaxForm_NonResi_T1_tab3>();
    EXPECT_EQ(fed->getWorksheetEditDlg(31600, 0, title, pages), 2);
    EXPECT_EQ(net->getWorksheetEditDlg(31800, 0, title, pages), 2);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(title, "kept");
}

TEST(NRPageWorksheets, MedicalLinesPointToTheWizard)
{
    NRPages all;
    auto* fed = all.page<TaxForm_NonResi_T1_Sch1_FedTax>();
    for (int line : {33099, 33199}) {
        TestMessages::clear();
        QString title = "kept";
        EXPECT_EQ(fed->getWorksheetEditDlg(line, 0, title), nullptr);
        EXPECT_EQ(title, "kept");
        ASSERT_EQ(TestMessages::seen().size(), 1u) << line;
        EXPECT_EQ(QString(TestMessages::seen()[0].text),
                  "Please go to Medical Expense page in Pathway Wizard section to claim medical expenses.");
    }
    // Asking for the line from its entry gives the same answer.
    TestMessages::clear();
    fed->openLine(33199);
    EXPECT_EQ(TestMessages::seen().size(), 1u);
    TestMessages::clear();
}

TEST(NRPageIdentification, ChoicesListsAndTheCountryLink)
{
    NRPages all;
    auto* id = all.page<TaxForm_NonResi_T1_tab1>();
    T1CalcRecorder calc(id);
    const struct {
        const char* button;
        CIntField* field;
        int id;
    } clicks[] = {{"fld_nMaritalStatus_0", &all.t1.fld_nMaritalStatus, 0},
                  {"fld_nMaritalStatus_5", &all.t1.fld_nMaritalStatus, 5},
                  {"fld_177_3", &all.t1.fld_177, 3},
                  {"fld_nElectoral_2", &all.t1.fld_nElectoral, 2},
                  {"fld_ws_DM_FilingQRO_1", &all.t1.fld_ws_DM_FilingQRO, 1}};
    for (const auto& c : clicks) {
        child<QAbstractButton>(id, c.button)->click();
        EXPECT_EQ(c.field->value, c.id) << c.button;
    }
    EXPECT_EQ(calc.calls.size(), 5u);

    // Both province lists offer the provinces and territories.
    auto* residence = child<CT1ComboBox>(id, "fld_iProvResidence");
    auto* selfEmployed = child<CT1ComboBox>(id, "fld_iProvSelfEmp");
    ASSERT_EQ(residence->count(), 13);
    ASSERT_EQ(selfEmployed->count(), residence->count());
    for (int i = 0; i < residence->count(); ++i) {
        EXPECT_EQ(selfEmployed->itemData(i), residence->itemData(i));
        EXPECT_EQ(selfEmployed->itemText(i), residence->itemText(i));
    }
    selfEmployed->SetCurSelData(PROV_ON);
    EXPECT_EQ(all.t1.fld_iProvSelfEmp.value, int(PROV_ON));

    auto* link = child<QLabel>(id, "Label_CountryCode3");
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"%1\">Country Code (3-Letter)</a>")
                                .arg(TaxForm_T1New_Page1_Base::countryCodeHelpUrl()));
    EXPECT_TRUE(link->text().contains("/en/revenue-agency/services/forms-publications/publications/t4061/"
                                      "nr4-non-resident-tax-withholding-remitting-reporting.html#P482_43418"));
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_EQ(link->textInteractionFlags(), Qt::TextBrowserInteraction);
    EXPECT_TRUE(link->openExternalLinks());
}

TEST(NRPageRefund, ChoicesNumberFromZero)
{
    NRPages all;
    auto* refund = all.page<TaxForm_NonResi_T1_RefDue>();
    child<QAbstractButton>(refund, "fld_FileStatus_2")->click();
    EXPECT_EQ(all.t1.fld_FileStatus.value, 2);
    child<QAbstractButton>(refund, "fld_490_1")->click();
    EXPECT_EQ(all.t1.fld_490.value, 1);
    child<QAbstractButton>(refund, "fld_490_0")->click();
    EXPECT_EQ(all.t1.fld_490.value, 0);
    EXPECT_FALSE(child<QAbstractButton>(refund, "fld_490_1")->isChecked());
}

TEST(NRPageCredit, CountOfChildrenShowsWholeNumbers)
{
    NRPages all;
    auto* credit = all.page<TaxForm_NonResi_T1_Sch1_NonRefCredit>();
    all.t1.fld_30499 = 2.0;
    all.t1.fld_300 = 16129.0;
    credit->GetDataFromDoc();
    EXPECT_EQ(child<StringLineEdit>(credit, "fld_30499")->text(), "2");
    EXPECT_EQ(child<StringLineEdit>(credit, "fld_300")->text(), "16,129.00");
    typeKeys(child<StringLineEdit>(credit, "fld_30499"), "3");
    EXPECT_EQ(all.t1.fld_30499.value, 3.0);
    child<QAbstractButton>(credit, "fld_ws_30499_overwrite")->click();
    EXPECT_TRUE(all.t1.fld_ws_30499_overwrite.isChecked());
}

TEST(NRPageFedTax, TheDisabilityClaimBoxShowsTheWorksheetFlag)
{
    NRPages all;
    auto* fed = all.page<TaxForm_NonResi_T1_Sch1_FedTax>();
    auto* claim = child<QAbstractButton>(fed, "fld_ws_31600_fld_ws316_claim");
    EXPECT_FALSE(claim->isChecked());
    all.t1.fld_ws_31600.fld_ws316_claim = true;
    fed->GetDataFromDoc();
    EXPECT_TRUE(claim->isChecked());
    EXPECT_FALSE(claim->isEnabled());
}

} // namespace
