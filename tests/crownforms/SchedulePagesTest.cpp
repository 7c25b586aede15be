// The pages of Schedules 6 to 13, A/B and C: each schedule makes its pages in order with their numbers;
// every field widget is bound once to the form field of its name (a "_1" copy to the field it
// repeats, shown only); calculated lines are shown only; an entry writes its field and starts
// one recalculation, and a refresh shows the field.
#include "BaseTaxPage.h"
#include "T1PageTestSupport.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = PageBindings::Kind;

struct PagesCase {
    const char* name;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    std::vector<const char*> pageClasses;
    const char* editable;  // an amount the user types on page 1
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const PagesCase kCases[] = {
    {"Sch6", makeForm<TaxData_Sch6>, {"TaxForm_Sch6_tab1", "TaxForm_Sch6_tab2", "TaxForm_Sch6_tab3"}, "fld_385"},
    {"Sch7", makeForm<TaxData_Sch7>, {"TaxForm_Sch7_tab1", "TaxForm_Sch7_tab2", "TaxForm_Sch7_tab3"}, "fld_ws_2"},
    {"Sch8",
     makeForm<TaxData_Sch8_14>,
     {"TaxForm_Sch8_14_tab1", "TaxForm_Sch8_14_tab2", "TaxForm_Sch8_14_tab3", "TaxForm_Sch8_14_tab4",
      "TaxForm_Sch8_14_tab5", "TaxForm_Sch8_14_tab6", "TaxForm_Sch8_14_tab7", "TaxForm_Sch8_14_tab8"},
     "fld_part3_from9"},
    {"Sch9", makeForm<TaxData_Sch9>, {"TaxForm_Sch9_tab1", "TaxForm_Sch9_tab2"}, "fld_333"},
    {"Sch10", makeForm<TaxData_Sch10>, {"TaxForm_Sch10_tab2"}, "fld_EIEarning"},
    {"Sch11", makeForm<TaxData_Sch11>, {"TaxForm_Sch11_tab1"}, "fld_320"},
    {"Sch12", makeForm<TaxData_Sch12_2016>, {"TaxForm_Sch12_2016_tab1"}, "fld_Amount_1"},
    {"Sch13", makeForm<TaxData_Sch13>, {"TaxForm_Sch13_tab1"}, "fld_5493"},
    {"SchA_B", makeForm<TaxData_SchA_B>, {"TaxForm_SchA_B_tab1", "TaxForm_SchA_B_tab2"}, "fld_NetInterest"},
    {"SchC", makeForm<TaxData_SchC>, {"TaxForm_SchC_tab1", "TaxForm_SchC_tab2"}, "fld_SuppUnemploy"},
};

class SchedulePages : public ::testing::TestWithParam<PagesCase> {
protected:
    void SetUp() override
    {
        m_form = GetParam().make();
        m_form->getUIPages(m_pages, &m_parent);
        for (BaseTaxPage* p : m_pages)
            p->syncData();
    }

    QWidget m_parent;
    std::unique_ptr<CTaxData_Form> m_form;
    std::list<BaseTaxPage*> m_pages;
};

} // namespace

TEST_P(SchedulePages, ThePagesComeInOrderWithTheirNumbers)
{
    const PagesCase& c = GetParam();
    ASSERT_EQ(m_pages.size(), c.pageClasses.size());
    int number = 1;
    for (BaseTaxPage* p : m_pages) {
        EXPECT_STREQ(p->metaObject()->className(), c.pageClasses[number - 1]);
        EXPECT_EQ(p->pageNumber(), number);
        EXPECT_EQ(p->form(), m_form.get());
        EXPECT_EQ(p->parent(), &m_parent);
        ++number;
    }
}

