// The line worksheets of the forms other than the return form, and the medical-expense detail
// worksheet of the interview: their fields against the field-list fixture, and their
// calculations (the owners' steps are their forms' own tests).
#include "CFloatField.h"
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include "DataWSSch9Fld32900.h"
#include "DataWSSch9Line1.h"
#include "DataWST1032F68020.h"
#include "DataWST2209F431.h"
#include "DataWST2209F433.h"
#include "DataWST2209F434.h"
#include "DataWST2209F439.h"
#include "DataWST2125Busi.h"
#include "DataWST5013NetInc.h"
#include "DataWST778EarnedIncome.h"
#include "DataWorksheetMedExp.h"
#include "FormTestSupport.h"
#include "SectionFixture.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2209_2036.h"
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Maker = std::function<std::unique_ptr<CWSBaseData>()>;

template <class T>
Maker maker()
{
    return [] { return std::unique_ptr<CWSBaseData>(new T); };
}

const std::map<std::string, Maker>& makers()
{
    static const std::map<std::string, Maker> m = {
        {"DataWSForeignSource", maker<DataWSForeignSource>()},
        {"DataWSOtherInterest", maker<DataWSOtherInterest>()},
        {"DataWSF22100", maker<DataWSF22100>()},
        {"DataWSSch9Line1", maker<DataWSSch9Line1>()},
        {"DataWSSch9Fld32900", maker<DataWSSch9Fld32900>()},
        {"DataWST1032F68020", maker<DataWST1032F68020>()},
        {"DataWST2209F431", maker<DataWST2209F431>()},
        {"DataWST2209F433", maker<DataWST2209F433>()},
        {"DataWST2209F434", maker<DataWST2209F434>()},
        {"DataWST2209F439", maker<DataWST2209F439>()},
        {"DataWST778EarnedIncome", maker<DataWST778EarnedIncome>()},
        {"DataWST2125Busi", maker<DataWST2125Busi>()},
        {"DataWST5013NetInc", maker<DataWST5013NetInc>()},
        {"DataWorksheetMedExp", maker<DataWorksheetMedExp>()},
    };
    return m;
}

std::unique_ptr<CWSBaseData> make(const std::string& className)
{
    const auto it = makers().find(className);
    EXPECT_NE(it, makers().end()) << "no worksheet class " << className;
    return it == makers().end() ? nullptr : it->second();
}

CFloatField& amount(CWSBaseData& w, const char* name)
{
    CField* f = w.findField(name);
    EXPECT_TRUE(f && f->kind() == CField::Float) << name;
    static CFloatField none(0.0, 0);
    return f ? *static_cast<CFloatField*>(f) : none;
}

using Values = std::vector<std::pair<const char*, double>>;

} // namespace

TEST(OtherWorksheets, FieldsInFixtureOrderWithTheirCodeArguments)
{
    const std::vector<sectionfixture::Section> sections = sectionfixture::read("other_worksheets_fields.txt");
    ASSERT_EQ(sections.size(), makers().size());
    for (const sectionfixture::Section& s : sections) {
        SCOPED_TRACE(s.className);
        std::unique_ptr<CWSBaseData> w = make(s.className);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->getName().IsEmpty());  // the owner names it
        ASSERT_EQ(w->fields().size(), s.rows.size());
        for (size_t i = 0; i < s.rows.size(); ++i) {
            const CField& f = *w->fields()[i];
            formtest::expectFieldMatchesRow(f, s.rows[i], i);
            EXPECT_EQ(f.attribute(), FIELD_ATTR_NONE) << f.name().c_str();
            EXPECT_EQ(f.filingFormat(), 0) << f.name().c_str();
            EXPECT_EQ(static_cast<const CFloatField&>(f).value, 0.0) << f.name().c_str();
        }
    }
}

TEST(OtherWorksheets, OwnersInThisProgramRegisterThemUnderTheirNames)
{
    // The owners of the others come with their own forms.
    TaxData_T1032_New t1032;
    TaxData_T2209_2036 t2209;
    TaxData_T2125_New t2125(ENUMTYPE_FORM(125));
    const std::map<std::string, const CTaxData_Form*> owners = {
        {"DataWST1032F68020", &t1032}, {"DataWST2209F431", &t2209}, {"DataWST2209F433", &t2209},
        {"DataWST2209F434", &t2209},   {"DataWST2209F439", &t2209}, {"DataWST2125Busi", &t2125},
    };
    size_t checked = 0;
    for (const sectionfixture::Section& s : sectionfixture::read("other_worksheets_fields.txt")) {
        const auto owner = owners.find(s.className);
        if (owner == owners.end())
            continue;
        ++checked;
        const std::unique_ptr<CWSBaseData> sample = make(s.className);
        for (const std::string& name : s.registeredNames) {
            const CWSBaseData* w = owner->second->findWorksheet(CString(name));
            ASSERT_TRUE(w) << s.className << " " << name;
            EXPECT_EQ(typeid(*w), typeid(*sample)) << name;
        }
    }
    EXPECT_EQ(checked, owners.size());
}

