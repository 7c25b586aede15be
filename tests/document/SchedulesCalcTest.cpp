// Schedules 6 to 13 in the whole-return calculation: a return made with rstool as a user makes
// it, opened, calculated, saved and opened again; a Schedule 10 that changes nothing; the
// workers benefit of a couple through the spouse exchange; an Ontario spouse's donations.
// Figures worked by hand from the schedules' rules and the Ontario rates.
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "PriorYearImportOptions.h"
#include "SlipTotals.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include <QCoreApplication>
#include <QProcess>

namespace {
constexpr double kTiny = 1e-6;

class SchedulesCalc : public DocumentTest {
protected:
    int rstool(const QStringList& args)
    {
        QProcess tool;
        tool.start(RSTOOL_EXE, args);
        if (!tool.waitForFinished(60000))
            return -1;
        return tool.exitCode();
    }

    template <class Form>
    static Form* formOf(IndividualTaxData& person, int id)
    {
        return qobject_cast<Form*>(person.GetTaxForm(id, 0, false));
    }

    // What every form of the person files, in list order.
    static CString filedText(IndividualTaxData& person)
    {
        CString text;
        NetfileGenObjParamStru param;
        param.recordText = &text;
        for (TaxFormEntry* e : person.forms())
            if (e->pForm)
                e->pForm->WriteNetfile(1, param);
        return text;
    }

    static std::vector<CString> messagesOf(ReturnFileData& data)
    {
        std::list<ValidationGroup> groups;
        QString name;
        data.ValidatePerson(0, groups, name, false);
        std::vector<CString> out;
        for (const ValidationGroup& g : groups)
            for (const CString& m : g.messages)
                out.push_back(CString::asprintf("%d/%d: %s", g.nKind, g.nTypeId, m.c_str()));
        return out;
    }

    // A deemed resident (code 14) born 1985-06-15 with employment income.
    static void employed(TaxData_T1New& t1, double income)
    {
        t1.fld_177 = 2;
        t1.fld_DOB = QDate(1985, 6, 15);
        t1.fld_ws_101 = income;
    }
};

} // namespace

TEST_F(SchedulesCalc, AReturnMadeWithTheSchedulesFillsItsLinesAndKeepsThemThroughASave)
{
    const QString file = path(QStringLiteral("schedules.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_177=2", "--set", "fld_DOB=1985-06-15", "--set",
                      "fld_ws_101=60000", "--set", "7:fld_ws_2=5000", "--set", "7:fld_10=8000", "--set",
                      "9:fld_ws_1.fld_1_fromother=1000", "--set", "11:fld_320=3000", "--set",
                      "157:fld_Amount_1=3000", "--set", "139:fld_5493=20000", "--set", "10:fld_EIEarning=100",
                      "-o", file}),
              0);
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New& t1 = *person.GetT1();

    // Schedule 7: 5,000 of contributions within the 8,000 limit
    EXPECT_DOUBLE_EQ(t1.fld_208, 5000.0);
    EXPECT_DOUBLE_EQ(t1.fld_236, 55000.0);
    // Schedule 13: 20,000 x 1.64 % on both lines
    EXPECT_NEAR(t1.fld_317, 328.0, kTiny);
    EXPECT_NEAR(t1.fld_42120, 328.0, kTiny);
    // Schedule 12: the receipt of 3,000
    EXPECT_DOUBLE_EQ(t1.fld_31285, 3000.0);
    // Schedule 11: taxable income 55,000 (at most 57,375) is far above the credits before it,
    // so the whole 3,000 is claimed; no training credit for this return
    EXPECT_DOUBLE_EQ(t1.fld_323, 3000.0);
    EXPECT_DOUBLE_EQ(t1.fld_45350, 0.0);
    // Schedule 9: 200 x 14.5 % + 800 x 29 % = 29 + 232
    EXPECT_NEAR(t1.fld_349, 261.0, kTiny);
    EXPECT_NEAR(t1.m_dDonationLowRateCredit, 29.0, kTiny);

    TaxData_T1KSNew& summary = *person.GetSummary();
    EXPECT_DOUBLE_EQ(summary.fld_245, 5000.0);
    EXPECT_DOUBLE_EQ(summary.fld_unused_RRSP, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_340, 1000.0);
    EXPECT_DOUBLE_EQ(summary.fld_320, 3000.0);
    EXPECT_DOUBLE_EQ(summary.fld_Tuition_Unused_Fed, 0.0);

    // Saved and opened again, the schedules give the same lines.
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(file, again), 0);
    again->Calculate(-1, nullptr);
    IndividualTaxData& reopened = *again->GetTaxDataByIndex(ReturnFileData::kPerson1);
    const TaxData_T1New& t1Again = *reopened.GetT1();
    for (const char* line : {"fld_208", "fld_317", "fld_42120", "fld_31285", "fld_323", "fld_349", "fld_435"})
        EXPECT_EQ(t1Again.findField(CString(line))->toText(), t1.findField(CString(line))->toText()) << line;
    ASSERT_TRUE(formOf<TaxData_Sch10>(reopened, 10));
    EXPECT_DOUBLE_EQ(formOf<TaxData_Sch10>(reopened, 10)->fld_EIEarning, 100.0);
}

