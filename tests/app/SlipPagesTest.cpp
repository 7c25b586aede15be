// The slip pages: every slip added from the Slips menu opens its pages, each widget named like a
// slip field is bound to that field, an edit writes the slip and recalculates the return, and the
// delete button removes the slip.
#include "CFloatField.h"
#include "CIntField.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "PageTestSupport.h"
#include "ReturnFileData.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1New.h"
#include "TestMessages.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using tabtest::TabFixture;

namespace {
struct SlipPagesTest : TabFixture {
    Form_Return* tab = nullptr;
    IndividualTaxData* person = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        tab = open(makeReturn(QStringLiteral("slips.r25")));
        ASSERT_TRUE(tab);
        person = tab->ReturnData()->GetCurrentTaxData();
    }

    // Adds a slip as the Slips menu does; its entry's object.
    CTaxData_Form* add(int type)
    {
        const size_t before = person->slips().size();
        EXPECT_EQ(tab->AddSlipOfType(type), 0) << type;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(person->slips().size(), before + 1) << type;
        return person->slips().back()->pForm;
    }
};
} // namespace

TEST_F(SlipPagesTest, EveryWidgetNamedLikeAFieldOfTheSlipIsBoundToIt)
{
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26};
    for (int type : types) {
        SCOPED_TRACE(type);
        CTaxData_Form* slip = add(type);
        ASSERT_EQ(tab->ShownForm(), slip);
        ASSERT_FALSE(tab->Pages().isEmpty());
        int deleteButtons = 0;
        for (BaseTaxPage* page : tab->Pages()) {
            EXPECT_TRUE(page->objectName().startsWith(QStringLiteral("TaxForm_Slip_")));
            deleteButtons += int(page->findChildren<QPushButton*>().size());
            pagetest::PageExpectation want;
            want.objectName = page->objectName();
            want.size = page->size();  // the tab fits the page to its width
            // The T5's claimed members are named after their box with "_percent" and are not
            // registered: bound by member, shown only.
            if (auto* t5 = dynamic_cast<TaxData_Slip_T5*>(slip)) {
                for (CFloatField* claimed : t5->claimedFields()) {
                    want.boundTo[claimed->name().toQString()] = claimed;
                    want.shownOnly << claimed->name().toQString();
                }
            }
            const auto kinds = pagetest::checkPage(*page, pagetest::fieldsOf(*slip), want);
            EXPECT_FALSE(kinds.empty());
        }
        // One delete button per slip, on its first page; the CWB advance payment slip has none.
        EXPECT_EQ(deleteButtons, type == 18 ? 0 : 1);
    }
    // The T5's claimed members are shown, never typed into.
    add(8);
    auto* claimed = tab->Pages().first()->findChild<DoubleLineEdit*>(QStringLiteral("box_10_percent"));
    ASSERT_TRUE(claimed);
    EXPECT_FALSE(claimed->isEnabled());
}

