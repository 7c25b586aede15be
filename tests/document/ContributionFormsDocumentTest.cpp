// RC381, CPT20, RC359, RC267, RC268, RC269 and GST370 in the whole-return calculation: a return made with rstool, a Quebec T4 slip
// added as the user adds it, calculated, saved and opened again; the CPT20 employer rows from
// the T4 slips; the check of an election that a CPT30 stop contradicts. Figures worked by hand
// from the forms' rules (71,300, 81,200, 3,500; QPP 5.4 % + 1 %, self-employed CPP 9.9 % + 2 %).
#include "CTaxData_Form.h"
#include "CTaxData_GST370.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "PriorYearImportOptions.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include <algorithm>

namespace {

constexpr double kCents = 0.005;

class ContributionForms : public DocumentTest {
protected:
    static TaxData_Slip_T4* addT4(ReturnFileData& data, int province, double box14, double box16, double box17)
    {
        TaxFormEntry* e = data.AddSlip(1, 0, 0);
        EXPECT_NE(e, nullptr);
        auto* t4 = e ? qobject_cast<TaxData_Slip_T4*>(e->pForm) : nullptr;
        EXPECT_NE(t4, nullptr);
        if (!t4)
            return nullptr;
        t4->box_prov = province;
        t4->box_14 = box14;
        t4->box_26 = box14;
        t4->box_16 = box16;
        t4->box_17 = box17;
        return t4;
    }

    template <class Form>
    static Form* formOf(IndividualTaxData& person, int id)
    {
        return qobject_cast<Form*>(person.GetTaxForm(id, 0, false));
    }

    static std::vector<std::string> messagesOf(ReturnFileData& data)
    {
        std::list<ValidationGroup> groups;
        QString name;
        data.ValidatePerson(0, groups, name, false);
        std::vector<std::string> out;
        for (const ValidationGroup& g : groups)
            for (const CString& m : g.messages)
                out.push_back(m.toStdStringUTF8());
        return out;
    }
};

bool contains(const std::vector<std::string>& messages, const std::string& text)
{
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

} // namespace

// A deemed resident born 1985 with a business of 20,000 and a Quebec employment of 40,000 on
// which 2,336 of QPP was deducted, exactly what was required:
//   Part 3: line 2 = 40,000, CPP share 0; QPP line 38 = 40,000 - 3,500 = 36,500, required
//   base 36,500 x 5.4 % = 1,971 and first additional 365, paid 2,336 split 1,971 / 365.
//   Part 4: the QPP paid covers 2,336 x 15.625 = 36,500 of earnings; room 67,800 - 36,500 =
//   31,300; line 70 = 20,000 (the exemption is used by the employment); line 84 = 1,980,
//   line 85 = 400, line 90 = 2,380; line 111 = 990; line 129 = 990 + 200 + 200 = 1,390.
TEST_F(ContributionForms, AQuebecEmployeeWithABusinessPaysCppThroughRC381)
{
    const QString file = path(QStringLiteral("rc381.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_DOB=1985-06-15", "--set", "125:fld_IsBusiOrProf=0",
                      "--set", "125:fld_ws_busi_sales.fld_ws_a=20000", "-o", file}),
              0);
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    ASSERT_NE(addT4(*data, PROV_QC, 40000.0, 0.0, 2336.0), nullptr);
    data->Calculate(-1, nullptr);

    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc381 = formOf<TaxData_RC381>(person, 148);
    ASSERT_NE(rc381, nullptr);  // the Quebec contributions brought it
    EXPECT_FALSE(person.HasForm(150));
    EXPECT_DOUBLE_EQ(rc381->fld_QPPPaid.value, 2336.0);
    EXPECT_DOUBLE_EQ(rc381->fld_50329.value, 40000.0);
    EXPECT_DOUBLE_EQ(rc381->fld_50339.value, 0.0);
    EXPECT_DOUBLE_EQ(rc381->fld_PensionSelfInc.value, 20000.0);
    EXPECT_NEAR(rc381->fld_Part4_SelfIncSubj1stCPP.value, 20000.0, kCents);

