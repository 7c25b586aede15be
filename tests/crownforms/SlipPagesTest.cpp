// The slip pages over their slips: the shared page check on every page, the T4 enabling rules,
// and what a page does with bad input or without its slip.
#include "BaseTaxPage.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5007.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxForm_Slip_T4A_tab1.h"
#include "TaxForm_Slip_T4_tab1.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>

using pagetest::PageExpectation;

namespace {

using ShownSlip = pagetest::ShownForm;

struct SlipCase {
    const char* name;
    std::function<CTaxData_Form*()> make;
    std::vector<const char*> pageNames;
    // The page's exceptions (widget name -> member of the slip), found once the slip is made.
    std::function<std::map<QString, CField*>(CTaxData_Form&)> exceptions;
    QStringList shownOnly;
};

template <class T>
std::function<CTaxData_Form*()> maker()
{
    return [] { return new T; };
}

const std::vector<SlipCase>& slipCases()
{
    static const std::vector<SlipCase> cases = {
        {"T4", maker<TaxData_Slip_T4>(), {"TaxForm_Slip_T4_tab1"}, {}, {}},
        {"T4A", maker<TaxData_Slip_T4A>(), {"TaxForm_Slip_T4A_tab1", "TaxForm_Slip_T4A_tab2"}, {}, {}},
        {"T4AP", maker<TaxData_Slip_T4AP>(), {"TaxForm_Slip_T4AP_tab1"}, {}, {}},
        {"T4RSP", maker<TaxData_Slip_T4RSP>(), {"TaxForm_Slip_T4RSP_tab1"}, {}, {}},
        {"T4E", maker<TaxData_Slip_T4E>(), {"TaxForm_Slip_T4E_tab1"}, {}, {}},
        {"T4AOAS", maker<CSlipData_T4AOAS>(), {"TaxForm_Slip_T4AOAS_tab1"}, {}, {}},
        {"T4RIF", maker<TaxData_Slip_T4RIF>(), {"TaxForm_Slip_T4RIF_tab1"}, {}, {}},
        {"T4PS", maker<TaxData_Slip_T4PS>(), {"TaxForm_Slip_T4PS_tab1"}, {}, {}},
        {"T4ARCA", maker<TaxData_Slip_T4ARCA>(), {"TaxForm_Slip_T4ARCA_tab1"}, {}, {}},
        {"T4FHSA", maker<TaxData_Slip_T4FHSA>(), {"TaxForm_Slip_T4FHSA_tab1"}, {}, {}},
        {"RC62", maker<TaxData_Slip_RC62>(), {"TaxForm_Slip_RC62_tab1"}, {}, {}},
        {"RC210", maker<TaxData_Slip_RC210>(), {"TaxForm_Slip_RC210_tab1"}, {}, {}},
        {"T1204", maker<TaxData_Slip_T1204>(), {"TaxForm_Slip_T1204_tab1"}, {}, {}},
        {"MBShelterAssist", maker<TaxData_Slip_MBShelterAssist>(), {"TaxForm_Slip_MBShelterAssist_tab1"}, {}, {}},
        {"NR4", maker<TaxData_Slip_NR4>(), {"TaxForm_Slip_NR4_tab1"}, {}, {}},
        // The claimed amounts are members of the slip the record does not hold: bound by member.
        {"T5", maker<TaxData_Slip_T5>(), {"TaxForm_Slip_T5_tab1"},
         [](CTaxData_Form& slip) {
             std::map<QString, CField*> claimed;
             for (CFloatField* f : static_cast<TaxData_Slip_T5&>(slip).claimedFields())
                 claimed[f->name().toQString()] = f;
             return claimed;
         },
         {"box_13", "box_10_percent", "box_13_percent", "box_9909_percent", "box_34_percent"}},
        {"T5007", maker<CSlipData_T5007>(), {"TaxForm_Slip_T5007_tab1"}, {}, {}},
        {"T3", maker<TaxData_Slip_T3>(), {"TaxForm_Slip_T3_tab1"}, {}, {"box_21_percent", "box_59_percent"}},
        {"PRPP", maker<TaxData_Slip_PRPP>(), {"TaxForm_Slip_PRPP_tab1"}, {}, {}},
        {"T5013", maker<TaxData_Slip_T5013>(), {"TaxForm_Slip_T5013_tab1"}, {}, {}},
        {"T2202", maker<TaxData_Slip_T2202>(), {"TaxForm_Slip_T2202_tab1"}, {}, {"box_TotalMonthPT", "box_TotalFee"}},
        {"T5006", maker<TaxData_Slip_T5006>(), {"TaxForm_Slip_T5006_tab1"}, {}, {}},
    };
    return cases;
}

int deleteButtons(const BaseTaxPage& page)
{
    int n = 0;
    for (QPushButton* b : page.findChildren<QPushButton*>())
        n += b->text() == QStringLiteral("Delete this slip");
    return n;
}

} // namespace

