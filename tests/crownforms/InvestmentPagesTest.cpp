// The pages of WS-D1 and the partnership summary: the partnership page's choices, and the lines
// with a worksheet open it over the form's own worksheet data, asking for a recalculation after
// OK. (Their bindings are checked with the other capital gains and investment pages.)
#include "BaseTaxPage.h"
#include "CTaxData_T5013.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "StyledDateEdit.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include "WorksheetDialog.h"
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

} // namespace

TEST(InvestmentPageDetails, ThePartnershipPageOffersTheKindsAndMethods)
{
    CTaxData_T5013 t;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    t.getUIPages(pages, &parent);
    BaseTaxPage* page = pages.front();
    page->syncData();
    const char* kinds[] = {"Rental", "Professional", "Business", "Commission", "Farming", "AgriStability Farming",
                           "Fishing"};
    for (int k = 0; k < 7; ++k) {
        auto* b = page->findChild<QRadioButton*>(QStringLiteral("fld_businesstype_4_%1").arg(k));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), kinds[k]);
    }
    page->findChild<QRadioButton*>(QStringLiteral("fld_businesstype_4_6"))->click();
    EXPECT_EQ(t.entry(3).businesstype.value, CTaxData_T5013::Fishing);
    page->findChild<QRadioButton*>(QStringLiteral("fld_accountmethod_2_1"))->click();
    EXPECT_EQ(t.entry(1).accountmethod.value, 1);
    EXPECT_EQ(page->findChild<QRadioButton*>(QStringLiteral("fld_accountmethod_2_0"))->text(), "Cash");
    // The net income is the worksheet's: shown, never typed.
    EXPECT_TRUE(page->findChild<DoubleLineEdit*>(QStringLiteral("fld_netincome_1"))->isReadOnly());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("fld_name_5")), nullptr);
    qDeleteAll(pages);
}

TEST(InvestmentPageDetails, OnlyTheFourPartnershipLinesOpenAWorksheet)
{
    CTaxData_T5013 t;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    t.getUIPages(pages, &parent);
    BaseTaxPage* page = pages.front();
    page->syncData();
    // Each shown partnership's net income carries its line: 1 to 4, in order.
    for (int i = 1; i <= 4; ++i) {
        auto* net = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_netincome_%1").arg(i));
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->lineId(), i);
    }
    // Outside 1 to 4 nothing opens, the unshown fifth partnership included.
    for (int line : {0, 5, -1, 12100}) {
        QString title;
        SCOPED_TRACE(line);
        EXPECT_EQ(page->getWorksheetEditDlg(line, 0, title), nullptr);
        EXPECT_TRUE(title.isEmpty());
    }
    QString title;
    PpgWizardPage* ws = page->getWorksheetEditDlg(4, 0, title);
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(title, "Partnership Net Income(Loss) Worksheet");
    delete ws;
    // The page is laid out like the form: the seven kinds for each of the four partnerships,
    // the labels of its lines and the dates of each fiscal period.
    EXPECT_EQ(page->findChildren<QRadioButton*>().size(), 36);
    EXPECT_NE(page->findChild<QRadioButton*>(QStringLiteral("fld_businesstype_2_5")), nullptr);
    EXPECT_EQ(page->findChildren<QLabel*>().size(), 65);
    EXPECT_EQ(page->findChildren<StyledDateEdit*>().size(), 8);
    // Sixteen fields for each of the four partnerships, each bound once.
    EXPECT_EQ(page->bindings().all().size(), 64u);
    qDeleteAll(pages);
}

namespace {

struct WorksheetCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    int pageIndex;
    int line;
    const char* title;
    const char* pageClass;
    const char* entry;                                        // typed in the worksheet
    std::function<const CWSBaseData*(CTaxData_Form&)> data;  // the worksheet it edits
};

const WorksheetCase kWorksheets[] = {
    {"OtherInterest", makeForm<TaxData_WS_D1>, 0, 12100, "Other Interest Worksheet", "WSOtherInterest_tab1",
     "fld_ws_9909_2", [](CTaxData_Form& f) -> const CWSBaseData* { return &static_cast<TaxData_WS_D1&>(f).fld_ws_interest_2; }},
    {"ForeignSource", makeForm<TaxData_WS_D1>, 0, 12105, "Other Interest Worksheet", "WSForeignSource_tab1",
     "fld_foreginsource_other",
     [](CTaxData_Form& f) -> const CWSBaseData* { return &static_cast<TaxData_WS_D1&>(f).fld_ws_foreign_source; }},
    {"CarryingCharges", makeForm<TaxData_WS_D1>, 1, 22100, "Field 22100 - Carrying Charges Worksheet", "WSF22100_tab1",
     "fld_carrycharge_other",
     [](CTaxData_Form& f) -> const CWSBaseData* { return &static_cast<TaxData_WS_D1&>(f).fld_ws_charge_1; }},
    {"Partnership3", makeForm<CTaxData_T5013>, 0, 3, "Partnership Net Income(Loss) Worksheet", "WST5013NetInc_tab1",
     "fld_ws_9946", [](CTaxData_Form& f) -> const CWSBaseData* { return &static_cast<CTaxData_T5013&>(f).entry(2).ws; }},
};

class InvestmentWorksheets : public ::testing::TestWithParam<WorksheetCase> {};

} // namespace

TEST_P(InvestmentWorksheets, TheLineOpensItsWorksheetAndOkAsksForARecalculation)
{
    const WorksheetCase& c = GetParam();
    std::unique_ptr<CTaxData_Form> form = c.make();
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    form->getUIPages(pages, &parent);
    BaseTaxPage* page = *std::next(pages.begin(), c.pageIndex);
    page->syncData();
    std::vector<CField*> asked;
    QObject::connect(page, &BaseTaxPage::signalCalc, page, [&asked](CTaxData_Form*, CField* f) { asked.push_back(f); });
    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), c.title);
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* ws = d->pages().front();
        EXPECT_STREQ(ws->metaObject()->className(), c.pageClass);
        auto* entry = ws->findChild<QLineEdit*>(QLatin1String(c.entry));
        ASSERT_NE(entry, nullptr);
        pagetest::typeInto(entry, QStringLiteral("250"));
        d->accept();
    });
    page->openLine(c.line);
    EXPECT_TRUE(opened);
    // The typed amount is in the form's own worksheet, and the whole form is recalculated.
    const CWSBaseData* data = c.data(*form);
    const auto* typed = dynamic_cast<const CFloatField*>(data->findField(c.entry));
    ASSERT_NE(typed, nullptr);
    EXPECT_DOUBLE_EQ(typed->value, 250.0);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), nullptr);
    // No other line opens a worksheet.
    QString title;
    EXPECT_EQ(page->getWorksheetEditDlg(99999, 0, title), nullptr);
    qDeleteAll(pages);
}

INSTANTIATE_TEST_SUITE_P(Lines, InvestmentWorksheets, ::testing::ValuesIn(kWorksheets),
                         [](const ::testing::TestParamInfo<WorksheetCase>& i) { return std::string(i.param.name); });