TEST_F(SchedulesCalc, WithoutTheirSchedulesTheLinesAreZero)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New& t1 = *person.GetT1();
    employed(t1, 60000.0);
    for (CFloatField* line : {&t1.fld_208, &t1.fld_317, &t1.fld_42120, &t1.fld_31285, &t1.fld_323, &t1.fld_45350,
                              &t1.fld_349, &t1.fld_41500, &t1.fld_453})
        *line = 50.0;
    data->Calculate(-1, nullptr);
    for (const CFloatField* line : {&t1.fld_208, &t1.fld_317, &t1.fld_42120, &t1.fld_31285, &t1.fld_323,
                                    &t1.fld_45350, &t1.fld_349, &t1.fld_41500, &t1.fld_453})
        EXPECT_EQ(line->value, 0.0) << line->name().c_str();
}

TEST_F(SchedulesCalc, ASchedule10ChangesNothingInTheCalculationTheChecksOrTheFiling)
{
    std::unique_ptr<ReturnFileData> without = newReturn(PROV_NR14);
    std::unique_ptr<ReturnFileData> with = newReturn(PROV_NR14);
    for (ReturnFileData* data : {without.get(), with.get()}) {
        IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        employed(*person.GetT1(), 42000.0);
        person.GetTaxForm(9, 0, true);
        formOf<TaxData_Sch9>(person, 9)->fld_ws_1.fld_1_fromother = 700.0;
    }
    IndividualTaxData& holder = *with->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* sch10 = qobject_cast<TaxData_Sch10*>(holder.GetTaxForm(10, 0, true));
    ASSERT_TRUE(sch10);
    sch10->fld_EIEarning = 42000.0;
    sch10->fld_EIPremium = 690.0;
    sch10->fld_F45000 = 35.0;
    without->Calculate(-1, nullptr);
    with->Calculate(-1, nullptr);

    const TaxData_T1New& a = *without->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    const TaxData_T1New& b = *holder.GetT1();
    ASSERT_EQ(a.fields().size(), b.fields().size());
    for (size_t i = 0; i < a.fields().size(); ++i)
        EXPECT_EQ(a.fields()[i]->toText(), b.fields()[i]->toText()) << a.fields()[i]->name().c_str();
    EXPECT_EQ(messagesOf(*without), messagesOf(*with));
    EXPECT_EQ(filedText(*without->GetTaxDataByIndex(ReturnFileData::kPerson1)), filedText(holder));
    // and the schedule kept what was entered
    EXPECT_DOUBLE_EQ(sch10->fld_EIPremium, 690.0);
    EXPECT_DOUBLE_EQ(sch10->fld_F45000, 35.0);
}

