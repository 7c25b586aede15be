// The form tree over real returns: sections, rebuilding by reuse, selection, context menus.
#include "FolderView.h"
#include "CTaxData_Form.h"
#include "FormReturnTestSupport.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "TaxDataFactory.h"
#include "TreeItem.h"
#include "TreeItemForm.h"
#include "TreeViewDelegate.h"
#include <QMenu>

using tabtest::TabFixture;

namespace {
QStringList childTexts(const QTreeWidgetItem* section)
{
    QStringList texts;
    for (int i = 0; i < section->childCount(); ++i)
        texts << section->child(i)->text(0);
    return texts;
}

// The titles the tree is to show for the person's forms, in list order.
QStringList expectedFormTitles(const IndividualTaxData& person, bool coupled)
{
    QStringList titles;
    for (const TaxFormEntry* e : person.forms()) {
        if (e->nType == 93 || e->nType == 159 || e->nType == 165)
            continue;
        CString title;
        GetFormEntryTitle(coupled, *e, title);
        titles << QString(title);
    }
    return titles;
}

QStringList actionNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions())
        names << a->objectName();
    return names;
}

// A slip of a given type with a name of its own.
class NamedSlip : public CTaxData_Form {
public:
    NamedSlip(int type, const char* name) : CTaxData_Form(ENUMTYPE_SLIP(type)), m_name(name) {}
    void GetDisplayName(CString& name) override { name = m_name; }

private:
    CString m_name;
};

struct FolderViewTest : TabFixture {
    Form_Return* tab = nullptr;
    FolderView* tree = nullptr;
    IndividualTaxData* person = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        tab = open(makeReturn(QStringLiteral("ann.r25")));
        ASSERT_TRUE(tab);
        tree = tab->Tree();
        person = tab->ReturnData()->GetCurrentTaxData();
    }

    TreeItem* formItem(int row) const { return static_cast<TreeItem*>(tree->FormSection()->child(row)); }
};
} // namespace

TEST_F(FolderViewTest, SixSectionsInOrderWithThePersonsForms)
{
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    QStringList sections;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        sections << tree->topLevelItem(i)->text(0);
        EXPECT_EQ(tree->topLevelItem(i)->font(0).weight(), 75) << i;
    }
    EXPECT_EQ(sections, (QStringList{"Start", "Tax Slips", "Pathway Wizard", "Tax Notes", "Tax Forms", "Result"}));
    EXPECT_EQ(tree->SlipSection()->toolTip(0), QStringLiteral("Right click to add more tax slips"));
    EXPECT_TRUE(tree->FormSection()->isExpanded());
    EXPECT_FALSE(tree->StartSection()->isExpanded());

    // The summary form is in the person's list but only reached through "Result".
    ASSERT_TRUE(person->HasForm(93));
    EXPECT_EQ(childTexts(tree->FormSection()), expectedFormTitles(*person, false));
    EXPECT_FALSE(childTexts(tree->FormSection()).contains(QString::fromUtf8(GlobalTables::formCaption(93))));
    for (int i = 0; i < tree->FormSection()->childCount(); ++i)
        EXPECT_TRUE(dynamic_cast<TreeItemForm*>(formItem(i))) << i;
    // The tab made the first form current.
    EXPECT_EQ(tree->SelectedItem(), formItem(0));
}

TEST_F(FolderViewTest, RebuildingReusesItemsByPositionAndTrimsTheRest)
{
    const int before = tree->FormSection()->childCount();
    QTreeWidgetItem* first = formItem(0);
    ASSERT_TRUE(person->GetTaxForm(101, 0, true));
    ASSERT_TRUE(person->GetTaxForm(52, 0, true));
    tree->RebuildForms();
    EXPECT_EQ(tree->FormSection()->childCount(), before + 2);
    EXPECT_EQ(formItem(0), first);
    EXPECT_EQ(childTexts(tree->FormSection()), expectedFormTitles(*person, false));

    // Collapsed sections are rebuilt all the same.
    tree->FormSection()->setExpanded(false);
    person->DeleteForm(person->GetTaxForm(101, 0, false), true, false);
    tree->RebuildForms();
    EXPECT_EQ(tree->FormSection()->childCount(), before + 1);
    EXPECT_EQ(childTexts(tree->FormSection()), expectedFormTitles(*person, false));
    for (int i = 0; i < tree->FormSection()->childCount(); ++i)
        EXPECT_EQ(formItem(i)->GetEntry(), person->FindEntryOfForm(formItem(i)->GetEntry()->pForm)) << i;
}

