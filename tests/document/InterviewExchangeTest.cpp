// The interview objects of a person as views of the return: refilled from the return at every
// calculation, copied into it when a calculation comes from an edit in one of them, never
// stored in the return file.
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DocumentTestSupport.h"
#include "FormFieldsByName.h"
#include "TaxDataFactory.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"

namespace {

constexpr int kWizard = int(FormKind::TaxWizard);

class InterviewExchange : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        data = newReturn(14);
        person = data->GetCurrentTaxData();
        t1 = person->GetT1();
        ASSERT_TRUE(t1);
    }

    template <class T>
    T* wizard(int kind)
    {
        auto* w = qobject_cast<T*>(person->GetWizardData(kind, false));
        EXPECT_TRUE(w) << "no interview object of kind " << kind;
        return w;
    }
    // A calculation as an edit in that interview object starts it.
    void calculateFrom(CTaxData_Form* object) { data->Calculate(kWizard, object); }
    void calculate() { data->Calculate(-1, nullptr); }

    std::unique_ptr<ReturnFileData> data;
    IndividualTaxData* person = nullptr;
    TaxData_T1New* t1 = nullptr;
};

void setDependant(_OneDependantInfoStru& row, const char* first, int year, double netIncome)
{
    row.fld_FirstName = first;
    row.fld_LastName = "Quill";
    row.fld_DOB = QDate(year, 5, 1);
    row.fld_Relationship = 0;
    row.fld_NetIncome = netIncome;
    row.fld_InfirmCode = 0;
}

} // namespace

TEST(InterviewFactory, KindsOneToFiveMakeTheirClassesAndNothingElse)
{
    std::unique_ptr<CTaxData_Form> general(CreateWizardData(1));
    std::unique_ptr<CTaxData_Form> lastYear(CreateWizardData(2));
    std::unique_ptr<CTaxData_Form> deps(CreateWizardData(3));
    std::unique_ptr<CTaxData_Form> medical(CreateWizardData(4));
    std::unique_ptr<CTaxData_Form> rrsp(CreateWizardData(5));
    EXPECT_TRUE(qobject_cast<TaxData_Wizard_General*>(general.get()));
    EXPECT_TRUE(qobject_cast<TaxData_LastYearAmounts*>(lastYear.get()));
    EXPECT_TRUE(qobject_cast<CWizData_Dependant*>(deps.get()));
    EXPECT_TRUE(qobject_cast<CWizData_MedExp*>(medical.get()));
    EXPECT_TRUE(qobject_cast<TaxData_RRSPContrib*>(rrsp.get()));
    // Kind 6 is the province plug-ins'.
    for (int kind : {0, 6, 7, -1})
        EXPECT_FALSE(std::unique_ptr<CTaxData_Form>(CreateWizardData(kind))) << kind;
    std::unique_ptr<CTaxData_Form> note(CreateTaxNote());
    EXPECT_TRUE(qobject_cast<TaxData_TaxNote*>(note.get()));
}

TEST(FormFieldsByName, AWorksheetFieldIsNamedAfterItsWorksheet)
{
    TaxData_T1New t1;
    EXPECT_TRUE(FormFieldsByName::setNumber(&t1, "fld_ws_212.fld_ws_212fromother", 120.0));
    EXPECT_DOUBLE_EQ(t1.fld_ws_212.fld_ws_212fromother.value, 120.0);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(&t1, "fld_ws_212.fld_ws_212fromother"), 120.0);
    EXPECT_EQ(FormFieldsByName::find(&t1, "fld_ws_212.fld_ws_212fromother"), &t1.fld_ws_212.fld_ws_212fromother);
    // An unknown worksheet or field, an empty part, or no form: nothing.
    for (const char* name : {"fld_ws_999.fld_ws_212fromother", "fld_ws_212.fld_none", "fld_ws_212.", ".fld_476"}) {
        EXPECT_EQ(FormFieldsByName::find(&t1, name), nullptr) << name;
        EXPECT_FALSE(FormFieldsByName::setNumber(&t1, name, 1.0)) << name;
        EXPECT_EQ(FormFieldsByName::number(&t1, name), 0.0) << name;
    }
    EXPECT_EQ(FormFieldsByName::find(nullptr, "fld_ws_212.fld_ws_212fromother"), nullptr);
    EXPECT_EQ(FormFieldsByName::find(&t1, nullptr), nullptr);
}

