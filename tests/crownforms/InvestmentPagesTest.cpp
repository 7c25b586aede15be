// The plain pages of WS-D1, T1A and the partnership summary: made in order, every field widget
// bound to the field its name gives (calculated amounts shown only), an edit reaches its field,
// a refresh shows the calculation, and the lines with a worksheet open it over the form's own
// worksheet data, asking for a recalculation after OK.
#include "BaseTaxPage.h"
#include "CTaxData_T5013.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "PpgWizardPage.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include "WorksheetDialog.h"
#include <QCoreApplication>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

// The form's field of the widget's name; the line 23500 worksheet's widgets "fld_ws235_X"
// show the fields "fld_F235_X".
pagetest::FieldForName fieldsOfInvestmentForm(const CTaxData_Form& form)
{
    pagetest::FieldForName plain = pagetest::fieldsOf(form);
    return [plain, &form](const QString& name) -> CField* {
        if (name.startsWith(QLatin1String("fld_ws235_")))
            return form.findField(CString(QStringLiteral("fld_F235_") + name.mid(10)));
        return plain(name);
    };
}

struct PagesCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> classes;
    const char* entry;       // an amount the user types
    const char* calculated;  // an amount the calculation fills
    std::set<std::string> unshown;
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

std::set<std::string> fifthPartnership()
{
    std::set<std::string> names;
    for (const char* key : {"name", "address", "cityprov", "postcode", "begin", "end", "partnershipID", "industrycode",
                            "taxshelterID", "share", "GSTNumber", "lastyear", "accountmethod", "businesstype",
                            "grossincome", "netincome"})
        names.insert(std::string("fld_") + key + "_5");
    return names;
}

const PagesCase kCases[] = {
    {"WSD1", makeForm<TaxData_WS_D1>, {"TaxForm_WS_D1_tab1", "TaxForm_WS_D1_tab2"}, "fld_OtherElgDiv",
     "fld_ws_F12000", {}},
    {"T1A", makeForm<TaxData_T1ANew>, {"TaxForm_T1ANew_tab1", "TaxForm_T1ANew_tab2"}, "fld_6625", "fld_g", {}},
    {"T5013", makeForm<CTaxData_T5013>, {"TaxForm_T5013New_tab1"}, "fld_grossincome_2", "fld_netincome_3",
     fifthPartnership()},
};

class InvestmentPages : public ::testing::TestWithParam<PagesCase> {
protected:
    void SetUp() override
    {
        m_form = GetParam().make();
        EXPECT_EQ(m_form->getUIPages(m_pages, &m_parent), 1);
        for (BaseTaxPage* p : m_pages)
            p->syncData();
    }

    BaseTaxPage* pageWith(const char* name) const
    {
        for (BaseTaxPage* p : m_pages)
            if (p->findChild<QWidget*>(name))
                return p;
        return nullptr;
    }

    QWidget m_parent;
    std::unique_ptr<CTaxData_Form> m_form;
    std::list<BaseTaxPage*> m_pages;
};

} // namespace

TEST_P(InvestmentPages, ThePagesComeInOrder)
{
    const PagesCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.classes.size());
    int number = 1;
    auto cls = c.classes.begin();
    for (BaseTaxPage* p : m_pages) {
        EXPECT_STREQ(p->metaObject()->className(), *cls++);
        EXPECT_EQ(p->getTitle(), QStringLiteral("Page %1").arg(number++));
        EXPECT_EQ(p->form(), m_form.get());
    }
}

TEST_P(InvestmentPages, EveryFieldWidgetIsBoundAndCalculatedAmountsAreShownOnly)
{
    std::set<std::string> shown;
    for (BaseTaxPage* page : m_pages) {
        SCOPED_TRACE(page->metaObject()->className());
        pagetest::expectEveryFieldWidgetBound(*page, fieldsOfInvestmentForm(*m_form));
        for (const PageBindings::Binding& b : page->bindings().all()) {
            shown.insert(b.field->name().toStdStringUTF8());
            if (b.field->isCalculated() && !b.field->isEntry()) {
                EXPECT_EQ(b.kind, PageBindings::Kind::ShownAmount) << b.name.toStdString();
            }
        }
    }
    std::set<std::string> unshown;
    for (const CField* f : m_form->fields())
        if (!shown.count(f->name().toStdStringUTF8()))
            unshown.insert(f->name().toStdStringUTF8());
    EXPECT_EQ(unshown, GetParam().unshown);
}

TEST_P(InvestmentPages, AnEditReachesItsFieldAndARefreshShowsTheCalculation)
{
    const PagesCase& c = GetParam();
    BaseTaxPage* entryPage = pageWith(c.entry);
    ASSERT_NE(entryPage, nullptr);
    pagetest::expectEditReachesField(*entryPage, c.entry, *dynamic_cast<CFloatField*>(m_form->findField(c.entry)));
    BaseTaxPage* shownPage = pageWith(c.calculated);
    ASSERT_NE(shownPage, nullptr);
    pagetest::expectRefreshShows(*shownPage, c.calculated,
                                 *dynamic_cast<CFloatField*>(m_form->findField(c.calculated)));
}

INSTANTIATE_TEST_SUITE_P(Forms, InvestmentPages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PagesCase>& i) { return std::string(i.param.name); });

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
    {"OtherInterest", makeForm<TaxData_WS_D1>, 0, 12100, "Other Interest Income Worksheet", "WSOtherInterest_tab1",
     "fld_ws_9909_2", [](CTaxData_Form& f) -> const CWSBaseData* { return &static_cast<TaxData_WS_D1&>(f).fld_ws_interest_2; }},
    {"ForeignSource", makeForm<TaxData_WS_D1>, 0, 12105, "Foreign Source Income Worksheet", "WSForeignSource_tab1",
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
