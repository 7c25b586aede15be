// The Ontario form pages: every field widget bound to its field, copies and display amounts
// shown only, choices and counts, the line worksheets of ON428 pages 1 and 2, and pages given a
// form of another class.
#include "CTaxData_T1221.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "PageTestSupport.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxForm_ON428_A_tab1.h"
#include "TaxForm_ON_Credit_tab1.h"
#include "TaxForm_ON_Credit_tab2.h"
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab5.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "WorksheetDialog.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using pagetest::Pages;
using pagetest::pagesOf;

// The field an Ontario widget name stands for: the field of that name, a copy's field ("_1",
// "_2"), and the two ON428 widgets named otherwise.
pagetest::FieldForName ontarioFields(CTaxData_Form& form)
{
    return [&form](const QString& name) -> CField* {
        if (auto* on = dynamic_cast<TaxData_ON_Tax*>(&form)) {
            if (name == QLatin1String("fld_SpouseBaseAmt"))
                return &on->m_spouseBaseAmount;
            if (name == QLatin1String("fld_5844_fld_ws5844_claim"))
                return &on->fld_5844.fld_bClaim;
            if (name.startsWith(QLatin1String("fld_ForSutax_")))
                return &on->fld_ForSurtax;
        }
        if (CField* f = form.findField(CString(name)))
            return f;
        if (name.endsWith(QLatin1String("_1")) || name.endsWith(QLatin1String("_2")))
            return form.findField(CString(name.chopped(2)));
        return nullptr;
    };
}

struct Tally {
    int amountEdits = 0;     // enabled amounts, editable or read-only
    int disabledAmounts = 0;  // copies and display-only amounts
    int checks = 0;
    int choices = 0;
    int texts = 0;
};

Tally tallyOf(const BaseTaxPage& page)
{
    Tally t;
    for (const PageBindings::Binding& b : page.bindings().all()) {
        switch (b.kind) {
        case PageBindings::Kind::Amount:
        case PageBindings::Kind::ShownAmount:
            if (static_cast<QWidget*>(b.widget)->isEnabled())
                ++t.amountEdits;
            else
                ++t.disabledAmounts;
            break;
        case PageBindings::Kind::Check: ++t.checks; break;
        case PageBindings::Kind::Choice: ++t.choices; break;
        case PageBindings::Kind::Text:
        case PageBindings::Kind::ShownText: ++t.texts; break;
        default: ADD_FAILURE() << "unexpected binding " << b.name.toStdString();
        }
    }
    return t;
}

// Checks the shared page rules and the frame of a page; adds its bindings to the tally.
void checkPage(BaseTaxPage& page, CTaxData_Form& form, Tally& total)
{
    const QString cls = QString::fromLatin1(page.metaObject()->className());
    SCOPED_TRACE(cls.toStdString());
    EXPECT_EQ(page.objectName(), cls);
    EXPECT_EQ(page.windowTitle(), cls);
    EXPECT_EQ(page.size(), QSize(735, 630));
    EXPECT_FALSE(page.autoFillBackground());
    EXPECT_STREQ(page.metaObject()->superClass()->className(), "BaseTaxPage");
    pagetest::expectEveryFieldWidgetBound(page, ontarioFields(form));
    for (const PageBindings::Binding& b : page.bindings().all()) {
        // A button group is no widget.
        auto* w = qobject_cast<QWidget*>(b.widget);
        if (!w)
            continue;
        // Copies are disabled and shown only; so is every read-only amount.
        if (!w->isEnabled() || (qobject_cast<QLineEdit*>(w) && static_cast<QLineEdit*>(w)->isReadOnly())) {
            EXPECT_TRUE(b.kind == PageBindings::Kind::ShownAmount || b.kind == PageBindings::Kind::ShownText)
                << b.name.toStdString();
        }
    }
    const Tally t = tallyOf(page);
    total.amountEdits += t.amountEdits;
    total.disabledAmounts += t.disabledAmounts;
    total.checks += t.checks;
    total.choices += t.choices;
    total.texts += t.texts;
}

// Types into an entry as the user does (which marks it modified) and leaves it.
void typeAmount(DoubleLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
    emit edit->editingFinished();
}