TEST_F(InterviewExchange, ANewReturnHasTheFiveInterviewObjects)
{
    ASSERT_EQ(person->wizards().size(), 5u);
    int kind = 1;
    for (const TaxDataEntry* e : person->wizards()) {
        EXPECT_EQ(e->nType, kind);
        EXPECT_EQ(e->pObject->typeId(), kind);
        ++kind;
    }
}

TEST_F(InterviewExchange, ANegativeInstalmentReadsZeroInTheReturnAndTheInterview)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    ASSERT_TRUE(general);
    t1->fld_476 = 300.0;
    general->fld_taxinstalment = -50.0;
    calculateFrom(general);
    EXPECT_EQ(t1->fld_476.value, 0.0);
    EXPECT_EQ(general->fld_taxinstalment.value, 0.0);

    general->fld_taxinstalment = 1250.5;
    calculateFrom(general);
    EXPECT_DOUBLE_EQ(t1->fld_476.value, 1250.5);

    // Without the interview flag the answer is not taken: the return's value comes back.
    general->fld_taxinstalment = 999.0;
    calculate();
    EXPECT_DOUBLE_EQ(t1->fld_476.value, 1250.5);
    EXPECT_DOUBLE_EQ(general->fld_taxinstalment.value, 1250.5);
}

TEST_F(InterviewExchange, AnUnnamedInterviewEditTakesEveryInterviewObject)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    auto* lastYear = wizard<TaxData_LastYearAmounts>(TAXWIZARD_LastYearAmounts);
    ASSERT_TRUE(general && lastYear);
    calculate();
    general->fld_taxinstalment = 60.0;
    lastYear->fld_NetCapitalLoss = 70.0;
    EXPECT_EQ(person->TakeInterviewData(0), nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_476.value, 60.0);
    EXPECT_DOUBLE_EQ(t1->fld_NetCapitalLoss_LYA.value, 70.0);
    // Named, only that object is taken.
    general->fld_taxinstalment = 61.0;
    lastYear->fld_NetCapitalLoss = 71.0;
    EXPECT_EQ(person->TakeInterviewData(TAXWIZARD_LastYearAmounts), lastYear);
    EXPECT_DOUBLE_EQ(t1->fld_476.value, 60.0);
    EXPECT_DOUBLE_EQ(t1->fld_NetCapitalLoss_LYA.value, 71.0);
}

TEST_F(InterviewExchange, UnionDuesReachTheLine21200Worksheet)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    ASSERT_TRUE(general);
    general->fld_uniondue = 120.0;
    calculateFrom(general);
    EXPECT_DOUBLE_EQ(t1->fld_ws_212.fld_ws_212fromother.value, 120.0);
    // No T4 slips: line 21200 = 0 + 120.
    EXPECT_DOUBLE_EQ(t1->fld_212.value, 120.0);

    // Typed on the worksheet, the interview shows it after the next calculation.
    t1->fld_ws_212.fld_ws_212fromother = 75.0;
    calculate();
    EXPECT_DOUBLE_EQ(general->fld_uniondue.value, 75.0);
}

TEST_F(InterviewExchange, GeneralAnswersMirrorTheReturnFormBothWays)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    ASSERT_TRUE(general);
    struct Leg {
        const char* answer;
        const char* returnField;
        double typed;     // in the interview
        double onReturn;  // later on the return form
    };
    const Leg legs[] = {
        {"fld_language", "fld_nLanguage", 1, 0},
        {"fld_citizen", "fld_nCitizen", 1, 0},
        {"fld_elector", "fld_nElectoral", 0, 1},
        {"fld_foreignprop", "fld_nForeignProperty", 1, 0},
        {"fld_samename", "fld_m_iSameNameAddrAsLastYear", 1, 0},
        {"fld_StudentLoanInterest", "fld_319", 250.75, 80},
        {"fld_bFireFighter", "fld_ws_b31220", 1, 0},
        {"fld_bRescueVol", "fld_ws_b31240", 1, 0},
    };
    for (const Leg& leg : legs)
        ASSERT_TRUE(FormFieldsByName::setNumber(general, leg.answer, leg.typed)) << leg.answer;
    calculateFrom(general);
    for (const Leg& leg : legs)
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(t1, leg.returnField), leg.typed) << leg.returnField;

    for (const Leg& leg : legs)
        ASSERT_TRUE(FormFieldsByName::setNumber(t1, leg.returnField, leg.onReturn)) << leg.returnField;
    calculate();
    for (const Leg& leg : legs)
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(general, leg.answer), leg.onReturn) << leg.answer;
}

