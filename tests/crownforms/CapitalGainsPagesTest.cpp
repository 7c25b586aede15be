// The pages of Schedule 3, T1170, T2017, WS-D1, T1A and the partnership summary: made in
// order with their titles, every field widget bound to the field of its name (calculated amounts
// shown only), an edit reaches its field, a refresh shows the recalculated one, and the second
// Schedule 3 page makes the extra share rows asked for.
#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "PageTestSupport.h"
#include "TestMessages.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1170.h"
#include "TaxData_T2017New.h"
#include "CTaxData_T5013.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include "TaxForm_Sch3_Page2.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

// Accepts the extra-shares table once it shows modally (call it before the button is pressed).
void acceptNextDialog()
{
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->accept();
    });
}

struct PagesCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<std::pair<const char*, QString>> pages;  // class and title
    const char* entry;                                   // an amount the user types
    const char* calculated;                              // an amount the calculation fills
    std::set<std::string> unshown;                       // fields no page shows
};

// The form's field of the widget's name; the line 23500 worksheet's widgets "fld_ws235_X" of
// WS-D1 show the fields "fld_F235_X", and their display copies "fld_ws235_X_1" the same.
pagetest::FieldForName fieldsOfForm(const CTaxData_Form& form)
{
    pagetest::FieldForName plain = pagetest::fieldsOf(form);
    return [plain, &form](const QString& name) -> CField* {
        if (name.startsWith(QLatin1String("fld_ws235_"))) {
            const QString field = QStringLiteral("fld_F235_") + name.mid(10);
            if (CField* f = form.findField(CString(field)))
                return f;
            return field.endsWith(QLatin1String("_1")) ? form.findField(CString(field.chopped(2))) : nullptr;
        }
        return plain(name);
    };
}

// The partnership summary's fifth entry is stored but never shown.
std::set<std::string> fifthPartnership()
{
    std::set<std::string> names;
    for (const char* key : {"name", "address", "cityprov", "postcode", "begin", "end", "partnershipID", "industrycode",
                            "taxshelterID", "share", "GSTNumber", "lastyear", "accountmethod", "businesstype",
                            "grossincome", "netincome"})
        names.insert(std::string("fld_") + key + "_5");
    return names;
}

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const PagesCase kCases[] = {
    {"Sch3",
     makeForm<TaxData_Sch3>,
     {{"TaxForm_Sch3_PrincipalResiDesgn", "Page 1"},
      {"TaxForm_Sch3_Page1", "QSBCS/QFFP"},
      {"TaxForm_Sch3_Page2", "Public Shares, Real Estate etc"},
      {"TaxForm_Sch3_TotalGainLoss", "Total Gain/Loss"}},
     "fld_132_disposition_1",
     "fld_13200",
     // the count of extra rows (the rows' own table shows them), the life-event text the
     // calculation writes, and the line 17400 worksheet the slips fill
     {"fld_moreentry_num", "fld_17906", "fld_ws_174_fromslips", "fld_ws_174_other"}},
    {"T1170", makeForm<TaxData_T1170>, {{"TaxForm_T1170_Page1", "Page 1"}}, "fld_share_disposition_1", "fld_68220", {}},
    {"T2017",
     makeForm<TaxData_T2017New>,
     {{"TaxForm_T2017New_tab1", "Page 1"}, {"TaxForm_T2017New_tab2", "Page 2"}},
     "fld_66843",
     "fld_67060",
     {}},
    {"WSD1",
     makeForm<TaxData_WS_D1>,
     {{"TaxForm_WS_D1_tab1", "Page 1"}, {"TaxForm_WS_D1_tab2", "Page 2"}},
     "fld_OtherElgDiv",
     "fld_ws_F12000",
     {}},
    // T1A shows the full name and the city: the province, the postal code and the name's two
    // parts have no entry on its pages.
    {"T1A",
     makeForm<TaxData_T1ANew>,
     {{"TaxForm_T1ANew_tab1", "Page 1"}, {"TaxForm_T1ANew_tab2", "Page 2"}},
     "fld_6625",
     "fld_g",
     {"fld_Prov", "fld_PostalCode", "fld_FirstName", "fld_LastName"}},
    {"T5013",
     makeForm<CTaxData_T5013>,
     {{"TaxForm_T5013New_tab1", "Page 1"}},
     "fld_grossincome_2",
     "fld_netincome_3",
     fifthPartnership()},
};

