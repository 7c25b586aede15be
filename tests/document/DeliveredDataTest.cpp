// Applying the tax data the authority delivered: what each choice brings into the return, what
// is left alone, and that applying again gives the same return rather than a doubled one.
#include "DataAFR.h"
#include "DocumentTestSupport.h"
#include "FormFieldsByName.h"
#include "HookRecorder.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxFormEntry.h"
#include "TddXmlFixtures.h"
#include <algorithm>

namespace {

class DeliveredData : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_data = newReturn(14);
        m_person = m_data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        m_t1 = m_person->GetT1();
        ASSERT_TRUE(m_t1);
        fillDelivered(m_delivered);
    }

    static void fillDelivered(TDDTaxDataOnePerson& d)
    {
        using tddxml::box;
        const std::string groups =
            "<Summary><InstalmentAmount>1,250.50</InstalmentAmount>"
            "<CanadaTrainingCreditLimitAmount>750</CanadaTrainingCreditLimitAmount>"
            "<RegisteredRetirementSavingsPlan><DeductionLimitAmount>15000</DeductionLimitAmount>"
            "<UnusedContributionAmount>2000</UnusedContributionAmount></RegisteredRetirementSavingsPlan>"
            "<HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount><RequiredRepayment year=\"2025\">1000"
            "</RequiredRepayment></HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan>"
            "<LifeLongLearningPlan><LifeLongLearningPlanRequiredRepaymentAmount><RequiredRepayment year=\"2025\">500"
            "</RequiredRepayment></LifeLongLearningPlanRequiredRepaymentAmount></LifeLongLearningPlan>"
            "<FHSAPlan><FHSAAnnualLimitPriorYearAmount>8000</FHSAAnnualLimitPriorYearAmount>"
            "<FHSACarryforwardAmountCurrentYear>2500</FHSACarryforwardAmountCurrentYear>"
            "<FHSAUnusedContributionsAmount>0</FHSAUnusedContributionsAmount>"
            "<FHSAContributionAmount>3000</FHSAContributionAmount></FHSAPlan></Summary>"
            "<CarryOver><FederalTuitionEducationTextBookAmounts>"
            "<A><TaxYear>2024</TaxYear><CarryForwardAvailableAmount>3200</CarryForwardAvailableAmount></A>"
            "<A><TaxYear>2023</TaxYear><CarryForwardAvailableAmount>999</CarryForwardAvailableAmount></A>"
            "</FederalTuitionEducationTextBookAmounts><ProvincialTuitionEducationTextBookAmounts>"
            "<A><TaxYear>2024</TaxYear><CarryForwardAvailableAmount>1800.25</CarryForwardAvailableAmount></A>"
            "</ProvincialTuitionEducationTextBookAmounts></CarryOver>"
            "<Slips><RRSPContributionReceiptSlip><RRSPSpouseContributionIndicator>0.1</RRSPSpouseContributionIndicator>"
            "<PriorYearRRSPContributionAmount>100</PriorYearRRSPContributionAmount></RRSPContributionReceiptSlip>"
            "<T4Slip>"
            + box("EmploymentIncomeAmount", "14", "52000") + "</T4Slip><T5008Slip>" + box("Settlement", "21", "900")
            + "</T5008Slip></Slips>";
        ASSERT_EQ(tddxml::parse(d, tddxml::item(groups)), 0);
    }

    int countForms(int type) const { return m_person->CountFormsOfType(type); }

    std::unique_ptr<ReturnFileData> m_data;
    IndividualTaxData* m_person = nullptr;
    TaxData_T1New* m_t1 = nullptr;
    TDDTaxDataOnePerson m_delivered{2025};
};

} // namespace