TEST_P(SchedulePages, EveryFieldWidgetIsBoundToTheFieldOfItsName)
{
    for (BaseTaxPage* page : m_pages) {
        SCOPED_TRACE(page->metaObject()->className());
        const PageBindings& b = page->bindings();
        int fieldWidgets = 0;
        for (QObject* o : page->findChildren<QObject*>()) {
            const QString name = o->objectName();
            if (!name.startsWith("fld_") || qobject_cast<QRadioButton*>(o))
                continue;
            ++fieldWidgets;
            const PageBindings::Binding* found = b.find(o);
            ASSERT_NE(found, nullptr) << name.toStdString() << " is not bound";
            CField* expected = m_form->findField(CString(name));
            if (!expected) {
                // a copy of another line, shown only
                expected = m_form->findField(CString(name.chopped(2)));
                EXPECT_TRUE(name.endsWith("_1")) << name.toStdString();
                EXPECT_EQ(found->kind, Kind::ShownAmount) << name.toStdString();
                EXPECT_FALSE(static_cast<QWidget*>(o)->isEnabled()) << name.toStdString();
            }
            ASSERT_NE(expected, nullptr) << name.toStdString() << " names no field";
            EXPECT_EQ(found->field, expected) << name.toStdString();
            // lines the calculation fills are never typed into
            if (expected->isCalculated() && !expected->isEntry()) {
                EXPECT_EQ(found->kind, Kind::ShownAmount) << name.toStdString();
            }
        }
        EXPECT_EQ(b.all().size(), size_t(fieldWidgets));
        for (QButtonGroup* g : page->findChildren<QButtonGroup*>()) {
            for (QAbstractButton* button : g->buttons()) {
                EXPECT_EQ(g->id(button), button->objectName().mid(g->objectName().size() + 1).toInt());
            }
        }
    }
}

TEST_P(SchedulePages, AnEntryWritesItsFieldAndARefreshShowsIt)
{
    const char* name = GetParam().editable;
    DoubleLineEdit* edit = nullptr;
    BaseTaxPage* page = nullptr;
    for (BaseTaxPage* p : m_pages) {
        edit = p->findChild<DoubleLineEdit*>(name);
        if (edit) {
            page = p;
            break;
        }
    }
    ASSERT_NE(edit, nullptr);
    auto* field = dynamic_cast<CFloatField*>(m_form->findField(CString(name)));
    ASSERT_NE(field, nullptr);
    T1CalcRecorder calc(page);
    typeKeys(edit, "7");
    EXPECT_EQ(field->value, 7.0);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, m_form.get());
    EXPECT_EQ(calc.calls[0].second, field);
    *field = 1234.5;
    page->GetDataFromDoc();
    EXPECT_EQ(edit->text(), "1,234.50");
    EXPECT_EQ(calc.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Schedules, SchedulePages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PagesCase>& i) { return std::string(i.param.name); });

TEST(SchedulePage, ChoicesAndCopiesOfSchedule6)
{
    TaxData_Sch6 s;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    s.getUIPages(pages, &parent);
    for (BaseTaxPage* p : pages)
        p->syncData();
    BaseTaxPage* first = pages.front();
    T1CalcRecorder calc(first);
    child<QAbstractButton>(first, "fld_38105_2")->click();
    EXPECT_EQ(s.fld_38105.value, 2);  // "No Answer"
    child<QAbstractButton>(first, "fld_overwrite5")->click();
    EXPECT_TRUE(s.fld_overwrite5.isChecked());
    EXPECT_EQ(calc.calls.size(), 2u);

    BaseTaxPage* second = *std::next(pages.begin());
    s.fld_basicWITB = 321.0;
    second->GetDataFromDoc();
    EXPECT_EQ(child<DoubleLineEdit>(second, "fld_basicWITB_1")->text(), "321.00");
}

TEST(SchedulePage, Schedule12DatesShowYearMonthDay)
{
    TaxData_Sch12_2016 s;
    s.fld_date_3 = QDate(2025, 7, 9);
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    s.getUIPages(pages, &parent);
    pages.front()->syncData();
    auto* date = child<StyledDateEdit>(pages.front(), "fld_date_3");
    EXPECT_EQ(date->displayFormat(), "yyyy/MM/dd");
    EXPECT_EQ(date->date(), QDate(2025, 7, 9));
    typeKeys(child<StringLineEdit>(pages.front(), "fld_SupplierName_3"), "Ramps & Rails");
    EXPECT_EQ(QString(s.fld_SupplierName_3.getValue()), "Ramps & Rails");
}
