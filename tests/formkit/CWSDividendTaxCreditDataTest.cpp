#include "CWSDividendTaxCreditData.h"
#include <gtest/gtest.h>

TEST(CWSDividendTaxCreditData, RatesOnOtherAndEligibleDividends)
{
    // rates 0.029863 (other) and 0.1 (eligible)
    struct Case {
        double taxable;
        double eligible;
        double credit;
    } cases[] = {
        {1380.0, 1380.0, 138.0},                // eligible only: 1380 x 0.1
        {1150.0, 0.0, 34.34245},                // other only: 1150 x 0.029863
        {2530.0, 1380.0, 138.0 + 34.34245},     // both
        {1000.0, 1500.0, 100.0},                // eligible never more than the total
        {-200.0, -100.0, 0.0},                  // negative entries count as 0
    };
    for (const Case& c : cases) {
        CWSDividendTaxCreditData ws;
        ws.SetParameter(0.029863, 0.1);
        ws.SetDividends(c.taxable, c.eligible);
        ws.Calculate();
        EXPECT_NEAR(ws.getResult(), c.credit, 1e-9) << c.taxable << " " << c.eligible;
    }
}