// The recalculations a page asks for: the form and the field of each.
struct CalcRequests {
    explicit CalcRequests(BaseTaxPage* page)
    {
        QObject::connect(page, &BaseTaxPage::signalCalc,
                         [this](CTaxData_Form* form, CField* field) { calls.emplace_back(form, field); });
    }
    int count() const { return int(calls.size()); }
    std::vector<std::pair<CTaxData_Form*, CField*>> calls;
};

} // namespace

TEST(OntarioPages, TheNineTaxPagesBindEveryWidgetOnceToItsField)
{
    TaxData_ON_Tax on;
    TaxData_ON428_A lift;
    TaxData_ON_Sch2 sch2;
    TaxData_ON_Sch11 sch11;
    Tally total;
    Pages all;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&on, &lift, &sch2, &sch11}) {
        for (auto& page : pagesOf(*form)) {
            checkPage(*page, *form, total);
            all.push_back(std::move(page));
        }
    }
    // The health premium page is on no form's list.
    auto premium = std::make_unique<TaxForm_ON_Tax_tab5>(1, &on, nullptr);
    premium->syncData();
    checkPage(*premium, on, total);

    ASSERT_EQ(all.size(), 8u);
    const char* const order[] = {"TaxForm_ON_Tax_tab1",  "TaxForm_ON_Tax_tab2",  "TaxForm_ON_Tax_tab3",
                                 "TaxForm_ON_Tax_tab4",  "TaxForm_ON428_A_tab1", "TaxForm_ON428_A_tab2",
                                 "TaxForm_ON_Sch2_tab1", "TaxForm_ON_Sch11_tab1"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_STREQ(all[i]->metaObject()->className(), order[i]);
        EXPECT_EQ(all[i]->getTitle(), QStringLiteral("Page %1").arg(i < 4 ? i + 1 : i < 6 ? i - 3 : 1));
    }
    // 215 bindings over the nine pages.
    EXPECT_EQ(total.amountEdits, 143);
    EXPECT_EQ(total.disabledAmounts, 66);
    EXPECT_EQ(total.checks, 5);
    EXPECT_EQ(total.choices, 1);
    EXPECT_EQ(total.texts, 0);
}

TEST(OntarioPages, TheSixCreditAndBenefitPagesBindTheirWidgetsAndCopies)
{
    TaxData_ON479_A care;
    CTaxData_T1221 flow;
    TaxData_ON_BEN ben;
    TaxData_ON_Credit credit;
    struct Row {
        CTaxData_Form* form;
        std::vector<Tally> pages;  // amounts, disabled amounts, checks, choices, texts
        std::vector<const char*> copies;
    };
    const Row rows[] = {
        {&care, {{12, 0, 1, 0, 0}}, {}},
        {&flow, {{10, 1, 0, 0, 14}}, {}},
        {&ben, {{0, 0, 5, 0, 0}, {12, 0, 10, 0, 13}}, {}},
        {&credit, {{18, 2, 0, 0, 0}, {4, 0, 0, 1, 1}}, {"fld_b4_63095_1", "fld_63095_1"}},
    };
    for (const Row& row : rows) {
        Pages pages = pagesOf(*row.form);
        ASSERT_EQ(pages.size(), row.pages.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            Tally total;
            checkPage(*pages[i], *row.form, total);
            SCOPED_TRACE(pages[i]->metaObject()->className());
            EXPECT_EQ(total.amountEdits, row.pages[i].amountEdits);
            EXPECT_EQ(total.disabledAmounts, row.pages[i].disabledAmounts);
            EXPECT_EQ(total.checks, row.pages[i].checks);
            EXPECT_EQ(total.choices, row.pages[i].choices);
            EXPECT_EQ(total.texts, row.pages[i].texts);
        }
        for (const char* copy : row.copies) {
            auto* w = pages[0]->findChild<DoubleLineEdit*>(QString::fromLatin1(copy));
            ASSERT_TRUE(w) << copy;
            EXPECT_FALSE(w->isEnabled());
            const PageBindings::Binding* b = pages[0]->bindings().find(w);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->kind, PageBindings::Kind::ShownAmount);
            EXPECT_EQ(b->field, row.form->findField(CString(QString::fromLatin1(copy).chopped(2))));
        }
    }
}

