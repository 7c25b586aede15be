// Forms without a designed page: the return tab shows their fields on a generic page that can
// be filled in like any other.
#include "AnnexlibForms.h"
#include "CMultiProvsTaxMgr.h"
#include "CrownformsForms.h"
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "GenericFormPage.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "StyledDateEdit.h"
#include "TaxData_T185.h"
#include "TreeItem.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <set>

using tabtest::TabFixture;

namespace {

const int kOntarioForms[] = {24, 25, 26, 27, 58, 106, 140, 169, 170};

QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

struct GenericFormPageTest : TabFixture {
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

    // Adds the forms the person lacks, as the add-form command does, and rebuilds the tree.
    void addForms(Form_Return* tab, const std::vector<int>& ids)
    {
        ReturnFileData* data = tab->ReturnData();
        for (int id : ids) {
            if (!data->GetCurrentTaxData()->HasForm(id)) {
                EXPECT_TRUE(data->AddForm(id, 0, true, 0, true)) << id;
            }
        }
        tab->UpdateFormTrees(true, false);
    }

    // Clicks the form of that type in the tree; its generic page, or null.
    GenericFormPage* showGenericPage(Form_Return* tab, int type)
    {
        FolderView* tree = tab->Tree();
        for (int i = 0; i < tree->FormSection()->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(tree->FormSection()->child(i));
            if (item->GetEntry() && item->GetEntry()->nType == type) {
                tree->setCurrentItem(item);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return tab->Pages().size() == 1 ? qobject_cast<GenericFormPage*>(tab->Pages().first()) : nullptr;
            }
        }
        return nullptr;
    }

    // Clicks every form of the tree; the form types shown.
    std::set<int> visitEveryForm(Form_Return* tab)
    {
        std::set<int> seen;
        FolderView* tree = tab->Tree();
        auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
        for (int i = 0; i < tree->FormSection()->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(tree->FormSection()->child(i));
            tree->setCurrentItem(item);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const TaxFormEntry* entry = item->GetEntry();
            if (!entry)
                continue;
            const int type = entry->nType;
            seen.insert(type);
            EXPECT_EQ(tab->ShownForm(), entry->pForm) << type;
            EXPECT_FALSE(tab->Pages().isEmpty()) << type;
            if (tab->Pages().isEmpty())
                continue;
            int bound = 0;
            for (BaseTaxPage* page : tab->Pages()) {
                EXPECT_FALSE(page->getTitle().isEmpty()) << type;
                bound += int(page->bindings().all().size());
            }
            EXPECT_GT(bound, 0) << type;
            // A generic page is titled from the global tables.
            if (auto* generic = qobject_cast<GenericFormPage*>(tab->Pages().first())) {
                EXPECT_EQ(pageTabs->tabText(0), QString::fromUtf8(GlobalTables::formCaption(type))) << type;
                EXPECT_EQ(generic->getTitle(), pageTabs->tabText(0));
            }
        }
        return seen;
    }
};

} // namespace

TEST_F(GenericFormPageTest, EveryFormOfTheFactoriesOpensAPageWithBoundWidgetsAndATitle)
{
    const QString file = makeReturn(QStringLiteral("every.r25"),
                                    {"new", "--juris", "14", "--spouse-juris", "9", "--plugins", programFolder(),
                                     "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob"});
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);

    std::vector<int> federal = CrownformsForms::formIds();
    for (int id : AnnexlibForms::formIds())
        federal.push_back(id);
    for (int id : federal)
        EXPECT_TRUE(GlobalTables::formCaption(id) && *GlobalTables::formCaption(id)) << "no title for form " << id;
    addForms(tab, federal);
    const std::set<int> seen = visitEveryForm(tab);
    for (int id : federal) {
        if (seen.count(id))
            continue;
        // The tree leaves out the summaries (the result item shows the summary itself).
        EXPECT_TRUE(id == 93 || id == 159 || id == 165) << "form " << id << " is not in the tree";
        tab->ShowForm(-1, tab->ReturnData()->GetCurrentForm(id, 0, false));
        // A summary has its "Tax Result" and "Invoice" pages.
        ASSERT_EQ(tab->Pages().size(), 2) << id;
        EXPECT_GT(tab->Pages().first()->bindings().all().size(), 0u) << id;
        EXPECT_FALSE(tab->Pages().first()->getTitle().isEmpty()) << id;
    }

    // The Ontario forms, on the spouse's side.
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    persons->setCurrentIndex(1);
    const std::vector<int> ontario(std::begin(kOntarioForms), std::end(kOntarioForms));
    for (int id : ontario)
        EXPECT_TRUE(GlobalTables::formCaption(id) && *GlobalTables::formCaption(id)) << "no title for form " << id;
    addForms(tab, ontario);
    const std::set<int> seenOntario = visitEveryForm(tab);
    for (int id : ontario)
        EXPECT_TRUE(seenOntario.count(id)) << "form " << id << " is not in the tree";
}

