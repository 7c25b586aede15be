// What the return-form pages do beyond binding: the page set, line links, hints, the rules
// that depend on the jurisdiction or the form, and the first page's shared behaviour.
#include "T1PageTestSupport.h"
#include "T1SyncPreparerEvent.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TestMessages.h"
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(T1PageSet, ResidentCodesGetTheSixPagesInOrder)
{
    // The first page by jurisdiction: Alberta, British Columbia and Ontario share one; the
    // provinces without a page of their own (and a return without one yet) get the generic.
    const char* const firstPage[] = {
        "TaxForm_T1New_tab1",    "TaxForm_T1New_BC_tab1", "TaxForm_T1New_BC_tab1", "TaxForm_T1New_tab1",
        "TaxForm_T1New_tab1",    "TaxForm_T1New_NL_tab1", "TaxForm_T1New_tab1",    "TaxForm_T1New_NT_tab1",
        "TaxForm_T1New_NU_tab1", "TaxForm_T1New_BC_tab1", "TaxForm_T1New_tab1",    "TaxForm_T1New_tab1",
        "TaxForm_T1New_tab1",    "TaxForm_T1New_YT_tab1"};
    std::vector<std::pair<QString, QString>> expected = {
        {"Identification", "TaxForm_T1New_tab1"},     {"Total Income", "TaxForm_T1New_tab2"},
        {"Net/Taxable Income", "TaxForm_T1New_tab3"}, {"Federal Credit", "TaxForm_T1New_Sch1_NonRefCredit"},
        {"Federal Tax", "TaxForm_T1New_Sch1_FedTax"}, {"Refund/Due", "TaxForm_T1New_tab4"}};
    for (int code = PROV_NONE; code <= PROV_YT; ++code) {
        expected[0].second = firstPage[code];
        T1Pages all(code, false, false);
        ASSERT_EQ(all.made, 6) << code;
        ASSERT_EQ(all.pages.size(), 6u);
        size_t i = 0;
        for (BaseTaxPage* p : all.pages) {
            EXPECT_EQ(p->getTitle(), expected[i].first);
            EXPECT_EQ(QString(p->metaObject()->className()), expected[i].second) << code;
            EXPECT_EQ(p->form(), &all.t1);
            EXPECT_EQ(p->eventReceiver(), &all.tab);
            ++i;
        }
    }
    for (int code : {14, 15, 16}) {
        T1Pages none(code, false, false);
        EXPECT_EQ(none.made, 0) << code;
        EXPECT_TRUE(none.pages.empty());
    }
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(T1PageSet::createPages(nullptr, PROV_ON, pages, nullptr), 0);
}

using Links = std::map<int, std::pair<int, int>>;  // line -> form type, flag

Links linksOf(const BaseTaxPage* page)
{
    Links out;
    for (const auto& [line, link] : page->lineLinks()) {
        EXPECT_EQ(link.kind, 0);
        out[line] = {int(link.formType), int(link.flag)};
    }
    return out;
}