TEST_F(DeliveredData, EverythingChosenFillsTheReturnForm)
{
    DataAFR all;
    all.fld_iFillOption = 0;
    EXPECT_EQ(m_person->ApplyAutoFillSlips(m_delivered, all), 0);
    EXPECT_DOUBLE_EQ(m_t1->fld_476, 1250.5);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 3200.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtProv_LYA, 1800.25);
    // Schedule 11 is added with the training credit limit and the federal carry-forward.
    const CTaxData_Form* sch11 = m_person->GetTaxForm(11, 0, false);
    ASSERT_TRUE(sch11);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch11, "fld_CTC_limit"), 750.0);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(sch11, "fld_Unused"), 3200.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_limit_LYA, 15000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_Unused_LYA, 2000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_HBPRepay_LYA, 1000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_LLPRepay_LYA, 500.0);
    EXPECT_TRUE(m_t1->fld_AFRFlag.isChecked());
    EXPECT_EQ(m_t1->fld_AFRDate.value, QDate(2026, 3, 2));
    auto* sch15 = qobject_cast<TaxData_Sch15*>(m_person->GetTaxForm(205, 0, false));
    ASSERT_TRUE(sch15);
    // This year's room: the annual limit 8000 and the carry-forward 2500 into this year.
    EXPECT_DOUBLE_EQ(sch15->fld_ParticipationRoom, 10500.0);
    EXPECT_DOUBLE_EQ(sch15->fld_UnusedContrib, 0.0);
    // The delivered contributions are the prior year's: this year's stay as entered.
    EXPECT_DOUBLE_EQ(sch15->fld_Contributions, 0.0);
    // The delivered T4 becomes a slip of the person with its box; the kinds without a slip form
    // (the RRSP receipt, the T5008) add none.
    ASSERT_EQ(m_person->slips().size(), 1u);
    EXPECT_EQ(m_person->slips().front()->nType, 1);
    EXPECT_DOUBLE_EQ(FormFieldsByName::number(m_person->slips().front()->pForm, "box_14"), 52000.0);
}

TEST_F(DeliveredData, WhatIsNotChosenIsLeftAlone)
{
    m_t1->fld_476 = 11.0;
    m_t1->fld_TuitionUnusedAmtFed_LYA = 22.0;
    m_t1->fld_RRSP_limit_LYA = 33.0;
    m_t1->fld_RRSP_HBPRepay_LYA = 44.0;
    DataAFR none;
    m_person->ApplyAutoFillSlips(m_delivered, none);
    EXPECT_DOUBLE_EQ(m_t1->fld_476, 11.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 22.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_limit_LYA, 33.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_HBPRepay_LYA, 44.0);
    // The FHSA amounts and the auto-fill mark of the return form come whatever was chosen.
    EXPECT_EQ(countForms(205), 1);
    EXPECT_TRUE(m_t1->fld_AFRFlag.isChecked());

    DataAFR instalments;
    instalments.fld_bInstalment = true;
    m_person->ApplyAutoFillSlips(m_delivered, instalments);
    EXPECT_DOUBLE_EQ(m_t1->fld_476, 1250.5);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 22.0);
}

TEST_F(DeliveredData, AmountsNotDeliveredChangeNothing)
{
    m_t1->fld_RRSP_limit_LYA = 33.0;
    m_t1->fld_RRSP_Unused_LYA = 34.0;
    m_t1->fld_RRSP_HBPRepay_LYA = 44.0;
    TDDTaxDataOnePerson sparse(2025);
    // Another year's repayment is not this year's.
    ASSERT_EQ(tddxml::parse(sparse, tddxml::item("<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>"
                                                 "<RequiredRepayment year=\"2024\">700</RequiredRepayment>"
                                                 "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary>")),
              0);
    DataAFR all;
    all.fld_iFillOption = 0;
    m_person->ApplyAutoFillSlips(sparse, all);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_limit_LYA, 33.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_Unused_LYA, 34.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_HBPRepay_LYA, 44.0);
    EXPECT_EQ(countForms(205), 0);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 0.0);
}

TEST_F(DeliveredData, ApplyingAgainDoublesNothing)
{
    DataAFR all;
    all.fld_iFillOption = 0;
    m_person->ApplyAutoFillSlips(m_delivered, all);
    ReturnFileData afterFirst(m_data->GetPerFormProvince());
    afterFirst = *m_data;
    const size_t forms = m_person->forms().size();
    const size_t slips = m_person->slips().size();
    m_person->ApplyAutoFillSlips(m_delivered, all);
    EXPECT_FALSE(m_data->IsChanged(afterFirst));
    EXPECT_EQ(m_person->forms().size(), forms);
    EXPECT_EQ(m_person->slips().size(), slips);
    EXPECT_EQ(countForms(205), 1);
}