TEST_F(SlipPagesTest, AnEditWritesTheSlipAndRecalculatesTheReturn)
{
    CTaxData_Form* t4 = add(1);
    BaseTaxPage* page = tab->Pages().first();
    auto* income = page->findChild<DoubleLineEdit*>(QStringLiteral("box_14"));
    ASSERT_TRUE(income);
    tabtest::typeAmount(income, QStringLiteral("70000"));
    EXPECT_EQ(static_cast<CFloatField*>(t4->findField(CString("box_14")))->value, 70000.0);
    // The recalculation ran the slip's own correction (box 24 capped at 65700) and the page
    // shows it.
    EXPECT_EQ(static_cast<CFloatField*>(t4->findField(CString("box_24")))->value, 65700.0);
    EXPECT_EQ(page->findChild<DoubleLineEdit*>(QStringLiteral("box_24"))->text(), QStringLiteral("65,700.00"));
    // Line 10100 is the T4's 70000 beside the 60000 typed on the return: 130000.
    EXPECT_DOUBLE_EQ(person->GetT1()->fld_101.value, 130000.0);
    // Box 42 (commissions) is line 10120 of the return.
    tabtest::typeAmount(page->findChild<DoubleLineEdit*>(QStringLiteral("box_42")), QStringLiteral("1500"));
    EXPECT_DOUBLE_EQ(person->GetT1()->fld_102.value, 1500.0);
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(SlipPagesTest, TheProvinceOfAT5007IsChosenFromTheProvinces)
{
    CTaxData_Form* t5007 = add(11);
    auto* list = tab->Pages().first()->findChild<QComboBox*>(QStringLiteral("prov"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 13);
    const int manitoba = list->findData(PROV_MB);
    ASSERT_GE(manitoba, 0);
    list->setCurrentIndex(manitoba);
    EXPECT_EQ(static_cast<CIntField*>(t5007->findField(CString("prov")))->value, int(PROV_MB));
    // The choice answers the slip's check at once.
    std::list<CString> messages;
    EXPECT_EQ(t5007->Validate(0, messages), 0);
}

TEST_F(SlipPagesTest, APlanIsChosenFromItsTwoButtons)
{
    CTaxData_Form* pension = add(3);
    auto* plan = tab->Pages().first()->findChild<QButtonGroup*>(QStringLiteral("box_IsCPP"));
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->buttons().size(), 2);
    EXPECT_EQ(plan->checkedId(), -1);  // -1: nothing chosen yet
    std::list<CString> messages;
    EXPECT_EQ(pension->Validate(0, messages), 1);
    EXPECT_EQ(plan->button(1)->text(), QStringLiteral("Quebec Pension Plan"));
    plan->button(1)->click();
    EXPECT_EQ(static_cast<CIntField*>(pension->findField(CString("box_IsCPP")))->value, 1);
    messages.clear();
    EXPECT_EQ(pension->Validate(0, messages), 0);
}

TEST_F(SlipPagesTest, DeleteThisSlipAsksAndRemovesTheSlipAndItsPagesOnlyOnYes)
{
    const size_t before = person->slips().size();
    CTaxData_Form* t4a = add(2);
    ASSERT_EQ(tab->Pages().size(), 2);
    auto* remove = tab->Pages().first()->findChild<QPushButton*>(QStringLiteral("btnDELETE_THIS_SLIP"));
    ASSERT_TRUE(remove);

    // No keeps the slip and its pages as they are.
    TestMessages::clear();
    remove->click();
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen().front().kind, MsgKind::Question);
    EXPECT_EQ(TestMessages::seen().front().text.toQString(), QStringLiteral("Do you want to delete this tax slip?"));
    EXPECT_EQ(person->slips().size(), before + 1);
    EXPECT_EQ(tab->ShownForm(), t4a);
    EXPECT_EQ(tab->Pages().size(), 2);

    // Yes removes both.
    TestMessages::queueAnswer(true);
    remove->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(person->slips().size(), before);
    for (const auto& entry : person->slips())
        EXPECT_NE(entry->pForm, t4a);
    EXPECT_NE(tab->ShownForm(), t4a);
    for (BaseTaxPage* page : tab->Pages())
        EXPECT_NE(page->objectName(), QStringLiteral("TaxForm_Slip_T4A_tab1"));
    // The return is back to the file as saved.
    EXPECT_FALSE(tab->IsChanged());
}

