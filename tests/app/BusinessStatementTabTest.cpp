// The business statement in a return tab: "Copy from T1 Address" on its first page copies the
// T1's street address, city, province and postal code into the statement through the tab.
#include "FormReturnTestSupport.h"
#include "StringLineEdit.h"
#include "TaxData_T2125_New.h"
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tabtest;

namespace {
struct BusinessStatementTab : TabFixture {};
} // namespace

TEST_F(BusinessStatementTab, CopyFromT1AddressFillsTheStatementsAddress)
{
    QStringList args = owingReturn();
    for (const char* set : {"fld_Addr=12 Harbour Road", "fld_LargerCity=Halifax", "fld_iProvResidence=6",
                            "fld_PostCode=B3H1A1", "125:fld_businessname=Quill Design", "125:fld_town=Elsewhere"})
        args << QStringLiteral("--set") << QString::fromLatin1(set);
    Form_Return* tab = open(makeReturn(QStringLiteral("business.r25"), args));
    ASSERT_TRUE(tab);
    const QList<BaseTaxPage*> pages = showForm(tab, 125);
    ASSERT_GE(pages.size(), 5);
    BaseTaxPage* first = pages.front();
    EXPECT_STREQ(first->metaObject()->className(), "TaxForm_T2125_New_tab1");
    auto* copy = first->findChild<QPushButton*>(QStringLiteral("btnCopy_From_T1_Addr"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), QStringLiteral("Copy from T1 Address"));
    copy->click();

    auto* st = qobject_cast<TaxData_T2125_New*>(tab->ReturnData()->GetCurrentForm(125, 0, false));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->fld_businessaddr.value, CString("12 Harbour Road"));
    EXPECT_EQ(st->fld_town.value, CString("Halifax"));
    EXPECT_EQ(st->fld_iProv.value, 6);
    EXPECT_EQ(st->fld_postcode.value, CString("B3H1A1"));
    // The page was refreshed by the tab before the click returned; the business name stays.
    EXPECT_EQ(first->findChild<StringLineEdit*>(QStringLiteral("fld_town"))->text(), QStringLiteral("Halifax"));
    EXPECT_EQ(first->findChild<StringLineEdit*>(QStringLiteral("fld_businessname"))->text(), QStringLiteral("Quill Design"));
}