TEST(T1PageLinks, EachPageLinksItsLinesToTheFormsThatSupplyThem)
{
    T1Pages all(PROV_ON);
    EXPECT_EQ(linksOf(all.page<TaxForm_T1New_tab2>()),
              (Links{{11600, {118, 1}}, {12000, {210, 1}}, {12010, {210, 1}}, {12100, {210, 1}}, {12700, {4, 1}},
                     {16000, {12, 1}}, {15999, {12, 1}}, {16200, {125, 1}}, {16199, {125, 1}}, {16400, {125, 1}},
                     {16399, {125, 1}}, {16600, {131, 1}}, {16599, {131, 1}}, {17000, {51, 1}}, {16999, {51, 1}}}));
    EXPECT_EQ(linksOf(all.page<TaxForm_T1New_tab3>()),
              (Links{{22200, {150, 0}}, {22215, {150, 0}}, {22100, {210, 1}}, {20800, {7, 1}}, {20805, {205, 1}},
                     {21000, {118, 1}}, {21400, {13, 1}}, {21500, {14, 1}}, {21900, {102, 1}}, {22400, {107, 1}},
                     {23100, {103, 1}}, {23500, {210, 1}}, {25395, {212, 1}}, {25400, {40, 1}}, {25500, {49, 1}}}));
    EXPECT_EQ(linksOf(all.page<TaxForm_T1New_Sch1_NonRefCredit>()),
              (Links{{30300, {6, 1}}, {30400, {6, 1}}, {30425, {6, 1}}, {30450, {6, 1}}}));
    EXPECT_EQ(linksOf(all.page<TaxForm_T1New_Sch1_FedTax>()),
              (Links{{31000, {150, 1}}, {31700, {139, 1}}, {31285, {157, 1}}, {32300, {11, 1}}, {32600, {3, 1}},
                     {34900, {9, 1}}, {41500, {119, 1}}, {42100, {150, 0}}, {42120, {139, 1}}}));
    EXPECT_EQ(linksOf(all.page<TaxForm_T1New_tab4>()),
              (Links{{44800, {150, 0}}, {45000, {23, 1}}, {45300, {119, 1}}, {45350, {11, 1}}, {45355, {133, 1}},
                     {45400, {20, 1}}, {45700, {28, 1}}, {47556, {193, 1}}}));
    EXPECT_TRUE(all.pages.front()->lineLinks().empty());

    // The linked entry carries its line and the line's tooltip.
    auto* tab2 = all.page<TaxForm_T1New_tab2>();
    EXPECT_EQ(child<StringLineEdit>(tab2, "fld_135")->lineId(), 16199);
    EXPECT_EQ(child<StringLineEdit>(tab2, "fld_135")->toolTip(), tab2->getTooltip(16199));
    EXPECT_EQ(child<StringLineEdit>(tab2, "fld_141")->lineId(), 0);  // farming has no link
}

TEST(T1PageLinks, YukonAddsItsFirstNationsLinksAndEntries)
{
    T1Pages yukon(PROV_YT);
    auto* refund = yukon.page<TaxForm_T1New_tab4>();
    auto* fed = yukon.page<TaxForm_T1New_Sch1_FedTax>();
    EXPECT_EQ(linksOf(refund).at(44100), std::make_pair(85, 1));
    EXPECT_EQ(linksOf(fed).at(43200), std::make_pair(85, 1));
    EXPECT_TRUE(child<StringLineEdit>(refund, "fld_441")->isEnabled());
    EXPECT_TRUE(child<StringLineEdit>(fed, "fld_432")->isEnabled());

    T1Pages ontario(PROV_ON);
    EXPECT_EQ(linksOf(ontario.page<TaxForm_T1New_tab4>()).count(44100), 0u);
    EXPECT_EQ(linksOf(ontario.page<TaxForm_T1New_Sch1_FedTax>()).count(43200), 0u);
    EXPECT_FALSE(child<StringLineEdit>(ontario.page<TaxForm_T1New_tab4>(), "fld_441")->isEnabled());
    EXPECT_FALSE(child<StringLineEdit>(ontario.page<TaxForm_T1New_Sch1_FedTax>(), "fld_432")->isEnabled());
}