TEST_F(GenericFormPageTest, AFormFilledInOnItsGenericPageKeepsItsEntriesInTheSavedFile)
{
    const QString file = makeReturn(QStringLiteral("shelter.r25"));
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    addForms(tab, {55, FORM_T185});
    GenericFormPage* page = showGenericPage(tab, 55);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getTitle(), QStringLiteral("T5004 Claim for Tax Shelter Loss or Deduction"));
    // The rows follow the registration order of the form.
    ASSERT_GE(page->rows().size(), 3u);
    EXPECT_EQ(QString(page->rows()[0].field->name()), QStringLiteral("fld_SIN"));
    EXPECT_EQ(QString(page->rows()[1].field->name()), QStringLiteral("fld_FullName"));
    EXPECT_EQ(QString(page->rows()[2].field->name()), QStringLiteral("fld_ShelterID1"));
    EXPECT_EQ(page->captionOf(QStringLiteral("fld_ShelterAmt1"))->text(), QStringLiteral("Shelter amt 1"));
    EXPECT_EQ(page->captionOf(QStringLiteral("fld_6765"))->text(), QStringLiteral("Line 6765"));

    // The total is the calculation's: shown, never typed into.
    auto* total = qobject_cast<DoubleLineEdit*>(page->editorOf(QStringLiteral("fld_TotalClaim")));
    ASSERT_TRUE(total);
    EXPECT_TRUE(total->isReadOnly());

    auto* shelter = qobject_cast<QLineEdit*>(page->editorOf(QStringLiteral("fld_ShelterID1")));
    ASSERT_TRUE(shelter);
    tabtest::typeText(shelter, QStringLiteral("TS012345"));
    emit shelter->editingFinished();
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(page->editorOf(QStringLiteral("fld_ShelterAmt1"))),
                        QStringLiteral("1250.5"));
    tabtest::typeAmount(qobject_cast<DoubleLineEdit*>(page->editorOf(QStringLiteral("fld_ShelterAmt2"))),
                        QStringLiteral("$2,000"));
    // 1250.50 + 2000 = 3250.50
    EXPECT_EQ(total->text(), QStringLiteral("3,250.50"));
    EXPECT_TRUE(tab->IsChanged());

    action("actionSave_Return")->trigger();
    EXPECT_FALSE(tab->IsChanged());
    int error = 0;
    std::unique_ptr<ReturnFileData> back(ReadReturnFile(file, error));
    ASSERT_TRUE(back);
    ASSERT_EQ(error, 0);
    CTaxData_Form* saved = back->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(55, 0, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(QString(saved->findField(CString("fld_ShelterID1"))->toText()), QStringLiteral("TS012345"));
    EXPECT_DOUBLE_EQ(static_cast<CFloatField*>(saved->findField(CString("fld_ShelterAmt1")))->value, 1250.5);
    EXPECT_DOUBLE_EQ(static_cast<CFloatField*>(saved->findField(CString("fld_ShelterAmt2")))->value, 2000.0);
    back->FreeData();

    // Check boxes and dates have editors of their own kind.
    GenericFormPage* debit = showGenericPage(tab, FORM_T185);
    ASSERT_TRUE(debit);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(debit->editorOf(QStringLiteral("fld_bOwnAmount"))));
    EXPECT_EQ(debit->captionOf(QStringLiteral("fld_bOwnAmount"))->text(), QStringLiteral("Own amount"));
    EXPECT_TRUE(qobject_cast<StyledDateEdit*>(debit->editorOf(QStringLiteral("fld_PadDate"))));
    auto* own = qobject_cast<QCheckBox*>(debit->editorOf(QStringLiteral("fld_bOwnAmount")));
    own->click();
    EXPECT_TRUE(static_cast<TaxData_T185*>(tab->ShownForm())->fld_bOwnAmount.isChecked());
}

TEST_F(GenericFormPageTest, TheSummaryIsShownButNotTypedInto)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("summary.r25")));
    ASSERT_TRUE(tab);
    CTaxData_Form* summary = tab->ReturnData()->GetCurrentForm(93, 0, false);
    ASSERT_TRUE(summary);
    tab->ShowForm(-1, summary);
    ASSERT_EQ(tab->Pages().size(), 2);
    BaseTaxPage* result = tab->Pages().first();
    EXPECT_EQ(result->getTitle(), QStringLiteral("Tax Result"));
    EXPECT_EQ(tab->Pages().last()->getTitle(), QStringLiteral("Invoice"));
    // The results are the calculation's: every amount but the four instalments is read-only.
    for (DoubleLineEdit* amount : result->findChildren<DoubleLineEdit*>()) {
        const bool instalment = amount->objectName().startsWith(QLatin1String("fld_instalment"));
        EXPECT_EQ(amount->isReadOnly(), !instalment) << amount->objectName().toStdString();
    }
    // The owing return: total income 60,000.
    EXPECT_EQ(result->findChild<DoubleLineEdit*>(QStringLiteral("field_150"))->text(), QStringLiteral("60,000.00"));
}