    const TaxData_T1New& t1 = *person.GetT1();
    EXPECT_NEAR(t1.fld_308.value, 1971.0, kCents);
    EXPECT_NEAR(t1.fld_22215.value, 365.0, kCents);
    EXPECT_NEAR(t1.fld_310.value, 990.0, kCents);
    EXPECT_NEAR(t1.fld_222.value, 1390.0, kCents);
    EXPECT_NEAR(t1.fld_421.value, 2380.0, kCents);
    EXPECT_NEAR(t1.fld_448.value, 0.0, kCents);

    // The QPP group is filed, the CPP group is not.
    NetfileGenObjParamStru param;
    const std::vector<formtest::FiledRecord> records = formtest::filedRecords(*rc381, 1, param);
    EXPECT_EQ(records, (std::vector<formtest::FiledRecord>{
                           {50330, "2336.00"}, {50331, "0.00"}, {50329, "40000"}, {50373, "0"}, {50399, "0"}}));

    // Saved and opened again, the same lines.
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(file, again), 0);
    again->Calculate(-1, nullptr);
    const TaxData_T1New& t1Again = *again->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    for (const char* line : {"fld_308", "fld_22215", "fld_310", "fld_222", "fld_421", "fld_448"})
        EXPECT_EQ(t1Again.findField(CString(line))->toText(), t1.findField(CString(line))->toText()) << line;
}

TEST_F(ContributionForms, TheCPT20RowsFollowTheFirstSixT4Slips)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    person.GetT1()->fld_DOB = QDate(1985, 6, 15);
    auto* cpt20 = qobject_cast<TaxData_CPT20_New*>(person.GetTaxForm(57, 0, true));
    ASSERT_NE(cpt20, nullptr);
    std::vector<TaxData_Slip_T4*> slips;
    for (int k = 1; k <= 7; ++k)
        slips.push_back(addT4(*data, PROV_ON, 1000.0 * k, 10.0 * k, 0.0));
    // an exempt slip has no box 26: its box 14 stands in
    slips[1]->box_cpp_exempted = true;
    data->Calculate(-1, nullptr);

    formtest::expectAmounts(*cpt20, {{"fld_t4_earning_1", 1000.0},
                                     {"fld_t4_earning_2", 2000.0},
                                     {"fld_t4_earning_6", 6000.0},
                                     {"fld_emp_CPP_deduct_6", 60.0},
                                     // 1,000 + ... + 6,000: the seventh slip is left out
                                     {"fld_t4_earning_total", 21000.0}});
    EXPECT_EQ(cpt20->fld_name.value, "Quill");
    EXPECT_EQ(cpt20->fld_firstname.value, "Ada");

    // Three slips, the second deleted: rows 1 and 2 from the two left, row 3 empty but for
    // what the user typed.
    std::unique_ptr<ReturnFileData> three = newReturn(PROV_NR14);
    IndividualTaxData& p3 = *three->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* form = qobject_cast<TaxData_CPT20_New*>(p3.GetTaxForm(57, 0, true));
    ASSERT_NE(form, nullptr);
    addT4(*three, PROV_ON, 1000.0, 10.0, 0.0);
    TaxData_Slip_T4* second = addT4(*three, PROV_ON, 2000.0, 20.0, 0.0);
    addT4(*three, PROV_ON, 3000.0, 30.0, 0.0);
    three->Calculate(-1, nullptr);
    form->fld_emp_earning_3 = 500.0;
    three->RemoveSlip(second);
    three->Calculate(-1, nullptr);
    formtest::expectAmounts(*form, {{"fld_t4_earning_1", 1000.0},
                                    {"fld_t4_earning_2", 3000.0},
                                    {"fld_emp_CPP_deduct_2", 30.0},
                                    {"fld_t4_earning_3", 0.0},
                                    {"fld_emp_CPP_deduct_3", 0.0},
                                    {"fld_2nd_CPP_deduct_3", 0.0},
                                    {"fld_emp_QPP_deduct_3", 0.0},
                                    {"fld_emp_earning_3", 500.0}});
}