TEST_F(InterviewExchange, NoDonationsMakeNoScheduleNine)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    ASSERT_TRUE(general);
    general->fld_otherdonation = 0.005;  // below a cent: no donation
    general->fld_342 = -0.004;
    calculateFrom(general);
    EXPECT_FALSE(person->HasForm(9));
    EXPECT_EQ(general->fld_otherdonation.value, 0.0);
    EXPECT_EQ(general->fld_342.value, 0.0);
}

TEST_F(InterviewExchange, TotalContributionsAreTheFourEntriesWhateverWasStored)
{
    auto* rrsp = wizard<TaxData_RRSPContrib>(TAXWIZARD_RRSPContrib);
    ASSERT_TRUE(rrsp);
    rrsp->fld_245 = 5555.0;
    rrsp->fld_2 = 1000.0;
    rrsp->fld_spouse_2 = 2000.0;
    rrsp->fld_3 = 300.0;
    rrsp->fld_spouse_3 = 400.0;
    rrsp->fld_RRSP_limit = 18000.0;
    rrsp->fld_RRSP_Unused = 650.0;
    calculateFrom(rrsp);
    // The deduction limit and the unused contributions are last year's amounts of the return form.
    EXPECT_DOUBLE_EQ(t1->fld_RRSP_limit_LYA.value, 18000.0);
    EXPECT_DOUBLE_EQ(t1->fld_RRSP_Unused_LYA.value, 650.0);
    EXPECT_DOUBLE_EQ(rrsp->fld_RRSP_limit.value, 18000.0);
    EXPECT_DOUBLE_EQ(rrsp->fld_RRSP_Unused.value, 650.0);
    // The contributions live on Schedule 7; the total is their sum after any calculation.
    EXPECT_DOUBLE_EQ(rrsp->fld_245.value,
                     rrsp->fld_2.value + rrsp->fld_spouse_2.value + rrsp->fld_3.value + rrsp->fld_spouse_3.value);
    if (const CTaxData_Form* sch7 = person->GetTaxForm(7, 0, false)) {
        EXPECT_DOUBLE_EQ(rrsp->fld_245.value, 3700.0);  // 1000 + 2000 + 300 + 400
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch7, "fld_ws_2"), 1000.0);
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch7, "fld_ws_spouse_3"), 400.0);
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch7, "fld_10"), 18000.0);
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch7, "fld_1"), 650.0);
    }

    // A limit typed on the return form shows in the interview.
    t1->fld_RRSP_limit_LYA = 21000.0;
    calculate();
    if (!person->HasForm(7)) {
        EXPECT_DOUBLE_EQ(rrsp->fld_RRSP_limit.value, 21000.0);
    }
}

TEST_F(InterviewExchange, LastYearAmountsMirrorTheLastYearFieldsBothWays)
{
    auto* lastYear = wizard<TaxData_LastYearAmounts>(TAXWIZARD_LastYearAmounts);
    ASSERT_TRUE(lastYear);
    const char* const names[] = {"fld_RRSP_limit",         "fld_RRSP_Unused",          "fld_RRSP_HBPRepay",
                                 "fld_RRSP_LLPRepay",      "fld_TuitionUnusedAmtFed",  "fld_TuitionUnusedAmtProv",
                                 "fld_NetCapitalLoss",     "fld_Section31FarmLoss",    "fld_CloseDeferSecOptAmt"};
    // From the return form into the interview: 101, 102, ... 109.
    double v = 100.0;
    for (const char* n : names)
        ASSERT_TRUE(FormFieldsByName::setNumber(t1, (std::string(n) + "_LYA").c_str(), ++v)) << n;
    calculate();
    v = 100.0;
    for (const char* n : names)
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(lastYear, n), ++v) << n;

    // From the interview into the return form: 201, 202, ... 209.
    v = 200.0;
    for (const char* n : names)
        ASSERT_TRUE(FormFieldsByName::setNumber(lastYear, n, ++v)) << n;
    calculateFrom(lastYear);
    v = 200.0;
    for (const char* n : names) {
        ++v;
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(t1, (std::string(n) + "_LYA").c_str()), v) << n;
        EXPECT_DOUBLE_EQ(FormFieldsByName::number(lastYear, n), v) << n;
    }
}

