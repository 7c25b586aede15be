// Information slips in the return document: the slip factory over every type value, slips in a
// return made the way rstool makes it, their totals, checks, questions, sharing and the file.
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "FormFieldsByName.h"
#include "GlobalTables.h"
#include "PriorYearImportOptions.h"
#include "TaxDataFactory.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>

TEST(SlipFactory, MakesTheClassOfEveryKnownTypeAndNothingElse)
{
    const std::set<int> known = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26};
    for (int type = 0; type <= 40; ++type) {
        SCOPED_TRACE(type);
        std::unique_ptr<CTaxData_Form> slip(CreateSlipData(unsigned(type)));
        if (!known.count(type)) {
            EXPECT_EQ(slip, nullptr);
            continue;
        }
        ASSERT_NE(slip, nullptr);
        EXPECT_EQ(slip->kind(), FormKind::Slip);
        EXPECT_EQ(slip->typeId(), type);
        EXPECT_FALSE(slip->fields().empty());
        // Only the T3 and the T5 derive from the shared-form base.
        EXPECT_EQ(slip->fields().front()->name() == "fld_bOverwritePercentIfShared", type == 8 || type == 9);
    }
    EXPECT_EQ(std::unique_ptr<CTaxData_Form>(CreateSlipData(0xFFFFFFFFu)), nullptr);
}

namespace {

class SlipsInAReturn : public DocumentTest {
protected:
    // A code-14 return made by rstool and opened as the program opens it.
    std::unique_ptr<ReturnFileData> openNew(const QString& name, QStringList extra = {})
    {
        const QString file = path(name);
        QStringList args = {"new", "--juris", "14", "--set", "fld_DOB=1960-04-01"};
        args << extra << "-o" << file;
        EXPECT_EQ(rstool(args), 0);
        std::unique_ptr<ReturnFileData> data;
        EXPECT_EQ(open(file, data), 0);
        return data;
    }

    // A slip added as the add-slip command adds it.
    static CTaxData_Form* addSlip(ReturnFileData& data, int type, int instance = 0)
    {
        TaxFormEntry* e = data.AddSlip(type, instance, 0);
        EXPECT_NE(e, nullptr) << type;
        return e ? e->pForm : nullptr;
    }

    static void set(CTaxData_Form* slip, const char* name, double value)
    {
        EXPECT_TRUE(FormFieldsByName::setNumber(slip, name, value)) << name;
    }

    std::unique_ptr<ReturnFileData> saveAndReopen(ReturnFileData& data, const QString& name)
    {
        EXPECT_EQ(data.SaveFile(path(name), formkit::kEditionCode), 0);
        std::unique_ptr<ReturnFileData> again;
        EXPECT_EQ(open(path(name), again), 0);
        return again;
    }
};

} // namespace

// The driver's rule: box 16 of a T4RSP is annuity income (worksheet line 9908) and line 12900
// totals the worksheet: 5000.
TEST_F(SlipsInAReturn, AnRrspSlipReachesLine12900AndSurvivesTheFile)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("rrsp.r25"));
    CTaxData_Form* t4rsp = addSlip(*data, 4);
    set(t4rsp, "box_16", 5000.0);
    data->Calculate(-1, nullptr);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    ASSERT_TRUE(t1);
    EXPECT_DOUBLE_EQ(t1->fld_129.value, 5000.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_129.fld_ws_9908.value, 5000.0);

    std::unique_ptr<ReturnFileData> again = saveAndReopen(*data, QStringLiteral("rrsp-saved.r25"));
    IndividualTaxData* person = again->GetTaxDataByIndex(ReturnFileData::kPerson1);
    ASSERT_EQ(person->slips().size(), 1u);
    EXPECT_EQ(FormFieldsByName::number(person->slips().front()->pForm, "box_24"), -1.0);
    again->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(person->GetT1()->fld_129.value, 5000.0);
}

TEST_F(SlipsInAReturn, EveryTypeReadsBackFromTheFile)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("all.r25"));
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26};
    int seed = 0;
    for (int type : types) {
        CTaxData_Form* slip = addSlip(*data, type);
        for (CField* f : slip->fields())
            if (auto* a = dynamic_cast<CFloatField*>(f))
                a->value = ++seed + 0.5;
        if (auto* t = dynamic_cast<CStringField*>(slip->fields().back()))
            t->value = "last";
    }
    data->Calculate(-1, nullptr);
    std::unique_ptr<ReturnFileData> again = saveAndReopen(*data, QStringLiteral("all-saved.r25"));
    const auto& mine = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips();
    const auto& read = again->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips();
    ASSERT_EQ(read.size(), mine.size());
    auto it = read.begin();
    for (const TaxFormEntry* e : mine) {
        SCOPED_TRACE(e->nType);
        EXPECT_EQ((*it)->nType, e->nType);
        EXPECT_EQ((*it)->nInstance, e->nInstance);
        EXPECT_FALSE(*(*it)->pForm != *e->pForm);
        ++it;
    }
}