TEST(OtherWorksheets, Totals)
{
    struct Case {
        const char* className;
        Values inputs;
        Values expected;
    };
    const Case cases[] = {
        // Two amounts added, no clamp: 100 + 250; 100 - 150.
        {"DataWSForeignSource", {{"fld_foreginsource_fromslip", 100}, {"fld_foreginsource_other", 250}},
         {{"fld_total", 350}}},
        {"DataWSForeignSource", {{"fld_foreginsource_fromslip", 100}, {"fld_foreginsource_other", -150}},
         {{"fld_total", -50}, {"fld_foreginsource_other", -150}}},
        {"DataWSF22100", {{"fld_carrycharge_slip", 40}, {"fld_carrycharge_other", 60.5}}, {{"fld_total", 100.5}}},
        {"DataWSF22100", {{"fld_carrycharge_slip", 40}, {"fld_carrycharge_other", -90}},
         {{"fld_total", -50}, {"fld_carrycharge_other", -90}}},
        {"DataWSSch9Fld32900", {{"fld_329_fromslip", 100}, {"fld_329_fromother", -30}},
         {{"fld_total", 70}, {"fld_329_fromother", -30}}},
        {"DataWSSch9Fld32900", {{"fld_329_fromslip", 0}, {"fld_329_fromother", -30}},
         {{"fld_total", -30}}},
        // Negative other-interest entries read 0: 10 + 0 + 30 + 40.
        {"DataWSOtherInterest",
         {{"fld_ws_9909_2", 10}, {"fld_ws_9910_2", -20}, {"fld_ws_9911_2", 30}, {"fld_ws_9912_2", 40}},
         {{"fld_total", 80}, {"fld_ws_9910_2", 0}}},
        {"DataWSOtherInterest",
         {{"fld_ws_9909_2", 1}, {"fld_ws_9910_2", 2}, {"fld_ws_9911_2", 4}, {"fld_ws_9912_2", 8}},
         {{"fld_total", 15}}},
        {"DataWSOtherInterest",
         {{"fld_ws_9909_2", -1}, {"fld_ws_9910_2", -2}, {"fld_ws_9911_2", -4}, {"fld_ws_9912_2", -8}},
         {{"fld_total", 0}, {"fld_ws_9909_2", 0}, {"fld_ws_9912_2", 0}}},
        // Line 1: the entered donations kept at least 0, the slip amount as it is.
        {"DataWSSch9Line1", {{"fld_1_fromslip", 200}, {"fld_1_fromother", 75}}, {{"fld_total", 275}}},
        {"DataWSSch9Line1", {{"fld_1_fromslip", 200}, {"fld_1_fromother", -50}},
         {{"fld_total", 200}, {"fld_1_fromother", 0}}},
        {"DataWSSch9Line1", {{"fld_1_fromslip", -20}, {"fld_1_fromother", 5}}, {{"fld_total", -15}}},
        // Foreign tax credit: the line-433 total is kept at least 0 (100 - 300); the others are not.
        {"DataWST2209F433", {{"fld_ws_nbincome_fromslip", 100}, {"fld_ws_nbincome_other", -300}},
         {{"fld_nbincome_total", 0}, {"fld_ws_nbincome_other", -300}}},
        {"DataWST2209F433", {{"fld_ws_nbincome_fromslip", 100}, {"fld_ws_nbincome_other", 50}},
         {{"fld_nbincome_total", 150}}},
        {"DataWST2209F431", {{"fld_ws_1_fromslip", 100}, {"fld_ws_1_other", -300}}, {{"fld_nbtax_total", -200}}},
        {"DataWST2209F434", {{"fld_ws_4_fromslip", 100}, {"fld_ws_4_other", -300}}, {{"fld_ws_434", -200}}},
        {"DataWST2209F439", {{"fld_ws_bsincome_fromslip", 10}, {"fld_ws_bsincome_other", 5}}, {{"fld_ws_439", 15}}},
        // Pension splitting: an ineligible amount above 6802's is lowered to it; 6802 never changes.
        {"DataWST1032F68020", {{"fld_6802", 1000}, {"fld_IneligiblePensionIncome", 1500}},
         {{"fld_6802", 1000}, {"fld_IneligiblePensionIncome", 1000}}},
        {"DataWST1032F68020", {{"fld_6802", 1000}, {"fld_IneligiblePensionIncome", 400}},
         {{"fld_6802", 1000}, {"fld_IneligiblePensionIncome", 400}}},
        // Child care: the adjustment clamped at 0, then added to the earned income.
        {"DataWST778EarnedIncome", {{"fld_ws_earnincome", 5000}, {"fld_ws_adjustment", 250}},
         {{"fld_ws_total", 5250}}},
        {"DataWST778EarnedIncome", {{"fld_ws_earnincome", 5000}, {"fld_ws_adjustment", -300}},
         {{"fld_ws_total", 5000}, {"fld_ws_adjustment", 0}}},
        // Partnership: 9946 + 9951 = 1200 - 200; the other eight amounts play no part.
        {"DataWST5013NetInc",
         {{"fld_ws_9946", 1200}, {"fld_ws_9951", -200}, {"fld_ws_6765", 1}, {"fld_ws_6810", 2}, {"fld_ws_6808", 4},
          {"fld_ws_5495", 8}, {"fld_ws_5507", 16}, {"fld_ws_5345", 32}, {"fld_ws_5354", 64}},
         {{"fld_ws_netinc", 1000}, {"fld_ws_5354", 64}}},
        // The business worksheet computes nothing: entries stay exactly as typed.
        {"DataWST2125Busi",
         {{"fld_ws_a", -5.25}, {"fld_ws_5345", 10}, {"fld_ws_5507", 20}, {"fld_ws_6765", -30}},
         {{"fld_ws_a", -5.25}, {"fld_ws_5345", 10}, {"fld_ws_5507", 20}, {"fld_ws_6765", -30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CWSBaseData> w = make(c.className);
        ASSERT_TRUE(w);
        for (const auto& in : c.inputs)
            amount(*w, in.first) = in.second;
        // Through the virtual slot, as the owners and the worksheet dialog call it.
        EXPECT_EQ(w->Calculate(), 0);
        for (const auto& out : c.expected)
            EXPECT_DOUBLE_EQ(amount(*w, out.first).value, out.second) << out.first;
    }
}

TEST(OtherWorksheets, TheBusinessWorksheetKeepsAResultOfNothing)
{
    // A stored value in every field survives any number of calculations and a save.
    DataWST2125Busi w;
    formtest::fillFields(w.fields(), 7);
    DataWST2125Busi before;
    before.copyFrom(w);
    w.Calculate();
    w.Calculate();
    EXPECT_TRUE(w.sameValues(before));
}

TEST(OtherWorksheets, MedicalExpenseDetails)
{
    struct Case {
        double attendantCare, van, moving, fromSlips, other;
        double attendantCareAfter, total;
    };
    const Case cases[] = {
        // 100 + 200 + 300 + 50 + 25
        {100, 200, 300, 50, 25, 100, 675},
        // Attendant care of -30 reads 0: 0 + 200.
        {-30, 0, 0, 0, 200, 0, 200},
        // A slip amount of -100 lowers the total: 500 + 100 - 100 = 500.
        {500, 0, 0, -100, 100, 500, 500},
        // The total never reads below 0: 50 - 100 → 0.
        {50, 0, 0, -100, 0, 50, 0},
    };
    for (const Case& c : cases) {
        DataWorksheetMedExp w;
        w.fld_attcare = c.attendantCare;
        w.fld_van = c.van;
        w.fld_move = c.moving;
        w.fld_other_fromslip = c.fromSlips;
        w.fld_other = c.other;
        EXPECT_EQ(w.Calculate(), 0);
        SCOPED_TRACE(::testing::Message() << c.attendantCare << " / " << c.fromSlips);
        EXPECT_DOUBLE_EQ(w.fld_attcare.value, c.attendantCareAfter);
        EXPECT_DOUBLE_EQ(w.fld_other_fromslip.value, c.fromSlips);  // never clamped
        EXPECT_DOUBLE_EQ(w.fld_total.value, c.total);
    }
    // Every entered amount is kept at least 0.
    DataWorksheetMedExp w;
    w.fld_van = -1.0;
    w.fld_move = -2.0;
    w.fld_other = -3.0;
    w.Calculate();
    EXPECT_EQ(w.fld_van.value, 0.0);
    EXPECT_EQ(w.fld_move.value, 0.0);
    EXPECT_EQ(w.fld_other.value, 0.0);
}