TEST_F(InterviewExchange, TheDeferredOptionAmountPrefersFormT1212)
{
    auto* lastYear = wizard<TaxData_LastYearAmounts>(TAXWIZARD_LastYearAmounts);
    ASSERT_TRUE(lastYear);
    lastYear->fld_CloseDeferSecOptAmt = 321.0;
    calculateFrom(lastYear);
    EXPECT_DOUBLE_EQ(t1->fld_CloseDeferSecOptAmt_LYA.value, 321.0);

    // A new T1212 starts from last year's answer.
    CTaxData_Form* t1212 = person->GetTaxForm(18, 0, true);
    ASSERT_TRUE(t1212);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(t1212, "fld_CloseDeferSecOptAmt"), 321.0);

    // Changed on the form: the interview and the return form's copy follow it.
    FormFieldsByName::setNumber(t1212, "fld_CloseDeferSecOptAmt", 500.0);
    calculate();
    EXPECT_DOUBLE_EQ(lastYear->fld_CloseDeferSecOptAmt.value, 500.0);
    EXPECT_DOUBLE_EQ(t1->fld_CloseDeferSecOptAmt_LYA.value, 500.0);

    // Answered in the interview: both take it.
    lastYear->fld_CloseDeferSecOptAmt = 700.0;
    calculateFrom(lastYear);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(t1212, "fld_CloseDeferSecOptAmt"), 700.0);
    EXPECT_DOUBLE_EQ(t1->fld_CloseDeferSecOptAmt_LYA.value, 700.0);
    EXPECT_DOUBLE_EQ(lastYear->fld_CloseDeferSecOptAmt.value, 700.0);
}

TEST_F(InterviewExchange, SlotsShowTheFirstTwelveDependantsAndLeaveTheRestAlone)
{
    auto* deps = wizard<CWizData_Dependant>(TAXWIZARD_Dependant);
    ASSERT_TRUE(deps);
    DependantInfoStruct& table = data->Dependants();
    table.AllocData(15);
    for (int i = 0; i < 15; ++i)
        setDependant(*table.getDep(i), QByteArray("Child").append(QByteArray::number(i + 1)).constData(), 2010 + i % 10,
                     100.0 * (i + 1));
    calculate();
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(deps->slot(k)->fld_firstname.value, CString(QStringLiteral("Child%1").arg(k))) << k;
        EXPECT_EQ(deps->slot(k)->fld_dob.value, QDate(2010 + (k - 1) % 10, 5, 1)) << k;
        EXPECT_DOUBLE_EQ(deps->slot(k)->fld_netinc.value, 100.0 * k) << k;
    }

    deps->slot(1)->fld_firstname = "Ada";
    deps->slot(12)->fld_netinc = -500.0;  // reads 0
    deps->slot(12)->fld_infirmnature = "Hearing";
    calculateFrom(deps);
    ASSERT_EQ(table.count(), 15);
    EXPECT_EQ(table.getDep(0)->fld_FirstName.value, "Ada");
    EXPECT_EQ(table.getDep(11)->fld_NetIncome.value, 0.0);
    EXPECT_EQ(table.getDep(11)->fld_NatureInfirmity.value, "Hearing");
    EXPECT_EQ(deps->slot(12)->fld_netinc.value, 0.0);
    for (int i = 12; i < 15; ++i) {
        const _OneDependantInfoStru* row = table.getDep(i);
        EXPECT_EQ(row->fld_FirstName.value, CString(QStringLiteral("Child%1").arg(i + 1))) << i;
        EXPECT_EQ(row->fld_DOB.value, QDate(2010 + i % 10, 5, 1)) << i;
        EXPECT_DOUBLE_EQ(row->fld_NetIncome.value, 100.0 * (i + 1)) << i;
    }
}

