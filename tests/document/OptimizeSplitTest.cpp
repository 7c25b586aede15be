// The return-pair optimisation of a coupled return's working copy.
#include "DataShareAmtDlg.h"
#include "DocumentTestSupport.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"

namespace {
constexpr int kT1032 = 118;
constexpr int kSch9 = 9;

class OptimizeSplit : public DocumentTest {
protected:
    // A deemed resident with 150000 of employment income and 40000 of pension, coupled with a
    // spouse earning 10000. The pensioner's T1032 may split half the pension: 20000. The
    // split starts at 0, kept as entered.
    std::unique_ptr<ReturnFileData> pensionCouple()
    {
        auto data = newReturn(PROV_NR14, PROV_NR14);
        IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
        for (IndividualTaxData* p : {p1, p2})
            p->GetT1()->fld_177 = 2;
        p1->GetT1()->fld_ws_101 = 150000.0;
        p1->GetT1()->fld_ws_11500.fld_ws_otherpension = 40000.0;
        p2->GetT1()->fld_ws_101 = 10000.0;
        auto* split1 = qobject_cast<TaxData_T1032_New*>(p1->GetTaxForm(kT1032, 0, true));
        auto* split2 = qobject_cast<TaxData_T1032_New*>(p2->GetTaxForm(kT1032, 0, true));
        split1->fld_IsPensioner = TaxData_T1032_New::RolePensioner;
        split1->fld_ws_68020.fld_6802 = 40000.0;
        split2->fld_IsPensioner = TaxData_T1032_New::RoleTransferee;
        for (TaxData_T1032_New* s : {split1, split2}) {
            s->fld_E_overwrite = true;
            s->fld_ElectedSplitAmt = 0.0;
        }
        data->Calculate(-1, nullptr);
        return data;
    }

    static double family(const ReturnFileData& data)
    {
        double a = 0, b = 0, total = 0;
        data.GetFamilyResult(a, b, total);
        return total;
    }

    static TaxData_T1032_New* splitOf(ReturnFileData& data, int person)
    {
        return qobject_cast<TaxData_T1032_New*>(data.GetTaxDataByIndex(person)->GetTaxForm(kT1032, 0, false));
    }
};
} // namespace

TEST_F(OptimizeSplit, TheSharedInterestAndCapitalGainsReachLines12100And12700)
{
    auto data = newReturn(PROV_NR14);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1->fld_177 = 2;
    t1->fld_ws_101 = 60000.0;
    t1->fld_121 = 1000.0;
    data->Calculate(-1, nullptr);
    const double before = t1->fld_150.value;
    // 600 of interest and 400 of taxable capital gains moved in: total income 60000 + 1000
    // + 600 + 400 = 62000; the entered line 12100 stays as the user typed it.
    t1->m_shareInterestAdj = 600.0;
    t1->m_shareCapGainAdj = 400.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(before, 61000.0);
    EXPECT_DOUBLE_EQ(t1->fld_150, 62000.0);
    EXPECT_DOUBLE_EQ(t1->fld_121, 1000.0);
    EXPECT_DOUBLE_EQ(t1->fld_127, 400.0);
    // Moved away instead: 61000 - 600 - 400 = 60000.
    t1->m_shareInterestAdj = -600.0;
    t1->m_shareCapGainAdj = -400.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->fld_150, 60000.0);
}

TEST_F(OptimizeSplit, APensionSplitThatLowersTheFamilyResultIsFoundWithinTheMaximum)
{
    auto data = pensionCouple();
    TaxData_T1032_New* split1 = splitOf(*data, ReturnFileData::kPerson1);
    ASSERT_TRUE(split1);
    // Half of the 40000 pension.
    ASSERT_DOUBLE_EQ(split1->fld_MaxSplitPension, 20000.0);
    const double before = family(*data);

    DataShareAmtDlg amounts;
    data->ApplyOptimizedSplit(amounts);

    const double split = split1->fld_ElectedSplitAmt.value;
    EXPECT_GE(split, 0.0);
    EXPECT_LE(split, 20000.0);
    EXPECT_DOUBLE_EQ(splitOf(*data, ReturnFileData::kPerson2)->fld_ElectedSplitAmt, split);
    EXPECT_TRUE(split1->fld_E_overwrite.isChecked());
    // The pensioner's income is taxed at 29 % at the margin, the spouse's at 14.5 %: moving
    // pension across lowers the family's tax, so the result found is strictly lower.
    EXPECT_LT(family(*data), before);
    EXPECT_GT(split, 0.0);
}