TEST(OntarioPages, CountsShowWholeNumbersAndTheRatesFourDecimals)
{
    TaxData_ON_Tax on;
    on.fld_tax_rate = 0.0505;
    on.fld_NumOfDepChildren = 2;
    on.fld_5804 = 12747;
    Pages pages = pagesOf(on);
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_tax_rate")->text(), QStringLiteral("0.0505"));
    EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_5804")->text(), QStringLiteral("12,747.00"));
    EXPECT_EQ(pages[2]->findChild<DoubleLineEdit*>("fld_NumOfDepChildren")->text(), QStringLiteral("2"));
    EXPECT_EQ(pages[2]->findChild<DoubleLineEdit*>("fld_NumOfDisabledDep")->m_decimals, 0);

    TaxData_ON479_A care;
    care.fld_pcnt = 75.0;
    Pages carePages = pagesOf(care);
    EXPECT_EQ(carePages[0]->findChild<DoubleLineEdit*>("fld_pcnt")->text(), QStringLiteral("75.0000"));

    TaxData_ON_BEN ben;
    ben.fld_month_1 = 12;
    Pages benPages = pagesOf(ben);
    EXPECT_EQ(benPages[1]->findChild<DoubleLineEdit*>("fld_month_1")->text(), QStringLiteral("12"));
}

TEST(OntarioPages, ThePrisonQuestionStoresZeroForYesAndOneForNo)
{
    TaxData_ON428_A lift;
    ASSERT_EQ(int(lift.fld_beInPrison), -1);
    Pages pages = pagesOf(lift);
    auto* yes = pages[0]->findChild<QRadioButton*>("fld_beInPrison_0");
    auto* no = pages[0]->findChild<QRadioButton*>("fld_beInPrison_1");
    ASSERT_TRUE(yes && no);
    // Unanswered: neither button is chosen.
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    CalcRequests calc(pages[0].get());
    yes->click();
    EXPECT_EQ(int(lift.fld_beInPrison), 0);
    no->click();
    EXPECT_EQ(int(lift.fld_beInPrison), 1);
    EXPECT_EQ(calc.count(), 2);
}

TEST(OntarioPages, ThePartnershipQuestionStoresYesNoAndNotApplicable)
{
    TaxData_ON_Credit credit;
    ASSERT_EQ(int(credit.fld_63265), -1);
    Pages pages = pagesOf(credit);
    auto* group = pages[1]->findChild<QButtonGroup*>("fld_63265");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->checkedButton(), nullptr);
    const std::pair<const char*, int> answers[] = {{"fld_63265_0", 0}, {"fld_63265_1", 1}, {"fld_63265_2", 2}};
    for (const auto& [name, stored] : answers) {
        auto* button = pages[1]->findChild<QRadioButton*>(name);
        ASSERT_TRUE(button) << name;
        button->click();
        EXPECT_EQ(int(credit.fld_63265), stored) << name;
    }
    EXPECT_EQ(pages[1]->findChild<QRadioButton*>("fld_63265_2")->text(), QStringLiteral("N/A"));
    // A form that holds no answer again shows none chosen.
    credit.fld_63265 = -1;
    pages[1]->GetDataFromDoc();
    EXPECT_EQ(group->checkedButton(), nullptr);
}