TEST(T1PageRules, JurisdictionDecidesTheFundAndTheLoggingCredit)
{
    const struct {
        int code;
        bool fund;
        bool logging;
    } cases[] = {{PROV_ON, true, false}, {PROV_BC, false, true}, {PROV_QC, false, true}, {PROV_MB, false, false}};
    for (const auto& c : cases) {
        T1Pages all(c.code);
        const QWidget* refund = all.page<TaxForm_T1New_tab4>();
        EXPECT_EQ(!child<StringLineEdit>(refund, "fld_465")->isHidden(), c.fund) << c.code;
        EXPECT_EQ(!child<StringLineEdit>(refund, "fld_466")->isHidden(), c.fund) << c.code;
        EXPECT_EQ(!child<StringLineEdit>(refund, "fld_484_1")->isHidden(), c.fund) << c.code;
        EXPECT_FALSE(child<QLabel>(refund, "label53")->isHidden());  // the labels stay
        const QWidget* fed = all.page<TaxForm_T1New_Sch1_FedTax>();
        EXPECT_EQ(child<StringLineEdit>(fed, "fld_fed_loggingcredit")->isEnabled(), c.logging)
            << c.code;
    }
}

TEST(T1PageRules, FilingStatusCanBeSetOnlyWhenTheConfigurationAllowsIt)
{
    T1Pages all;
    auto* refund = all.page<TaxForm_T1New_tab4>();
    EXPECT_FALSE(child<QAbstractButton>(refund, "fld_FileStatus_1")->isEnabled());
    EXPECT_FALSE(child<StringLineEdit>(refund, "fld_ConfirmCode")->isEnabled());
    all.t1.fld_bSetStatus = true;
    refund->GetDataFromDoc();
    EXPECT_TRUE(child<QAbstractButton>(refund, "fld_FileStatus_1")->isEnabled());
    EXPECT_TRUE(child<StringLineEdit>(refund, "fld_FileDate")->isEnabled());
    child<QAbstractButton>(refund, "fld_FileStatus_3")->click();
    EXPECT_EQ(all.t1.fld_FileStatus.value, 3);
    child<QAbstractButton>(refund, "fld_490_1")->click();
    EXPECT_EQ(all.t1.fld_490.value, 1);
}