TEST_F(InterviewExchange, ADependantTypedInAFreeSlotAddsItsRowOnly)
{
    auto* deps = wizard<CWizData_Dependant>(TAXWIZARD_Dependant);
    ASSERT_TRUE(deps);
    // The program keeps twelve rows; a table of two is what a shorter table of an earlier
    // version looks like.
    DependantInfoStruct& table = data->Dependants();
    EXPECT_EQ(table.count(), 12);
    table.FreeData();
    table.AllocData(2);
    setDependant(*table.getDep(0), "Mia", 2015, 0.0);
    calculate();
    EXPECT_EQ(deps->slot(1)->fld_firstname.value, "Mia");
    EXPECT_TRUE(deps->slot(3)->fld_firstname.value.IsEmpty());

    deps->slot(4)->fld_firstname = "Leo";
    deps->slot(4)->fld_dob = QDate(2019, 2, 3);
    calculateFrom(deps);
    ASSERT_EQ(table.count(), 4);
    EXPECT_EQ(table.getDep(0)->fld_FirstName.value, "Mia");
    EXPECT_FALSE(table.getDep(2)->isInUse());
    EXPECT_EQ(table.getDep(3)->fld_FirstName.value, "Leo");
    EXPECT_EQ(table.getDep(3)->fld_DOB.value, QDate(2019, 2, 3));
}

TEST_F(InterviewExchange, MedicalExpensesOfThePerson)
{
    auto* medical = wizard<CWizData_MedExp>(TAXWIZARD_MedExp);
    ASSERT_TRUE(medical);
    _MedExpInfoStruct& m = t1->m_MedExpInfo;
    m.fld_medexp_van = 400.0;
    m.fld_medexp = 250.0;
    m.fld_disabled_nodisablityclaim = 1;
    calculate();
    const DataWorksheetMedExp& me = medical->m_me.fld_medexp;
    EXPECT_EQ(medical->m_me.fld_fn.value, "Ada");
    EXPECT_EQ(medical->m_me.fld_ln.value, "Quill");
    EXPECT_TRUE(medical->fld_disabled_nodisablityclaim_me.isChecked());
    EXPECT_DOUBLE_EQ(me.fld_van.value, 400.0);
    EXPECT_DOUBLE_EQ(me.fld_other.value, 250.0);
    EXPECT_DOUBLE_EQ(me.fld_other_fromslip.value, 0.0);  // no slips
    EXPECT_DOUBLE_EQ(me.fld_total.value, 650.0);         // 400 + 250

    // Attendant care of -30 reads 0 in the interview and on the return form.
    medical->m_me.fld_medexp.fld_attcare = -30.0;
    medical->m_me.fld_medexp.fld_move = 125.0;
    medical->fld_disabled_nodisablityclaim_me = false;
    calculateFrom(medical);
    EXPECT_EQ(m.fld_medexp_attcare.value, 0.0);
    EXPECT_DOUBLE_EQ(m.fld_medexp_move.value, 125.0);
    EXPECT_EQ(m.fld_disabled_nodisablityclaim.value, 0);
    EXPECT_EQ(me.fld_attcare.value, 0.0);
    EXPECT_DOUBLE_EQ(me.fld_total.value, 775.0);  // 400 + 125 + 250
}

TEST_F(InterviewExchange, ASpouseWhoCannotBeClaimedShowsFiveZerosAndKeepsTheAmounts)
{
    auto* medical = wizard<CWizData_MedExp>(TAXWIZARD_MedExp);
    ASSERT_TRUE(medical);
    ASSERT_FALSE(t1->CanClaimSpouse());
    _MedExpInfoStruct& m = t1->m_MedExpInfo;
    m.fld_medexp_attcare_spouse = 100.0;
    m.fld_medexp_van_spouse = 200.0;
    m.fld_medexp_move_spouse = 300.0;
    m.fld_medexp_spouse = 400.0;
    calculate();
    const DataWorksheetMedExp& sp = medical->m_spouse.fld_medexp;
    for (const CFloatField* f : {&sp.fld_attcare, &sp.fld_van, &sp.fld_move, &sp.fld_other_fromslip, &sp.fld_other})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    EXPECT_EQ(sp.fld_total.value, 0.0);

    // Answers taken from the interview leave the spouse's amounts of the return as they are.
    medical->m_me.fld_medexp.fld_other = 10.0;
    calculateFrom(medical);
    EXPECT_DOUBLE_EQ(m.fld_medexp_attcare_spouse.value, 100.0);
    EXPECT_DOUBLE_EQ(m.fld_medexp_van_spouse.value, 200.0);
    EXPECT_DOUBLE_EQ(m.fld_medexp_move_spouse.value, 300.0);
    EXPECT_DOUBLE_EQ(m.fld_medexp_spouse.value, 400.0);

    // Living common-law, the spouse can be claimed: the amounts show and can be changed.
    t1->fld_nMaritalStatus = 1;
    t1->fld_FirstNameOfSpouse = "Bo";
    ASSERT_TRUE(t1->CanClaimSpouse());
    calculate();
    EXPECT_EQ(medical->m_spouse.fld_fn.value, "Bo");
    EXPECT_DOUBLE_EQ(sp.fld_van.value, 200.0);
    EXPECT_DOUBLE_EQ(sp.fld_total.value, 1000.0);  // 100 + 200 + 300 + 400
    medical->m_spouse.fld_medexp.fld_van = 250.0;
    calculateFrom(medical);
    EXPECT_DOUBLE_EQ(m.fld_medexp_van_spouse.value, 250.0);
}

