// The return tab of a non-resident coupled with an Ontario spouse: the spouse's Ontario forms
// are in the tree with their titles, and the ones every Ontario resident holds stay.
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "TreeItem.h"
#include <QComboBox>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {
struct OntarioSpouseTab : TabFixture {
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

TEST_F(OntarioSpouseTab, TheSpousesOntarioFormsAreShownAndTheMandatoryOnesStay)
{
    const QString file = makeReturn(QStringLiteral("ontario.r25"),
                                    {"new", "--juris", "14", "--spouse-juris", "9", "--set", "fld_177=2", "--set",
                                     "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    persons->setCurrentIndex(1);
    IndividualTaxData* spouse = tab->ReturnData()->GetCurrentTaxData();
    ASSERT_EQ(spouse->GetProvince(), PROV_ON);

    const std::pair<int, const char*> shown[] = {{24, "ON428 Ontario Tax"}, {25, "ON479 Ontario Credits"}};
    for (const auto& [type, title] : shown) {
        TreeItem* item = formItemOfType(tab, type);
        ASSERT_TRUE(item) << type;
        EXPECT_EQ(item->text(0), QString::fromLatin1(title));
    }
    ASSERT_TRUE(formItemOfType(tab, 140));

    for (int type : {24, 25, 140}) {
        SCOPED_TRACE(type);
        TestMessages::clear();
        tab->Tree()->setCurrentItem(formItemOfType(tab, type));
        action("actionRemove_Selected_Form_Schedule")->trigger();
        EXPECT_EQ(seenTexts(), QStringList{"This tax form can NOT be removed, because it's mandatory or necessary for "
                                           "other tax slips/forms."});
        EXPECT_TRUE(spouse->HasForm(type));
        EXPECT_TRUE(formItemOfType(tab, type));
    }

    // Ontario Schedule 2 is the user's to remove.
    ASSERT_TRUE(formItemOfType(tab, 26));
    TestMessages::clear();
    tab->Tree()->setCurrentItem(formItemOfType(tab, 26));
    action("actionRemove_Selected_Form_Schedule")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_FALSE(spouse->HasForm(26));
    EXPECT_FALSE(formItemOfType(tab, 26));
}
