// Validation of a person: the groups of the forms and of the return, the return-level checks
// across forms with their exact texts, and that validating changes nothing.
#include "DocumentTestSupport.h"
#include "HookRecorder.h"
#include "PreparerSettings.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_T5004.h"
#include "TaxData_T691New.h"
#include "TaxData_T936New.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include "ValidationModes.h"
#include <QTextStream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ReturnValidation : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        PreparerSettings::setSource({});
        m_data = newReturn(14);
        m_person = m_data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        m_t1 = m_person->GetT1();
        ASSERT_TRUE(m_t1);
        m_t1->fld_SinNum = "046454286";
        m_t1->fld_DOB = QDate(1980, 5, 1);
    }
    void TearDown() override
    {
        PreparerSettings::setSource({});
        DocumentTest::TearDown();
    }

public:
    template <class Form>
    Form* add(int type)
    {
        return qobject_cast<Form*>(m_person->GetTaxForm(type, 0, true));
    }

    // The return group's messages of person 1 (empty when there is no such group).
    Texts returnMessages(unsigned char flags = 0)
    {
        std::list<ValidationGroup> groups;
        QString name;
        m_data->ValidatePerson(flags, groups, name, false);
        Texts out;
        for (const ValidationGroup& g : groups)
            if (g.nKind == ValidationGroup::Return) {
                EXPECT_EQ(g.nTypeId, 0);
                EXPECT_FALSE(g.messages.empty());
                for (const CString& m : g.messages)
                    out.push_back(m.toStdStringUTF8());
            }
        return out;
    }

    std::unique_ptr<ReturnFileData> m_data;
    IndividualTaxData* m_person = nullptr;
    TaxData_T1New* m_t1 = nullptr;
};

// The form types of a person's list, in order.
std::vector<std::pair<int, int>> formList(const IndividualTaxData& p)
{
    std::vector<std::pair<int, int>> out;
    for (const TaxFormEntry* e : p.forms())
        out.emplace_back(e->nType, e->nInstance);
    return out;
}

const std::string kT936For68080 = "Field 68080, in form T936 or reported as supporting field, requires an entry at field "
                                  "14100, 14300 or 23200 of form T1.";

} // namespace

TEST_F(ReturnValidation, AFreshReturnHasNoReturnGroup)
{
    EXPECT_EQ(returnMessages(), Texts{});
}

TEST_F(ReturnValidation, GroupsOfFormsComeFirstAndCarryTheirType)
{
    m_t1->fld_LastName = "";
    m_t1->fld_314 = 100.0;
    std::list<ValidationGroup> groups;
    QString name;
    const int count = m_data->ValidatePerson(0, groups, name, false);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(name, QStringLiteral("Ada "));
    EXPECT_EQ(groups.front().nKind, ValidationGroup::Form);
    EXPECT_EQ(groups.front().nTypeId, 1);
    EXPECT_EQ(groups.front().messages.front(), "Please enter the firstname and lastname.");
    EXPECT_EQ(groups.back().nKind, ValidationGroup::Return);
    EXPECT_EQ(groups.back().messages.size(), 1u);
}

TEST_F(ReturnValidation, SecondPersonOfASingleReturnIsNotValidated)
{
    std::list<ValidationGroup> groups;
    groups.emplace_back(ValidationGroup::Form, 7);
    QString name = QStringLiteral("kept");
    EXPECT_EQ(m_data->ValidatePerson(ValidationModes::kEfile, groups, name, true), 0);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(name, QStringLiteral("kept"));
}

TEST_F(ReturnValidation, SecondPersonOfACoupleHasItsOwnName)
{
    auto couple = newReturn(14, 14);
    std::list<ValidationGroup> groups;
    QString name;
    couple->ValidatePerson(0, groups, name, true);
    EXPECT_EQ(name, QStringLiteral("Bo Quill"));
}

TEST_F(ReturnValidation, SectionTwoSixteenPersonGetsNothing)
{
    auto data = newReturn(15);
    std::list<ValidationGroup> groups;
    QString name;
    EXPECT_EQ(data->ValidatePerson(ValidationModes::kEfile, groups, name, false), 0);
    EXPECT_TRUE(groups.empty());
}

