#include "T2203CreditWorksheet.h"
#include <utility>

T2203CreditWorksheet::T2203CreditWorksheet(std::vector<CFloatField*> amounts, CFloatField& beforeRate,
                                           CFloatField& atRate, CFloatField& donationAmount, CFloatField& donation,
                                           CFloatField* copyOfAtRate, CFloatField& result)
    : m_amounts(std::move(amounts)),
      m_beforeRate(&beforeRate),
      m_atRate(&atRate),
      m_donationAmount(&donationAmount),
      m_donation(&donation),
      m_copyOfAtRate(copyOfAtRate),
      m_result(&result)
{
}

void T2203CreditWorksheet::calculate(double rate, double rate2) const
{
    double total = 0.0;
    for (const CFloatField* f : m_amounts)
        total += f->value;
    *m_beforeRate = total;
    *m_atRate = rate * m_beforeRate->value;
    *m_donation = m_donationAtSecondRate ? rate2 * m_donationAmount->value : m_donationAmount->value;
    if (m_copyOfAtRate)
        m_copyOfAtRate->value = m_atRate->value;
    double result = m_atRate->value + m_donation->value;
    if (m_addedCredit)
        result += m_addedCredit->value;
    m_result->value = result;
}
