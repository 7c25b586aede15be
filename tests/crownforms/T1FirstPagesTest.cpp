// The first pages ("Identification") of the resident return by jurisdiction: one family of
// layouts, each bound widget for widget to the return form, with the rules of their shared
// base, the organ-donor consents and the residency sections of their jurisdictions.
#include "FirstNationTable.h"
#include "PageTestSupport.h"
#include "T1PageTestSupport.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_ON_tab1.h"
#include "TaxData_Sch9.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TestMessages.h"
#include <QButtonGroup>
#include <QLayout>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

struct FirstPageCase {
    const char* page;
    int jurisdiction;
    int choices;  // radio groups
    int lists;    // province lists, and Yukon's First Nation list
    int grids;    // sections
    bool donor;   // has the organ-donor consent
    const char* label60;
    const char* label72;
};

const char kElections[] = "Elections Canada";
const char kResidency[] = "Residency information for tax administration agreements";
const char kDonorTitle[] = "Consent to share contact information - Organ and tissue donor registry";

const FirstPageCase kFirstPages[] = {
    {"TaxForm_T1New_tab1", PROV_MB, 9, 3, 7, false, kElections, "Answer the following questions:"},
    {"TaxForm_T1New_BC_tab1", PROV_BC, 10, 3, 8, true, kElections, kDonorTitle},
    {"TaxForm_T1New_NL_tab1", PROV_NL, 10, 3, 8, false, kResidency,
     "Did you own or hold specified foreign property where the total cost amount of all such property at any time "
     "in the tax year, "},
    {"TaxForm_T1New_NT_tab1", PROV_NT, 12, 3, 8, false, kResidency, "Indian Act - Exempt Income"},
    {"TaxForm_T1New_NU_tab1", PROV_NU, 10, 3, 8, true, kElections, kDonorTitle},
    {"TaxForm_T1New_YT_tab1", PROV_YT, 11, 4, 8, false, kResidency,
     "to 17 years of age, the Register of Future Electors?"},
    {"TaxForm_T1New_ON_tab1", PROV_ON, 10, 3, 8, true, kElections, kDonorTitle},
};

// A first page made by its class name.
BaseTaxPage* makeFirstPage(const QString& cls, CTaxData_Form* form, QWidget* parent)
{
    const char* title = "Identification";
    if (cls == "TaxForm_T1New_tab1")
        return new TaxForm_T1New_tab1(title, form, parent);
    if (cls == "TaxForm_T1New_BC_tab1")
        return new TaxForm_T1New_BC_tab1(title, form, parent);
    if (cls == "TaxForm_T1New_NL_tab1")
        return new TaxForm_T1New_NL_tab1(title, form, parent);
    if (cls == "TaxForm_T1New_NT_tab1")
        return new TaxForm_T1New_NT_tab1(title, form, parent);
    if (cls == "TaxForm_T1New_NU_tab1")
        return new TaxForm_T1New_NU_tab1(title, form, parent);
    if (cls == "TaxForm_T1New_YT_tab1")
        return new TaxForm_T1New_YT_tab1(title, form, parent);
    return new TaxForm_T1New_ON_tab1(title, form, parent);
}

// One first page as the return tab gets it (Ontario's own page, which the return never picks,
// made by name), bound and filled unless told otherwise.
struct FirstPage {
    explicit FirstPage(const FirstPageCase& c, bool coupled = false, bool sync = true)
    {
        t1.fld_iTaxProv = c.jurisdiction;
        t1.setMainTaxProvince(c.jurisdiction);
        t1.setCoupledReturn(coupled);
        if (QString(c.page) == "TaxForm_T1New_ON_tab1")
            page = new TaxForm_T1New_ON_tab1("Identification", &t1, &tab);
        else
            page = T1PageSet::createFirstPage(&t1, c.jurisdiction, &tab);
        if (sync)
            page->syncData();
    }
    TaxData_T1New t1;
    TabStandIn tab;  // owns the page
    BaseTaxPage* page = nullptr;
};

class T1FirstPageTest : public ::testing::TestWithParam<FirstPageCase> {};