TEST(OntarioPages, AnEditWritesItsFieldOnceAndACopyNeverWrites)
{
    TaxData_ON_Credit credit;
    Pages pages = pagesOf(credit);
    BaseTaxPage& page = *pages[0];
    CalcRequests calc(&page);
    auto* expenses = page.findChild<DoubleLineEdit*>("fld_61268");
    typeAmount(expenses, QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(double(credit.fld_61268), 1200.0);
    ASSERT_EQ(calc.count(), 1);
    EXPECT_EQ(calc.calls[0].first, &credit);
    EXPECT_EQ(calc.calls[0].second, &credit.fld_61268);

    // The copy is disabled and unconnected: what it shows never reaches the form.
    auto* copy = page.findChild<DoubleLineEdit*>("fld_63095_1");
    credit.fld_63095 = 40;
    page.GetDataFromDoc();
    EXPECT_EQ(copy->text(), QStringLiteral("40.00"));
    typeAmount(copy, QStringLiteral("999"));
    page.PutDataToDoc();
    EXPECT_DOUBLE_EQ(double(credit.fld_63095), 40.0);
    EXPECT_EQ(calc.count(), 1);

    // Line 63050 comes from ON479-A.
    auto* care = page.findChild<DoubleLineEdit*>("fld_63050");
    EXPECT_EQ(care->lineId(), 63050);
    ASSERT_TRUE(page.findLineLink(63050));
    EXPECT_EQ(page.findLineLink(63050)->formType, FORM_ON479_A);
    EXPECT_FALSE(care->toolTip().isEmpty());
}

TEST(OntarioPages, TheAdoptionLineSaysWhereItsAmountComesFromWithoutASpouse)
{
    const std::pair<bool, QString> cases[] = {
        {false, QStringLiteral("Please enter adoption expenses from federal field 31300.")},
        {true, QString()},
    };
    for (const auto& [hasSpouse, tip] : cases) {
        TaxData_ON_Tax on;
        on.m_bHasSpouse = hasSpouse;
        Pages pages = pagesOf(on);
        EXPECT_EQ(pages[0]->findChild<DoubleLineEdit*>("fld_5833")->toolTip(), tip) << hasSpouse;
    }
}

TEST(OntarioPages, WorksheetRequestsGiveThePagesOfTheirLinesOnly)
{
    TaxData_ON_Tax on;
    Pages pages = pagesOf(on);
    BaseTaxPage& page1 = *pages[0];
    BaseTaxPage& page2 = *pages[1];
    QString title;
    auto owned = [](PpgWizardPage* p) { return std::unique_ptr<PpgWizardPage>(p); };

    auto age = owned(page1.getWorksheetEditDlg(58080, 0, title));
    ASSERT_TRUE(qobject_cast<WSAgeAmount_tab1*>(age.get()));
    EXPECT_EQ(age->worksheetData(), &on.fld_5808);
    auto adoption = owned(page1.getWorksheetEditDlg(58330, 0, title));
    ASSERT_TRUE(qobject_cast<WSAdoptionExpense_tab1*>(adoption.get()));
    EXPECT_EQ(adoption->worksheetData(), &on.fld_ws58330);
    EXPECT_EQ(page1.getWorksheetEditDlg(58185, 0, title), nullptr);
    EXPECT_EQ(page1.getWorksheetEditDlg(58440, 0, title), nullptr);

    // The list request for line 17 appends four pages after what the list held.
    std::list<PpgWizardPage*> list;
    auto a = owned(new WSAgeAmount_tab1(&on.fld_5808, &on, nullptr));
    auto b = owned(new WSAgeAmount_tab1(&on.fld_5808, &on, nullptr));
    list = {a.get(), b.get()};
    EXPECT_EQ(page1.getWorksheetEditDlg(58080, 0, title, list), 2);
    EXPECT_EQ(page1.getWorksheetEditDlg(58185, 0, title, list), 6);
    std::vector<std::unique_ptr<PpgWizardPage>> made;
    auto it = std::next(list.begin(), 2);
    for (; it != list.end(); ++it)
        made.emplace_back(*it);
    EXPECT_EQ(list.front(), a.get());
    ASSERT_TRUE(qobject_cast<WSInfirmDepAmt_SpouseDep*>(made[0].get()));
    EXPECT_FALSE(qobject_cast<WSInfirmDepAmt_Dep*>(made[0].get()));
    const CWSBaseData* caregivers[] = {&on.fld_5819_dep0, &on.fld_5819_dep1, &on.fld_5819_dep2, &on.fld_5819_dep3};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(made[i]->worksheetData(), caregivers[i]);
    EXPECT_EQ(made[0]->title(), QStringLiteral("Eligible dependant"));
    for (size_t i = 1; i < 4; ++i) {
        auto* dep = qobject_cast<WSInfirmDepAmt_Dep*>(made[i].get());
        ASSERT_TRUE(dep);
        EXPECT_FALSE(dep->canSelDep());
        EXPECT_EQ(dep->title(), QStringLiteral("Infirm dependant %1").arg(i));
    }

    // Page 2: one page for line 29, five for line 30 of which the first is marked.
    auto self = owned(page2.getWorksheetEditDlg(58440, 0, title));
    ASSERT_TRUE(qobject_cast<WS58440_DisabilitySelf_tab1*>(self.get()));
    EXPECT_EQ(self->worksheetData(), &on.fld_5844);
    EXPECT_EQ(page2.getWorksheetEditDlg(58480, 0, title), nullptr);
    std::list<PpgWizardPage*> transfers;
    EXPECT_EQ(page2.getWorksheetEditDlg(58440, 0, title, transfers), 0);
    EXPECT_EQ(page2.getWorksheetEditDlg(58689, 0, title, transfers), 0);
    EXPECT_EQ(page2.getWorksheetEditDlg(61520, 0, title), nullptr);
    EXPECT_EQ(page2.getWorksheetEditDlg(58480, 0, title, transfers), 5);
    const CWSBaseData* deps[] = {&on.fld_5848_dep1, &on.fld_5848_dep2, &on.fld_5848_dep3, &on.fld_5848_dep4,
                                 &on.fld_5848_dep5};
    int i = 0;
    for (PpgWizardPage* p : transfers) {
        std::unique_ptr<PpgWizardPage> own(p);
        EXPECT_TRUE(qobject_cast<WS58480_DisabilityDepTransfer_tab1*>(p));
        EXPECT_EQ(p->worksheetData(), deps[i]);
        EXPECT_EQ(p->pageTag, i == 0 ? -20 : 0);
        EXPECT_EQ(p->title(), QStringLiteral("Dependant %1").arg(i + 1));
        ++i;
    }

    // Page 3 has no worksheet.
    EXPECT_EQ(pages[2]->getWorksheetEditDlg(58080, 0, title), nullptr);
    std::list<PpgWizardPage*> none;
    EXPECT_EQ(pages[2]->getWorksheetEditDlg(58185, 0, title, none), 0);
}

TEST(OntarioPages, EachWorksheetLineOpensItsDialogAndCancelLeavesTheDataAsItWas)
{
    TaxData_ON_Tax on;
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = CString("Mia");
    on.SetDepInfo(&deps);
    on.fld_5844.fld_CareCosts = 100;
    on.fld_ws58330.fld_adopt_expenses = 3000;
    Pages pages = pagesOf(on);
    struct Case {
        int page;
        const char* edit;
        int line;
        int pageCount;
        CWSBaseData* data;
        const char* entry;  // an entry the user changes before Cancel
    };
    const Case cases[] = {
        {0, "fld_AgeAmount", 58080, 1, &on.fld_5808, nullptr},
        {0, "fld_5819", 58185, 4, &on.fld_5819_dep0, "fld_DepIndex"},
        {0, "fld_5833", 58330, 1, &on.fld_ws58330, "fld_adopt_expenses"},
        {1, "fld_DisabilityAmt", 58440, 1, &on.fld_5844, "fld_CareCosts"},
        {1, "fld_5848", 58480, 5, &on.fld_5848_dep1, "fld_UsedByDependant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto* edit = pages[c.page]->findChild<DoubleLineEdit*>(c.edit);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->lineId(), c.line);
        const std::vector<CString> values = [&] {
            std::vector<CString> v;
            for (CField* f : c.data->fields())
                v.push_back(f->toText());
            return v;
        }();
        bool shown = false;
        pagetest::whenDialogShows([&](WorksheetDialog* d) {
            shown = true;
            EXPECT_EQ(int(d->pages().size()), c.pageCount);
            EXPECT_EQ(d->pages().front()->worksheetData(), c.data);
            if (c.entry) {
                QWidget* w = d->pages().front()->findChild<QWidget*>(QString::fromLatin1(c.entry));
                EXPECT_TRUE(w);
                if (auto* amount = qobject_cast<DoubleLineEdit*>(w)) {
                    typeAmount(amount, QStringLiteral("4321"));
                } else if (auto* list = qobject_cast<QComboBox*>(w)) {
                    list->setCurrentIndex(list->count() - 1);
                }
            }
            if (c.entry) {
                // The entry went into the worksheet at once.
                std::vector<CString> edited;
                for (CField* f : c.data->fields())
                    edited.push_back(f->toText());
                EXPECT_NE(edited, values);
            }
            d->reject();
        });
        CalcRequests calc(pages[c.page].get());
        // F2 on the line's entry, as the user asks for a worksheet.
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &f2);
        EXPECT_TRUE(shown);
        EXPECT_EQ(calc.count(), 0);
        std::vector<CString> after;
        for (CField* f : c.data->fields())
            after.push_back(f->toText());
        EXPECT_EQ(after, values);
    }
    on.SetDepInfo(nullptr);
}

TEST(OntarioPages, DependantWorksheetPagesOfferOnlyNoneWithoutDependants)
{
    TaxData_ON_Tax on;
    DependantInfoStruct deps;
    deps.AllocData(3);
    deps.getDep(1)->fld_FirstName = CString("Mia");
    const std::pair<DependantInfoStruct*, QStringList> cases[] = {
        {nullptr, {QStringLiteral("none")}},
        {&deps, {QStringLiteral("none"), QStringLiteral("Mia")}},
    };
    for (const auto& [list, expected] : cases) {
        on.SetDepInfo(list);
        WSInfirmDepAmt_SpouseDep caregiver(&on.fld_5819_dep0, &on, nullptr);
        WS58480_DisabilityDepTransfer_tab1 transfer(&on.fld_5848_dep1, &on, nullptr);
        for (QWizardPage* page : std::initializer_list<QWizardPage*>{&caregiver, &transfer}) {
            auto* choice = page->findChild<QComboBox*>("fld_DepIndex");
            ASSERT_TRUE(choice);
            QStringList items;
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            EXPECT_EQ(items, expected);
        }
        // Mia is the second row of the list.
        if (list) {
            EXPECT_EQ(caregiver.findChild<QComboBox*>("fld_DepIndex")->itemData(1).toInt(), 2);
        }
    }
    on.SetDepInfo(nullptr);
}

TEST(OntarioPages, APageGivenAFormOfAnotherClassBindsNothingAndOpensNoWorksheet)
{
    TaxData_ON_Sch2 other;
    std::unique_ptr<BaseTaxPage> pages[] = {
        std::make_unique<TaxForm_ON_Tax_tab1>(1, &other, nullptr),
        std::make_unique<TaxForm_ON_Tax_tab2>("Page", &other, nullptr),
        std::make_unique<TaxForm_ON428_A_tab1>(1, nullptr, nullptr),
        std::make_unique<TaxForm_ON_Credit_tab2>(2, &other, nullptr),
    };
    for (auto& page : pages) {
        page->syncData();
        page->GetDataFromDoc();
        page->PutDataToDoc();
        EXPECT_TRUE(page->bindings().all().empty()) << page->metaObject()->className();
        QString title;
        EXPECT_EQ(page->getWorksheetEditDlg(58080, 0, title), nullptr);
        EXPECT_EQ(page->getWorksheetEditDlg(58440, 0, title), nullptr);
        std::list<PpgWizardPage*> list;
        EXPECT_EQ(page->getWorksheetEditDlg(58185, 0, title, list), 0);
        EXPECT_EQ(page->getWorksheetEditDlg(58480, 0, title, list), 0);
        page->openLine(58080);
    }
    // Every amount shows empty.
    for (DoubleLineEdit* e : pages[0]->findChildren<DoubleLineEdit*>())
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST(OntarioPages, TextEntriesTakeNoMoreThanTheirLengths)
{
    CTaxData_T1221 flow;
    TaxData_ON_BEN ben;
    TaxData_ON_Credit credit;
    Pages flowPages = pagesOf(flow);
    Pages benPages = pagesOf(ben);
    Pages creditPages = pagesOf(credit);
    const std::tuple<BaseTaxPage*, const char*, int> cases[] = {
        {flowPages[0].get(), "fld_SIN", 20},       {flowPages[0].get(), "fld_year", 4},
        {flowPages[0].get(), "fld_id_1", 20},      {flowPages[0].get(), "fld_id_10", 20},
        {benPages[1].get(), "fld_postcode_1", 10}, {benPages[1].get(), "fld_postcode_4", 10},
        {benPages[1].get(), "fld_AddrF6108", 80},  {creditPages[1].get(), "fld_63270", 9},
    };
    for (const auto& [page, name, length] : cases) {
        auto* edit = page->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(edit) << name;
        edit->selectAll();
        edit->insert(QString(100, QLatin1Char('7')));
        EXPECT_EQ(edit->text().size(), length) << name;
    }
    // The business number takes digits only.
    auto* number = creditPages[1]->findChild<QLineEdit*>("fld_63270");
    number->setText(QStringLiteral("12a3"));
    EXPECT_EQ(number->text(), QStringLiteral("123"));
    // T1221's identification lines are the return's: greyed, shown only.
    for (const char* name : {"fld_name", "fld_SIN", "fld_year"}) {
        auto* edit = flowPages[0]->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_FALSE(edit->isEnabled()) << name;
        EXPECT_EQ(flowPages[0]->bindings().find(edit)->kind, PageBindings::Kind::ShownText) << name;
    }
}