// A Quebec employee of 67 who stopped contributing from April (CPT30) and elects on T4 earnings
// in CPT20: the stop contradicts the election. Line 17 of CPT20 = 40,000 - 875 (A = 3) - 36,500
// (2,336 / 6.4 %) = 2,625.
TEST_F(ContributionForms, AnElectionOnT4EarningsAfterACPT30StopIsRefused)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    person.GetT1()->fld_DOB = QDate(1958, 2, 10);
    person.GetT1()->fld_ws_5540 = 12.0;  // months of a CPP retirement pension
    addT4(*data, PROV_QC, 40000.0, 0.0, 2336.0);
    data->Calculate(-1, nullptr);
    auto* rc381 = formOf<TaxData_RC381>(person, 148);
    ASSERT_NE(rc381, nullptr);
    ASSERT_TRUE(rc381->m_bCPT30AnswerNeeded);
    rc381->fld_iCPT30Filed = 0;
    rc381->fld_CPT30_Month = 4.0;
    auto* cpt20 = qobject_cast<TaxData_CPT20_New*>(person.GetTaxForm(57, 0, true));
    ASSERT_NE(cpt20, nullptr);
    data->Calculate(-1, nullptr);
    data->Calculate(-1, nullptr);  // CPT20 takes line F of the RC381 calculated before it
    EXPECT_DOUBLE_EQ(rc381->fld_A.value, 3.0);
    EXPECT_NEAR(cpt20->fld_F50399.value, 2625.0, kCents);
    EXPECT_TRUE(contains(messagesOf(*data), "Please remove form CPT20."));

    // Without the stop the election stands.
    rc381->fld_iCPT30Filed = 2;
    data->Calculate(-1, nullptr);
    EXPECT_FALSE(contains(messagesOf(*data), "Please remove form CPT20."));
}

// The year roll does not carry an RC381 over: a new Schedule 8 takes its place. A CPT20 keeps
// the user's employer names.
TEST_F(ContributionForms, TheYearRollPutsAScheduleEightInPlaceOfRC381)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& person = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc381 = qobject_cast<TaxData_RC381*>(person.GetTaxForm(148, 0, true));
    ASSERT_NE(rc381, nullptr);
    rc381->fld_372 = 4.0;
    auto* cpt20 = qobject_cast<TaxData_CPT20_New*>(person.GetTaxForm(57, 0, true));
    ASSERT_NE(cpt20, nullptr);
    cpt20->fld_emp_detail_1 = "Maple Rail";
    PriorYearImportOptions options;
    data->ImportPriorYearData(options);
    EXPECT_FALSE(person.HasForm(148));
    EXPECT_EQ(person.CountFormsOfType(150), 1);
    auto* kept = qobject_cast<TaxData_CPT20_New*>(person.GetTaxForm(57, 0, false));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->fld_emp_detail_1.value, "Maple Rail");
}