TEST_F(SchedulesCalc, EachSpousesWorkersBenefitTakesTheOthersColumnAndASecondRunKeepsIt)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData& a = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData& b = *data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    employed(*a.GetT1(), 12000.0);
    employed(*b.GetT1(), 8000.0);
    a.GetT1()->fld_10105 = 500.0;
    std::vector<TaxData_Sch6*> schedules;
    for (IndividualTaxData* person : {&a, &b}) {
        auto* s = qobject_cast<TaxData_Sch6*>(person->GetTaxForm(119, 0, true));
        ASSERT_TRUE(s);
        // a spouse the return can claim: the question is answered Yes when the form is added
        EXPECT_EQ(s->fld_38101.value, TaxData_Sch6::kYes);
        s->fld_38100 = TaxData_Sch6::kNo;
        s->fld_38102 = TaxData_Sch6::kYes;
        s->fld_38103 = TaxData_Sch6::kNo;
        s->fld_38105 = TaxData_Sch6::kYes;
        s->fld_student_13weeks = TaxData_Sch6::kNo;
        s->fld_inprison = TaxData_Sch6::kNo;
        s->fld_officer = TaxData_Sch6::kNo;
        schedules.push_back(s);
    }
    TaxData_Sch6& sa = *schedules[0];
    TaxData_Sch6& sb = *schedules[1];
    sa.fld_38103 = TaxData_Sch6::kYes;  // eligible for the disability tax credit
    sa.fld_385 = 400.0;                  // within line 10105 of 500
    sa.fld_38120 = 300.0;                // an advance payment typed in

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        data->Calculate(-1, nullptr);
        // the spouse columns
        EXPECT_DOUBLE_EQ(sa.fld_spouse_101and104, 8000.0);
        EXPECT_DOUBLE_EQ(sb.fld_spouse_101and104, 12000.0);
        EXPECT_DOUBLE_EQ(sb.fld_386, 400.0);
        EXPECT_DOUBLE_EQ(sa.fld_386, 0.0);
        EXPECT_EQ(sa.fld_38104.value, TaxData_Sch6::kNo);   // the spouse's 38103
        EXPECT_EQ(sb.fld_38104.value, TaxData_Sch6::kYes);
        EXPECT_DOUBLE_EQ(sb.fld_38121, 300.0);              // the other's basic advance
        EXPECT_DOUBLE_EQ(sa.fld_spouse_236, 8000.0);
        EXPECT_DOUBLE_EQ(sb.fld_spouse_236, 12000.0);

        // First spouse: working income 12,000 + 400 + 8,000 = 20,400; family income 20,000
        // less the spouse's 8,000 as secondary earner = 12,000. Basic: (20,400 - 3,000) x 27 %
        // = 4,698, at most 2,813, no phase-out below 30,639. Supplement: (12,400 - 1,150) x 27 %
        // = 3,037.50, at most 843. Line 49: min(3,656, 300).
        EXPECT_DOUBLE_EQ(sa.fld_working_inc, 20400.0);
        EXPECT_DOUBLE_EQ(sa.fld_2nd_earner_exemp, 8000.0);
        EXPECT_DOUBLE_EQ(sa.fld_adjfamily_inc, 12000.0);
        EXPECT_DOUBLE_EQ(sa.fld_basicWITB, 2813.0);
        EXPECT_DOUBLE_EQ(sa.fld_dis_WITB, 843.0);
        EXPECT_DOUBLE_EQ(a.GetT1()->fld_453, 3656.0);
        EXPECT_DOUBLE_EQ(a.GetT1()->fld_41500, 300.0);
        // Second spouse: the same working income with the first's 400; the second is the
        // secondary earner with 8,000; basic 2,813, no supplement; line 49: min(2,813, 300).
        EXPECT_DOUBLE_EQ(sb.fld_working_inc, 20400.0);
        EXPECT_DOUBLE_EQ(sb.fld_2nd_earner_exemp, 8000.0);
        EXPECT_DOUBLE_EQ(b.GetT1()->fld_453, 2813.0);
        EXPECT_DOUBLE_EQ(b.GetT1()->fld_41500, 300.0);
    }
}

TEST_F(SchedulesCalc, AnOntarioSpousesDonationsReachON428AndLine42800)
{
    CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    // The taxpayer is a non-resident (code 14); the spouse lives in Ontario, aged 40, with
    // 60,000 of interest and gives 1,000 to registered charities.
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_ON);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    ASSERT_TRUE(spouse->m_TaxMgr.GetManager(PROV_ON));
    TaxData_T1New* t1 = spouse->GetT1();
    t1->fld_DOB = QDate(1985, 6, 1);
    t1->fld_121 = 60000.0;
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_121 = 30000.0;
    CTaxData_Form* on428 = spouse->GetTaxForm(FORM_ON_Tax, 0, true);
    ASSERT_TRUE(on428);
    auto* sch9 = qobject_cast<TaxData_Sch9*>(spouse->GetTaxForm(9, 0, true));
    ASSERT_TRUE(sch9);
    sch9->fld_ws_1.fld_1_fromother = 1000.0;
    data->Calculate(-1, nullptr);

    // Schedule 9: 200 at the lowest rate, 800 above it.
    EXPECT_DOUBLE_EQ(sch9->fld_Line16, 200.0);
    EXPECT_DOUBLE_EQ(sch9->fld_347, 800.0);
    auto amount = [on428](const char* name) { return dynamic_cast<CFloatField*>(on428->findField(name))->value; };
    EXPECT_DOUBLE_EQ(amount("fld_345FromS9"), 200.0);
    EXPECT_DOUBLE_EQ(amount("fld_347FromS9"), 800.0);
    // ON428: 200 x 5.05 % + 800 x 11.16 % = 10.10 + 89.28 = 99.38
    EXPECT_NEAR(amount("fld_5896"), 99.38, kTiny);
    // Ontario tax on 60,000: 2,670.74 + (60,000 - 52,886) x 9.15 % = 3,321.671; credits: the basic
    // personal amount 12,747 x 5.05 % = 643.7235 and the donations 99.38, 743.1035 in all:
    // 2,578.5675. No surtax (below 5,710), no reduction (above 588), health premium 600:
    // line 42800 = 3,178.5675.
    EXPECT_NEAR(amount("fld_6150"), 743.1035, kTiny);
    EXPECT_NEAR(t1->fld_428, 3178.5675, kTiny);
    // The federal credit of the spouse: 29 + 232 on line 34900.
    EXPECT_NEAR(t1->fld_349, 261.0, kTiny);
}

