// Information slips in the return document: the slip factory over every type value, slips in a
// return made the way rstool makes it, their totals, checks, questions, sharing and the file.
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "TaxDataFactory.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>

TEST(SlipFactory, MakesTheClassOfEveryKnownTypeAndNothingElse)
{
    const std::set<int> known = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26};
    for (int type = 0; type <= 40; ++type) {
        SCOPED_TRACE(type);
        std::unique_ptr<CTaxData_Form> slip(CreateSlipData(unsigned(type)));
        if (!known.count(type)) {
            EXPECT_EQ(slip, nullptr);
            continue;
        }
        ASSERT_NE(slip, nullptr);
        EXPECT_EQ(slip->kind(), FormKind::Slip);
        EXPECT_EQ(slip->typeId(), type);
        EXPECT_FALSE(slip->fields().empty());
        // Only the T3 and the T5 derive from the shared-form base.
        EXPECT_EQ(slip->fields().front()->name() == "fld_bOverwritePercentIfShared", type == 8 || type == 9);
    }
    EXPECT_EQ(std::unique_ptr<CTaxData_Form>(CreateSlipData(0xFFFFFFFFu)), nullptr);
}