TEST_F(InterviewExchange, MedicalExpensesOfDependantsFollowTheirRows)
{
    auto* medical = wizard<CWizData_MedExp>(TAXWIZARD_MedExp);
    ASSERT_TRUE(medical);
    DependantInfoStruct& table = data->Dependants();
    table.AllocData(2);
    setDependant(*table.getDep(0), "Mia", 2015, 0.0);
    setDependant(*table.getDep(1), "Leo", 2019, 0.0);
    t1->m_MedExpInfo.dep(1)->fld_medexp = 300.0;
    calculate();
    EXPECT_EQ(medical->dependant(1)->fld_fn.value, "Mia");
    EXPECT_EQ(medical->dependant(2)->fld_fn.value, "Leo");
    EXPECT_EQ(medical->dependant(2)->fld_bdate.value, QDate(2019, 5, 1));
    EXPECT_EQ(medical->dependant(2)->fld_relation.value, 0);
    EXPECT_DOUBLE_EQ(medical->dependant(2)->fld_medexp.fld_total.value, 300.0);
    EXPECT_TRUE(medical->dependant(3)->fld_fn.value.IsEmpty());

    medical->dependant(1)->fld_medexp.fld_van = 80.0;
    calculateFrom(medical);
    EXPECT_DOUBLE_EQ(t1->m_MedExpInfo.dep(0)->fld_medexp_van.value, 80.0);
    EXPECT_DOUBLE_EQ(t1->m_MedExpInfo.dep(1)->fld_medexp.value, 300.0);
}

TEST_F(InterviewExchange, ASavedReturnHoldsNoInterviewRecordAndReopensWithTheAnswers)
{
    auto* general = wizard<TaxData_Wizard_General>(TAXWIZARD_General);
    auto* lastYear = wizard<TaxData_LastYearAmounts>(TAXWIZARD_LastYearAmounts);
    auto* deps = wizard<CWizData_Dependant>(TAXWIZARD_Dependant);
    ASSERT_TRUE(general && lastYear && deps);
    general->fld_taxinstalment = 750.0;
    general->fld_uniondue = 120.0;
    general->fld_bRescueVol = true;
    calculateFrom(general);
    lastYear->fld_NetCapitalLoss = 900.0;
    calculateFrom(lastYear);
    deps->slot(1)->fld_firstname = "Noa";
    calculateFrom(deps);

    const QString file = path(QStringLiteral("answers.r25"));
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    const QByteArray bytes = bytesOf(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("fld_476"));  // the return form is there
    for (const char* answer : {"fld_taxinstalment", "fld_uniondue", "fld_bRescueVol", "fld_otherdonation"})
        EXPECT_FALSE(bytes.contains(answer)) << answer;

    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(file, back), 0);
    IndividualTaxData* p = back->GetCurrentTaxData();
    ASSERT_EQ(p->wizards().size(), 5u);
    back->Calculate(-1, nullptr);
    auto* g2 = qobject_cast<TaxData_Wizard_General*>(p->GetWizardData(TAXWIZARD_General, false));
    auto* l2 = qobject_cast<TaxData_LastYearAmounts*>(p->GetWizardData(TAXWIZARD_LastYearAmounts, false));
    auto* d2 = qobject_cast<CWizData_Dependant*>(p->GetWizardData(TAXWIZARD_Dependant, false));
    ASSERT_TRUE(g2 && l2 && d2);
    EXPECT_DOUBLE_EQ(g2->fld_taxinstalment.value, 750.0);
    EXPECT_DOUBLE_EQ(g2->fld_uniondue.value, 120.0);
    EXPECT_TRUE(g2->fld_bRescueVol.isChecked());
    EXPECT_DOUBLE_EQ(l2->fld_NetCapitalLoss.value, 900.0);
    EXPECT_EQ(d2->slot(1)->fld_firstname.value, "Noa");
}

