// The first page of a resident spouse's return in the return tab: the page of the spouse's
// jurisdiction, edited, recalculated and saved as a user does it.
#include "CT1ComboBox.h"
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "StringLineEdit.h"
#include "TaxData_T1New.h"
#include "TreeItem.h"
#include <QComboBox>
#include <QDir>
#include <QPixmap>

using tabtest::TabFixture;

namespace {
struct SpouseFirstPage : TabFixture {
    // A non-resident coupled with a spouse of that jurisdiction, the spouse's identification
    // filled in; the tab shows the spouse's return form.
    Form_Return* openSpouse(int jurisdiction)
    {
        const QString code = QString::number(jurisdiction);
        const QString file = makeReturn(
            QStringLiteral("spouse%1.r25").arg(code),
            {"new", "--juris", "14", "--spouse-juris", code, "--set", "fld_177=2", "--set", "fld_ws_101=60000",
             "--set", "fld_FirstName=Ann", "--set", "fld_Addr=12 Harbour Road", "--set", "fld_LargerCity=Halifax",
             "--set2", "fld_FirstName=Cleo", "--set2", "fld_LastName=Roy", "--set2", "fld_DOB=1985-06-01",
             "--set2", "fld_SinNum=046454286", "--set2", "fld_nMaritalStatus=0", "--set2", "fld_121=30000"});
        Form_Return* tab = open(file);
        if (!tab)
            return nullptr;
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        if (persons->count() != 2)
            return nullptr;
        persons->setCurrentIndex(1);
        return tab;
    }
    static BaseTaxPage* firstPage(Form_Return* tab) { return tab->Pages().isEmpty() ? nullptr : tab->Pages().front(); }
};
} // namespace

TEST_F(SpouseFirstPage, EachJurisdictionShowsItsOwnFirstPage)
{
    const std::pair<int, const char*> cases[] = {
        {PROV_AB, "TaxForm_T1New_BC_tab1"}, {PROV_BC, "TaxForm_T1New_BC_tab1"}, {PROV_NL, "TaxForm_T1New_NL_tab1"},
        {PROV_NT, "TaxForm_T1New_NT_tab1"}, {PROV_NU, "TaxForm_T1New_NU_tab1"}, {PROV_ON, "TaxForm_T1New_BC_tab1"},
        {PROV_YT, "TaxForm_T1New_YT_tab1"}, {PROV_MB, "TaxForm_T1New_tab1"},
    };
    const QString shots = QString::fromLocal8Bit(qgetenv("BRINDLE_SCREENSHOT_DIR"));
    for (const auto& [jurisdiction, page] : cases) {
        SCOPED_TRACE(jurisdiction);
        Form_Return* tab = openSpouse(jurisdiction);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), jurisdiction);
        BaseTaxPage* first = firstPage(tab);
        ASSERT_TRUE(first);
        EXPECT_STREQ(first->metaObject()->className(), page);
        EXPECT_EQ(first->getTitle(), QStringLiteral("Identification"));
        EXPECT_EQ(tab->Pages().size(), 6);
        EXPECT_EQ(shelltest::child<StringLineEdit>(first, QStringLiteral("fld_FirstName"))->text(), "Cleo");
        // The tax province list shows the spouse's jurisdiction.
        EXPECT_EQ(shelltest::child<CT1ComboBox>(first, QStringLiteral("fld_iTaxProv"))->curSelData(), jurisdiction);
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            first->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(page).arg(jurisdiction)));
        }
        action("actionClose_Return")->trigger();
        ASSERT_EQ(window->OpenReturns(), 0);
    }
}

TEST_F(SpouseFirstPage, YukonFirstNationChosenOnThePageIsNumberedAndSaved)
{
    Form_Return* tab = openSpouse(PROV_YT);
    ASSERT_TRUE(tab);
    BaseTaxPage* first = firstPage(tab);
    ASSERT_TRUE(first);
    ASSERT_STREQ(first->metaObject()->className(), "TaxForm_T1New_YT_tab1");
    auto* list = shelltest::child<CT1ComboBox>(first, QStringLiteral("fld_iFirstNation"));
    auto* number = shelltest::child<StringLineEdit>(first, QStringLiteral("fld_FirstNationID"));
    EXPECT_EQ(list->itemText(2), QStringLiteral("Champagne and Aishihik"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(number->text(), QString());

    list->setCurrentIndex(2);  // the user's choice recalculates the return
    BaseTaxPage* after = firstPage(tab);
    ASSERT_EQ(after, first);  // the pages stay and are refreshed
    EXPECT_EQ(number->text(), QStringLiteral("11002"));
    EXPECT_TRUE(tab->IsChanged());
    const TaxData_T1New* t1 = tab->ReturnData()->GetCurrentTaxData()->GetT1();
    EXPECT_EQ(QString(t1->fld_FirstNationName.value), QStringLiteral("Champagne and Aishihik"));

    // Saved and read again: the choice and its number stay.
    action("actionSave_Return")->trigger();
    EXPECT_EQ(statusText(), QStringLiteral("File saved"));
    action("actionClose_Return")->trigger();
    ASSERT_EQ(window->OpenReturns(), 0);
    Form_Return* again = open(path(QStringLiteral("spouse13.r25")));
    ASSERT_TRUE(again);
    shelltest::child<QComboBox>(again, QStringLiteral("comboBox"))->setCurrentIndex(1);
    BaseTaxPage* reopened = firstPage(again);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(shelltest::child<CT1ComboBox>(reopened, QStringLiteral("fld_iFirstNation"))->currentIndex(), 2);
    EXPECT_EQ(shelltest::child<StringLineEdit>(reopened, QStringLiteral("fld_FirstNationID"))->text(),
              QStringLiteral("11002"));
}

TEST_F(SpouseFirstPage, CopyButtonCopiesTheMailingAddressIntoTheOtherReturn)
{
    Form_Return* tab = openSpouse(PROV_NT);
    ASSERT_TRUE(tab);
    BaseTaxPage* first = firstPage(tab);
    ASSERT_TRUE(first);
    auto* address = shelltest::child<StringLineEdit>(first, QStringLiteral("fld_Addr"));
    tabtest::typeText(address, QStringLiteral("4 Franklin Avenue"));
    emit address->editingFinished();
    TestMessages::clear();
    shelltest::child<QAbstractButton>(first, QStringLiteral("btnCOPY_ADDR_TO_SPOUSE_RETURN"))->click();
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Mailing address is copied into spouse's return!"});
    const TaxData_T1New* other = tab->ReturnData()->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_EQ(QString(other->fld_Addr.value), QStringLiteral("4 Franklin Avenue"));
    TestMessages::clear();
}
