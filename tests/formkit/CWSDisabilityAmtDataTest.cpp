#include "CWSDisabilityAmtData.h"
#include <gtest/gtest.h>

TEST(CWSDisabilityAmtData, SupplementUnder18LessCareCostsAboveTheThreshold)
{
    // maximum 6007, threshold 3518
    struct Case {
        bool claimed;
        bool under18;
        double careCosts;
        double supplement;
    } cases[] = {
        {true, true, 0.0, 6007.0},       // no care costs: the whole supplement
        {true, true, 4000.0, 5525.0},    // 6007 - (4000 - 3518) = 5525
        {true, true, 10000.0, 0.0},      // 6007 - 6482 < 0 -> 0
        {true, false, 0.0, 0.0},         // 18 or older: no supplement
        {false, true, 0.0, 0.0},         // not claimed
    };
    for (const Case& c : cases) {
        CWSDisabilityAmtData ws;
        ws.fld_bClaim = c.claimed;
        ws.fld_CareCosts = c.careCosts;
        ws.SetF5844Parameter(6007.0, 3518.0, c.under18);
        ws.Calculate();
        EXPECT_EQ(ws.isClaimed(), c.claimed);
        EXPECT_DOUBLE_EQ(ws.getSupplement(), c.supplement) << c.careCosts << " " << c.under18;
    }
}

TEST(CWSDisabilityAmtData, NegativeCareCostsCountAsNone)
{
    CWSDisabilityAmtData ws;
    ws.fld_bClaim = true;
    ws.fld_CareCosts = -500.0;
    ws.SetF5844Parameter(6007.0, 3518.0, true);
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_CareCosts, 0.0);
    EXPECT_DOUBLE_EQ(ws.getSupplement(), 6007.0);
}
