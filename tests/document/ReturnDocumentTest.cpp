#include "CEnumTaxFormObj.h"
#include "CSetCoupledFlagObj.h"
#include "DocumentTestSupport.h"
#include "GlobalTables.h"
#include "PriorYearImportOptions.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxDataFactory.h"
#include "TaxData_UnusedForm.h"
#include <QComboBox>

namespace {
class StopAtSecond : public CEnumTaxFormObj {
public:
    bool BeginEnum(void*) override { return log += "B", true; }
    bool EnumOneItem(TaxFormEntry* e, void*) override
    {
        log += "E" + std::to_string(e->nType);
        return ++count < 2;
    }
    bool EndEnum(void*) override { return log += "Z", true; }
    std::string log;
};
} // namespace

using ReturnDocument = DocumentTest;

TEST(Factories, EveryTableIdMakesItsClassAndOtherIdsMakeNothing)
{
    for (int id : {2, 5, 151, 166, 198}) {
        std::unique_ptr<CTaxData_Form> f(CreateTaxFormData(unsigned(id)));
        EXPECT_TRUE(qobject_cast<TaxData_UnusedForm*>(f.get())) << id;
    }
    std::vector<std::unique_ptr<CTaxData_Form>> summaries;
    for (int id : {93, 159, 165}) {
        summaries.emplace_back(CreateTaxFormData(unsigned(id)));
        auto* s = qobject_cast<TaxData_T1KSNew*>(summaries.back().get());
        ASSERT_TRUE(s) << id;
        EXPECT_EQ(s->createdForId(), id);
    }
    EXPECT_NE(summaries[0].get(), summaries[1].get());
    for (int id : {1, 3, 6, 52, 96, 97, 101, 118, 156, 161, 167, 209, 213})
        EXPECT_TRUE(std::unique_ptr<CTaxData_Form>(CreateTaxFormData(unsigned(id)))) << id;
    for (int id : {0, 48, 83, 200, 214, -1})
        EXPECT_FALSE(std::unique_ptr<CTaxData_Form>(CreateTaxFormData(unsigned(id)))) << id;
    EXPECT_TRUE(std::unique_ptr<CTaxData_Form>(CreateSlipData(1)));
    EXPECT_TRUE(std::unique_ptr<CTaxData_Form>(CreateTaxNote()));
}

TEST(Factories, EntryTitlesMarkSharedEntriesAndNameMultipleForms)
{
    std::unique_ptr<CTaxData_Form> t1(CreateTaxFormData(1));
    TaxFormEntry entry{1, 101, 0, t1.get()};
    CString title = "kept ";
    GetFormEntryTitle(true, entry, title);
    EXPECT_EQ(title, "kept T1 General");
    entry.nShareId = 205;
    GetFormEntryTitle(true, entry, title);
    EXPECT_EQ(title, "S-T1 General");
}

TEST_F(ReturnDocument, FindFormEntryTakesTheSingleEntryButNeverGuessesAmongSeveral)
{
    IndividualTaxData person(1, nullptr);
    TaxFormEntry* only = person.NewFormEntry(55, 101, true, 0, false);
    EXPECT_EQ(person.FindFormEntry(55, 105, false), only);
    person.NewFormEntry(55, 102, true, 0, false);
    EXPECT_EQ(person.FindFormEntry(55, 105, false), nullptr);
    EXPECT_EQ(person.FindFormEntry(55, 105, true), nullptr);
    EXPECT_EQ(person.CountFormsOfType(55), 2);
    EXPECT_EQ(person.FindFormEntry(55, 102, false)->nInstance, 102);
}

TEST_F(ReturnDocument, InstanceNumbersComeFromOneCounterForFormsAndSlips)
{
    IndividualTaxData person(1, nullptr);
    TaxFormEntry* loose = person.NewFormEntry(52, 0, false, 0, false);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->nInstance, 100);
    EXPECT_TRUE(person.forms().empty());
    EXPECT_EQ(person.NewFormEntry(97, 0, true, 0, false)->nInstance, 101);
    EXPECT_EQ(person.NewFormEntry(83, 0, true, 0, false), nullptr);  // provincial, no plug-in
    EXPECT_EQ(person.m_nNextId, 102);
    person.DeleteForm(loose->pForm, false, false);
    delete loose;
}