TEST_F(ReturnValidation, ElectronicFilingChecks)
{
    m_person->DeleteForm(m_person->GetTaxForm(96, 0, false), true, false);
    const Texts all = {"Add form T183 - Information Return of Electronic Filing, to the tax return.",
                       "EFILER ID is missing or invalid in preference settings by menu Start | Preference.",
                       "EFILER password is missing or invalid in preference settings by menu Start | Preference."};
    EXPECT_EQ(returnMessages(ValidationModes::kEfile), all);
    // Only the e-filer's edition asks for them; the paper flag is another bit.
    EXPECT_EQ(returnMessages(ValidationModes::kNetfile | ValidationModes::kPaperReturn), Texts{});

    m_person->GetTaxForm(96, 0, true);
    PreparerSettings::setSource([](const char* key) {
        if (CString(key) == "BusinessEFileNum")
            return CString(" A1B2C ");
        if (CString(key) == "BusinessEFilePassword")
            return CString("secret1");
        return CString();
    });
    EXPECT_EQ(returnMessages(ValidationModes::kEfile), Texts{});
    PreparerSettings::setSource([](const char* key) {
        return CString(key) == "BusinessEFileNum" ? CString("A1B2") : CString("secret");
    });
    EXPECT_EQ(returnMessages(ValidationModes::kEfile), (Texts{all[1], all[2]}));
}