TEST_F(DeliveredData, TheCurrentPersonTakesItAndTheProvinceHearsOfTheTuition)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    HookRecorder::clear();
    auto couple = newReturn(14, 10);
    couple->SetCurrentIndex(ReturnFileData::kPerson2);
    DataAFR tuition;
    tuition.fld_bTuition = true;
    EXPECT_EQ(couple->ApplyAutoFillData(m_delivered, tuition), 0);
    EXPECT_DOUBLE_EQ(couple->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1()->fld_TuitionUnusedAmtProv_LYA,
                     1800.25);
    EXPECT_DOUBLE_EQ(couple->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_TuitionUnusedAmtProv_LYA, 0.0);
    const auto calls = HookRecorder::calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "10:setProvAmountClaimed"), calls.end());
    couple.reset();
    HookRecorder::clear();
}

TEST(DeliveredTaxData, AmountsByYearAndChoices)
{
    TDDTaxDataOnePerson d(2025);
    ASSERT_EQ(tddxml::parse(d, tddxml::item("<Summary><LifeLongLearningPlan><LifeLongLearningPlanRequiredRepaymentAmount>"
                                            "<RequiredRepayment year=\"2025\">1,000.50</RequiredRepayment>"
                                            "</LifeLongLearningPlanRequiredRepaymentAmount></LifeLongLearningPlan></Summary>")),
              0);
    EXPECT_DOUBLE_EQ(d.GetLLPRequiredRepayment("2025"), 1000.5);
    EXPECT_DOUBLE_EQ(d.GetLLPRequiredRepayment("2024"), 0.0);
    EXPECT_DOUBLE_EQ(d.GetTDDFedTuitionCarryForward("2024"), 0.0);
    EXPECT_FALSE(d.LoadTDDFHSAPlanAmounts());

    DataAFR choices;
    choices.fld_bT4 = true;
    choices.fld_bT1204 = true;
    EXPECT_TRUE(choices.IsSlipSelected(23));
    EXPECT_FALSE(choices.IsSlipSelected(8));
    EXPECT_FALSE(choices.IsTuitionSelected());
    choices.fld_iFillOption = 0;
    EXPECT_TRUE(choices.IsSlipSelected(8));
    EXPECT_TRUE(choices.IsHBPLLPSelected());
}

TEST_F(DeliveredData, DeliveredSlipsKeepTheirImportedEarningsAndTheBoxesTheReturnKeeps)
{
    using tddxml::box;
    TDDTaxDataOnePerson d(2025);
    ASSERT_EQ(tddxml::parse(d, tddxml::item("<Slips><T4Slip>" + box("E", "14", "80000") + box("I", "24", "1000")
                                            + box("P", "40", "900") + "</T4Slip><T5Slip>" + box("Interest", "13", "250")
                                            + box("Currency", "27", "USD") + "</T5Slip></Slips>")),
              0);
    DataAFR all;
    all.fld_iFillOption = 0;
    m_person->ApplyAutoFillSlips(d, all);
    ASSERT_EQ(m_person->slips().size(), 2u);
    const CTaxData_Form* t4slip = m_person->slips().front()->pForm;
    const CTaxData_Form* t5slip = m_person->slips().back()->pForm;
    using FormFieldsByName::flag;
    using FormFieldsByName::number;
    // Box 40 is the return's own: the delivered figure is only reported.
    EXPECT_EQ(number(t4slip, "box_40"), 0.0);
    EXPECT_TRUE(flag(t4slip, "box_bOverwrite_box_24"));
    EXPECT_FALSE(flag(t4slip, "box_bOverwrite_box_26"));
    // The T5 is recalculated at once: box 13 = 250. The currency (box 27) is reported, not
    // filled, so the amounts stand in Canadian dollars at the rate 1.
    EXPECT_EQ(number(t5slip, "box_13"), 250.0);
    EXPECT_EQ(number(t5slip, "box_curcy_rate"), 1.0);
    // The next calculation keeps the imported box 24 (box 14 would have given the 65700 maximum).
    m_data->Calculate(-1, nullptr);
    EXPECT_EQ(number(t4slip, "box_24"), 1000.0);
    // Box 26 was not delivered: it takes box 14, 80000, below the 81200 maximum.
    EXPECT_EQ(number(t4slip, "box_26"), 80000.0);
}

