#pragma once
#include "CFloatField.h"
#include <vector>

// One jurisdiction's worksheet of provincial non-refundable credit amounts on the
// multiple-jurisdiction form: which of the form's fields are added before the rate, and the
// lines that carry the total at the plug-in's rates to the jurisdiction's result. The fields
// belong to the form; the worksheet only points at them.
class T2203CreditWorksheet {
public:
    // amounts: summed into beforeRate, in this order. donationAmount is taken at the
    // second rate into donation; copyOfAtRate may be null (jurisdictions without that line).
    T2203CreditWorksheet(std::vector<CFloatField*> amounts, CFloatField& beforeRate, CFloatField& atRate,
                         CFloatField& donationAmount, CFloatField& donation, CFloatField* copyOfAtRate,
                         CFloatField& result);

    // The donation part is the donation amount as it stands, without the second rate.
    void setDonationWithoutRate() { m_donationAtSecondRate = false; }
    // A credit of the jurisdiction's own that is added to the result after the two parts.
    void setAddedCredit(CFloatField& credit) { m_addedCredit = &credit; }

    // Nothing is rounded, capped or tested for sign.
    void calculate(double rate, double rate2) const;

private:
    std::vector<CFloatField*> m_amounts;
    CFloatField* m_beforeRate;
    CFloatField* m_atRate;
    CFloatField* m_donationAmount;
    CFloatField* m_donation;
    CFloatField* m_copyOfAtRate;
    CFloatField* m_result;
    CFloatField* m_addedCredit = nullptr;
    bool m_donationAtSecondRate = true;
};