TEST_F(ReturnDocument, VisitorWalks)
{
    IndividualTaxData person(1, nullptr);
    for (int type : {52, 97, 96})
        person.NewFormEntry(type, 0, true, 0, false);
    StopAtSecond stop;
    person.EnumTaxForms(stop, nullptr);
    EXPECT_EQ(stop.log, "BE52E97Z");

    CEnumTaxFormObj counting;
    person.EnumTaxForms(counting, nullptr);
    EXPECT_EQ(counting.count, 3);

    bool coupled = true;
    CSetCoupledFlagObj marks;
    person.EnumTaxForms(marks, &coupled);
    for (const TaxFormEntry* e : person.forms())
        EXPECT_TRUE(e->pForm->isCoupledReturn());
}

TEST_F(ReturnDocument, UnshareClearsOnlyTheRealTwin)
{
    auto data = newReturn(14, 14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(55, 0, true, 0, false);
    TaxFormEntry* twin = p2->NewFormEntry(55, 0, true, mine->nInstance, false);
    TaxFormEntry* other = p2->NewFormEntry(55, 0, true, 777, false);
    mine->nShareId = twin->nInstance;
    EXPECT_TRUE(data->IsFormShared(mine->pForm));

    // The twin goes; the spouse's one remaining form of that type is not the twin.
    p2->DeleteForm(twin->pForm, true, false);
    data->UnshareForm(mine->pForm);
    EXPECT_EQ(mine->nShareId, 0);
    EXPECT_EQ(other->nShareId, 777);
    EXPECT_FALSE(data->IsFormShared(mine->pForm));
}

TEST_F(ReturnDocument, CouplingAlignsMaritalStatus)
{
    struct Case {
        int first, second, expected1, expected2;
    };
    for (const Case& c : {Case{5, 5, 0, 0}, Case{1, 0, 1, 1}, Case{4, 1, 1, 1}, Case{0, 3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.first << "/" << c.second);
        auto a = newReturn(14);
        auto b = newReturn(16);
        a->GetTaxDataByIndex(ReturnFileData::kPerson1)->SetMaritalStatus(c.first);
        b->GetTaxDataByIndex(ReturnFileData::kPerson1)->SetMaritalStatus(c.second);
        EXPECT_TRUE(a->CoupleWith(*b));
        EXPECT_TRUE(a->IsCoupled());
        EXPECT_EQ(a->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetMaritalStatus(), c.expected1);
        EXPECT_EQ(a->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetMaritalStatus(), c.expected2);
        EXPECT_EQ(a->GetTaxDataByIndex(ReturnFileData::kPerson2)->m_nProvince, 16);
    }
}

TEST_F(ReturnDocument, DeepCopyKeepsNumbersAndChangesAreSeenInTheDependantsToo)
{
    auto data = newReturn(14, 14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxFormEntry* t5004 = p1->NewFormEntry(55, 0, true, 0, false);
    t5004->nShareId = 321;
    data->Dependants().AllocData(12);

    ReturnFileData copy(data->GetPerFormProvince());
    copy = *data;
    const IndividualTaxData* c1 = copy.GetTaxDataByIndex(ReturnFileData::kPerson1);
    EXPECT_EQ(c1->m_nNextId, p1->m_nNextId);
    ASSERT_TRUE(c1->FindExactFormEntry(55, t5004->nInstance));
    EXPECT_EQ(c1->FindExactFormEntry(55, t5004->nInstance)->nShareId, 321);
    EXPECT_FALSE(copy.IsChanged(*data));

    copy.Dependants().getDep(0)->fld_FirstName = "Kit";
    EXPECT_TRUE(copy.IsChanged(*data));
    copy.Dependants() = data->Dependants();
    copy.GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1()->fld_150 = 10.0;
    EXPECT_TRUE(copy.IsChanged(*data));
    EXPECT_TRUE(data->CopyFieldValues(copy));
    EXPECT_FALSE(copy.IsChanged(*data));
}

TEST_F(ReturnDocument, SelectorAndPersonChooser)
{
    auto single = newReturn(14);
    EXPECT_EQ(single->SetCurrentIndex(5), ReturnFileData::kPerson1);
    QComboBox combo;
    EXPECT_EQ(single->FillPersonComboBox(&combo, false), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Ada Quill"));
    EXPECT_EQ(single->GetCurrentIndex(), ReturnFileData::kPerson1);

    auto coupled = newReturn(14, 14);
    EXPECT_EQ(coupled->FillPersonComboBox(&combo, true), 2);
    EXPECT_EQ(coupled->GetCurrentIndex(), ReturnFileData::kPerson2);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(coupled->GetCurrentTaxData(), coupled->GetTaxDataByIndex(ReturnFileData::kPerson2));
    EXPECT_EQ(coupled->GetPartnerTaxData(), coupled->GetTaxDataByIndex(ReturnFileData::kPerson1));
}

TEST_F(ReturnDocument, ResultTexts)
{
    auto data = newReturn(14, 14);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    TaxData_T1New* t2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
    t1->fld_150 = 50000.0;
    t1->fld_485 = 0.005;
    t1->fld_484 = 12.0;
    EXPECT_EQ(data->GetSummaryText(),
              "[Total Income]=50000.00 [Net Income]=0.00 [Taxable Income]=0.00 [Refund]=12.00");
    t1->fld_483 = 100.0;
    t2->fld_483 = -100.0;
    CString a, b, family;
    data->GetRefundBalanceTexts(a, b, family);
    EXPECT_EQ(a, "Ada [Bal. Due: 100.00]");
    EXPECT_EQ(b, "Bo [Refund: 100.00]");
    EXPECT_EQ(family, "Family [Refund: 0.00]");
    EXPECT_EQ(data->GetFamilySummaryLine(),
              "[Total Income]=50000.00 [Net Income]=0.00 [Taxable Income]=0.00 [Balance Due]=0.00");
    t1->fld_LastName = "";
    EXPECT_EQ(data->GetFileNameBase(), "Ada_unknown");
}

TEST_F(ReturnDocument, NewPersonWithoutSpouseLeavesSpouseFieldsEmpty)
{
    IndividualTaxData person(1, nullptr);
    ASSERT_EQ(person.InitBasicInfo(14, "Ada", "Quill", "046454286", QDate(1980, 1, 2), 2, "Bo", "Quill", "1",
                                   QDate(1981, 1, 1)),
              0);
    EXPECT_TRUE(person.GetSpouseFirstName().IsEmpty());
    EXPECT_EQ(person.GetSIN(), "046454286");
    ASSERT_EQ(person.InitBasicInfo(16, "Ada", "Quill", "", QDate(), 1, "Bo", "Quill", "", QDate()), 0);
    EXPECT_EQ(person.GetSpouseFirstName(), "Bo");
}

TEST_F(ReturnDocument, RefiledReturnGainsOneCopyOfItsSummary)
{
    auto data = newReturn(14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    p1->GetT1()->fld_ReFile = true;
    p1->GetSummary()->field_150 = 777.0;
    p1->AddMandatoryForms(1, 14);
    p1->AddMandatoryForms(1, 14);
    ASSERT_EQ(p1->CountFormsOfType(159), 1);
    auto* copy = qobject_cast<TaxData_T1KSNew*>(p1->GetTaxForm(159, 0, false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->field_150.value, 777.0);
}

TEST_F(ReturnDocument, WorksheetFormIsMandatoryFromTheThresholdOn)
{
    IndividualTaxData person(1, nullptr);
    ASSERT_EQ(person.InitBasicInfo(14, "A", "B", "", QDate(), 5, "", "", "", QDate()), 0);
    TaxData_T1New* t1 = person.GetT1();
    t1->fld_113 = 0.005;
    EXPECT_FALSE(person.IsFormMandatory(210));
    t1->fld_119 = -0.01;
    EXPECT_TRUE(person.IsFormMandatory(210));
    EXPECT_TRUE(person.IsFormMandatory(96));
    EXPECT_FALSE(person.IsFormMandatory(156));
}

TEST_F(ReturnDocument, PriorYearRoll)
{
    PriorYearImportOptions options;
    {
        IndividualTaxData empty(0, nullptr);
        empty.NewFormEntry(52, 0, true, 0, false);
        empty.RollToNewYear(options, formkit::kEditionCode);
        EXPECT_EQ(empty.GetFormCount(0), 1) << "a person without a return form is left alone";
    }
    struct Case {
        double carried;
        double expected;
    };
    for (const Case& c : {Case{20000.0, 0.0}, Case{19999.99, 19999.99}, Case{0.005, 0.0}}) {
        SCOPED_TRACE(c.carried);
        auto data = newReturn(14);
        IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        p1->GetTaxForm(93, 0, false);
        p1->m_dUnusedMovingExp = c.carried;
        data->ImportPriorYearData(options);
        EXPECT_DOUBLE_EQ(p1->GetT1()->fld_219A.value, c.expected);
        EXPECT_TRUE(p1->HasForm(165));
        EXPECT_FALSE(data->IsCoupled());
    }
    options.fld_bMakeCoupled = 1;
    auto data = newReturn(14);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1->fld_FirstNameOfSpouse = "Bo";
    data->ImportPriorYearData(options);
    EXPECT_TRUE(data->IsCoupled());
    EXPECT_EQ(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetFirstName(), "Bo");
    EXPECT_EQ(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetSpouseFirstName(), "Ada");
    EXPECT_EQ(t1->fld_nMaritalStatus.value, 0);
}