TEST_P(T1FirstPageTest, EveryFieldWidgetIsBoundToTheFieldOfItsName)
{
    FirstPage p(GetParam());
    ASSERT_STREQ(p.page->metaObject()->className(), GetParam().page);
    EXPECT_EQ(p.page->getTitle(), "Identification");
    auto kinds = pagetest::expectEveryFieldWidgetBound(*p.page, pagetest::fieldsOf(p.t1));
    const bool yukon = GetParam().jurisdiction == PROV_YT;
    EXPECT_EQ(kinds[Kind::Text], 18);
    EXPECT_EQ(kinds[Kind::ShownText], yukon ? 1 : 0);  // the First Nation's number, filled by the calculation
    EXPECT_EQ(kinds[Kind::Amount], 8);
    EXPECT_EQ(kinds[Kind::Date], 10);
    EXPECT_EQ(kinds[Kind::Check], 13);
    EXPECT_EQ(kinds[Kind::List], GetParam().lists);
    EXPECT_EQ(kinds[Kind::Choice], GetParam().choices);
    EXPECT_EQ(kinds[Kind::ShownAmount], 0);
}

TEST_P(T1FirstPageTest, UnansweredChoicesShowNoButtonAndAClickStoresItsSuffix)
{
    FirstPage p(GetParam());
    T1CalcRecorder calc(p.page);
    for (QButtonGroup* g : p.page->findChildren<QButtonGroup*>()) {
        const std::string group = g->objectName().toStdString();
        EXPECT_EQ(g->checkedButton(), nullptr) << group;
        auto* field = dynamic_cast<CIntField*>(p.t1.findField(CString(g->objectName())));
        ASSERT_NE(field, nullptr) << group;
        EXPECT_EQ(field->value, -1) << group;
        const QList<QAbstractButton*> buttons = g->buttons();
        QAbstractButton* last = buttons.back();
        last->click();
        EXPECT_EQ(field->value, buttons.size() - 1) << group;
        // Back to unanswered in the form: the refresh unchecks the group.
        *field = -1;
        p.page->GetDataFromDoc();
        EXPECT_EQ(g->checkedButton(), nullptr) << group;
    }
    EXPECT_EQ(calc.calls.size(), size_t(GetParam().choices));
}

TEST_P(T1FirstPageTest, LayoutOfTheFamily)
{
    const FirstPageCase& c = GetParam();
    FirstPage p(c, false, false);
    const QWidget* page = p.page;
    EXPECT_EQ(page->objectName(), c.page);
    EXPECT_EQ(page->windowTitle(), c.page);
    EXPECT_EQ(page->size(), QSize(735, 630));
    EXPECT_EQ(page->layout()->count(), c.grids);
    EXPECT_EQ(child<QLabel>(page, "label60")->text(), c.label60);
    EXPECT_EQ(child<QLabel>(page, "label72")->text(), c.label72);
    EXPECT_FALSE(child<QWidget>(page, "fld_iTaxProv")->isEnabled());
    for (const char* donor : {"OrganDon_Desc", "fld_nOrganDonor", "fld_nOrganDonor_0", "fld_nOrganDonor_1"})
        EXPECT_EQ(page->findChild<QObject*>(donor) != nullptr, c.donor) << donor;
    if (c.donor) {
        EXPECT_EQ(child<QLabel>(page, "OrganDon_Desc")->text(), "text");  // until the page is bound
    }
    // The texts the pages share, with their spellings.
    EXPECT_EQ(child<QLabel>(page, "label19")->text(), "Marital Status on December 31, 2025");
    EXPECT_EQ(child<QAbstractButton>(page, "btnCOPY_ADDR_TO_SPOUSE_RETURN")->text(),
              "Copy mailing addr. to spouse's return");
    EXPECT_EQ(child<QAbstractButton>(page, "fld_bUseForeignAddr")->text(), "Use Non-Canadian address");
    EXPECT_EQ(child<StringLineEdit>(page, "fld_Phone")->inputMask(), "(000)-0000000");
    EXPECT_EQ(child<StringLineEdit>(page, "fld_FirstName")->maxLength(), 30);
    EXPECT_EQ(child<StyledDateEdit>(page, "fld_DOB")->displayFormat(), "yyyy/MM/dd");
}

