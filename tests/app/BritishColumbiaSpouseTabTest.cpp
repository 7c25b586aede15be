// The return tab of a non-resident coupled with a British Columbia spouse: the spouse's British
// Columbia forms are in the tree with their titles, the ones every resident holds stay, and an
// amount typed on a BC428 page reaches the spouse's tax.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "TreeItem.h"
#include <QComboBox>
#include <QFileInfo>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {
QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

struct BritishColumbiaSpouseTab : TabFixture {
    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }
    TreeItem* formItemOfType(Form_Return* tab, int type) const
    {
        FolderView* tree = tab->Tree();
        for (int i = 0; i < tree->FormSection()->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(tree->FormSection()->child(i));
            if (item->GetEntry() && item->GetEntry()->nType == type)
                return item;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(BritishColumbiaSpouseTab, TheSpousesFormsAreShownKeptAndEditedOnTheirPages)
{
    const QString file = makeReturn(QStringLiteral("bc.r25"),
                                    {"new", "--juris", "14", "--spouse-juris", "2", "--plugins", programFolder(),
                                     "--set", "fld_177=2", "--set", "fld_ws_101=60000", "--set2",
                                     "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    persons->setCurrentIndex(1);
    IndividualTaxData* spouse = tab->ReturnData()->GetCurrentTaxData();
    ASSERT_EQ(spouse->GetProvince(), PROV_BC);

    const std::pair<int, const char*> shown[] = {{41, "BC428 British Columbia Tax"},
                                                 {42, "BC479 British Columbia Credits"}};
    for (const auto& [type, title] : shown) {
        TreeItem* item = formItemOfType(tab, type);
        ASSERT_TRUE(item) << type;
        EXPECT_EQ(item->text(0), QString::fromLatin1(title));
        TestMessages::clear();
        tab->Tree()->setCurrentItem(item);
        action("actionRemove_Selected_Form_Schedule")->trigger();
        EXPECT_EQ(seenTexts(), QStringList{"This tax form can NOT be removed, because it's mandatory or necessary for "
                                           "other tax slips/forms."});
        EXPECT_TRUE(spouse->HasForm(type));
    }

    // BC428's three pages; 1000 of political contributions typed on the third give
    // 300 + 450 x 0.3333 = 449.985 of credit: 2664.6778 - 449.985 = 2214.6928.
    tab->Tree()->setCurrentItem(formItemOfType(tab, 41));
    ASSERT_EQ(tab->Pages().size(), 3u);
    DoubleLineEdit* contributions = tabtest::amountEntry(tab, QStringLiteral("fld_6040"));
    ASSERT_TRUE(contributions);
    tabtest::typeAmount(contributions, QStringLiteral("1000"));
    EXPECT_NEAR(spouse->GetT1()->fld_428, 2214.6928, 1e-6);
    DoubleLineEdit* credit = tabtest::amountEntry(tab, QStringLiteral("fld_polcredit"));
    ASSERT_TRUE(credit);
    EXPECT_TRUE(credit->isReadOnly());
    EXPECT_EQ(credit->text(), QStringLiteral("449.99"));
}
