// The T778 page's buttons in a return tab: "Edit Dependant Information..." shows the dependants
// interview page; "Copy Child Care Expense To Spouse's T778 Form" works only in a coupled
// return and, after a question, gives the spouse the same children and payments.
#include "FormReturnTestSupport.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_T778New.h"
#include <QPushButton>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {

struct ChildCareTabTest : TabFixture {
    // A deemed resident (code 14) whose T778 has one payment row: 4,000 to a day care for the
    // first dependant.
    QStringList withChildCare(bool coupled) const
    {
        QStringList args = {"new", "--juris", "14", "--set", "fld_FirstName=Ann", "--set", "fld_177=2",
                            "--set", "fld_ws_101=60000", "--set", "13:fld_idxDep_1=1", "--set",
                            "13:fld_kid_exp_1=4000", "--set", "13:fld_kid_org_1=Little Steps"};
        if (coupled)
            args << "--spouse-juris" << "14" << "--set2" << "fld_FirstName=Bob" << "--set2" << "fld_177=2";
        return args;
    }
    // A single return's tab showing its T778.
    Form_Return* showSingleT778()
    {
        Form_Return* tab = open(makeReturn(QStringLiteral("single.r25"), withChildCare(false)));
        if (tab)
            tabtest::showForm(tab, TaxData_T778New::kFormId);
        return tab;
    }
    QPushButton* button(Form_Return* tab, const char* name) const
    {
        for (BaseTaxPage* page : tab->Pages())
            if (auto* b = page->findChild<QPushButton*>(QLatin1String(name)))
                return b;
        return nullptr;
    }
};

TEST_F(ChildCareTabTest, CopyGivesTheSpouseTheChildrenAndPaymentsAfterAsking)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("couple.r25"), withChildCare(true)));
    ASSERT_TRUE(tab);
    ReturnFileData* data = tab->ReturnData();
    ASSERT_TRUE(data->IsCoupled());
    IndividualTaxData* spouse = data->GetPartnerTaxData();
    ASSERT_FALSE(spouse->HasForm(TaxData_T778New::kFormId));
    ASSERT_EQ(tabtest::classesOf(tabtest::showForm(tab, TaxData_T778New::kFormId)),
              (QStringList{"TaxForm_T778New_tab1", "TaxForm_T778New_tab2"}));
    QPushButton* copy = button(tab, "btnSYNC_CCEXP_INFO");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isEnabled());

    // "No" changes nothing.
    TestMessages::clear();
    TestMessages::queueAnswer(false);
    copy->click();
    EXPECT_EQ(seenTexts().size(), 1);
    EXPECT_FALSE(spouse->HasForm(TaxData_T778New::kFormId));

    TestMessages::queueAnswer(true);
    copy->click();
    auto* theirs = dynamic_cast<TaxData_T778New*>(spouse->GetTaxForm(TaxData_T778New::kFormId, 0, false));
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->fld_idxDep_1.value, 1);
    EXPECT_EQ(theirs->fld_kid_exp_1.value, 4000.0);
    EXPECT_EQ(QString(theirs->fld_kid_org_1.value), QStringLiteral("Little Steps"));
    // The return was recalculated: the spouse's Part A total is the copied payment.
    EXPECT_EQ(theirs->fld_67950.value, 4000.0);
}

TEST_F(ChildCareTabTest, CopyIsDisabledInASingleReturn)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    QPushButton* copy = button(tab, "btnSYNC_CCEXP_INFO");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled());
    // Even asked directly, the tab copies nothing without a spouse.
    EXPECT_NE(tab->CopyChildCareToSpouse(), 0);
}

TEST_F(ChildCareTabTest, EditDependantInformationShowsTheDependantsInterviewPage)
{
    Form_Return* tab = showSingleT778();
    ASSERT_TRUE(tab);
    QPushButton* edit = button(tab, "btnEDIT_DEP_INFO");
    ASSERT_TRUE(edit);
    edit->click();
    // The pages change once the click is over.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    IndividualTaxData* person = tab->ReturnData()->GetCurrentTaxData();
    CTaxData_Form* dependants = person->GetWizardData(TAXWIZARD_Dependant, false);
    ASSERT_TRUE(dependants);
    EXPECT_EQ(tab->ShownForm(), dependants);
}

} // namespace
