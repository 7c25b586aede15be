// RC381 and CPT20 in the whole-return calculation: a return made with rstool, a Quebec T4 slip
// added as the user adds it, calculated, saved and opened again; the CPT20 employer rows from
// the T4 slips; the check of an election that a CPT30 stop contradicts. Figures worked by hand
// from the forms' rules (71,300, 81,200, 3,500; QPP 5.4 % + 1 %, self-employed CPP 9.9 % + 2 %).
#include "CTaxData_Form.h"
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "PriorYearImportOptions.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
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