TEST_F(InterviewExchange, OnlyThePersonWhoseInterviewChangedTakesItsAnswers)
{
    auto couple = newReturn(14, 14);
    IndividualTaxData* p1 = couple->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = couple->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* g1 = qobject_cast<TaxData_Wizard_General*>(p1->GetWizardData(TAXWIZARD_General, false));
    auto* g2 = qobject_cast<TaxData_Wizard_General*>(p2->GetWizardData(TAXWIZARD_General, false));
    ASSERT_TRUE(g1 && g2);
    p1->GetT1()->fld_476 = 40.0;
    couple->Calculate(-1, nullptr);
    g1->fld_taxinstalment = 999.0;  // not answered: refilled from the return
    g2->fld_taxinstalment = 80.0;
    couple->Calculate(kWizard, g2);
    EXPECT_DOUBLE_EQ(p2->GetT1()->fld_476.value, 80.0);
    EXPECT_DOUBLE_EQ(p1->GetT1()->fld_476.value, 40.0);
    EXPECT_DOUBLE_EQ(g1->fld_taxinstalment.value, 40.0);
}

TEST_F(InterviewExchange, NotesSumAndKeepTheirEntriesThroughTheFile)
{
    data->AddNote(0);
    ASSERT_EQ(person->notes().size(), 1u);
    auto* note = qobject_cast<TaxData_TaxNote*>(person->notes().front()->pObject);
    ASSERT_TRUE(note);
    note->box_name = "Receipts to find";
    note->box_ForNextYear = true;
    for (int i = 1; i <= 15; ++i) {
        *note->description(i) = CString(QStringLiteral("Item %1").arg(i));
        *note->amount(i) = i % 2 ? -10.0 * i : 10.0 * i;
    }
    calculate();
    // Odd items negative: 10 × ((2 + 4 + ... + 14) - (1 + 3 + ... + 15)) = 10 × (56 - 64) = -80.
    EXPECT_DOUBLE_EQ(note->box_16.value, -80.0);

    const QString file = path(QStringLiteral("note.r25"));
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(file, back), 0);
    IndividualTaxData* p = back->GetCurrentTaxData();
    ASSERT_EQ(p->notes().size(), 1u);
    auto* n2 = qobject_cast<TaxData_TaxNote*>(p->notes().front()->pObject);
    ASSERT_TRUE(n2);
    CString name;
    n2->GetDisplayName(name);
    EXPECT_EQ(name, "Receipts to find");
    EXPECT_TRUE(n2->box_ForNextYear.isChecked());
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(n2->description(i)->value, CString(QStringLiteral("Item %1").arg(i))) << i;
        EXPECT_DOUBLE_EQ(n2->amount(i)->value, i % 2 ? -10.0 * i : 10.0 * i) << i;
    }
    n2->box_16 = 0.0;
    back->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(n2->box_16.value, -80.0);
}

TEST_F(InterviewExchange, TheProvincialTuitionCarriedForwardGoesThroughTheProvinceManager)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    // A spouse living in the test province 10, whose manager keeps the amounts it is given.
    auto couple = newReturn(14, 10);
    IndividualTaxData* spouse = couple->GetTaxDataByIndex(ReturnFileData::kPerson2);
    auto* lastYear = qobject_cast<TaxData_LastYearAmounts*>(spouse->GetWizardData(TAXWIZARD_LastYearAmounts, false));
    ASSERT_TRUE(lastYear);
    lastYear->fld_TuitionUnusedAmtProv = 450.0;
    couple->Calculate(kWizard, lastYear);
    double kept = 0.0;
    ASSERT_TRUE(spouse->m_TaxMgr.getProvAmountClaimed(11001, kept));
    EXPECT_DOUBLE_EQ(kept, 450.0);
    EXPECT_DOUBLE_EQ(spouse->GetT1()->fld_TuitionUnusedAmtProv_LYA.value, 450.0);

    // The manager's amount is the one shown, and the return form's copy follows it.
    spouse->m_TaxMgr.setProvAmountClaimed(11001, 610.0);
    couple->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(lastYear->fld_TuitionUnusedAmtProv.value, 610.0);
    EXPECT_DOUBLE_EQ(spouse->GetT1()->fld_TuitionUnusedAmtProv_LYA.value, 610.0);
    couple.reset();
}
