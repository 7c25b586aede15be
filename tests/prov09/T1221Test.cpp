#include "CTaxData_T1221.h"
#include "NetfileGenObjParamStru.h"
#include <gtest/gtest.h>

TEST(T1221, TotalOfTheRows)
{
    CTaxData_T1221 t;
    t.Calculate01();
    EXPECT_EQ(t.fld_exp_total, 0.0);

    for (CFloatField* f : {&t.fld_exp_1, &t.fld_exp_2, &t.fld_exp_3, &t.fld_exp_4, &t.fld_exp_5, &t.fld_exp_6,
                           &t.fld_exp_7, &t.fld_exp_8, &t.fld_exp_9, &t.fld_exp_10})
        *f = 1000.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_exp_total, 10000.0);

    t.fld_exp_10 = -1500.0;  // negative rows lower the total
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_exp_total, 7500.0);
}

TEST(T1221, OnlyForOntarioResidents)
{
    CTaxData_T1221 t;
    t.setMainTaxProvince(9);
    std::list<CString> messages;
    EXPECT_EQ(t.Validate(0, messages), 0);
    t.setMainTaxProvince(2);
    t.fld_exp_1 = 100.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_exp_total, 100.0);
    EXPECT_EQ(t.Validate(0, messages), 1);
    EXPECT_EQ(messages, std::list<CString>{"This tax form or schedule can not be used if the tax payer's year end "
                                           "residence is not Ontario."});
    NetfileGenObjParamStru param;
    t.WriteNetfile(0, param);
    EXPECT_TRUE(param.records.empty());
}