class CapitalGainsPages : public ::testing::TestWithParam<PagesCase> {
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

TEST_P(CapitalGainsPages, ThePagesComeInOrderWithTheirTitles)
{
    const PagesCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.pages.size());
    size_t i = 0;
    for (BaseTaxPage* p : m_pages) {
        EXPECT_STREQ(p->metaObject()->className(), c.pages[i].first);
        EXPECT_EQ(p->getTitle(), c.pages[i].second);
        EXPECT_EQ(p->form(), m_form.get());
        EXPECT_EQ(p->parent(), &m_parent);
        ++i;
    }
}

TEST_P(CapitalGainsPages, EveryFieldWidgetIsBoundToItsFieldAndCalculatedAmountsAreShownOnly)
{
    std::set<std::string> shown;
    for (BaseTaxPage* page : m_pages) {
        SCOPED_TRACE(page->metaObject()->className());
        pagetest::expectEveryFieldWidgetBound(*page, fieldsOfForm(*m_form));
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
    std::set<std::string> expected = GetParam().unshown;
    // Schedule 3 also keeps off its pages each row's claimed amounts at the section's
    // percentage ("_percent_" and the row).
    if (GetParam().name == std::string("Sch3")) {
        const QRegularExpression claimed(QStringLiteral("_percent_[1-8]$"));
        for (const CField* f : m_form->fields())
            if (QString(f->name()).contains(claimed))
                expected.insert(f->name().toStdStringUTF8());
        EXPECT_EQ(expected.size(), 4u + 10 * 8 * 4 + 2 * 8);  // ten sections, four claimed columns; two counts
    }
    EXPECT_EQ(unshown, expected);
}

TEST_P(CapitalGainsPages, AnEditReachesItsFieldAndARefreshShowsTheCalculation)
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

INSTANTIATE_TEST_SUITE_P(Forms, CapitalGainsPages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PagesCase>& i) { return std::string(i.param.name); });

TEST(Sch3Pages, TheSecondPageMakesTheExtraRowsAskedFor)
{
    TaxData_Sch3 s;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    s.getUIPages(pages, &parent);
    for (BaseTaxPage* p : pages)
        p->syncData();
    auto* page = qobject_cast<TaxForm_Sch3_Page2*>(*std::next(pages.begin(), 2));
    ASSERT_NE(page, nullptr);
    std::vector<CField*> calcFields;
    QObject::connect(page, &BaseTaxPage::signalCalc, page,
                     [&calcFields](CTaxData_Form*, CField* f) { calcFields.push_back(f); });
    auto* wanted = page->findChild<QLineEdit*>("fld_ws_moreentry_num");
    auto* apply = page->findChild<QPushButton*>("btnChangeExtraEntries");
    ASSERT_NE(wanted, nullptr);
    ASSERT_NE(apply, nullptr);
    pagetest::typeInto(wanted, "3");
    acceptNextDialog();
    apply->click();
    EXPECT_EQ(s.extraRowCount(), 3);
    EXPECT_EQ(s.fld_moreentry_num.value, 3);
    ASSERT_FALSE(calcFields.empty());
    EXPECT_EQ(calcFields.back(), nullptr);  // a recalculation of the whole form
    s.extraRow(0).fld_name = "Maple Rail";
    pagetest::typeInto(wanted, "2");
    TestMessages::queueAnswer(true);  // dropping an entry is confirmed first
    acceptNextDialog();
    apply->click();
    EXPECT_EQ(s.extraRowCount(), 2);
    EXPECT_EQ(s.extraRow(0).fld_name.value, "Maple Rail");
    // A number no year of trades reaches leaves the rows and says so.
    TestMessages::clear();
    pagetest::typeInto(wanted, "2000000000");
    apply->click();
    EXPECT_EQ(s.extraRowCount(), 2);
    EXPECT_EQ(s.fld_ws_moreentry_num.value, 2.0);
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen()[0].text,
              "At most 10000 extra share entries can be entered; the entries stay as they were.");
    pagetest::typeInto(wanted, "0");
    TestMessages::queueAnswer(true);
    apply->click();
    EXPECT_EQ(s.extraRowCount(), 0);
    EXPECT_EQ(s.MoreS3EquityTransaction, nullptr);

    // Property rows choose their province from the list of provinces and territories.
    auto* province = page->findChild<CT1ComboBox*>("fld_138_prov_1");
    ASSERT_NE(province, nullptr);
    EXPECT_EQ(province->count(), 13);
    // The flipped-property answer is a choice of three.
    BaseTaxPage* first = pages.front();
    first->findChild<QAbstractButton*>("fld_17905_2")->click();
    EXPECT_EQ(s.fld_17905.value, 2);
}