namespace {

// Two T4s, a T1204 and three T5008 records, as the authority delivers them.
std::string slipsDelivery()
{
    using tddxml::box;
    std::string slips = "<Slips>";
    slips += "<T4Slip><EmployerName>North Mill</EmployerName>" + box("E", "14", "41000") + box("T", "22", "6000") + "</T4Slip>";
    slips += "<T4Slip><EmployerName>South Mill</EmployerName>" + box("E", "14", "9000") + "</T4Slip>";
    slips += "<T1204Slip><PayerName>Public Works</PayerName>" + box("S", "82", "1000") + box("G", "84", "500.25")
             + "</T1204Slip>";
    const char* const records[3][5] = {{"10", "ACME CORP", "1200", "1500", "3"},
                                       {"20", "BETA LTD", "800", "700", "3"},
                                       {"30", "GAMMA INC", "3000", "3600", "3"}};
    for (const auto& r : records)
        slips += "<T5008Slip>" + box("Q", "16", r[0]) + box("I", "17", r[1]) + box("B", "20", r[2]) + box("S", "21", r[3])
                 + box("R", "11", r[4]) + "</T5008Slip>";
    return tddxml::prefixed(tddxml::item(slips + "</Slips>"), "tdd");
}

struct Counts {
    int t4 = 0;
    int markedT4 = 0;
    int t1204 = 0;
    int statements = 0;
    int rows = 0;
    bool operator==(const Counts& o) const
    {
        return t4 == o.t4 && markedT4 == o.markedT4 && t1204 == o.t1204 && statements == o.statements && rows == o.rows;
    }
};

Counts countsOf(IndividualTaxData& person)
{
    Counts c;
    for (const TaxFormEntry* e : person.slips()) {
        if (e->nType == 1) {
            ++c.t4;
            c.markedT4 += (e->pForm->flags() & 1) ? 1 : 0;
        }
        c.t1204 += e->nType == 23 ? 1 : 0;
    }
    c.statements = person.CountFormsOfType(125);
    if (auto* sch3 = qobject_cast<TaxData_Sch3*>(person.GetTaxForm(4, 0, false)))
        c.rows = sch3->extraRowCount();
    return c;
}

} // namespace