TEST_F(FolderViewTest, TheSelectionNamesCategoryTypeAndId)
{
    struct Case {
        QTreeWidgetItem* item;
        bool known;
        int category;
        int type;
        int id;
    };
    const TaxFormEntry* entry = formItem(0)->GetEntry();
    const Case cases[] = {
        {tree->ResultItem(), true, 99, 93, 0},
        {formItem(0), true, 0, entry->nType, entry->nInstance},
        {tree->StartSection(), false, -1, 0, 0},
        {tree->SlipSection(), false, -1, 0, 0},
        {tree->FormSection(), false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        tree->setCurrentItem(c.item);
        int category = 5, type = 5, id = 5;
        EXPECT_EQ(tree->GetSelection(category, type, id), c.known) << c.item->text(0).toStdString();
        EXPECT_EQ(category, c.category) << c.item->text(0).toStdString();
        EXPECT_EQ(type, c.type) << c.item->text(0).toStdString();
        EXPECT_EQ(id, c.id) << c.item->text(0).toStdString();
    }
    tree->clearSelection();
    int category = 5, type = 5, id = 5;
    EXPECT_FALSE(tree->GetSelection(category, type, id));
    EXPECT_EQ(category, -1);
    EXPECT_EQ(tree->ContextMenuKind(), -1);
    EXPECT_EQ(tree->CreateContextMenu(), nullptr);
}

TEST_F(FolderViewTest, SelectingAnEntryThatIsGoneSelectsTheFirstForm)
{
    ASSERT_GE(tree->FormSection()->childCount(), 2);
    const int second = formItem(1)->GetEntry()->nInstance;
    tree->SelectEntry(FolderView::kCategoryForm, second);
    EXPECT_EQ(tree->SelectedItem(), formItem(1));
    for (const std::pair<int, int>& unknown : {std::make_pair(0, 99999), std::make_pair(1, second),
                                               std::make_pair(3, 1), std::make_pair(7, 0)}) {
        tree->SelectEntry(unknown.first, unknown.second);
        EXPECT_EQ(tree->SelectedItem(), formItem(0)) << unknown.first << " " << unknown.second;
        tree->setCurrentItem(formItem(1));
    }
}

TEST_F(FolderViewTest, OnlyFormSlipAndNoteItemsCanBeRemovedFromTheTree)
{
    tree->setCurrentItem(tree->ResultItem());
    EXPECT_FALSE(tree->RemoveSelectedItem());
    tree->setCurrentItem(tree->FormSection());
    EXPECT_FALSE(tree->RemoveSelectedItem());
    const int before = tree->FormSection()->childCount();
    TreeItem* last = formItem(before - 1);
    tree->setCurrentItem(last);
    EXPECT_TRUE(tree->RemoveSelectedItem());
    EXPECT_EQ(tree->FormSection()->childCount(), before - 1);
}

TEST_F(FolderViewTest, ContextMenusCarryTheMainWindowsActionsForTheSelectedItem)
{
    struct Case {
        QTreeWidgetItem* item;
        int kind;
        const char* title;
        QStringList actions;
    };
    const QStringList addSlips = {
        "actionAdd_T3_slip",    "actionAdd_T4_slip",     "actionAdd_T4A_slip",    "actionAdd_T4A_P_slip",
        "actionAdd_T4A_OAS_slip", "actionAdd_T4A_RCA_slip", "actionAdd_T4E_slip",  "actionAdd_T4FHSA_slip",
        "actionAdd_T4PS_slip",  "actionAdd_T4RIF_slip",  "actionAdd_T4RSP_slip",  "actionAdd_T5_slip",
        "actionAdd_T5003_slip", "actionAdd_T5006_slip",  "actionAdd_T5007",       "actionAdd_T5008_slip",
        "actionAdd_T5013_slip", "actionAdd_RC62_slip",   "actionAdd_RC210_slip",  "actionAdd_NR4_slip",
        "actionAdd_PRPP_slip",  "actionAdd_T1204_slip",  "actionAdd_T2202_slip",
        "actionAdd_Manitoba_shelter_benefit_slip"};
    const Case cases[] = {
        {tree->SlipSection(), 0, "Slips menu", addSlips},
        {tree->FormSection(), 10, "Forms menu", {"actionAdd_a_Tax_Form"}},
        {formItem(0), 11, "Form menu",
         {"actionRemove_Selected_Form_Schedule", "actionShare_Form_to_Spouse", "actionUn_share_form_with_spouse"}},
        {tree->NoteSection(), 20, "Note menu", {"actionAdd_a_tax_note"}},
        {tree->StartSection(), -1, nullptr, {}},
        {tree->WizardSection(), -1, nullptr, {}},
        {tree->ResultItem(), -1, nullptr, {}},
    };
    for (const Case& c : cases) {
        tree->setCurrentItem(c.item);
        EXPECT_EQ(tree->ContextMenuKind(), c.kind) << c.item->text(0).toStdString();
        std::unique_ptr<QMenu> menu(tree->CreateContextMenu());
        if (!c.title) {
            EXPECT_FALSE(menu) << c.item->text(0).toStdString();
            continue;
        }
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->title(), QLatin1String(c.title));
        EXPECT_EQ(actionNames(menu.get()), c.actions) << c.title;
        // The main window's own actions, not copies.
        EXPECT_EQ(menu->actions().first(), action(c.actions.first().toLatin1().constData()));
    }
}