TEST_P(T1FirstPageTest, CoupledReturnLocksTheSpouseStatusWidgets)
{
    for (bool coupled : {true, false}) {
        FirstPage p(GetParam(), coupled);
        for (const char* name : {"fld_nMaritalStatus_3", "fld_nMaritalStatus_4", "fld_nMaritalStatus_5",
                                 "fld_bSpouseSelfEmp", "fld_SpouseDOEntry"})
            EXPECT_EQ(child<QWidget>(p.page, name)->isEnabled(), !coupled) << name << coupled;
        for (const char* name : {"fld_nMaritalStatus_0", "fld_nMaritalStatus_2", "fld_SpouseDODepart"})
            EXPECT_TRUE(child<QWidget>(p.page, name)->isEnabled()) << name;
        EXPECT_EQ(child<StringLineEdit>(p.page, "fld_SpouseF236")->toolTip(),
                  "For coupled return, this field is copied from spouse's tax return.");
        EXPECT_EQ(child<StringLineEdit>(p.page, "fld_SpouseF236")->lineId(), 236);
        EXPECT_EQ(child<StringLineEdit>(p.page, "fld_TPEmail")->lineId(), 1001);
        EXPECT_TRUE(child<QLabel>(p.page, "Label_CountryCode3")->text().contains(">3-Letter Country Code</a>"));
    }
}

TEST_P(T1FirstPageTest, SpouseAmountsOpenExactlyWhenASpouseCanBeClaimed)
{
    // status, changed, separated less than 90 days.
    const struct {
        int status;
        bool changed;
        bool separated;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, false}, {2, true, false}, {3, false, true},
                 {4, false, false}, {5, false, false}, {5, true, false}, {5, false, true}, {-1, false, false},
                 {-1, true, false}};
    FirstPage p(GetParam());
    for (const auto& c : cases) {
        p.t1.fld_nMaritalStatus = c.status;
        p.t1.fld_m_bMarritalChange = c.changed;
        p.t1.fld_m_bSepLess90Days = c.separated;
        p.page->GetDataFromDoc();
        const bool claimable = p.t1.CanClaimSpouse() || p.t1.canClaimSch2() || p.t1.canClaimT1032();
        for (const char* name : {"fld_SpouseF236", "fld_SpouseUUCB", "fld_SpouseUCCBRepayment",
                                 "fld_spouse_RDSP_income", "fld_spouse_RDSP_repayment"})
            EXPECT_EQ(child<QWidget>(p.page, name)->isEnabled(), claimable)
                << name << " status " << c.status << c.changed << c.separated;
    }
    // The rule itself, worked from the three predicates: single with no change and no short
    // separation claims nothing; married always can.
    p.t1.fld_nMaritalStatus = 5;
    p.t1.fld_m_bMarritalChange = false;
    p.t1.fld_m_bSepLess90Days = false;
    p.page->GetDataFromDoc();
    EXPECT_FALSE(child<QWidget>(p.page, "fld_SpouseUUCB")->isEnabled());
    p.t1.fld_nMaritalStatus = 0;
    p.page->GetDataFromDoc();
    EXPECT_TRUE(child<QWidget>(p.page, "fld_SpouseUUCB")->isEnabled());
}

TEST_P(T1FirstPageTest, SingleWithoutAChangeClearsTheSixSpouseAmounts)
{
    const struct {
        int status;
        bool changed;
        bool cleared;
    } cases[] = {{5, false, true}, {5, true, false}, {0, false, false}, {1, false, false}, {-1, false, true}};
    for (const auto& c : cases) {
        FirstPage p(GetParam());
        TaxData_T1New& t = p.t1;
        t.fld_nMaritalStatus = c.status;
        t.fld_m_bMarritalChange = c.changed;
        p.page->GetDataFromDoc();
        setSixSpouseAmounts(t);
        t.fld_SpouseF236 = 30000.0;
        p.page->PutDataToDoc();
        // Kept: 30000 + 29000 + 100 + 50 + 20 + 10 = 59180; or all six cleared.
        EXPECT_EQ(sixSpouseAmounts(t), c.cleared ? 0.0 : 59180.0) << c.status << c.changed;
        EXPECT_EQ(t.fld_SpouseF236.value, 30000.0);  // the spouse's net income is not one of them
    }
}

