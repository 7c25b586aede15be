// The return-pair optimisation of a coupled return's working copy: how the shareable interest,
// capital gains, donations and the T1032 pension split are divided between the spouses.
#include "CTaxData_Form.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "SplitSearch.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "ThresholdList.h"
#include <algorithm>
#include <list>

namespace {
constexpr int kSch9 = 9;
constexpr int kT1032 = 118;
// Amounts below a cent count as none.
constexpr double kMinAmount = 0.009;

TaxData_T1032_New* splitForm(IndividualTaxData* person)
{
    return qobject_cast<TaxData_T1032_New*>(person->GetTaxForm(kT1032, 0, false));
}

TaxData_Sch9* donationForm(IndividualTaxData* person)
{
    return qobject_cast<TaxData_Sch9*>(person->GetTaxForm(kSch9, 0, true));
}

// The part of an unclaimed amount that goes to person 1 at the start; person 2 gets the rest.
double firstHalf(double amount) { return amount * 0.5; }

// What one person may give: its own shareable amounts and its half of the unclaimed ones.
struct Movable {
    double interest = 0.0;
    double capitalGains = 0.0;
    double pension = 0.0;
    double total() const { return interest + capitalGains + pension; }
};

double familyResult(const ReturnFileData& data)
{
    double first = 0.0, second = 0.0, total = 0.0;
    data.GetFamilyResult(first, second, total);
    return total;
}
} // namespace