TEST_F(SlipsInAReturn, ValidationListsSlipMessagesUnderTheSlipType)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("checks.r25"));
    addSlip(*data, 3);                        // no plan chosen
    set(addSlip(*data, 9), "box_23", 100.0);  // box 23 without 32
    set(addSlip(*data, 4), "box_16", 10.0);   // nothing to say
    data->Calculate(-1, nullptr);
    std::list<ValidationGroup> groups;
    QString name;
    data->ValidatePerson(0, groups, name, false);
    std::vector<std::pair<int, std::vector<CString>>> slipGroups;
    for (const ValidationGroup& g : groups)
        if (g.nKind == ValidationGroup::Slip)
            slipGroups.emplace_back(g.nTypeId, std::vector<CString>(g.messages.begin(), g.messages.end()));
    ASSERT_EQ(slipGroups.size(), 2u);
    EXPECT_EQ(slipGroups[0].first, 3);
    EXPECT_EQ(slipGroups[0].second,
              std::vector<CString>{CString("Please specify the T4A(P) slip is from CPP or QPP benefit.")});
    EXPECT_EQ(slipGroups[1].first, 9);
    EXPECT_EQ(slipGroups[1].second,
              std::vector<CString>{CString("box 23 and 32 should both have an amount at the same time.")});
}

TEST_F(SlipsInAReturn, ThePreFilingCheckAsksTheT4EQuestionAndNoStops)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("t4e.r25"));
    set(addSlip(*data, 5), "box_14", 500.0);
    data->Calculate(-1, nullptr);
    std::vector<std::string> asked;
    setMessageAnswerer([&asked](MsgKind, const CString&, const CString& text) {
        asked.push_back(text.toStdStringUTF8());
        return false;
    });
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->CheckBeforeFiling(0));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of T1.");
}

TEST_F(SlipsInAReturn, ASlipTypeThisVersionDoesNotKnowIsKeptAndWrittenBack)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("kept.r25"));
    set(addSlip(*data, 1, 4242), "box_14", 777.0);
    ASSERT_EQ(data->SaveFile(path("kept.r25"), formkit::kEditionCode), 0);
    // The entry's head: type 1, instance 4242, share id 0. Type 19 has no class.
    QByteArray head;
    for (qint32 v : {1, 4242, 0})
        head.append(reinterpret_cast<const char*>(&v), 4);
    QByteArray bytes = bytesOf(path("kept.r25"));
    const int at = bytes.indexOf(head);
    ASSERT_GE(at, 0);
    bytes[at] = 19;
    ASSERT_TRUE(writeBytes(path("unknown.r25"), bytes));

    std::unique_ptr<ReturnFileData> unknown;
    ASSERT_EQ(open(path("unknown.r25"), unknown), 0);
    EXPECT_TRUE(unknown->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips().empty());
    ASSERT_EQ(unknown->SaveFile(path("unknown-saved.r25"), formkit::kEditionCode), 0);
    QByteArray written = bytesOf(path("unknown-saved.r25"));
    const QByteArray unknownHead = QByteArray(head).replace(0, 1, QByteArray(1, 19));
    const int back = written.indexOf(unknownHead);
    ASSERT_GE(back, 0);
    // Given its type back, the record is the T4 it was.
    written[back] = 1;
    ASSERT_TRUE(writeBytes(path("restored.r25"), written));
    std::unique_ptr<ReturnFileData> restored;
    ASSERT_EQ(open(path("restored.r25"), restored), 0);
    const auto& slips = restored->GetTaxDataByIndex(ReturnFileData::kPerson1)->slips();
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(FormFieldsByName::number(slips.front()->pForm, "box_14"), 777.0);
}

TEST_F(SlipsInAReturn, ADamagedSlipRecordRefusesTheFile)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("good.r25"));
    set(addSlip(*data, 1), "box_92", 5.0);
    ASSERT_EQ(data->SaveFile(path("good.r25"), formkit::kEditionCode), 0);
    QByteArray bytes = bytesOf(path("good.r25"));
    const int at = bytes.indexOf("box_92");
    ASSERT_GE(at, 0);
    bytes[at + 6] = char(0x7f);  // the kind tag of the field's entry
    ASSERT_TRUE(writeBytes(path("bad.r25"), bytes));
    std::unique_ptr<ReturnFileData> bad;
    EXPECT_EQ(open(path("bad.r25"), bad), ReturnFileData::kDamagedOrNewer);
    EXPECT_TRUE(sawMessage("The file being opened may be damaged, please verify the data after opening."));
    EXPECT_EQ(bytesOf(path("good.r25")).size(), bytes.size());
}