TEST(FolderViewTitles, SlipTitlesShowSharingAutoFillAndTheirOwnName)
{
    struct Case {
        bool coupled;
        int shareId;
        unsigned int flags;
        const char* name;
        QString expected;
    };
    const QString t4 = QString::fromUtf8(GlobalTables::slipCaption(1));
    ASSERT_FALSE(t4.isEmpty());
    const Case cases[] = {
        {false, 0, 0, "ACME", t4 + " - ACME"},
        {true, 105, 0, "ACME", "S-" + t4 + " - ACME"},
        {false, 105, 0, "ACME", t4 + " - ACME"},
        {true, 0, 0, "", t4},
        {false, 0, 1, "ACME", t4 + " - ACME by AFR"},
        {false, 0, 1, "", t4 + " -  by AFR"},
    };
    for (const Case& c : cases) {
        NamedSlip slip(1, c.name);
        slip.setFlags(c.flags);
        TaxFormEntry entry{1, 101, c.shareId, &slip};
        CString text;
        GetSlipEntryTitle(c.coupled, entry, text);
        EXPECT_EQ(QString(text), c.expected) << c.coupled << " " << c.shareId << " " << c.flags << " " << c.name;
    }
}

TEST(FolderViewDelegate, TheSelectionBandIsStrongerOnADarkBase)
{
    struct Case {
        int lightness;
        int alpha;
    };
    for (const Case& c : {Case{255, 25}, Case{129, 25}, Case{128, 40}, Case{20, 40}}) {
        QColor base;
        base.setHsl(0, 0, c.lightness);
        const QColor band = TreeViewDelegate::BandColour(base);
        EXPECT_EQ(band.alpha(), c.alpha) << c.lightness;
        EXPECT_EQ(band.rgb(), QColor(0, 120, 215).rgb());
    }
}