TEST_F(DeliveredData, ApplyingAgainAndAfterReopeningDoublesNothing)
{
    // A slip typed by hand and two share rows typed on Schedule 3.
    TaxFormEntry* hand = m_person->NewSlipEntry(1, 0, 0);
    ASSERT_TRUE(hand);
    qobject_cast<TaxData_Slip_T4*>(hand->pForm)->box_14 = 1234.0;
    auto* sch3 = qobject_cast<TaxData_Sch3*>(m_person->GetTaxForm(4, 0, true));
    ASSERT_TRUE(sch3);
    sch3->AllocateMoreEquityEntries(2);
    sch3->extraRow(0).fld_name = "HAND ONE";
    sch3->extraRow(1).fld_name = "HAND TWO";

    TDDTaxDataOnePerson delivered(2025);
    ASSERT_EQ(tddxml::parse(delivered, slipsDelivery()), 0);
    ASSERT_EQ(delivered.slipCount, 6);
    DataAFR all;
    all.fld_iFillOption = 0;
    EXPECT_EQ(m_data->ApplyAutoFillData(delivered, all), 0);

    const Counts expected{3, 2, 1, 1, 5};
    EXPECT_TRUE(countsOf(*m_person) == expected);
    // The new rows come last, each with the quantity of box 16 (not box 11, the recipient type),
    // the identification of box 17, the book value of box 20 and the settlement of box 21.
    const double quantities[3] = {10, 20, 30};
    const char* const names[3] = {"ACME CORP", "BETA LTD", "GAMMA INC"};
    const double costs[3] = {1200, 800, 3000};
    const double proceeds[3] = {1500, 700, 3600};
    // The calculation after the application works each row's gain: proceeds - cost - outlays,
    // 1500 - 1200 = 300, 700 - 800 = -100, 3600 - 3000 = 600.
    const double gains[3] = {300, -100, 600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(sch3->extraRow(2 + i).fld_gain.value, gains[i]);
        const StructForMoreS3EquityTransaction& row = sch3->extraRow(2 + i);
        EXPECT_DOUBLE_EQ(row.fld_num.value, quantities[i]);
        EXPECT_EQ(row.fld_name.value, names[i]);
        EXPECT_DOUBLE_EQ(row.fld_costbase.value, costs[i]);
        EXPECT_DOUBLE_EQ(row.fld_disposition.value, proceeds[i]);
    }
    EXPECT_EQ(sch3->extraRow(0).fld_name.value, "HAND ONE");
    // The statement of the T1204: its income worksheet holds 1000 + 500.25, which the
    // calculation takes as gross sales.
    auto* statement = qobject_cast<TaxData_T2125_New*>(m_person->GetTaxForm(125, 0, false));
    if (!statement)
        for (const TaxFormEntry* e : m_person->forms())
            if (e->nType == 125)
                statement = qobject_cast<TaxData_T2125_New*>(e->pForm);
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->flags() & 1u, 1u);
    EXPECT_EQ(statement->fld_mainprod.value, "Government Service Contract");
    EXPECT_EQ(statement->fld_IsBusiOrProf.value, 0);
    EXPECT_DOUBLE_EQ(statement->fld_ws_busi_sales.fld_ws_a.value, 1500.25);
    EXPECT_DOUBLE_EQ(statement->fld_busi_sales.value, 1500.25);
    const double employment = m_t1->fld_101.value;

    // Again: the same return.
    ReturnFileData afterFirst(m_data->GetPerFormProvince());
    afterFirst = *m_data;
    m_data->ApplyAutoFillData(delivered, all);
    EXPECT_TRUE(countsOf(*m_person) == expected);
    EXPECT_FALSE(m_data->IsChanged(afterFirst));

    // After a save and reopen, again the same.
    const QString file = path(QStringLiteral("afr.r25"));
    ASSERT_EQ(m_data->SaveFile(file, formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> reopened;
    ASSERT_EQ(open(file, reopened), 0);
    ASSERT_TRUE(reopened);
    IndividualTaxData* person = reopened->GetTaxDataByIndex(ReturnFileData::kPerson1);
    EXPECT_TRUE(countsOf(*person) == expected);
    reopened->ApplyAutoFillData(delivered, all);
    EXPECT_TRUE(countsOf(*person) == expected);
    EXPECT_DOUBLE_EQ(person->GetT1()->fld_101.value, employment);
    EXPECT_EQ(person->autoFilledRows().size(), 3u);
    auto* sch3Again = qobject_cast<TaxData_Sch3*>(person->GetTaxForm(4, 0, false));
    ASSERT_TRUE(sch3Again);
    EXPECT_EQ(sch3Again->extraRow(1).fld_name.value, "HAND TWO");
    EXPECT_DOUBLE_EQ(sch3Again->extraRow(4).fld_num.value, 30.0);
    // The hand-entered T4 stays as typed.
    bool handFound = false;
    for (const TaxFormEntry* e : person->slips())
        if (e->nType == 1 && !(e->pForm->flags() & 1))
            handFound = FormFieldsByName::number(e->pForm, "box_14") == 1234.0;
    EXPECT_TRUE(handFound);
}

TEST_F(DeliveredData, AKindNotChosenIsNeitherRemovedNorAdded)
{
    TDDTaxDataOnePerson delivered(2025);
    ASSERT_EQ(tddxml::parse(delivered, slipsDelivery()), 0);
    DataAFR all;
    all.fld_iFillOption = 0;
    m_person->ApplyAutoFillSlips(delivered, all);
    DataAFR onlyT1204;
    onlyT1204.fld_bT1204 = true;
    m_person->ApplyAutoFillSlips(delivered, onlyT1204);
    EXPECT_TRUE(countsOf(*m_person) == (Counts{2, 2, 1, 1, 3}));
}

TEST_F(DeliveredData, RRSPReceiptsGoToTheSpouseFromOneTenth)
{
    // Receipt 1: spousal value 0.1 -> the spouse's totals 100 and 200.
    // Receipt 2: 0.09 -> the contributor's totals 40 and 60.
    // Receipt 3: no indicator -> the contributor's, adding 5 and 0: 45 and 60.
    TDDTaxDataOnePerson delivered(2025);
    ASSERT_EQ(tddxml::parse(delivered, tddxml::item(
                                           "<Slips><RRSPContributionReceiptSlip><RRSPSpouseContributionIndicator>0.1"
                                           "</RRSPSpouseContributionIndicator><PriorYearRRSPContributionAmount>100"
                                           "</PriorYearRRSPContributionAmount><CurrentYearRRSPContributionAmount>200"
                                           "</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>"
                                           "<RRSPContributionReceiptSlip><RRSPSpouseContributionIndicator>0.09"
                                           "</RRSPSpouseContributionIndicator><PriorYearRRSPContributionAmount>40"
                                           "</PriorYearRRSPContributionAmount><CurrentYearRRSPContributionAmount>60"
                                           "</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>"
                                           "<RRSPContributionReceiptSlip><PriorYearRRSPContributionAmount>5"
                                           "</PriorYearRRSPContributionAmount></RRSPContributionReceiptSlip></Slips>")),
              0);
    DataAFR receipts;
    receipts.fld_bRRSPContribution = true;
    m_person->ApplyAutoFillSlips(delivered, receipts);
    const CTaxData_Form* sch7 = m_person->GetTaxForm(7, 0, false);
    ASSERT_TRUE(sch7);
    using FormFieldsByName::number;
    EXPECT_DOUBLE_EQ(number(sch7, "fld_ws_2"), 45.0);
    EXPECT_DOUBLE_EQ(number(sch7, "fld_ws_3"), 60.0);
    EXPECT_DOUBLE_EQ(number(sch7, "fld_ws_spouse_2"), 100.0);
    EXPECT_DOUBLE_EQ(number(sch7, "fld_ws_spouse_3"), 200.0);
    EXPECT_TRUE(m_person->slips().empty());
}

TEST_F(DeliveredData, TheFixtureToolAppliesADeliveryToAFileOnceForAll)
{
    // rstool new, then the same delivery applied twice to the file, then calculated: the two
    // T4s give line 10100 = 41000 + 9000 = 50000 once, and Schedule 3 holds the three rows once.
    const QString file = path(QStringLiteral("tool.r25"));
    ASSERT_EQ(rstool({QStringLiteral("new"), QStringLiteral("--juris"), QStringLiteral("14"), QStringLiteral("-o"), file}),
              0);
    const QString delivery = path(QStringLiteral("delivery.xml"));
    ASSERT_TRUE(writeBytes(delivery, QByteArray::fromStdString(slipsDelivery())));
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(rstool({QStringLiteral("autofill"), file, delivery}), 0);
    QString out;
    ASSERT_EQ(rstool({QStringLiteral("calc"), file, QStringLiteral("--print"), QStringLiteral("fld_101,4:fld_moreentry_num")},
                     &out),
              0);
    const auto values = printedAmounts(out);
    EXPECT_DOUBLE_EQ(values.at(QStringLiteral("fld_101")), 50000.0);
    EXPECT_DOUBLE_EQ(values.at(QStringLiteral("4:fld_moreentry_num")), 3.0);

    // A delivery that is no XML changes nothing.
    ASSERT_TRUE(writeBytes(delivery, QByteArray("Service Unavailable")));
    EXPECT_EQ(rstool({QStringLiteral("autofill"), file, delivery}), 3);
}
