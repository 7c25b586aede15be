// A Yukon spouse on the settlement land of a self-governing First Nation, made as a user makes
// the return (rstool new), calculated through the real Yukon plug-in: the chosen First Nation's
// name and number reach the return form and YT432 abates the tax; none, or a number beyond the
// table, leaves YT432 at 0.
#include "CMultiProvsTaxMgr.h"
#include "DocumentTestSupport.h"
#include "FirstNationTable.h"
#include "TaxData_T1New.h"
#include <QCoreApplication>

namespace {
constexpr double kCents = 1e-6;
constexpr int kYT432 = 85;

class YukonFirstNations : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }

    // A Yukon spouse born 1985 with 60000 of interest and the First Nation row given.
    std::unique_ptr<ReturnFileData> calculated(const QString& name, const QString& nation)
    {
        const QString file = path(name);
        EXPECT_EQ(rstool({"new", "--juris", "14", "--spouse-juris", "13", "--set", "fld_177=2", "--set",
                          "fld_ws_101=60000", "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000", "--set2",
                          "fld_iFirstNation=" + nation, "-o", file}),
                  0);
        std::unique_ptr<ReturnFileData> data;
        EXPECT_EQ(open(file, data), 0);
        if (data)
            data->Calculate(-1, nullptr);
        return data;
    }

    static double field(CTaxData_Form* form, const char* name)
    {
        CField* f = form ? form->findField(name) : nullptr;
        return f ? static_cast<CFloatField*>(f)->value : -1.0;
    }
};
} // namespace

TEST_F(YukonFirstNations, AChosenFirstNationFillsTheReturnAndYT432)
{
    std::unique_ptr<ReturnFileData> data = calculated(QStringLiteral("nation.r25"), QStringLiteral("4"));
    ASSERT_TRUE(data);
    IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxData_T1New* t1 = spouse->GetT1();
    EXPECT_EQ(t1->fld_iFirstNation, 4);
    EXPECT_EQ(t1->fld_FirstNationID.value, CString(g_FirstNationInfo[4].id));
    EXPECT_EQ(t1->fld_FirstNationName.value, CString(g_FirstNationInfo[4].name));
    EXPECT_DOUBLE_EQ(t1->m_dFirstNationAbatementRate, 0.95);
    CTaxData_Form* yt432 = spouse->GetTaxForm(kYT432, 0, false);
    ASSERT_TRUE(yt432);
    // Line 6 is 95 % of the Yukon tax before the credit, 2875.994 (3672 + 2625 x 0.09 -
    // 16129 x 0.064): 2732.1943; the Yukon tax left is 143.7997.
    EXPECT_NEAR(field(yt432, "fld_toF63860"), 2732.1943, kCents);
    EXPECT_NEAR(t1->fld_428, 143.7997, kCents);
    // Line 3 is 95 % of line 1, the Yukon share of the federal tax.
    EXPECT_NEAR(field(yt432, "fld_441"), 0.95 * field(yt432, "fld_F429Sch1"), kCents);
    EXPECT_GT(field(yt432, "fld_441"), 0.0);
    EXPECT_NEAR(t1->fld_432, field(yt432, "fld_441") + 2732.1943, kCents);
}

TEST_F(YukonFirstNations, NoneOrANumberBeyondTheTableLeavesYT432AtZero)
{
    for (const char* nation : {"0", "99"}) {
        std::unique_ptr<ReturnFileData> data = calculated(QStringLiteral("none%1.r25").arg(nation), nation);
        ASSERT_TRUE(data);
        IndividualTaxData* spouse = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
        TaxData_T1New* t1 = spouse->GetT1();
        EXPECT_EQ(t1->fld_iFirstNation, 0) << nation;
        EXPECT_TRUE(t1->fld_FirstNationID.value.IsEmpty()) << nation;
        CTaxData_Form* yt432 = spouse->GetTaxForm(kYT432, 0, false);
        ASSERT_TRUE(yt432);
        for (const char* line : {"fld_441", "fld_toF63860", "fld_432"})
            EXPECT_DOUBLE_EQ(field(yt432, line), 0.0) << nation << " " << line;
        EXPECT_NEAR(t1->fld_428, 2875.994, kCents) << nation;
    }
}