// A non-resident (code 14) with an RC359 (1,000 contributed, 3,000 of income from the employer),
// a GST370 (1,050 of eligible fees at 5 %) and an RC267 (5,000 / 4,000 / 100,000):
//   RC359: line 6 = 20 % x 3,000 = 600, line 7 = 400, taxed at the code-0 rate 0.49 = 196.
//   GST370: 1,050 x 5/105 = 50 on line 45700.
//   RC267: deduction 4,000 into line 20700, pension adjustment 18 % x 100,000 = 18,000 on 20600.
TEST_F(ContributionForms, RC359GST370AndRC267ReachTheReturnThroughRstool)
{
    const QString file = path(QStringLiteral("contrib.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_DOB=1980-03-01", "--set", "145:fld_1=1000", "--set",
                      "145:fld_2=3000", "--set", "28:fld_gst_totalexp_1=1200", "--set", "28:fld_gst_nonexp_1=150",
                      "--set", "136:fld_contribution=5000", "--set", "136:fld_exclusion=4000", "--set",
                      "136:fld_5122=100000", "-o", file}),
              0);
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    data->Calculate(-1, nullptr);  // counted once per calculation
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_NEAR(t1.fld_ws_229_other.value, 400.0, kCents);
    EXPECT_NEAR(t1.fld_ws_67926.value, 400.0, kCents);
    EXPECT_NEAR(t1.fld_418.value, 196.0, kCents);
    EXPECT_NEAR(t1.fld_457.value, 50.0, kCents);
    EXPECT_NEAR(t1.fld_206.value, 18000.0, kCents);
    EXPECT_NEAR(t1.fld_ws_207.fld_ws_207_RC267.value, 4000.0, kCents);
    EXPECT_NEAR(t1.fld_207.value, 4000.0, kCents);
    auto* gst = formOf<CTaxData_GST370>(p, 28);
    ASSERT_TRUE(gst);
    EXPECT_EQ(gst->fld_taxyear.value, CString("2025"));
    EXPECT_EQ(gst->fld_SIN.value, t1.fld_SinNum.value);
    EXPECT_EQ(gst->fld_lasname.value, t1.fld_LastName.value);

    const QString saved = path(QStringLiteral("contrib-saved.r25"));
    ASSERT_EQ(data->SaveFile(saved, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> again;
    ASSERT_EQ(open(saved, again), 0);
    IndividualTaxData& q = *again->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc359 = formOf<TaxData_RC359>(q, 145);
    auto* rc267 = formOf<TaxData_RC267New>(q, 136);
    ASSERT_TRUE(rc359 && rc267 && formOf<CTaxData_GST370>(q, 28));
    EXPECT_NEAR(rc359->fld_10.value, 196.0, kCents);
    EXPECT_NEAR(rc267->fld_5123.value, 18000.0, kCents);
    again->Calculate(-1, nullptr);
    EXPECT_FALSE(again->IsChanged(*data));
}

TEST_F(ContributionForms, WithoutTheFormsTheirLinesAreNil)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    data->Calculate(-1, nullptr);
    const TaxData_T1New& t1 = *data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_DOUBLE_EQ(t1.fld_457.value, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_418.value, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_308_rc269.value, 0.0);
    for (const CFloatField* f : {&t1.fld_ws_207.fld_ws_207_RC267, &t1.fld_ws_207.fld_ws_207_RC268,
                                 &t1.fld_ws_207.fld_ws_207_RC269})
        EXPECT_DOUBLE_EQ(f->value, 0.0);
}

TEST_F(ContributionForms, RC267WithRC268DrawsTheCombinationMessage)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc267 = qobject_cast<TaxData_RC267New*>(p.GetTaxForm(136, 0, true));
    auto* rc268 = qobject_cast<TaxData_RC268New*>(p.GetTaxForm(137, 0, true));
    ASSERT_TRUE(rc267 && rc268);
    rc267->fld_contribution = 1000.0;
    rc267->fld_exclusion = 1000.0;
    rc267->fld_5122 = 10000.0;
    rc268->fld_1 = 2000.0;
    rc268->fld_2 = 2000.0;
    rc268->fld_RRSP_limit = 5000.0;  // no Schedule 7 amount: room 5,000
    data->Calculate(-1, nullptr);
    const TaxData_T1New& t1 = *p.GetT1();
    EXPECT_NEAR(t1.fld_ws_207.fld_ws_207_RC267.value, 1000.0, kCents);
    EXPECT_NEAR(t1.fld_ws_207.fld_ws_207_RC268.value, 2000.0, kCents);
    EXPECT_NEAR(t1.fld_206.value, 1800.0, kCents);  // 18 % of 10,000; RC268 without a plan kind adds 0
    const std::vector<std::string> messages = messagesOf(*data);
    EXPECT_TRUE(contains(messages, "Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed."));
    EXPECT_TRUE(contains(messages, "Please choose the benefit plan option in prescribed amount section."));
    std::list<CString> filing;
    p.CheckNetfileEligibility(0, filing);
    EXPECT_NE(std::find(filing.begin(), filing.end(),
                        CString("This return is not eligible for Netfile, because there are combination of "
                                "RC267/RC268/RC269 in tax return.")),
              filing.end());
}