TEST_F(ReturnValidation, ReturnLevelChecks)
{
    struct Row {
        const char* name;
        std::function<void(ReturnValidation&)> setup;
        Texts expected;
    };
    const std::vector<Row> rows = {
        {"beneficiary of a deceased without a T3 slip",
         [](ReturnValidation& v) {
             v.m_t1->fld_ws_bTaxBnfry = true;
             v.m_t1->fld_ws_52080 = 1.0;
         },
         {"Tax beneficiary for deceased person requires a T3 slip in the return.",
          "Tax beneficiary amount (Field 52080) must be more than $1."}},
        {"spouse amount while single",
         [](ReturnValidation& v) { v.add<TaxData_Sch5>(6)->fld_30300 = 2000.0; },
         {"Spouse amount can be claimed if the marital status changed during the tax year. Marital status change is "
          "claimed on page 1 of form T1."}},
        {"eligible dependant while married",
         [](ReturnValidation& v) {
             v.m_t1->fld_nMaritalStatus = 0;
             v.add<TaxData_Sch5>(6)->fld_idxDep = 1;
         },
         {"Tax payer's was married or living with common-law partner, to claim eligible dependant amount on line "
          "30400 on Schedule 5, either (1)Tax payer's marital status changed during the tax year. Claim marital status "
          "change on page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5."}},
        {"eligible dependant with the taxpayer's SIN",
         [](ReturnValidation& v) { v.add<TaxData_Sch5>(6)->fld_eqspouse_sin = " 046454286 "; },
         {"S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the spouse's S.I.N."}},
        {"eligible dependant SIN of zeros", [](ReturnValidation& v) {
             v.m_t1->fld_SinNum = "000000000";
             v.add<TaxData_Sch5>(6)->fld_eqspouse_sin = "000000000";
         },
         {}},
        {"infirm children claimed without dependants", [](ReturnValidation& v) { v.m_t1->fld_30499 = 2.0; },
         {"According to dependant information, you entered more children for field 30500."}},
        {"pension amount without pension income", [](ReturnValidation& v) { v.m_t1->fld_314 = 100.0; },
         {"Field 31400 of T1 is too much according to other entries in tax return."}},
        {"pension amount within pension income",
         [](ReturnValidation& v) {
             v.m_t1->fld_314 = 100.0;
             v.m_t1->fld_115 = 100.0;
         },
         {}},
        {"Schedule 2 while single", [](ReturnValidation& v) { v.add<TaxData_Sch2>(3); },
         {"Please remove Schedule 2 because tax payer is not married or living with common-law partner or widowed in "
          "tax year. You may need to claim a marital status change on page 1 of T1."}},
        {"Schedule 2 line 36100 above the maximum",
         [](ReturnValidation& v) {
             v.m_t1->fld_nMaritalStatus = 1;
             v.add<TaxData_Sch2>(3)->fld_351 = 59114.01;
         },
         {"Field 36100 of Schedule 2 exceeds maximum amount allowed."}},
        {"31217 without Schedule 13", [](ReturnValidation& v) { v.m_t1->fld_317 = 100.0; },
         {"Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a self-employment income."}},
        {"training credit at 70",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOB = QDate(1955, 1, 1);
             v.m_t1->fld_45350 = 100.0;
         },
         {"Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 and 65."}},
        {"training credit of a new immigrant",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOEntry = QDate(2025, 3, 1);
             v.m_t1->fld_45350 = 100.0;
         },
         {"Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer."}},
        {"training credit of someone who came on 1 January",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOEntry = QDate(2025, 1, 1);
             v.m_t1->fld_45350 = 100.0;
         },
         {}},
        {"Schedule 15 at 16 without a spouse",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOB = QDate(2009, 2, 1);
             v.m_t1->fld_45355 = 100.0;
         },
         {"Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a spouse."}},
        {"Schedule 15 at 16 with a spouse of 17",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOB = QDate(2009, 2, 1);
             v.m_t1->fld_nMaritalStatus = 1;
             v.m_t1->fld_DOBSpouse = QDate(2008, 2, 1);
             v.m_t1->fld_45355 = 100.0;
         },
         {"Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18."}},
        {"Schedule 15 of a new immigrant",
         [](ReturnValidation& v) {
             v.m_t1->fld_DOEntry = QDate(2025, 6, 1);
             v.m_t1->fld_45355 = 100.0;
         },
         {"Schedule 15 cannot be claimed by a new immigrant tax payer."}},
        {"T1212 deferred benefits without Schedule 3",
         [](ReturnValidation& v) { v.add<TaxData_T1212New>(18)->fld_65210 = 10.0; },
         {"Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3."}},
        // The same message from the T936 check and from the supporting-field check after it.
        {"T936 68080 without farming or other deductions",
         [](ReturnValidation& v) { v.add<TaxData_T936New>(32)->fld_68080 = 100.0; }, {kT936For68080, kT936For68080}},
        {"T936 68100 without its lines",
         [](ReturnValidation& v) { v.add<TaxData_T936New>(32)->fld_68100 = 100.0; },
         {"Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or 25100 of form T1.",
          "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or 25100 of form "
          "T1."}},
        {"supporting 68100 above the T936",
         [](ReturnValidation& v) {
             v.add<TaxData_T936New>(32)->fld_68100 = 100.0;
             v.m_t1->fld_130 = 500.0;
             v.m_t1->m_dSupport68100Total = 400.0;
         },
         {"The supporting field 68100 is claimed for line 13000, 25100 of form T1, or for box 26 of T3 tax slip, or "
          "box 24, 28 of T4A tax slip, or in form T5013, T1163, and T2042. Please also enter the full amount of field "
          "68100 in form T936."}},
        {"T936 68140 and 68150 without Schedule 3",
         [](ReturnValidation& v) {
             auto* t936 = v.add<TaxData_T936New>(32);
             t936->fld_68140 = 10.0;
             t936->fld_68150 = 10.0;
             v.m_t1->m_dSupport68150Total = 30.0;
         },
         {"Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field 17599/17600 of "
          "Schedule 3.",
          "Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.",
          "The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter the full amount of field "
          "68150 in form T936."}},
        {"supporting 68110 without T936",
         [](ReturnValidation& v) {
             v.m_t1->fld_130 = 10.0;
             v.m_t1->m_dSupport68110Total = 10.0;
         },
         {"Please include form T936 in the tax return since supporting field 68100/68110 is claimed for line 13000 of "
          "T1."}},
        {"supporting 68080 without T936 or its lines",
         [](ReturnValidation& v) { v.m_t1->m_dSupport68080Total = 10.0; }, {kT936For68080}},
        {"status under the Indian Act without T90", [](ReturnValidation& v) { v.m_t1->fld_bIndianAct = true; },
         {"Please add form [T90] into return to report tax-exempted income."}},
        {"HBP repayment below last year's minimum",
         [](ReturnValidation& v) {
             v.m_t1->fld_RRSP_HBPRepay_LYA = 500.0;
             v.m_t1->fld_ws_129.fld_ws_5508 = 400.0;
         },
         {"RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment."}},
        {"LLP repayment below last year's minimum",
         [](ReturnValidation& v) { v.m_t1->fld_RRSP_LLPRepay_LYA = 500.0; },
         {"RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment."}},
        {"fuel charge credit without farming", [](ReturnValidation& v) { v.m_person->GetTaxForm(193, 0, true); },
         {"Form T2043 needs farming income in the return, otherwise, remove form T2043."}},
        {"bankrupt with an HBP repayment",
         [](ReturnValidation& v) {
             v.m_t1->fld_bBankrupt = true;
             v.m_t1->fld_BankruptDate = QDate(2025, 6, 30);
             v.m_t1->fld_ws_129.fld_ws_5508 = 100.0;
         },
         {"Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field 12900 on page 2 of "
          "T1."}},
        {"pension splitting while single without a spouse SIN",
         [](ReturnValidation& v) { v.add<TaxData_T1032_New>(118); },
         {"Please remove T1032 of Split Pension Income, or confirm a separation with spouse for less than 90 days in "
          "the tax year on page 1 of T1.",
          "Please enter spouse social insurance number on page 1 of T1 as required by form T1032."}},
        {"pensioner's retirement compensation above other income",
         [](ReturnValidation& v) {
             v.m_t1->fld_nMaritalStatus = 0;
             v.m_t1->fld_SinNumOfSpouse = "130692544";
             auto* t1032 = v.add<TaxData_T1032_New>(118);
             t1032->fld_IsPensioner = 0;
             t1032->fld_68026 = 100.0;
             t1032->fld_68040 = 300.0;
             t1032->fld_68050 = 100.0;
         },
         {"Field 68026 of form T1032 cannot be greater than field 13000 of T1.",
          "Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032."}},
        {"split income above its lines",
         [](ReturnValidation& v) {
             auto* t1206 = v.add<TaxData_T1206New>(29);
             t1206->fld_6835 = 100.0;
             t1206->fld_6834 = 100.0;
             t1206->fld_6836 = 100.0;
         },
         {"Field 68330 in form T1206 can NOT be greater than field 12000 of T1.",
          "Field 68340 in form T1206 can NOT be greater than field 12010 of T1.",
          "Field 68360 of form T1206 cannot be greater than field 23200 of T1."}},
        {"minimum tax lines without their T1 lines",
         [](ReturnValidation& v) {
             auto* t691 = v.add<TaxData_T691New>(31);
             t691->fld_6782 = 10.0;
             t691->fld_6783 = 10.0;
             t691->fld_6784 = 10.0;
             t691->fld_67860 = 10.0;
             t691->fld_67924 = 10.0;
             t691->fld_67926 = 10.0;
             t691->fld_67922 = 10.0;
         },
         {"Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.",
          "You cannot enter an amount at line 6783 in T691 while there is no amount claimed at line 12600 in T1.",
          "You cannot enter an amount at line 6784 in T691 while there is no amount claimed at field 12200, 22100 or "
          "23200 in T1.",
          "You cannot enter an amount at line 6786 in T691 while there is no amount claimed at line 22100, 22400 or "
          "23200 in T1.",
          "Field 67924 of form T691 requires an amount at field 22100 of T1 return.",
          "Field 67926 of form T691 requires an amount at field 22900 of T1 return.",
          "Field 67922 of form T691 cannot be greater than field 25300 of T1 return."}},
        {"supporting minimum tax fields above T691",
         [](ReturnValidation& v) {
             v.add<TaxData_T691New>(31);
             v.m_t1->fld_221 = 100.0;
             v.m_t1->fld_ws_6782 = 10.0;
             v.m_t1->fld_ws_6783 = 10.0;
             v.m_t1->fld_ws_6784 = 10.0;
             v.m_t1->fld_ws_6786 = 10.0;
         },
         {"Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full amount of field 6782 is "
          "NOT entered in Alternative Minimum Tax form T691.",
          "Supporting field 67830 for field 12600 of T1 is entered, however the full amount of field 6783 is NOT "
          "entered in Alternative Minimum Tax form T691.",
          "Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however the full amount of field "
          "6784 is NOT entered in Alternative Minimum Tax form T691.",
          "Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however the full amount of field "
          "6786 is NOT entered in Alternative Minimum Tax form T691."}},
        {"supporting minimum tax fields without T691",
         [](ReturnValidation& v) {
             v.m_t1->fld_ws_6782 = 10.0;
             v.m_t1->fld_ws_6783 = 10.0;
             v.m_t1->fld_ws_6784 = 10.0;
             v.m_t1->fld_ws_6786 = 10.0;
         },
         {"Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.",
          "Claiming supporting field 67830 requires an amount at line 12600 of T1.",
          "Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of T1.",
          "Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of T1."}},
        {"RESP payments transferred above other income",
         [](ReturnValidation& v) {
             auto* t1172 = v.add<TaxData_T1172New>(17);
             t1172->fld_68270 = 60.0;
             t1172->fld_68280 = 50.0;
             v.m_t1->fld_130 = 100.0;
         },
         {"Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1."}},
        {"tax shelter supporting field above T5004",
         [](ReturnValidation& v) {
             v.add<TaxData_T5004>(55)->fld_6765 = 10.0;
             v.m_t1->m_dSupport67650Total = 100.0;
         },
         {"The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, 23200 of form T1, or in "
          "form T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full amount of field 6765 in form "
          "T5004."}},
        {"work-at-home expenses without line 22900", [](ReturnValidation& v) { v.m_person->GetTaxForm(179, 0, true); },
         {"Please remove form T777/T777S or TL2 from the tax return, because there is no work expense claimed on line "
          "22900 of T1."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.setup(*this);
        EXPECT_EQ(returnMessages(), row.expected);
    }
}

