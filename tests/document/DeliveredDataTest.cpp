// Applying the tax data the authority delivered: what each choice brings into the return, what
// is left alone, and that applying again gives the same return rather than a doubled one.
#include "DeliveredTaxData.h"
#include "DocumentTestSupport.h"
#include "FormFieldsByName.h"
#include "HookRecorder.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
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
        d.instalmentAmount = "1,250.50";
        d.fedTuitionCarryForward[CString("2024")] = "3200";
        d.provTuitionCarryForward[CString("2024")] = "1800.25";
        d.fedTuitionCarryForward[CString("2023")] = "999";
        d.rrspDeductionLimit = "15000";
        d.rrspUnusedContributions = "2000";
        d.hbpRepayment[CString("2025")] = "1000";
        d.llpRepayment[CString("2025")] = "500";
        d.fhsaParticipationRoom = "8000";
        d.fhsaContributions = "3000";
        auto receipt = std::make_unique<TaxSlipRRSPReceipt>();
        receipt->spousal = "0.1";
        receipt->amountFirst60Days = "100";
        d.slips.push_back(std::move(receipt));
        auto t4 = std::make_unique<TaxSlip>(1);
        t4->boxes[CString("box_14")] = "52000";
        d.slips.push_back(std::move(t4));
        auto t5008 = std::make_unique<TaxSlipT5008>();
        t5008->proceeds = "900";
        d.slips.push_back(std::move(t5008));
    }

    int countForms(int type) const { return m_person->CountFormsOfType(type); }

    std::unique_ptr<ReturnFileData> m_data;
    IndividualTaxData* m_person = nullptr;
    TaxData_T1New* m_t1 = nullptr;
    TDDTaxDataOnePerson m_delivered;
};

} // namespace

TEST_F(DeliveredData, EverythingChosenFillsTheReturnForm)
{
    DataAFR all;
    all.bFillAll = true;
    EXPECT_EQ(m_person->ApplyAutoFillSlips(m_delivered, all), 0);
    EXPECT_DOUBLE_EQ(m_t1->fld_476, 1250.5);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 3200.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtProv_LYA, 1800.25);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_limit_LYA, 15000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_Unused_LYA, 2000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_HBPRepay_LYA, 1000.0);
    EXPECT_DOUBLE_EQ(m_t1->fld_RRSP_LLPRepay_LYA, 500.0);
    EXPECT_TRUE(m_t1->fld_AFRFlag.isChecked());
    EXPECT_EQ(m_t1->fld_AFRDate.value, QDate(2026, 3, 2));
    auto* sch15 = qobject_cast<TaxData_Sch15*>(m_person->GetTaxForm(205, 0, false));
    ASSERT_TRUE(sch15);
    EXPECT_DOUBLE_EQ(sch15->fld_ParticipationRoom, 8000.0);
    EXPECT_DOUBLE_EQ(sch15->fld_UnusedContrib, 0.0);
    EXPECT_DOUBLE_EQ(sch15->fld_Contributions, 3000.0);
    // The delivered T4 becomes a slip of the person with its box; the kinds without a slip class
    // here (the RRSP receipt, the T5008) add none.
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
    instalments.bInstalment = true;
    m_person->ApplyAutoFillSlips(m_delivered, instalments);
    EXPECT_DOUBLE_EQ(m_t1->fld_476, 1250.5);
    EXPECT_DOUBLE_EQ(m_t1->fld_TuitionUnusedAmtFed_LYA, 22.0);
}

TEST_F(DeliveredData, AmountsNotDeliveredChangeNothing)
{
    m_t1->fld_RRSP_limit_LYA = 33.0;
    m_t1->fld_RRSP_Unused_LYA = 34.0;
    m_t1->fld_RRSP_HBPRepay_LYA = 44.0;
    TDDTaxDataOnePerson sparse;
    sparse.hbpRepayment[CString("2024")] = "700";  // another year's repayment is not this year's
    DataAFR all;
    all.bFillAll = true;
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
    all.bFillAll = true;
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
    tuition.bTuition = true;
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
    TDDTaxDataOnePerson d;
    d.llpRepayment[CString("2025")] = "1,000.50";
    EXPECT_DOUBLE_EQ(d.GetLLPRequiredRepayment(CString("2025")), 1000.5);
    EXPECT_DOUBLE_EQ(d.GetLLPRequiredRepayment(CString("2024")), 0.0);
    EXPECT_DOUBLE_EQ(d.GetTDDFedTuitionCarryForward(CString("2024")), 0.0);
    FhsaPlanAmounts fhsa;
    EXPECT_FALSE(d.LoadTDDFHSAPlanAmounts(fhsa));
    d.fhsaUnusedContributions = "0";
    EXPECT_TRUE(d.LoadTDDFHSAPlanAmounts(fhsa));

    DataAFR choices;
    choices.slipKinds = {1, 23};
    EXPECT_TRUE(choices.IsSlipSelected(23));
    EXPECT_FALSE(choices.IsSlipSelected(8));
    EXPECT_FALSE(choices.IsTuitionSelected());
    choices.bFillAll = true;
    EXPECT_TRUE(choices.IsSlipSelected(8));
    EXPECT_TRUE(choices.IsHBPLLPSelected());
}

TEST_F(DeliveredData, DeliveredSlipsKeepTheirImportedEarningsAndTheBoxesTheReturnKeeps)
{
    TDDTaxDataOnePerson d;
    auto t4 = std::make_unique<TaxSlip>(1);
    t4->boxes[CString("box_14")] = "80000";
    t4->boxes[CString("box_24")] = "1000";
    t4->boxes[CString("box_40")] = "900";
    d.slips.push_back(std::move(t4));
    auto t5 = std::make_unique<TaxSlip>(8);
    t5->boxes[CString("box_9909")] = "250";
    t5->boxes[CString("box_curcy_name")] = "usd";
    d.slips.push_back(std::move(t5));
    DataAFR all;
    all.bFillAll = true;
    m_person->ApplyAutoFillSlips(d, all);
    ASSERT_EQ(m_person->slips().size(), 2u);
    const CTaxData_Form* t4slip = m_person->slips().front()->pForm;
    const CTaxData_Form* t5slip = m_person->slips().back()->pForm;
    using FormFieldsByName::flag;
    using FormFieldsByName::number;
    EXPECT_EQ(number(t4slip, "box_40"), 0.0);
    EXPECT_TRUE(flag(t4slip, "box_bOverwrite_box_24"));
    EXPECT_FALSE(flag(t4slip, "box_bOverwrite_box_26"));
    // The T5 is corrected at once: box 13 = 250 and the US rate 1.3978.
    EXPECT_EQ(number(t5slip, "box_13"), 250.0);
    EXPECT_EQ(number(t5slip, "box_curcy_rate"), 1.3978);
    // The next calculation keeps the imported box 24 (box 14 would have given the 65700 maximum).
    m_data->Calculate(-1, nullptr);
    EXPECT_EQ(number(t4slip, "box_24"), 1000.0);
    // Box 26 was not delivered: it takes box 14, 80000, below the 81200 maximum.
    EXPECT_EQ(number(t4slip, "box_26"), 80000.0);
}