// RC269 with 12 months, 30,000 of earnings covered abroad on which 2,500 was paid, 1,000 to an
// employer plan and 50,000 of resident compensation; no CPP or QPP on the return:
//   line 11 = 30,000 - 3,500 = 26,500; line 12 = 1,311.75; line 16 = 1,311.75; line 19 = 265;
//   line 26 = 265; line 28 = 1,311.75; line 30 = 265; line 31 = 1,576.75;
//   Part 2: 2,500 - 1,576.75 = 923.25, + 1,000 = 1,923.25 (below 4,500 and 16,905);
//   pension adjustment 9,000.
TEST_F(ContributionForms, RC269GivesTheCreditDeductionAndPensionAdjustment)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc269 = qobject_cast<TaxData_RC269*>(p.GetTaxForm(138, 0, true));
    ASSERT_TRUE(rc269);
    rc269->fld_cpp_months = 12.0;
    rc269->fld_51180 = 30000.0;
    rc269->fld_51190 = 2500.0;
    rc269->fld_51210 = 1000.0;
    rc269->fld_51220 = 50000.0;
    data->Calculate(-1, nullptr);
    const TaxData_T1New& t1 = *p.GetT1();
    ASSERT_DOUBLE_EQ(rc269->fld_F30800.value, t1.fld_308.value);
    ASSERT_DOUBLE_EQ(t1.fld_308.value, 0.0);
    EXPECT_NEAR(rc269->fld_51200.value, 1311.75, kCents);
    EXPECT_NEAR(rc269->fld_51201.value, 265.0, kCents);
    EXPECT_NEAR(t1.fld_308_rc269.value, 1311.75, kCents);
    EXPECT_NEAR(t1.fld_206.value, 9000.0, kCents);
    EXPECT_NEAR(t1.fld_ws_207.fld_ws_207_RC269.value, 1923.25, kCents);
    EXPECT_NEAR(t1.fld_207.value, 1923.25, kCents);
}

// With a Schedule 8 the CPP earnings come from it (the T4's 40,000 of box 26) and the QPP
// earnings are 0 whatever was typed; without one the typed amounts stay.
TEST_F(ContributionForms, RC269TakesItsEarningsFromScheduleEight)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* rc269 = qobject_cast<TaxData_RC269*>(p.GetTaxForm(138, 0, true));
    ASSERT_TRUE(rc269);
    rc269->fld_cpp_earning = 7000.0;
    rc269->fld_qpp_earning = 5000.0;
    data->Calculate(-1, nullptr);
    ASSERT_FALSE(p.HasForm(150));
    EXPECT_DOUBLE_EQ(rc269->fld_cpp_earning.value, 7000.0);
    EXPECT_DOUBLE_EQ(rc269->fld_qpp_earning.value, 5000.0);

    addT4(*data, 9, 40000.0, 0.0, 0.0);
    auto* sch8 = qobject_cast<TaxData_Sch8_14*>(p.GetTaxForm(150, 0, true));
    ASSERT_TRUE(sch8);
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(sch8->fld_50339.value, 40000.0, kCents);
    EXPECT_NEAR(rc269->fld_cpp_earning.value, 40000.0, kCents);
    EXPECT_DOUBLE_EQ(rc269->fld_qpp_earning.value, 0.0);
    EXPECT_DOUBLE_EQ(rc269->fld_selfemp_inc.value,
                     sch8->doWeUsePart3or5() ? sch8->fld_Part5_4.value : sch8->fld_Part4_3.value);
}