TEST(T1PageRules, SlipLinesAnswerWithTheirHintAndOpenNothing)
{
    T1Pages all;
    const struct {
        BaseTaxPage* page;
        int line;
        const char* text;
    } hints[] = {
        {all.page<TaxForm_T1New_tab2>(), 10100, "Please add T4 slip, line 10100 is from box 14 of your T4 slips."},
        {all.page<TaxForm_T1New_tab2>(), 11300,
         "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips."},
        {all.page<TaxForm_T1New_tab2>(), 11400, "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips."},
        {all.page<TaxForm_T1New_Sch1_FedTax>(), 33099,
         "Please go to Medical Expense page in Pathway Wizard section to claim medical expenses."},
        {all.page<TaxForm_T1New_Sch1_FedTax>(), 33199,
         "Please go to Medical Expense page in Pathway Wizard section to claim medical expenses."},
    };
    for (const auto& h : hints) {
        TestMessages::clear();
        T1CalcRecorder calc(h.page);
        h.page->openLine(h.line);
        ASSERT_EQ(TestMessages::seen().size(), 1u) << h.line;
        EXPECT_EQ(QString(TestMessages::seen()[0].text), h.text);
        EXPECT_TRUE(calc.calls.empty());
    }
    EXPECT_EQ(child<StringLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_101")->toolTip(), hints[0].text);
    EXPECT_EQ(child<StringLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_101")->lineId(), 10100);
    EXPECT_EQ(child<StringLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_102")->lineId(), 0);
    TestMessages::clear();
}

TEST(T1PageRules, WorksheetLinesKeepTheirIds)
{
    T1Pages all;
    const std::pair<StringLineEdit*, int> lines[] = {
        {child<StringLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_104"), 10400},
        {child<StringLineEdit>(all.page<TaxForm_T1New_tab2>(), "fld_150"), 15000},
        {child<StringLineEdit>(all.page<TaxForm_T1New_tab3>(), "fld_229"), 22900},
        {child<StringLineEdit>(all.page<TaxForm_T1New_tab3>(), "fld_256"), 25600},
        {child<StringLineEdit>(all.page<TaxForm_T1New_Sch1_NonRefCredit>(), "fld_301"), 30100},
        {child<StringLineEdit>(all.page<TaxForm_T1New_Sch1_FedTax>(), "fld_318"), 31800},
        {child<StringLineEdit>(all.page<TaxForm_T1New_Sch1_FedTax>(), "fld_fed_loggingcredit"), 1000},
        {child<StringLineEdit>(all.page<TaxForm_T1New_tab4>(), "fld_452"), 45200},
        {child<StringLineEdit>(all.pages.front(), "fld_SpouseF236"), 236},
        {child<StringLineEdit>(all.pages.front(), "fld_TPEmail"), 1001},
    };
    for (const auto& [edit, line] : lines)
        EXPECT_EQ(edit->lineId(), line) << edit->objectName().toStdString();
    EXPECT_EQ(child<StringLineEdit>(all.page<TaxForm_T1New_tab3>(), "fld_244")->lineId(), 0);

    // The page-list form adds nothing where a line has no pages of its own.
    std::list<PpgWizardPage*> pages(2, nullptr);
    QString title = "kept";
    EXPECT_EQ(all.page<TaxForm_T1New_Sch1_NonRefCredit>()->getWorksheetEditDlg(30100, 0, title, pages), 2);
    EXPECT_EQ(all.page<TaxForm_T1New_Sch1_FedTax>()->getWorksheetEditDlg(99999, 0, title, pages), 2);
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(all.page<TaxForm_T1New_tab2>()->getWorksheetEditDlg(12345, 0, title), nullptr);
}

TEST(T1PageRules, CountOfChildrenShowsWholeNumbers)
{
    T1Pages all;
    auto* credit = all.page<TaxForm_T1New_Sch1_NonRefCredit>();
    all.t1.fld_30499 = 2.0;
    all.t1.fld_300 = 16129.0;
    credit->GetDataFromDoc();
    EXPECT_EQ(child<StringLineEdit>(credit, "fld_30499")->text(), "2");
    EXPECT_EQ(child<StringLineEdit>(credit, "fld_300")->text(), "16,129.00");
}

TEST(T1PageEvents, ButtonsAskTheTabToCopy)
{
    T1Pages all(PROV_MB);
    child<QAbstractButton>(all.page<TaxForm_T1New_tab1>(), "btnCOPY_ADDR_TO_SPOUSE_RETURN")->click();
    QMetaObject::invokeMethod(all.page<TaxForm_T1New_tab4>(), "OnCopyTaxPreparerAddr");
    EXPECT_EQ(all.tab.eventTypes, (std::vector<int>{T1SyncSpouseAddrEvent::kType, T1SyncPreparerEvent::kType}));
}

TEST(T1PageFirstPage, CoupledReturnLocksTheSpouseStatusWidgets)
{
    for (bool coupled : {true, false}) {
        T1Pages all(PROV_MB, coupled);
        const QWidget* ui = all.page<TaxForm_T1New_tab1>();
        for (QWidget* w : {child<QWidget>(ui, "fld_nMaritalStatus_3"), child<QWidget>(ui, "fld_nMaritalStatus_4"),
                           child<QWidget>(ui, "fld_nMaritalStatus_5"), child<QWidget>(ui, "fld_bSpouseSelfEmp"),
                           child<QWidget>(ui, "fld_SpouseDOEntry")})
            EXPECT_EQ(w->isEnabled(), !coupled) << w->objectName().toStdString();
        EXPECT_TRUE(child<QAbstractButton>(ui, "fld_nMaritalStatus_0")->isEnabled());
        EXPECT_EQ(child<StringLineEdit>(ui, "fld_SpouseUUCB")->toolTip(),
                  "For coupled return, it is copied from line 117 of spouse's tax return.");
        EXPECT_EQ(child<StringLineEdit>(ui, "fld_PostCode")->toolTip(),
                  "Enter postal code in street address if not Canada/USA");
    }
}

TEST(T1PageFirstPage, SpouseAmountsFollowTheMaritalStatus)
{
    const struct {
        int status;
        bool changed;
        bool separated;
        bool enabled;
    } cases[] = {{0, false, false, true}, {1, false, false, true},   {5, false, false, false},
                 {5, false, true, true},  {3, false, true, true},    {2, true, false, true},
                 {-1, false, false, false}, {5, true, false, false}};
    for (const auto& c : cases) {
        T1Pages all(PROV_MB);
        auto* id = all.page<TaxForm_T1New_tab1>();
        all.t1.fld_nMaritalStatus = c.status;
        all.t1.fld_m_bMarritalChange = c.changed;
        all.t1.fld_m_bSepLess90Days = c.separated;
        id->GetDataFromDoc();
        const QWidget* ui = id;
        for (const char* name : {"fld_SpouseF236", "fld_SpouseUUCB", "fld_SpouseUCCBRepayment",
                                 "fld_spouse_RDSP_income", "fld_spouse_RDSP_repayment"}) {
            EXPECT_EQ(child<QWidget>(ui, name)->isEnabled(), c.enabled) << c.status << c.changed << c.separated;
        }
    }
}

TEST(T1PageFirstPage, CommittingWithoutASpouseClearsTheSpouseAmounts)
{
    const struct {
        int status;
        bool changed;
        bool cleared;
    } cases[] = {{-1, false, true}, {5, false, true}, {2, true, false}, {0, false, false}, {1, false, false}};
    for (const auto& c : cases) {
        T1Pages all(PROV_MB);
        TaxData_T1New& t = all.t1;
        t.fld_nMaritalStatus = c.status;
        t.fld_m_bMarritalChange = c.changed;
        setSixSpouseAmounts(t);
        all.page<TaxForm_T1New_tab1>()->PutDataToDoc();
        EXPECT_EQ(sixSpouseAmounts(t), c.cleared ? 0.0 : 59180.0) << c.status;
    }
}

TEST(T1PageFirstPage, RefileNoticeAndCountryCodeLink)
{
    T1Pages all(PROV_MB);
    auto* id = all.page<TaxForm_T1New_tab1>();
    EXPECT_TRUE(child<QLabel>(id, "REFILE_DESCRIPTION")->isHidden());
    all.t1.fld_ReFile = true;
    id->GetDataFromDoc();
    EXPECT_FALSE(child<QLabel>(id, "REFILE_DESCRIPTION")->isHidden());
    EXPECT_EQ(child<QLabel>(id, "REFILE_DESCRIPTION")->styleSheet(), "QLabel{color:red;}");

    const QLabel* link = child<QLabel>(id, "Label_CountryCode3");
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_TRUE(link->openExternalLinks());
    EXPECT_TRUE(link->text().contains(">3-Letter Country Code</a>"));
    EXPECT_TRUE(link->text().contains(
        "/en/revenue-agency/services/forms-publications/publications/t4061/"
        "nr4-non-resident-tax-withholding-remitting-reporting.html#P482_43418"));
}

TEST(T1PageFirstPage, ForeignAddressReminderOnlyWhenTheUserTicksIt)
{
    T1Pages all(PROV_MB);
    auto* id = all.page<TaxForm_T1New_tab1>();
    TestMessages::clear();
    all.t1.fld_bUseForeignAddr = true;
    id->GetDataFromDoc();  // from the data: no reminder
    EXPECT_TRUE(TestMessages::seen().empty());
    child<QAbstractButton>(id, "fld_bUseForeignAddr")->click();  // clear
    EXPECT_TRUE(TestMessages::seen().empty());
    child<QAbstractButton>(id, "fld_bUseForeignAddr")->click();  // ticked
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(QString(TestMessages::seen()[0].text),
              "Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule D.");
    EXPECT_TRUE(all.t1.fld_bUseForeignAddr.isChecked());
    TestMessages::clear();
}

} // namespace