TEST_F(OptimizeSplit, DonationsAreDividedOnlyInTheCopyAndTheJointAmountIsKept)
{
    auto data = pensionCouple();
    DataShareAmtDlg amounts;
    amounts.fld_Donation_1 = 1000.0;
    amounts.fld_Donation_2 = 0.0;
    amounts.fld_Donation_3 = 500.0;
    data->ApplyOptimizedSplit(amounts);
    auto* sch9a = qobject_cast<TaxData_Sch9*>(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(kSch9, 0, false));
    auto* sch9b = qobject_cast<TaxData_Sch9*>(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetTaxForm(kSch9, 0, false));
    ASSERT_TRUE(sch9a && sch9b);
    // Person 2's adjustment is always the joint 500 minus person 1's; person 1's lies between
    // -1000 (all of its own given away) and 0 + 500.
    EXPECT_NEAR(sch9a->m_shareDonationAdj + sch9b->m_shareDonationAdj, 500.0, 1e-9);
    EXPECT_GE(sch9a->m_shareDonationAdj, -1000.0);
    EXPECT_LE(sch9a->m_shareDonationAdj, 500.0);
}

TEST_F(OptimizeSplit, AReturnThatIsNotCoupledIsLeftAlone)
{
    auto data = newReturn(PROV_NR14);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1->fld_ws_101 = 60000.0;
    data->Calculate(-1, nullptr);
    const double before = family(*data);
    DataShareAmtDlg amounts;
    amounts.fld_BankInterest_3 = 800.0;
    amounts.fld_Donation_3 = 300.0;
    data->ApplyOptimizedSplit(amounts);
    EXPECT_DOUBLE_EQ(t1->m_shareInterestAdj, 0.0);
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->HasForm(kSch9));
    EXPECT_DOUBLE_EQ(family(*data), before);
}

TEST_F(OptimizeSplit, TheHigherIncomeGivesItsInterestThenItsCapitalGainsToTheLowerOne)
{
    // No T1032 and no donations: only the moves of the first estimate. The giver's taxable
    // income (150000, in the bracket from 114750) is two brackets above the taker's (10000,
    // below 57375). The first step would be 150000 - 114750 = 35250, more than the giver may
    // move (at most 6000), so the estimate is the whole movable amount: interest moves first,
    // then capital gains.
    const struct {
        const char* name;
        double income1, income2;
        double interest1, interest2, interest3, gains1, gains2;
        double interestAdj1, interestAdj2, gainsAdj1, gainsAdj2;
    } cases[] = {
        // Person 1 gives its 1000 of interest and its 2000 of gains.
        {"from person 1", 150000, 10000, 1000, 0, 0, 2000, 0, -1000, 1000, -2000, 2000},
        // Person 2 gives: its 3000 of interest and its half of the unclaimed 600 (300 each at
        // the start), then its 1500 of gains; person 1 keeps its own 300 of the 600.
        {"from person 2", 10000, 150000, 0, 3000, 600, 0, 1500, 300 + 3300, 300 - 3300, 1500, -1500},
    };
    for (const auto& c : cases) {
        auto data = newReturn(PROV_NR14, PROV_NR14);
        TaxData_T1New* t1a = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
        TaxData_T1New* t1b = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
        t1a->fld_177 = 2;
        t1b->fld_177 = 2;
        t1a->fld_ws_101 = c.income1;
        t1b->fld_ws_101 = c.income2;
        data->Calculate(-1, nullptr);
        DataShareAmtDlg amounts;
        amounts.fld_BankInterest_1 = c.interest1;
        amounts.fld_BankInterest_2 = c.interest2;
        amounts.fld_BankInterest_3 = c.interest3;
        amounts.fld_CapGain_1 = c.gains1;
        amounts.fld_CapGain_2 = c.gains2;
        data->ApplyOptimizedSplit(amounts);
        EXPECT_DOUBLE_EQ(t1a->m_shareInterestAdj, c.interestAdj1) << c.name;
        EXPECT_DOUBLE_EQ(t1b->m_shareInterestAdj, c.interestAdj2) << c.name;
        EXPECT_DOUBLE_EQ(t1a->m_shareCapGainAdj, c.gainsAdj1) << c.name;
        EXPECT_DOUBLE_EQ(t1b->m_shareCapGainAdj, c.gainsAdj2) << c.name;
        // Without donations the Schedule 9 adjustments keep the starting halves of 0.
        auto* sch9 = qobject_cast<TaxData_Sch9*>(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetTaxForm(kSch9, 0, false));
        ASSERT_TRUE(sch9) << c.name;
        EXPECT_DOUBLE_EQ(sch9->m_shareDonationAdj, 0.0) << c.name;
    }
}