TEST_F(SlipPagesTest, TheT4PageFollowsTheSlipAfterEachRecalculation)
{
    CTaxData_Form* t4 = add(1);
    BaseTaxPage* page = tab->Pages().first();
    auto widget = [page](const char* name) { return page->findChild<QWidget*>(QString::fromLatin1(name)); };
    // A new slip: no province, box 24 filled by the calculation, no code of box 29.
    EXPECT_FALSE(widget("box_tax_quebec")->isEnabled());
    EXPECT_FALSE(widget("box_24")->isEnabled());
    EXPECT_FALSE(widget("box_29_code12_grossincome")->isEnabled());

    // Quebec as the province of employment opens boxes E, 17 and 55.
    auto* prov = page->findChild<QComboBox*>(QStringLiteral("box_prov"));
    prov->setCurrentIndex(prov->findData(PROV_QC));
    EXPECT_EQ(static_cast<CIntField*>(t4->findField(CString("box_prov")))->value, int(PROV_QC));
    for (const char* name : {"box_tax_quebec", "box_17", "box_55"})
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
    // The overwrite box opens box 24; the user's amount then stays through the recalculation.
    qobject_cast<QCheckBox*>(widget("box_bOverwrite_box_24"))->click();
    EXPECT_TRUE(widget("box_24")->isEnabled());
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(widget("box_24")), QStringLiteral("1234"));
    EXPECT_EQ(static_cast<CFloatField*>(t4->findField(CString("box_24")))->value, 1234.0);
    // Code 12 opens box 82 alone.
    page->findChild<QAbstractButton*>(QStringLiteral("box_29_1"))->click();
    EXPECT_TRUE(widget("box_29_code12_grossincome")->isEnabled());
    EXPECT_FALSE(widget("box_29_code11_grossincome")->isEnabled());
    EXPECT_FALSE(widget("box_29_code13_grossincome")->isEnabled());

    // Saved and read again, the slip's page shows what was entered.
    action("actionSave_Return")->trigger();
    EXPECT_FALSE(tab->IsChanged());
    int error = 0;
    std::unique_ptr<ReturnFileData> back(ReadReturnFile(path(QStringLiteral("slips.r25")), error));
    ASSERT_TRUE(back);
    ASSERT_EQ(error, 0);
    const auto& slips = back->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips();
    ASSERT_FALSE(slips.empty());
    QWidget holder;
    std::list<BaseTaxPage*> pages;
    ASSERT_EQ(slips.back()->pForm->getUIPages(pages, &holder), 1);
    ASSERT_EQ(pages.size(), 1u);
    BaseTaxPage* shown = pages.front();
    shown->syncData();
    EXPECT_EQ(shown->findChild<QComboBox*>(QStringLiteral("box_prov"))->currentData().toInt(), int(PROV_QC));
    EXPECT_EQ(shown->findChild<DoubleLineEdit*>(QStringLiteral("box_24"))->text(), QStringLiteral("1,234.00"));
    EXPECT_TRUE(shown->findChild<QAbstractButton*>(QStringLiteral("box_29_1"))->isChecked());
    EXPECT_TRUE(shown->findChild<QWidget*>(QStringLiteral("box_29_code12_grossincome"))->isEnabled());
    back->FreeData();
}

TEST_F(SlipPagesTest, TheT5PageShowsTheClaimedAmountsAfterTheReturnIsCalculated)
{
    add(8);
    BaseTaxPage* page = tab->Pages().first();
    auto line = [page](const char* name) { return page->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    // A new slip: CAD at 1.0000, all of it claimed.
    EXPECT_EQ(line("box_curcy_name")->text(), QStringLiteral("CAD"));
    EXPECT_EQ(line("box_curcy_rate")->text(), QStringLiteral("1.0000"));
    EXPECT_EQ(line("box_percent")->text(), QStringLiteral("100.0000"));
    tabtest::typeText(line("box_curcy_name"), QStringLiteral("USD"));
    emit line("box_curcy_name")->editingFinished();
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(line("box_curcy_rate")), QStringLiteral("2"));
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(line("box_percent")), QStringLiteral("50"));
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(line("box_10")), QStringLiteral("1000"));
    // 1000 x 2 x 50 / 100 = 1000 claimed.
    EXPECT_EQ(line("box_10_percent")->text(), QStringLiteral("1,000.00"));
    // Back in Canadian dollars the rate is 1: 1000 x 1 x 50 / 100 = 500.
    tabtest::typeText(line("box_curcy_name"), QStringLiteral("CAD"));
    emit line("box_curcy_name")->editingFinished();
    EXPECT_EQ(line("box_curcy_rate")->text(), QStringLiteral("1.0000"));
    EXPECT_EQ(line("box_10_percent")->text(), QStringLiteral("500.00"));
}

TEST_F(SlipPagesTest, TheNR4PageShowsTheRateTheSlipSetsForItsCurrency)
{
    CTaxData_Form* nr4 = add(24);
    BaseTaxPage* page = tab->Pages().first();
    auto* rate = page->findChild<DoubleLineEdit*>(QStringLiteral("box_curcy_rate"));
    tabtest::typeAmount(rate, QStringLiteral("0"));
    auto* currency = page->findChild<QLineEdit*>(QStringLiteral("box_curcy_name"));
    tabtest::typeText(currency, QStringLiteral("USD"));
    emit currency->editingFinished();
    const double set = static_cast<CFloatField*>(nr4->findField(CString("box_curcy_rate")))->value;
    EXPECT_GT(set, 0.0);
    EXPECT_EQ(rate->text(), rate->format(set));
}
