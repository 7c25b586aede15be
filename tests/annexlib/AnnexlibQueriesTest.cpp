#include "CTaxData_RC71.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include <gtest/gtest.h>

TEST(AnnexlibQueries, T183HasASignDateOnlyOnceSigned)
{
    TaxData_T183New f;
    EXPECT_FALSE(f.hasSignDate());
    EXPECT_EQ(f.fld_PreAssessContact.value, -1);
    EXPECT_EQ(f.fld_PostAssessContact.value, -1);

    f.setSigningDateTime(QDateTime(QDate(2025, 4, 10), QTime(14, 5, 9)));
    EXPECT_TRUE(f.hasSignDate());
    EXPECT_EQ(f.fld_SignDate.value, QDate(2025, 4, 10));
    EXPECT_EQ(f.fld_SignTime.value, CString("14:05:09"));
    EXPECT_TRUE(f.fld_bSignDateSet);

    f.fld_SignDate.Clear();
    EXPECT_FALSE(f.hasSignDate());
}

TEST(AnnexlibQueries, T1013HasASignDateWhenItsDateIsSet)
{
    TaxData_T1013New f;
    EXPECT_FALSE(f.hasSignDate());
    f.fld_SignDate = QDate(2025, 3, 2);
    EXPECT_TRUE(f.hasSignDate());
    EXPECT_EQ(f.Calculate(), 0);
}

TEST(AnnexlibQueries, T183DocumentControlNumberComesWithoutBlanks)
{
    TaxData_T183New f;
    CString dcn = "stale";
    f.getDCN(dcn);
    EXPECT_TRUE(dcn.IsEmpty());
    f.fld_DCN = " AB 12 345 ";
    f.getDCN(dcn);
    EXPECT_EQ(dcn, CString("AB12345"));
}

TEST(AnnexlibQueries, ESignatureDateTimeIsNullUntilSet)
{
    TaxData_T183New t183;
    CTaxData_RC71 rc71;
    EXPECT_FALSE(t183.eSignDateTime().isValid());
    EXPECT_FALSE(rc71.eSignDateTime().isValid());
    QDateTime when(QDate(2025, 5, 1), QTime(23, 59, 58));
    t183.setESignDateTime(when);
    rc71.setESignDateTime(when);
    EXPECT_EQ(t183.eSignDateTime(), when);
    EXPECT_EQ(rc71.eSignDateTime(), when);
    EXPECT_EQ(rc71.fld_ESignTime.value, CString("23:59:58"));
}

TEST(AnnexlibQueries, T1135FiledByAnIndividualUnlessOtherwiseChosen)
{
    TaxData_T1135New f;
    EXPECT_TRUE(f.isIndividual());
    for (int type : {1, 2, 3}) {
        f.fld_FilerType = type;
        EXPECT_FALSE(f.isIndividual()) << type;
    }
}

TEST(AnnexlibQueries, T1248FactualResidentOnlyWhenThatTypeIsChosen)
{
    struct Case {
        int type;
        bool factual;
    };
    const Case cases[] = {{TaxData_T1248SchD::NotChosen, false},
                          {TaxData_T1248SchD::NonResident, false},
                          {TaxData_T1248SchD::DeemedResident, false},
                          {TaxData_T1248SchD::FactualResident, true}};
    TaxData_T1248SchD f;
    EXPECT_FALSE(f.isFactualResident());
    for (const Case& c : cases) {
        f.fld_ResidencyType = c.type;
        EXPECT_EQ(f.isFactualResident(), c.factual) << c.type;
    }
}
