#include "AnnexlibForms.h"
#include "CTaxData_Form.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

struct Expected {
    int id;
    const char* className;
};

const Expected kExpected[] = {
    {17, "TaxData_T1172New"},   {18, "TaxData_T1212New"},  {20, "TaxData_T2038New"},
    {32, "TaxData_T936New"},    {40, "TaxData_T657New"},   {53, "CTaxData_RC71"},
    {55, "TaxData_T5004"},      {96, "TaxData_T183New"},   {101, "TaxData_T1135New"},
    {105, "TaxData_T746New"},   {116, "CTaxData_T1ADJ"},   {117, "TaxData_T1013New"},
    {124, "CTaxData_T2205"},    {133, "TaxData_Sch12_MultigHomeReno"},
    {179, "TaxData_T777Covid19"}, {181, "TaxData_T185"},   {184, "TaxData_RC59_e"},
    {185, "TaxData_RC59X_e"},   {186, "TaxData_T1044"},    {193, "TaxData_T2043"},
    {199, "TaxData_T2039"},     {205, "TaxData_Sch15"},    {207, "TaxData_T1248SchD"},
    {209, "TaxData_InstalmentCalc"}, {212, "TaxData_T2048"}, {213, "TaxData_T1198"},
};

} // namespace

TEST(AnnexlibForms, EveryIdCreatesItsOwnClassAsAForm)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.className);
        EXPECT_TRUE(AnnexlibForms::isAnnexForm(e.id));
        std::unique_ptr<CTaxData_Form> form(AnnexlibForms::create(e.id));
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->metaObject()->className(), e.className);
        EXPECT_EQ(form->typeId(), e.id);
        EXPECT_EQ(form->kind(), FormKind::Form);
        EXPECT_FALSE(form->fields().empty());
    }
}

TEST(AnnexlibForms, EachCallMakesAFreshObject)
{
    std::unique_ptr<CTaxData_Form> a(AnnexlibForms::create(96));
    std::unique_ptr<CTaxData_Form> b(AnnexlibForms::create(96));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
}

TEST(AnnexlibForms, TheTableHoldsExactlyTheseIds)
{
    std::set<int> expected;
    for (const Expected& e : kExpected)
        expected.insert(e.id);
    std::vector<int> ids = AnnexlibForms::formIds();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expected);
    EXPECT_EQ(ids.size(), expected.size());

    // Every other id, including the return's own forms and ids beyond the range, is not ours.
    for (int id = -5; id <= 400; ++id) {
        if (expected.count(id))
            continue;
        SCOPED_TRACE(id);
        EXPECT_FALSE(AnnexlibForms::isAnnexForm(id));
        EXPECT_EQ(AnnexlibForms::create(id), nullptr);
    }
}
