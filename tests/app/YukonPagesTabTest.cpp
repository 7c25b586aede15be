// The Yukon form pages in the return tab of a spouse who lives in Yukon: YT428 shows its three
// designed pages with the calculated return, and F2 on a carbon price rebate line of YT479 asks to
// go to Schedule 14, adds it on yes and shows its two pages.
#include "SpouseProvinceTab.h"
#include "GlobalTables.h"
#include "TestMessages.h"
#include <QKeyEvent>

namespace {

struct YukonPagesTab : tabtest::SpouseProvinceTab {
    void SetUp() override
    {
        SpouseProvinceTab::SetUp();
        openSpouseIn(QStringLiteral("yukon.r25"), "13", PROV_YT);
    }
};

using tabtest::classesOf;

} // namespace

TEST_F(YukonPagesTab, TheRebateLineLeadsToSchedule14)
{
    QList<BaseTaxPage*> pages = tabtest::showForm(tab, FORM_YT_Tax);
    ASSERT_EQ(classesOf(pages), (QStringList{"TaxForm_YT_Tax_tab1", "TaxForm_YT_Tax_tab2", "TaxForm_YT_Tax_tab3"}));
    // 60,000 of interest is the taxable income of line 1; line 2 repeats it.
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_t1_260_1")->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(widget<DoubleLineEdit>(pages[0], "fld_after_58330_1")->text(),
              widget<DoubleLineEdit>(pages[0], "fld_after_58330")->text());

    pages = tabtest::showForm(tab, FORM_YT_Credit);
    ASSERT_EQ(classesOf(pages), QStringList{"TaxForm_YT_Credit_tab1"});
    IndividualTaxData* bob = tab->ReturnData()->GetCurrentTaxData();
    ASSERT_FALSE(bob->HasForm(FORM_YT_Sch14));
    auto* rebate = widget<DoubleLineEdit>(pages[0], "fld_63855");
    ASSERT_TRUE(rebate);
    TestMessages::clear();
    TestMessages::queueAnswer(true);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(rebate, &f2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(TestMessages::seen().size(), 1u);
    EXPECT_EQ(TestMessages::seen().front().text.toQString(),
              QStringLiteral("Do you want to go to form [%1]").arg(QString::fromUtf8(GlobalTables::formCaption(FORM_YT_Sch14))));
    ASSERT_TRUE(bob->HasForm(FORM_YT_Sch14));
    EXPECT_EQ(tab->ShownForm(), bob->GetTaxForm(FORM_YT_Sch14, 0, false));
    EXPECT_EQ(classesOf(tab->Pages()), (QStringList{"TaxForm_YT_Sch14_tab1", "TaxForm_YT_Sch14_tab2"}));
}