TEST_F(SchedulesCalc, ThePriorYearImportCarriesTheUnusedAmountsIntoLine1AndItsLikes)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    employed(*person.GetT1(), 30000.0);
    auto* sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, true));
    auto* sch9 = qobject_cast<TaxData_Sch9*>(person.GetTaxForm(9, 0, true));
    auto* sch11 = qobject_cast<TaxData_Sch11*>(person.GetTaxForm(11, 0, true));
    ASSERT_TRUE(sch7 && sch9 && sch11);
    sch7->fld_ws_2 = 2500.0;  // no deduction limit: all of it unused
    sch9->fld_ThisYearAmount = 900.0;
    sch9->fld_ws_1.fld_1_fromother = 650.0;  // 250 left for later years
    sch11->fld_320 = 20000.0;  // more than the tax on 30,000 of income needs
    data->Calculate(-1, nullptr);
    const double unusedRrsp = sch7->fld_Unused.value;
    const double carried = sch11->fld_carryforward.value;
    ASSERT_DOUBLE_EQ(unusedRrsp, 2500.0);
    ASSERT_DOUBLE_EQ(sch9->fld_UnusedDonation.value, 250.0);
    ASSERT_GE(carried, 0.01);

    data->ImportPriorYearData(PriorYearImportOptions());
    sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, false));
    sch9 = qobject_cast<TaxData_Sch9*>(person.GetTaxForm(9, 0, false));
    sch11 = qobject_cast<TaxData_Sch11*>(person.GetTaxForm(11, 0, false));
    ASSERT_TRUE(sch7 && sch9 && sch11);
    EXPECT_DOUBLE_EQ(sch7->fld_1, 2500.0);
    EXPECT_DOUBLE_EQ(sch7->fld_ws_2, 0.0);
    EXPECT_DOUBLE_EQ(sch9->fld_LastYearAmount, 250.0);
    EXPECT_DOUBLE_EQ(sch9->fld_ws_1.fld_1_fromother, 0.0);
    EXPECT_DOUBLE_EQ(sch11->fld_Unused, carried);
    EXPECT_DOUBLE_EQ(sch11->fld_320, 0.0);
}

TEST_F(SchedulesCalc, ASchedule7WithNothingUnusedStaysBehind)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    employed(*person.GetT1(), 30000.0);
    auto* sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, true));
    sch7->fld_ws_2 = 2500.0;
    sch7->fld_10 = 9000.0;  // all of it deducted
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(person.GetT1()->fld_208, 2500.0);
    data->ImportPriorYearData(PriorYearImportOptions());
    EXPECT_FALSE(person.HasForm(7));
}