TEST_P(T1FirstPageTest, RefileNoticeShowsRedWhileTheReturnIsRefiled)
{
    FirstPage p(GetParam());
    auto* notice = child<QLabel>(p.page, "REFILE_DESCRIPTION");
    EXPECT_TRUE(notice->isHidden());
    p.t1.fld_ReFile = true;
    p.page->GetDataFromDoc();
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->styleSheet(), "QLabel{color:red;}");
    EXPECT_EQ(notice->text(), "This is an Amended return for Re-File.");
    p.t1.fld_ReFile = false;
    p.page->GetDataFromDoc();
    EXPECT_TRUE(notice->isHidden());
}

TEST_P(T1FirstPageTest, CopyButtonSendsOneSpouseAddressEvent)
{
    FirstPage p(GetParam());
    child<QAbstractButton>(p.page, "btnCOPY_ADDR_TO_SPOUSE_RETURN")->click();
    EXPECT_EQ(p.tab.eventTypes, std::vector<int>{5001});
    EXPECT_EQ(T1SyncSpouseAddrEvent::kType, 5001);
}

TEST_P(T1FirstPageTest, ForeignAddressNoticeOnTicking)
{
    FirstPage p(GetParam());
    TestMessages::clear();
    child<QAbstractButton>(p.page, "fld_bUseForeignAddr")->click();
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(QString(TestMessages::seen()[0].title), "Use Foregin Address");
    EXPECT_TRUE(p.t1.fld_bUseForeignAddr.isChecked());
    child<QAbstractButton>(p.page, "fld_bUseForeignAddr")->click();
    EXPECT_EQ(TestMessages::seen().size(), 1u);
    TestMessages::clear();
}