TEST(SlipPages, EveryPageBindsEachFieldWidgetOnceAndAnEditOfEachKindReachesItsField)
{
    for (const SlipCase& c : slipCases()) {
        SCOPED_TRACE(c.name);
        ShownSlip shown(c.make());
        ASSERT_EQ(shown.pages.size(), c.pageNames.size());
        int buttons = 0;
        size_t i = 0;
        for (BaseTaxPage* page : shown.pages) {
            PageExpectation want;
            want.objectName = QString::fromLatin1(c.pageNames[i++]);
            if (c.exceptions)
                want.boundTo = c.exceptions(*shown.form);
            want.shownOnly = c.shownOnly;
            pagetest::checkPage(*page, pagetest::fieldsOf(*shown.form), want);
            pagetest::expectOneEditPerKindReachesItsField(*page);
            buttons += deleteButtons(*page);
        }
        // One "Delete this slip" per slip, on its first page; the RC210 page has none.
        const int expected = QLatin1String(c.name) == QLatin1String("RC210") ? 0 : 1;
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(deleteButtons(*shown.page(0)), expected);
    }
}

TEST(SlipPages, TheFirstT4APageBindsItsTextsCheckBoxesChoicesAndAmounts)
{
    ShownSlip shown(new TaxData_Slip_T4A);
    PageExpectation want;
    want.objectName = QStringLiteral("TaxForm_Slip_T4A_tab1");
    const auto kinds = pagetest::checkPage(*shown.page(0), pagetest::fieldsOf(*shown.form), want);
    using K = PageBindings::Kind;
    const std::map<K, int> expected = {{K::Text, 2}, {K::Check, 9}, {K::Choice, 2}, {K::Amount, 36}};
    EXPECT_EQ(kinds, expected);
    // The second page is made by title and binds the sixteen boxes from 152 on.
    EXPECT_EQ(shown.page(1)->getTitle(), QStringLiteral("Box 152 and Up"));
    EXPECT_EQ(shown.page(1)->bindings().all().size(), 16u);
    // A new slip has box 135 claimed and no choice made.
    EXPECT_TRUE(shown.widget<QCheckBox>("box_135_claimed")->isChecked());
    EXPECT_EQ(shown.page(0)->findChild<QButtonGroup*>(QStringLiteral("box_105_edueligible"))->checkedId(), -1);
    // "Fully tax exempted" is the second button: it stores 1.
    auto& t4a = static_cast<TaxData_Slip_T4A&>(*shown.form);
    shown.widget<QAbstractButton>("box_105_edueligible_1")->click();
    EXPECT_EQ(t4a.box_105_edueligible.value, 1);
    // Box 32 is typed into box_fn_rpp; box_32 stays as it was.
    pagetest::typeInto(shown.widget<DoubleLineEdit>("box_fn_rpp"), QStringLiteral("250"));
    EXPECT_EQ(t4a.box_fn_rpp.value, 250.0);
    EXPECT_EQ(t4a.box_32.value, 0.0);
}