TEST_F(SlipsInAReturn, ASharedSlipFollowsItsTwinAndLosesItsShareWhenTheTwinIsGone)
{
    std::unique_ptr<ReturnFileData> data = newReturn(14, 9);
    IndividualTaxData* me = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    CTaxData_Form* t5 = addSlip(*data, 8);
    set(t5, "box_9909", 1000.0);
    data->ShareSlip(t5);
    ASSERT_EQ(spouse->slips().size(), 1u);
    CTaxData_Form* twin = spouse->slips().front()->pForm;
    EXPECT_TRUE(data->IsSlipShared(t5));

    // 60 % here: 40 % there, and each claims its part of 1000 at the next calculation.
    set(t5, "box_percent", 60.0);
    data->Calculate(1, t5);
    EXPECT_EQ(FormFieldsByName::number(twin, "box_percent"), 40.0);
    EXPECT_EQ(dynamic_cast<TaxData_Slip_T5*>(twin)->claimedOf("box_13")->value, 400.0);
    EXPECT_EQ(dynamic_cast<TaxData_Slip_T5*>(t5)->claimedOf("box_13")->value, 600.0);

    spouse->RemoveSlipObject(twin);
    data->Calculate(1, t5);
    EXPECT_EQ(me->GetSlipShareId(t5), 0);
}

TEST_F(SlipsInAReturn, ARolledEuroT3TakesTheEuroRate)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("t3.r25"));
    CTaxData_Form* t3 = addSlip(*data, 9);
    EXPECT_TRUE(FormFieldsByName::setText(t3, "box_curcy_name", CString("EUR")));
    set(t3, "box_curcy_rate", 1.61);
    PriorYearImportOptions keep;
    keep.fld_KeepForms = 1;
    keep.fld_iCopyData = 1;
    IndividualTaxData* person = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    person->RollToNewYear(keep, formkit::kEditionCode);
    data->Calculate(-1, nullptr);
    ASSERT_EQ(person->slips().size(), 1u);
    EXPECT_EQ(FormFieldsByName::number(person->slips().front()->pForm, "box_curcy_rate"), 1.5782);
}

TEST_F(SlipsInAReturn, ASingleReturnWithAPartlyClaimedSlipIsWarnedBeforeFiling)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("part.r25"));
    CTaxData_Form* t5 = addSlip(*data, 8);
    set(t5, "box_9909", 300.0);
    set(t5, "box_percent", 50.0);
    data->Calculate(-1, nullptr);
    std::vector<std::string> asked;
    setMessageAnswerer([&asked](MsgKind, const CString&, const CString& text) {
        asked.push_back(text.toStdStringUTF8());
        return false;
    });
    EXPECT_FALSE(data->CheckBeforeFiling(0, true));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "This single return file has shared tax slips or tax forms. Make sure other returns claim the "
                        "rest of the shared part.");
    // The whole slip claimed here: no such question.
    set(t5, "box_percent", 100.0);
    asked.clear();
    data->CheckBeforeFiling(0, true);
    EXPECT_TRUE(asked.empty() || asked[0].rfind("This single return file", 0) != 0);
}

// Line 10100: box 14 of both T4 slips, 30000 + 12500 = 42500; an amount typed on the line moves it
// from there, so typing 40000 leaves -2500 beside the slips.
TEST_F(SlipsInAReturn, T4SlipsMakeLine10100)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("t4.r25"));
    for (double income : {30000.0, 12500.0}) {
        CTaxData_Form* t4 = addSlip(*data, 1);
        set(t4, "box_14", income);
        set(t4, "box_prov", PROV_ON);
    }
    data->Calculate(-1, nullptr);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_DOUBLE_EQ(t1->fld_101.value, 42500.0);
    t1->fld_ws_101 = 40000.0 - 42500.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_101.value, 40000.0);
    EXPECT_DOUBLE_EQ(t1->fld_ws_101.value, -2500.0);
    // Without the slips the typed amount alone is the line, never below 0.
    IndividualTaxData* person = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    while (!person->slips().empty())
        person->RemoveSlipObject(person->slips().front()->pForm);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_101.value, 0.0);
}