TEST_F(ReturnValidation, ProvinceMessagesStandBetweenTheSpouseChecksAndTheCapitalChecks)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    HookRecorder::clear();
    ASSERT_TRUE(m_person->m_TaxMgr.LoadProvince(12, false));
    ASSERT_TRUE(m_person->m_TaxMgr.LoadProvince(10, false));
    m_t1->fld_314 = 100.0;                               // before the managers
    m_person->GetTaxForm(179, 0, true);                  // after them
    EXPECT_EQ(returnMessages(),
              (Texts{"Field 31400 of T1 is too much according to other entries in tax return.", "message of 10",
                     "message of 12",
                     "Please remove form T777/T777S or TL2 from the tax return, because there is no work expense "
                     "claimed on line 22900 of T1."}));
    m_person->m_TaxMgr.UnloadAll();
    HookRecorder::clear();
}

TEST_F(ReturnValidation, ValidatingAFilledReturnChangesNothing)
{
    auto couple = newReturn(14, 9);
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData* p = couple->GetTaxDataByIndex(index);
        TaxData_T1New* t1 = p->GetT1();
        ASSERT_TRUE(t1);
        t1->fld_LastName = "";
        t1->fld_314 = 100.0;
        t1->fld_ws_6782 = 10.0;
        t1->fld_ws_bTaxBnfry = true;
        qobject_cast<TaxData_T936New*>(p->GetTaxForm(32, 0, true))->fld_68080 = 100.0;
        qobject_cast<TaxData_T1032_New*>(p->GetTaxForm(118, 0, true))->fld_68026 = 10.0;
        qobject_cast<TaxData_Sch5*>(p->GetTaxForm(6, 0, true))->fld_30300 = 300.0;
        p->GetTaxForm(193, 0, true);
    }
    ReturnFileData before(couple->GetPerFormProvince());
    before = *couple;
    const auto forms1 = formList(*couple->GetTaxDataByIndex(ReturnFileData::kPerson1));
    const auto forms2 = formList(*couple->GetTaxDataByIndex(ReturnFileData::kPerson2));
    ASSERT_FALSE(couple->IsChanged(before));

    int groups = 0;
    for (unsigned char flags : {0, 1, 2, 3, 4, 7})
        for (bool second : {false, true}) {
            std::list<ValidationGroup> list;
            QString name;
            groups += couple->ValidatePerson(flags, list, name, second);
        }
    EXPECT_GT(groups, 0);
    EXPECT_FALSE(couple->IsChanged(before));
    EXPECT_EQ(formList(*couple->GetTaxDataByIndex(ReturnFileData::kPerson1)), forms1);
    EXPECT_EQ(formList(*couple->GetTaxDataByIndex(ReturnFileData::kPerson2)), forms2);
}

TEST(ValidationGroupMessages, AppendKeepsOrderAndFormats)
{
    ValidationGroup g(ValidationGroup::Form, 31);
    g.AppendMessage("first");
    g.AppendFormattedMessage("Please remove %s.", "form CPT20");
    g.AppendFormattedMessage("There is no [%s] tax slip in the return.", "T4");
    EXPECT_EQ(g.messages.size(), 3u);
    EXPECT_EQ(g.messages.front(), "first");
    EXPECT_EQ(*std::next(g.messages.begin()), "Please remove form CPT20.");
    EXPECT_EQ(g.messages.back(), "There is no [T4] tax slip in the return.");
}

TEST_F(ReturnValidation, SlipSummaryOfAPersonWithoutSlips)
{
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(m_data->WriteSlipSummary(out), 0);
    out.flush();
    EXPECT_EQ(text, QStringLiteral("*this summary is only for purpose of return preparation check, not "
                                   "accurate/full*<br><br>\n<b>There are totally 0 tax slip(s)</b><br><br>\n"));
}