TEST_F(SchedulesCalc, TheSlipTotalsReachTheSchedulesTheyFeed)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    for (int id : {150, 9, 11, 139})
        ASSERT_TRUE(person.GetTaxForm(id, 0, true));
    auto* sch11 = qobject_cast<TaxData_Sch11*>(person.GetTaxForm(11, 0, false));
    sch11->fld_ColB_Month = 5.0;
    sch11->fld_overwrite_ColBMonth = true;  // kept: more than the slips' 3
    sch11->fld_ColC_Month = 1.0;
    sch11->fld_overwrite_ColCMonth = true;  // raised to the slips' 4
    sch11->fld_320 = 9000.0;                 // kept: more than the slips' fees
    auto* sch13 = qobject_cast<TaxData_Sch13*>(person.GetTaxForm(139, 0, false));

    SlipTotals s;
    s.Add("T4.16", 2000.0);
    s.Add("T4.16A", 150.0);
    s.Add("T4.46", 700.0);
    s.Add("T4.46_gov", 200.0);
    s.Add("T4A.46", 50.0);
    s.Add("T4.24", 41000.0);
    s.Add("T2202.months.partTime", 3.0);
    s.Add("T2202.months.fullTime", 4.0);
    s.Add("T2202.fees.fullTime", 6000.0);
    s.Add("PRPP.EmployeeAmtCurYear", 1200.0);
    s.Add("PRPP.EmployeeAmtPriorYear", -50.0);
    s.m_bT4Code12 = 1;
    ASSERT_FALSE(person.HasForm(7));
    person.TakeSlipsIntoSchedules(s);

    auto* sch8 = qobject_cast<TaxData_Sch8_14*>(person.GetTaxForm(150, 0, false));
    EXPECT_DOUBLE_EQ(sch8->fld_50340, 2000.0);
    EXPECT_DOUBLE_EQ(sch8->fld_50341, 150.0);
    EXPECT_TRUE(sch8->fld_HasPlacementAgencyIncome.isChecked());
    auto* sch9 = qobject_cast<TaxData_Sch9*>(person.GetTaxForm(9, 0, false));
    EXPECT_DOUBLE_EQ(sch9->fld_ws_1.fld_1_fromslip, 550.0);  // 700 - 200 + 50
    EXPECT_DOUBLE_EQ(sch9->fld_ws_32900.fld_329_fromslip, 200.0);
    EXPECT_DOUBLE_EQ(sch11->fld_ColB_Month, 5.0);
    EXPECT_DOUBLE_EQ(sch11->fld_ColC_Month, 4.0);
    EXPECT_DOUBLE_EQ(sch11->fld_320, 9000.0);
    EXPECT_DOUBLE_EQ(sch13->fld_5478, 41000.0);
    // PRPP contributions make a Schedule 7; the negative amount stays through its calculation.
    auto* sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, false));
    ASSERT_TRUE(sch7);
    EXPECT_DOUBLE_EQ(sch7->fld_ws_prpp_3, 1200.0);
    EXPECT_DOUBLE_EQ(sch7->fld_ws_prpp_2, -50.0);
    sch7->Calculate01();
    EXPECT_DOUBLE_EQ(sch7->fld_ws_prpp_2, -50.0);
    EXPECT_DOUBLE_EQ(sch7->fld_245, 1150.0);

    // An overridden line 6 of Schedule 13 keeps the entry.
    sch13->fld_5478_overwrite = true;
    sch13->fld_5478 = 10000.0;
    person.TakeSlipsIntoSchedules(s);
    EXPECT_DOUBLE_EQ(sch13->fld_5478, 10000.0);
}

TEST_F(SchedulesCalc, ANewSchedule11TakesLastYearsTuitionAndLeavesTheOtherFormsAlone)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    TaxData_T1New& t1 = *person.GetT1();
    employed(t1, 30000.0);
    t1.fld_TuitionUnusedAmtFed_LYA = 1200.0;
    data->Calculate(-1, nullptr);  // the interview answers now show last year's amounts

    auto* sch7 = qobject_cast<TaxData_Sch7*>(person.GetTaxForm(7, 0, true));
    ASSERT_TRUE(sch7);
    sch7->fld_10 = 8000.0;  // typed, no calculation since
    t1.fld_RRSP_limit_LYA = 7000.0;
    auto* sch11 = qobject_cast<TaxData_Sch11*>(person.GetTaxForm(11, 0, true));
    ASSERT_TRUE(sch11);
    EXPECT_DOUBLE_EQ(sch11->fld_Unused, 1200.0);
    EXPECT_DOUBLE_EQ(sch7->fld_10, 8000.0);
    EXPECT_DOUBLE_EQ(t1.fld_RRSP_limit_LYA, 7000.0);
    EXPECT_DOUBLE_EQ(t1.fld_TuitionUnusedAmtFed_LYA, 1200.0);
}

TEST_F(SchedulesCalc, AQuebecSpousePaysTheQuebecRateOnLines31217And42120)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_QC);
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData& person = *data->GetTaxDataByIndex(index);
        employed(*person.GetT1(), 30000.0);
        auto* sch13 = qobject_cast<TaxData_Sch13*>(person.GetTaxForm(139, 0, true));
        ASSERT_TRUE(sch13);
        sch13->fld_5493 = 20000.0;
    }
    data->Calculate(-1, nullptr);
    // 20,000 x 1.64 % outside Quebec, 20,000 x 1.31 % in Quebec
    const TaxData_T1New& taxpayer = *data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    const TaxData_T1New& spouse = *data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
    EXPECT_NEAR(taxpayer.fld_317, 328.0, kTiny);
    EXPECT_NEAR(taxpayer.fld_42120, 328.0, kTiny);
    EXPECT_NEAR(spouse.fld_317, 262.0, kTiny);
    EXPECT_NEAR(spouse.fld_42120, 262.0, kTiny);
}