TEST_P(T1FirstPageTest, WithoutAReturnFormNothingIsBound)
{
    TaxData_Sch9 other;
    for (CTaxData_Form* form : {static_cast<CTaxData_Form*>(&other), static_cast<CTaxData_Form*>(nullptr)}) {
        TabStandIn tab;
        FirstPageCase c = GetParam();
        BaseTaxPage* page = makeFirstPage(c.page, form, &tab);
        page->syncData();
        page->PutDataToDoc();
        EXPECT_TRUE(page->bindings().all().empty());
        QString title;
        EXPECT_EQ(page->getWorksheetEditDlg(236, 0, title), nullptr);
        // Yukon's list does not depend on the form.
        if (c.jurisdiction == PROV_YT) {
            EXPECT_EQ(child<CT1ComboBox>(page, "fld_iFirstNation")->count(), g_FirstNationTotal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstPages, T1FirstPageTest, ::testing::ValuesIn(kFirstPages),
                         [](const ::testing::TestParamInfo<FirstPageCase>& i) { return std::string(i.param.page); });

TEST(T1FirstPageChoice, CodesOutsideTheProvincesGetTheGenericPage)
{
    // A damaged or unset jurisdiction still gets a page to show.
    for (int code : {-5, -1, int(PROV_NONE), int(PROV_QC)}) {
        TaxData_T1New t1;
        TabStandIn tab;
        BaseTaxPage* page = T1PageSet::createFirstPage(&t1, code, &tab);
        EXPECT_STREQ(page->metaObject()->className(), "TaxForm_T1New_tab1") << code;
        EXPECT_EQ(page->getTitle(), "Identification");
        EXPECT_EQ(page->eventReceiver(), &tab);
    }
}

const char kAlberta[] =
    "I authorize the CRA to provide my email address to the Government of Alberta(GOA) and the Ministry of Hospital "
    "and Surgical Health Services (HSHS), so that I may receive information sent to me by email on organ and tissue "
    "donation.";
const char kBritishColumbia[] =
    "I authorize the CRA to provide my full name, email address and postal code to BC Transplant so that it may "
    "contact or send information to me by email about organ and tissue donation.";
const char kOntario[] =
    "I authorize the CRA to provide my name and email address to Ontario Health so that Ontario Health (Trillium Gift "
    "of Life) may contact or send information to me by email about organ and tissue donation.";
const char kNunavut[] =
    "I authorize the CRA to provide my name, mailing address, email address and date of birth to the territory of "
    "Nunavut so that Nunavut may contact or send information to me about organ and tissue donation in order to "
    "maintain the organ and tissue donor registry.";

TEST(T1FirstPageDonor, ConsentNamesTheAgencyOfTheJurisdiction)
{
    const struct {
        const char* page;
        int jurisdiction;
        const char* text;
    } cases[] = {
        {"TaxForm_T1New_BC_tab1", PROV_AB, kAlberta},  {"TaxForm_T1New_BC_tab1", PROV_BC, kBritishColumbia},
        {"TaxForm_T1New_BC_tab1", PROV_ON, kOntario},  {"TaxForm_T1New_NU_tab1", PROV_NU, kNunavut},
        {"TaxForm_T1New_ON_tab1", PROV_ON, kOntario},
    };
    for (const auto& c : cases) {
        FirstPage p({c.page, c.jurisdiction, 0, 0, 0, true, "", ""});
        ASSERT_STREQ(p.page->metaObject()->className(), c.page);
        EXPECT_EQ(child<QLabel>(p.page, "OrganDon_Desc")->text(), c.text) << c.jurisdiction;
        // The answers are the same for every jurisdiction: "Yes" stores 0, "No" 1.
        child<QAbstractButton>(p.page, "fld_nOrganDonor_1")->click();
        EXPECT_EQ(p.t1.fld_nOrganDonor.value, 1);
        EXPECT_EQ(child<QAbstractButton>(p.page, "fld_nOrganDonor_0")->text(), "Yes");
    }
    EXPECT_EQ(QString(kOntario).size(), 201);
    EXPECT_EQ(QString(kNunavut).size(), 260);

    // The shared page made for another jurisdiction keeps the layout's placeholder.
    TaxData_T1New t1;
    t1.fld_iTaxProv = PROV_NL;
    TabStandIn tab;
    auto* other = new TaxForm_T1New_BC_tab1("Identification", &t1, &tab);
    other->syncData();
    EXPECT_EQ(child<QLabel>(other, "OrganDon_Desc")->text(), "text");
}

TEST(T1FirstPageDonor, OntarioPageIsTheNunavutLayoutUnderItsOwnName)
{
    FirstPage on({"TaxForm_T1New_ON_tab1", PROV_ON, 0, 0, 0, true, "", ""}, false, false);
    FirstPage nu({"TaxForm_T1New_NU_tab1", PROV_NU, 0, 0, 0, true, "", ""}, false, false);
    auto describe = [](const QWidget* page) {
        QStringList out;
        for (QObject* o : page->findChildren<QObject*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(o))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(o))
                text = b->text();
            out << QString("%1 %2 %3").arg(o->metaObject()->className(), o->objectName(), text);
        }
        return out;
    };
    const QStringList ontario = describe(on.page);
    EXPECT_EQ(ontario, describe(nu.page));
    EXPECT_GT(ontario.size(), 200);
    EXPECT_EQ(qobject_cast<TaxForm_T1New_NU_tab1*>(on.page), nullptr);
    EXPECT_EQ(qobject_cast<TaxForm_T1New_ON_tab1*>(nu.page), nullptr);
}

TEST(T1FirstPageResidency, SectionTextsAsTheFormsPrintThem)
{
    const struct {
        const char* page;
        int jurisdiction;
        const char* label;
        const char* text;
    } texts[] = {
        {"TaxForm_T1New_NL_tab1", PROV_NL, "label61",
         "Did you reside in the Intuit communities of Rigolet, Nain, Hopedale, Makkovik, or Postville, or on Labrador "
         "Intuit Lands, on December 31, 2024?"},
        {"TaxForm_T1New_NT_tab1", PROV_NT, "label61",
         "Did you reside on Thcho lands or within a Thcho community on December 31, 2024?"},
        {"TaxForm_T1New_NT_tab1", PROV_NT, "label62",
         "The Thcho communities are Behchoko (Rae-Edzo), Whati (Lac La Martre), Gameti (Rae Lakes), and Wekweeti "
         "(Snare Lake)."},
        {"TaxForm_T1New_NT_tab1", PROV_NT, "label63",
         "Did you reside on Deline Settlement Lands or in the Community of Deline on December 31, 2024?"},
        {"TaxForm_T1New_NT_tab1", PROV_NT, "label64",
         "If yes, are you a Deline First Nation (DFN) Citizen represented by the Deline Got'ine Government?"},
        {"TaxForm_T1New_YT_tab1", PROV_YT, "label61",
         "Did you reside within the Settlement Land of a Self-Governing Yukon First Nation on Dec. 31, 2024?"},
        {"TaxForm_T1New_YT_tab1", PROV_YT, "label63", "Name of Self-Governing First Nation:"},
        {"TaxForm_T1New_YT_tab1", PROV_YT, "label64", "First Nation Identification Number:"},
        {"TaxForm_T1New_YT_tab1", PROV_YT, "label66",
         "Are you a citizen of the Self-Governing First Nation identified in A)?"},
        {"TaxForm_T1New_YT_tab1", PROV_YT, "label67", kElections},
    };
    for (const auto& t : texts) {
        FirstPage p({t.page, t.jurisdiction, 0, 0, 0, false, "", ""}, false, false);
        EXPECT_EQ(child<QLabel>(p.page, t.label)->text(), t.text) << t.page << " " << t.label;
    }
    // The three questions of the Northwest Territories never depend on one another.
    FirstPage nt({"TaxForm_T1New_NT_tab1", PROV_NT, 0, 0, 0, false, "", ""});
    child<QAbstractButton>(nt.page, "fld_iDeline_1")->click();
    EXPECT_TRUE(child<QWidget>(nt.page, "fld_iDelineCitizen_0")->isEnabled());
    child<QAbstractButton>(nt.page, "fld_iDelineCitizen_0")->click();
    child<QAbstractButton>(nt.page, "fld_iTlicho_2")->click();
    EXPECT_EQ(nt.t1.fld_iDeline.value, 1);
    EXPECT_EQ(nt.t1.fld_iDelineCitizen.value, 0);
    EXPECT_EQ(nt.t1.fld_iTlicho.value, 2);
}

TEST(T1FirstPageResidency, FocusPassesThroughTheSectionBeforeElectionsCanada)
{
    const struct {
        const char* page;
        int jurisdiction;
        QStringList section;
    } cases[] = {
        {"TaxForm_T1New_NL_tab1", PROV_NL, {"fld_iLivingInInuit_0", "fld_iLivingInInuit_1", "fld_iLivingInInuit_2"}},
        {"TaxForm_T1New_NT_tab1",
         PROV_NT,
         {"fld_iTlicho_0", "fld_iTlicho_1", "fld_iTlicho_2", "fld_iDeline_0", "fld_iDeline_1", "fld_iDeline_2",
          "fld_iDelineCitizen_0", "fld_iDelineCitizen_1"}},
        {"TaxForm_T1New_YT_tab1",
         PROV_YT,
         {"fld_iIsYTFirstNation_0", "fld_iIsYTFirstNation_1", "fld_iIsYTFirstNation_2", "fld_iFirstNation",
          "fld_FirstNationID", "fld_iCitizenSelfGov_0", "fld_iCitizenSelfGov_1"}},
        {"TaxForm_T1New_NU_tab1", PROV_NU, {}},
    };
    for (const auto& c : cases) {
        FirstPage p({c.page, c.jurisdiction, 0, 0, 0, false, "", ""}, false, false);
        // Creation order is the default focus order.
        QStringList created;
        for (QWidget* w : p.page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->objectName().startsWith("fld_"))
                created << w->objectName();
        const int from = created.indexOf("fld_PostBankruptAdjNetIncome");
        const int to = created.indexOf("fld_nCitizen_0");
        ASSERT_GE(from, 0);
        EXPECT_EQ(created.mid(from + 1, to - from - 1), c.section) << c.page;
        // The donor buttons, where there are any, come between the foreign property and the
        // closing questions.
        const int closing = created.indexOf("fld_m_bVolunteerProgram");
        EXPECT_EQ(created[closing - 1], c.jurisdiction == PROV_NU ? "fld_nOrganDonor_1" : "fld_nForeignProperty_1");
    }
}

struct YukonPage : FirstPage {
    YukonPage() : FirstPage({"TaxForm_T1New_YT_tab1", PROV_YT, 0, 0, 0, false, "", ""}) {}
    CT1ComboBox* list() const { return child<CT1ComboBox>(page, "fld_iFirstNation"); }
    StringLineEdit* number() const { return child<StringLineEdit>(page, "fld_FirstNationID"); }
};

TEST(T1FirstPageYukon, TheListShowsTheTableAndFillingItWritesNothing)
{
    YukonPage p;
    CT1ComboBox* list = p.list();
    ASSERT_EQ(list->count(), g_FirstNationTotal);
    for (int i = 0; i < g_FirstNationTotal; ++i) {
        EXPECT_EQ(list->itemText(i), QString::fromUtf8(g_FirstNationInfo[i].name)) << i;
        EXPECT_EQ(list->itemData(i, Qt::UserRole).toInt(), i);
    }
    EXPECT_EQ(list->itemText(4), "Kwanlin Dun");
    EXPECT_EQ(list->itemText(10), QString::fromUtf8("Tr'ond\u00ebk Hw\u00ebch'in"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(p.t1.fld_iFirstNation.value, -1);  // a new return: nothing written by the page
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(p.number()->isReadOnly());
}

TEST(T1FirstPageYukon, ChoosingAFirstNationAndRecalculatingShowsItsNumber)
{
    YukonPage p;
    T1CalcRecorder calc(p.page);
    p.list()->setCurrentIndex(4);  // the user picks Kwanlin Dun
    EXPECT_EQ(p.t1.fld_iFirstNation.value, 4);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, &p.t1.fld_iFirstNation);

    p.t1.CalculateTotalIncome(false);
    p.page->GetDataFromDoc();
    EXPECT_EQ(p.number()->text(), "11004");
    EXPECT_EQ(QString(p.t1.fld_FirstNationName.value), "Kwanlin Dun");
    EXPECT_EQ(p.list()->currentIndex(), 4);

    // Typing into the number changes nothing.
    typeKeys(p.number(), "99999");
    EXPECT_EQ(QString(p.t1.fld_FirstNationID.value), "11004");
    EXPECT_EQ(calc.calls.size(), 1u);
}

TEST(T1FirstPageYukon, ARowOutsideTheTableShowsTheFirstAndTheCalculationStoresIt)
{
    for (int outside : {g_FirstNationTotal, 99, -7}) {
        YukonPage p;
        T1CalcRecorder calc(p.page);
        p.t1.fld_iFirstNation = outside;
        p.t1.fld_FirstNationID = "11004";
        p.page->GetDataFromDoc();
        EXPECT_EQ(p.list()->currentIndex(), 0) << outside;
        EXPECT_EQ(p.t1.fld_iFirstNation.value, outside);  // showing writes nothing
        EXPECT_TRUE(calc.calls.empty());
        p.t1.CalculateTotalIncome(false);
        EXPECT_EQ(p.t1.fld_iFirstNation.value, 0);
        p.page->GetDataFromDoc();
        EXPECT_EQ(p.number()->text(), "");
        EXPECT_EQ(p.list()->currentIndex(), 0);
    }
}

} // namespace