TEST(SlipPages, TheT4PageOpensOnlyTheBoxesTheSlipLeavesToTheUser)
{
    struct Case {
        const char* what;
        int prov;
        bool overwrite24, eiExempt;
        int code29;
        bool quebecOpen, box24Open, overwrite24Open;
        bool open81, open82, open83;
    };
    const Case cases[] = {
        {"Quebec opens E, 17 and 55", PROV_QC, false, false, -1, true, false, true, false, false, false},
        {"no province closes them", 0, false, false, -1, false, false, true, false, false, false},
        {"Ontario closes them", PROV_ON, false, false, -1, false, false, true, false, false, false},
        {"box 24 follows its overwrite box", 0, true, false, -1, false, true, true, false, false, false},
        {"EI exemption closes the overwrite box, box 24 stays open", 0, true, true, -1, false, true, false, false,
         false, false},
        {"EI exemption leaves a closed box 24 closed", 0, false, true, -1, false, false, false, false, false, false},
        {"code 12 opens only box 82", 0, false, false, 1, false, false, true, false, true, false},
        {"code 11 opens only box 81", 0, false, false, 0, false, false, true, true, false, false},
        {"not applicable opens none", 0, false, false, 3, false, false, true, false, false, false},
        {"no choice opens none", 0, false, false, -1, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownSlip shown(new TaxData_Slip_T4);
        auto& t4 = static_cast<TaxData_Slip_T4&>(*shown.form);
        t4.box_prov = c.prov;
        t4.box_bOverwrite_box_24 = c.overwrite24;
        t4.box_ei_exempted = c.eiExempt;
        t4.box_29 = c.code29;
        shown.page()->GetDataFromDoc();
        for (const char* name : {"box_tax_quebec", "box_17", "box_55"})
            EXPECT_EQ(shown.widget<QWidget>(name)->isEnabled(), c.quebecOpen) << name;
        EXPECT_EQ(shown.widget<QWidget>("box_24")->isEnabled(), c.box24Open);
        EXPECT_EQ(shown.widget<QWidget>("box_bOverwrite_box_24")->isEnabled(), c.overwrite24Open);
        EXPECT_EQ(shown.widget<QWidget>("box_29_code11_grossincome")->isEnabled(), c.open81);
        EXPECT_EQ(shown.widget<QWidget>("box_29_code12_grossincome")->isEnabled(), c.open82);
        EXPECT_EQ(shown.widget<QWidget>("box_29_code13_grossincome")->isEnabled(), c.open83);
        // Box 16 is never closed; the rules change no field.
        EXPECT_TRUE(shown.widget<QWidget>("box_16")->isEnabled());
        EXPECT_EQ(t4.box_prov.value, c.prov);
    }
}

TEST(SlipPages, TheT4PagesChoicesStoreTheIdOfTheButtonAndTheProvinceListWritesNothing)
{
    ShownSlip shown(new TaxData_Slip_T4);
    auto& t4 = static_cast<TaxData_Slip_T4&>(*shown.form);
    int calcs = 0;
    QObject::connect(shown.page(), &BaseTaxPage::signalCalc, [&calcs] { ++calcs; });
    // Binding filled the province list without choosing or writing anything.
    auto* prov = shown.widget<CT1ComboBox>("box_prov");
    EXPECT_EQ(prov->count(), 13);
    EXPECT_EQ(prov->currentIndex(), -1);
    EXPECT_EQ(t4.box_prov.value, 0);
    EXPECT_EQ(calcs, 0);
    shown.widget<QAbstractButton>("box_29_1")->click();
    EXPECT_EQ(t4.box_29.value, 1);
    shown.widget<QAbstractButton>("box_31_iForZoneAorB_1")->click();
    EXPECT_EQ(t4.box_31_iForZoneAorB.value, 1);
    EXPECT_EQ(calcs, 2);
    shown.page()->GetDataFromDoc();
    EXPECT_TRUE(shown.widget<QWidget>("box_29_code12_grossincome")->isEnabled());
    EXPECT_FALSE(shown.widget<QWidget>("box_29_code11_grossincome")->isEnabled());
}

TEST(SlipPages, BadInputIsRefusedAndTextsStopAtTheirLengths)
{
    ShownSlip shown(new TaxData_Slip_T4);
    auto& t4 = static_cast<TaxData_Slip_T4&>(*shown.form);
    t4.box_14 = 500.0;
    shown.page()->GetDataFromDoc();
    int calcs = 0;
    QObject::connect(shown.page(), &BaseTaxPage::signalCalc, [&calcs] { ++calcs; });
    // Letters are no amount: refused, the field keeps its value, no recalculation.
    pagetest::typeInto(shown.widget<DoubleLineEdit>("box_14"), QStringLiteral("abc"));
    EXPECT_EQ(t4.box_14.value, 500.0);
    EXPECT_EQ(calcs, 0);
    // Box 45 holds one character.
    pagetest::typeInto(shown.widget<StringLineEdit>("box_45"), QStringLiteral("AB"));
    EXPECT_EQ(t4.box_45.value.toQString(), QStringLiteral("A"));
    EXPECT_EQ(calcs, 1);

    ShownSlip t4a(new TaxData_Slip_T4A);
    pagetest::typeInto(t4a.widget<StringLineEdit>("box_15"), QStringLiteral("34"));
    EXPECT_EQ(static_cast<TaxData_Slip_T4A&>(*t4a.form).box_15.value.toQString(), QStringLiteral("3"));
}

TEST(SlipPages, CountsAndRatesShowTheirOwnDecimalPlaces)
{
    ShownSlip t4ap(new TaxData_Slip_T4AP);
    EXPECT_EQ(t4ap.widget<DoubleLineEdit>("box_21")->m_decimals, 0);
    EXPECT_EQ(t4ap.widget<DoubleLineEdit>("box_23")->m_decimals, 0);
    ShownSlip t4e(new TaxData_Slip_T4E);
    // A new T4E slip shows its 30 % rate with four places.
    EXPECT_EQ(t4e.widget<DoubleLineEdit>("box_7")->text(), QStringLiteral("30.0000"));
    ShownSlip arca(new TaxData_Slip_T4ARCA);
    for (const char* name : {"box_12", "box_14", "box_22"})
        EXPECT_EQ(arca.widget<DoubleLineEdit>(name)->m_decimals, 2) << name;
}

TEST(SlipPages, APageOverNoSlipOrAnotherFormBindsNothing)
{
    TaxData_Slip_T4A other;
    QWidget tab;
    TaxForm_Slip_T4_tab1 overNothing(1, nullptr, &tab);
    overNothing.syncData();
    overNothing.GetDataFromDoc();
    EXPECT_TRUE(overNothing.bindings().all().empty());
    TaxForm_Slip_T4_tab1 overOther(1, &other, &tab);
    overOther.syncData();
    overOther.GetDataFromDoc();
    EXPECT_TRUE(overOther.bindings().all().empty());
    // Its delete button asks a receiver that is no return tab: nothing happens, no crash.
    overOther.findChild<QPushButton*>(QStringLiteral("btnDELETE_THIS_SLIP"))->click();
    TaxForm_Slip_T4A_tab1 t4aOverNothing(1, nullptr, &tab);
    t4aOverNothing.syncData();
    EXPECT_TRUE(t4aOverNothing.bindings().all().empty());
}

TEST(SlipPages, TheT5PageShowsTheClaimedAmountsTheSlipWorksOut)
{
    struct Case {
        const char* currency;
        double rate, percent, box10;
        double shownRate, claimed10;
    };
    const Case cases[] = {
        // USD at the rate typed, half claimed: 1000 x 2 x 50 / 100 = 1000.
        {"USD", 2.0, 50.0, 1000.0, 2.0, 1000.0},
        // A CAD slip takes the rate 1 whatever was typed: 1000 x 1 x 50 / 100 = 500.
        {"CAD", 2.0, 50.0, 1000.0, 1.0, 500.0},
        // A blank currency counts as CAD.
        {"", 2.0, 50.0, 1000.0, 1.0, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        ShownSlip shown(new TaxData_Slip_T5);
        auto& t5 = static_cast<TaxData_Slip_T5&>(*shown.form);
        pagetest::typeInto(shown.widget<StringLineEdit>("box_curcy_name"), QString::fromLatin1(c.currency));
        pagetest::typeInto(shown.widget<DoubleLineEdit>("box_curcy_rate"), QString::number(c.rate));
        pagetest::typeInto(shown.widget<DoubleLineEdit>("box_percent"), QString::number(c.percent));
        pagetest::typeInto(shown.widget<DoubleLineEdit>("box_10"), QString::number(c.box10));
        EXPECT_EQ(t5.box_10.value, c.box10);
        // The return's recalculation runs the slip's own rules, then refreshes the page.
        t5.Calculate02();
        shown.page()->GetDataFromDoc();
        auto* rate = shown.widget<DoubleLineEdit>("box_curcy_rate");
        EXPECT_EQ(rate->text(), rate->format(c.shownRate));
        auto* claimed = shown.widget<DoubleLineEdit>("box_10_percent");
        EXPECT_EQ(claimed->text(), claimed->format(c.claimed10));
        EXPECT_FALSE(claimed->isEnabled());
    }
    // A new slip: CAD at 1.0000, all of it claimed (100.0000).
    ShownSlip fresh(new TaxData_Slip_T5);
    EXPECT_EQ(fresh.widget<StringLineEdit>("box_curcy_name")->text(), QStringLiteral("CAD"));
    EXPECT_EQ(fresh.widget<DoubleLineEdit>("box_curcy_rate")->text(), QStringLiteral("1.0000"));
    EXPECT_EQ(fresh.widget<DoubleLineEdit>("box_percent")->text(), QStringLiteral("100.0000"));
    // Box 13 is the sum of its parts: 100 of bank interest shows in box 13 and both claimed.
    auto& t5 = static_cast<TaxData_Slip_T5&>(*fresh.form);
    pagetest::typeInto(fresh.widget<DoubleLineEdit>("box_9909"), QStringLiteral("100"));
    t5.Calculate02();
    fresh.page()->GetDataFromDoc();
    for (const char* name : {"box_13", "box_13_percent", "box_9909_percent"})
        EXPECT_EQ(fresh.widget<DoubleLineEdit>(name)->text(), QStringLiteral("100.00")) << name;
}

TEST(SlipPages, TheNR4PageShowsTheRateTheSlipSetsAndSendsNoIncompleteCode)
{
    ShownSlip shown(new TaxData_Slip_NR4);
    auto& nr4 = static_cast<TaxData_Slip_NR4&>(*shown.form);
    nr4.box_curcy_rate = 0.0;
    shown.page()->GetDataFromDoc();
    pagetest::typeInto(shown.widget<StringLineEdit>("box_curcy_name"), QStringLiteral("USD"));
    EXPECT_EQ(nr4.box_curcy_name.value.toQString(), QStringLiteral("USD"));
    nr4.Calculate02();
    shown.page()->GetDataFromDoc();
    // The slip gives a known currency with no rate its default rate.
    EXPECT_GT(nr4.box_curcy_rate.value, 0.0);
    auto* rate = shown.widget<DoubleLineEdit>("box_curcy_rate");
    EXPECT_EQ(rate->text(), rate->format(nr4.box_curcy_rate.value));
    EXPECT_EQ(rate->m_decimals, 4);

    // "9" does not fill the mask "99": no edit reaches the slip.
    int calcs = 0;
    QObject::connect(shown.page(), &BaseTaxPage::signalCalc, [&calcs] { ++calcs; });
    auto* code = shown.widget<StringLineEdit>("box_14");
    pagetest::typeInto(code, QStringLiteral("9"));
    EXPECT_EQ(nr4.box_14.value.toQString(), QString());
    EXPECT_EQ(calcs, 0);
    pagetest::typeInto(code, QStringLiteral("09"));
    EXPECT_EQ(nr4.box_14.value.toQString(), QStringLiteral("09"));
    EXPECT_EQ(calcs, 1);
    // The currency takes three characters.
    pagetest::typeInto(shown.widget<StringLineEdit>("box_curcy_name"), QStringLiteral("EURO"));
    EXPECT_EQ(nr4.box_curcy_name.value.toQString(), QStringLiteral("EUR"));
}

TEST(SlipPages, TheT2202TotalsAndTheT5006AssistanceShowWhatTheSlipWorksOut)
{
    ShownSlip t2202(new TaxData_Slip_T2202);
    auto& tuition = static_cast<TaxData_Slip_T2202&>(*t2202.form);
    pagetest::typeInto(t2202.widget<DoubleLineEdit>("box_Fee_1"), QStringLiteral("1200"));
    pagetest::typeInto(t2202.widget<DoubleLineEdit>("box_Fee_3"), QStringLiteral("800.5"));
    pagetest::typeInto(t2202.widget<DoubleLineEdit>("box_MonthFT_2"), QStringLiteral("4"));
    tuition.Calculate02();
    t2202.page()->GetDataFromDoc();
    // Fees 1200 + 800.50 = 2000.50; full-time months 4.
    EXPECT_EQ(t2202.widget<DoubleLineEdit>("box_TotalFee")->text(), QStringLiteral("2,000.50"));
    EXPECT_EQ(tuition.box_TotalMonthFT.value, 4.0);
    EXPECT_FALSE(t2202.widget<DoubleLineEdit>("box_TotalFee")->isEnabled());
    // A period holds seven characters.
    pagetest::typeInto(t2202.widget<StringLineEdit>("box_From_1"), QStringLiteral("2025-01x"));
    EXPECT_EQ(tuition.box_From_1.value.toQString(), QStringLiteral("2025-01"));

    ShownSlip t5006(new TaxData_Slip_T5006);
    auto& shares = static_cast<TaxData_Slip_T5006&>(*t5006.form);
    pagetest::typeInto(t5006.widget<DoubleLineEdit>("box_8"), QStringLiteral("500"));
    pagetest::typeInto(t5006.widget<DoubleLineEdit>("box_8_assis"), QStringLiteral("700"));
    pagetest::typeInto(t5006.widget<DoubleLineEdit>("box_10"), QStringLiteral("500"));
    pagetest::typeInto(t5006.widget<DoubleLineEdit>("box_10_assis"), QStringLiteral("300"));
    shares.Calculate02();
    t5006.page()->GetDataFromDoc();
    // 700 above the 500 paid comes down to 500; 300 stays.
    EXPECT_EQ(t5006.widget<DoubleLineEdit>("box_8_assis")->text(), QStringLiteral("500.00"));
    EXPECT_EQ(t5006.widget<DoubleLineEdit>("box_10_assis")->text(), QStringLiteral("300.00"));
}