// Line 11400: box 20 of the T4A(P), 8000 + 2000 = 10000 (its disability part, 2000, on 11410);
// line 11900: T4E box 14 less its tax-exempt box 18, 9000 - 1000 = 8000.
TEST_F(SlipsInAReturn, PensionAndBenefitSlipsMakeTheirLines)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("benefits.r25"));
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1->fld_114 = 123.0;  // typed, and standing while no T4A(P) slip is there
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_114.value, 123.0);
    CTaxData_Form* cpp = addSlip(*data, 3);
    set(cpp, "box_14", 8000.0);
    set(cpp, "box_16", 2000.0);
    CTaxData_Form* ei = addSlip(*data, 5);
    set(ei, "box_14", 9000.0);
    set(ei, "box_18", 1000.0);
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_114.value, 10000.0);
    EXPECT_DOUBLE_EQ(t1->fld_11410.value, 2000.0);
    EXPECT_DOUBLE_EQ(t1->fld_119.value, 8000.0);
}

// The slips' capital gains reach Schedule 3, which the slip totals create: the T5's claimed box 18,
// 1000 US dollars at 1.3978 and 60 %, is 838.68 on line 17400 with the T5013's box 151 at 50 %,
// 400 x 0.5 = 200: 1038.68; the T3's box 21, 300 at 100 %, is line 17600.
TEST_F(SlipsInAReturn, SlipCapitalGainsReachSchedule3)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("gains.r25"));
    CTaxData_Form* t5 = addSlip(*data, 8);
    EXPECT_TRUE(FormFieldsByName::setText(t5, "box_curcy_name", CString("USD")));
    set(t5, "box_18", 1000.0);
    set(t5, "box_percent", 60.0);
    CTaxData_Form* t5013 = addSlip(*data, 13);
    set(t5013, "box_151", 400.0);
    set(t5013, "box_percent", 50.0);
    set(addSlip(*data, 9), "box_21", 300.0);
    data->Calculate(-1, nullptr);
    CTaxData_Form* sch3 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(4, 0, false);
    ASSERT_TRUE(sch3);
    EXPECT_NEAR(FormFieldsByName::number(sch3, "fld_ws_174_fromslips"), 1038.68, 1e-9);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch3, "fld_17600"), 300.0);
}

// The slip totals read the boxes under the slips' own names: T2202 periods 4 part-time months with
// 1200.50 and 8 full-time months with 3000 make Schedule 11's months 4 and 8 and fees 4200.50;
// T4 gifts of 500, 150 of them to a government, make Schedule 9's 350 and 150.
TEST_F(SlipsInAReturn, TuitionAndGiftSlipsReachTheirSchedules)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("schedules.r25"));
    CTaxData_Form* t2202 = addSlip(*data, 25);
    set(t2202, "box_MonthPT_1", 4.0);
    set(t2202, "box_Fee_1", 1200.50);
    set(t2202, "box_MonthFT_2", 8.0);
    set(t2202, "box_Fee_2", 3000.0);
    CTaxData_Form* t4 = addSlip(*data, 1);
    set(t4, "box_prov", PROV_ON);
    set(t4, "box_46", 500.0);
    set(t4, "box_46_government", 150.0);
    data->Calculate(-1, nullptr);
    IndividualTaxData* person = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    CTaxData_Form* sch11 = person->GetTaxForm(11, 0, false);
    ASSERT_TRUE(sch11);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch11, "fld_ColB_Month"), 4.0);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch11, "fld_ColC_Month"), 8.0);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch11, "fld_320"), 4200.50);
    CTaxData_Form* sch9 = person->GetTaxForm(9, 0, false);
    ASSERT_TRUE(sch9);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch9, "fld_ws_1.fld_1_fromslip"), 350.0);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch9, "fld_ws_32900.fld_329_fromslip"), 150.0);
}

// A T4 with income in box 71 marks the return as holding income exempt under the Indian Act;
// 0.005 is no income.
TEST_F(SlipsInAReturn, AT4WithBox71MarksExemptIncome)
{
    std::unique_ptr<ReturnFileData> data = openNew(QStringLiteral("exempt.r25"));
    CTaxData_Form* t4 = addSlip(*data, 1);
    set(t4, "box_prov", PROV_ON);
    set(t4, "box_71", 0.005);
    data->Calculate(-1, nullptr);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_FALSE(t1->fld_bIndianAct.isChecked());
    set(t4, "box_71", 2500.0);
    data->Calculate(-1, nullptr);
    EXPECT_TRUE(t1->fld_bIndianAct.isChecked());
}