void ReturnFileData::ApplyOptimizedSplit(const DataShareAmtDlg& amounts)
{
    if (!IsCoupled())
        return;
    TaxData_T1New* t1a = m_pPerson1->GetT1();
    TaxData_T1New* t1b = m_pPerson2->GetT1();
    if (!t1a || !t1b)
        return;

    ThresholdList thresholds;
    std::list<double> values;
    m_pPerson1->GetIncomeThresholds(values);
    for (double v : values)
        thresholds.Insert(v);

    // The unclaimed amounts start halved.
    const double interest3 = amounts.fld_BankInterest_3.value;
    const double gains3 = amounts.fld_CapGain_3.value;
    t1a->m_shareInterestAdj = firstHalf(interest3);
    t1b->m_shareInterestAdj = interest3 - firstHalf(interest3);
    t1a->m_shareCapGainAdj = firstHalf(gains3);
    t1b->m_shareCapGainAdj = gains3 - firstHalf(gains3);
    Movable p1, p2;
    p1.interest = amounts.fld_BankInterest_1.value + t1a->m_shareInterestAdj;
    p2.interest = amounts.fld_BankInterest_2.value + t1b->m_shareInterestAdj;
    p1.capitalGains = amounts.fld_CapGain_1.value + t1a->m_shareCapGainAdj;
    p2.capitalGains = amounts.fld_CapGain_2.value + t1b->m_shareCapGainAdj;

    TaxData_T1032_New* splitA = splitForm(m_pPerson1);
    TaxData_T1032_New* splitB = splitForm(m_pPerson2);
    const bool bothSplit = splitA && splitB;
    if (bothSplit) {
        if (splitA->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner)
            p1.pension = splitA->fld_MaxSplitPension.value;
        else if (splitB->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner)
            p2.pension = splitB->fld_MaxSplitPension.value;
        splitA->fld_E_overwrite = true;
        splitB->fld_E_overwrite = true;
    }

    const double donation1 = amounts.fld_Donation_1.value;
    const double donation2 = amounts.fld_Donation_2.value;
    const double donation3 = amounts.fld_Donation_3.value;
    TaxData_Sch9* sch9a = donationForm(m_pPerson1);
    TaxData_Sch9* sch9b = donationForm(m_pPerson2);
    sch9a->m_shareDonationAdj = firstHalf(donation3);
    sch9b->m_shareDonationAdj = donation3 - firstHalf(donation3);
    const double totalDonations = donation1 + donation2 + donation3;

    Calculate(-1, nullptr);

    // A first estimate from the brackets: positive moves from person 1 to person 2.
    double moved = 0.0, estimate = 0.0;
    thresholds.FindTransferAmount(AmountPair{t1a->fld_260.value, p1.total()},
                                  AmountPair{t1b->fld_260.value, p2.total()}, moved, estimate);
    if (estimate != 0.0) {
        const bool fromFirst = estimate > 0.0;
        Movable& giver = fromFirst ? p1 : p2;
        TaxData_T1New* giverT1 = fromFirst ? t1a : t1b;
        TaxData_T1New* takerT1 = fromFirst ? t1b : t1a;
        double rest = std::abs(estimate);
        double m = std::min(rest, giver.interest);
        giverT1->m_shareInterestAdj -= m;
        takerT1->m_shareInterestAdj += m;
        rest -= m;
        if (rest > 0.0) {
            m = std::min(rest, giver.capitalGains);
            giverT1->m_shareCapGainAdj -= m;
            takerT1->m_shareCapGainAdj += m;
            rest -= m;
        }
        if (rest > 0.0 && bothSplit) {
            // 0 when the giver is not the pensioner.
            const double split = std::min(rest, giver.pension);
            splitA->fld_ElectedSplitAmt = split;
            splitB->fld_ElectedSplitAmt = split;
        }
    }
    Calculate(-1, nullptr);

    if (bothSplit) {
        double split = splitA->fld_ElectedSplitAmt.value;
        SearchPensionSplit(splitA->fld_MaxSplitPension.value, split);
        splitA->fld_ElectedSplitAmt = split;
        splitB->fld_ElectedSplitAmt = split;
        Calculate(-1, splitA);
    }

    if (totalDonations >= kMinAmount) {
        IndividualTaxData* receiver;
        if (t1b->fld_260.value - t1a->fld_260.value >= kMinAmount) {
            sch9a->m_shareDonationAdj = -donation1;
            sch9b->m_shareDonationAdj = donation3 + donation1;
            receiver = m_pPerson2;
        } else {
            sch9b->m_shareDonationAdj = -donation2;
            sch9a->m_shareDonationAdj = donation3 + donation2;
            receiver = m_pPerson1;
        }
        Calculate(-1, nullptr);
        if (!receiver->IsNonRefTaxCreditAllUsed()) {
            double adjustment = sch9a->m_shareDonationAdj;
            SearchDonationSplit(-donation1, donation2 + donation3, donation3, adjustment);
            sch9a->m_shareDonationAdj = adjustment;
            sch9b->m_shareDonationAdj = donation3 - adjustment;
            Calculate(0, sch9a);
        }
    }
}

void ReturnFileData::SearchPensionSplit(double maximum, double& split)
{
    TaxData_T1032_New* splitA = splitForm(m_pPerson1);
    TaxData_T1032_New* splitB = splitForm(m_pPerson2);
    const auto resultOf = [&](double amount) {
        if (splitA && splitB) {
            splitA->fld_ElectedSplitAmt = amount;
            splitB->fld_ElectedSplitAmt = amount;
        }
        Calculate(0, splitA);
        return familyResult(*this);
    };
    split = SearchLowestResult(0.0, maximum, split, familyResult(*this), resultOf);
}

void ReturnFileData::SearchDonationSplit(double lower, double upper, double joint, double& amount)
{
    TaxData_Sch9* sch9a = donationForm(m_pPerson1);
    TaxData_Sch9* sch9b = donationForm(m_pPerson2);
    if (!sch9a || !sch9b)
        return;
    const auto place = [&](double first) {
        sch9a->m_shareDonationAdj = first;
        sch9b->m_shareDonationAdj = joint - first;
    };
    place(amount);
    const auto resultOf = [&](double first) {
        place(first);
        Calculate(0, sch9a);
        return familyResult(*this);
    };
    amount = SearchLowestResult(lower, upper, amount, familyResult(*this), resultOf);
}
