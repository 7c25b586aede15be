// The British Columbia forms' records: fields in the fixture's order and kinds, stored and
// read back, damaged records refused, and the filing records.
#include "BCTestSupport.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_BCFIN_542.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct FormCase {
    const char* fixture;
    int formId;
    size_t fieldCount;
    size_t worksheetCount;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

template <typename T> std::unique_ptr<CTaxData_Form> makeForm() { return std::make_unique<T>(); }

const FormCase kForms[] = {
    {"prov02_bc428_fields.txt", 41, 102, 17, makeForm<TaxData_BC_Tax>},
    {"prov02_bc479_fields.txt", 42, 65, 0, makeForm<TaxData_BC_Credit>},
    {"prov02_bcs2_fields.txt", 43, 14, 0, makeForm<TaxData_BC_Sch2>},
    {"prov02_bcs11_fields.txt", 44, 19, 0, makeForm<TaxData_BC_Sch11>},
    {"prov02_t1231_fields.txt", 50, 17, 0, makeForm<CTaxData_T1231>},
    {"prov02_fin542_fields.txt", 56, 12, 0, makeForm<CTaxData_BCFIN_542>},
    {"prov02_t1014_fields.txt", 121, 20, 0, makeForm<CTaxData_BC_T1014>},
    {"prov02_t1014_1_fields.txt", 122, 31, 0, makeForm<CTaxData_BC_T1014_1>},
    {"prov02_bcs12_fields.txt", 143, 129, 0, makeForm<TaxData_BC_Sch12>},
    {"prov02_t1014_2_fields.txt", 146, 20, 0, makeForm<TaxData_T1014_2>},
    {"prov02_t1356_fields.txt", 208, 35, 0, makeForm<TaxData_T1356>},
};

} // namespace

TEST(BCRecords, FieldsMatchTheFixtureInOrderKindAndConstruction)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        const formtest::RowFixture fx = formtest::readRowFixture(fc.fixture);
        ASSERT_EQ(fx.fields.size(), fc.fieldCount);
        ASSERT_EQ(fx.worksheets.size(), fc.worksheetCount);
        std::unique_ptr<CTaxData_Form> form = fc.make();
        EXPECT_EQ(form->typeId(), fc.formId);
        EXPECT_EQ(form->kind(), FormKind::Form);
        ASSERT_EQ(form->fields().size(), fx.fields.size());
        for (size_t i = 0; i < fx.fields.size(); ++i) {
            SCOPED_TRACE(fx.fields[i].name);
            formtest::expectFieldMatchesRow(*form->fields()[i], fx.fields[i], i);
        }
        formtest::NameFixture names;
        for (const auto& r : fx.fields)
            names.fields.push_back(r.name);
        for (const auto& w : fx.worksheets)
            names.worksheets.push_back(w.name);
        formtest::expectNamesInOrder(*form, names);
        // A new form holds nothing.
        formtest::expectZeroExcept(*form, {});
    }
}

TEST(BCRecords, EveryFormReadsBackWhatItWroteAndRefusesDamagedRecords)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectReadsBackWhatItWrote(fc.make);
        formtest::expectDamagedRecordsRefused(fc.make);
    }
}

TEST(BCRecords, WorkingLinesStartAgainAfterReading)
{
    TaxData_BC_Tax bc;
    bctest::loadIncome(bc, 60000.0, 30000.0);
    bc.fld_6040 = 700.0;
    bctest::runBCTax(bc);
    ASSERT_GT(bc.m_reductionRate.value, 0.0);
    TaxData_BC_Tax again;
    ASSERT_TRUE(formtest::load(again, formtest::store(bc)));
    EXPECT_DOUBLE_EQ(again.fld_bc_tax, bc.fld_bc_tax);
    // The unstored working lines start at 0 until the next calculation.
    EXPECT_DOUBLE_EQ(again.m_reductionRate, 0.0);
    EXPECT_DOUBLE_EQ(again.m_spouseBase, 0.0);
    EXPECT_DOUBLE_EQ(again.m_polResult, 0.0);
}

TEST(BCRecords, FilingRecordsOfTheForms)
{
    using Records = std::vector<formtest::FiledRecord>;
    auto codes = [](const Records& records) {
        std::vector<int> out;
        for (const auto& r : records)
            out.push_back(r.first);
        return out;
    };
    TaxData_BC_Tax bc;
    EXPECT_EQ(codes(formtest::filedRecords(bc)),
              (std::vector<int>{58175, 58330, 56350, 56420, 57800, 56490, 57870, 58980, 57950, 61510, 61520, 61540,
                                60400, 60450, 60470, 68810}));

    TaxData_BC_Credit credit;
    // No certificate: the number records are left out; no box: no 60890.
    EXPECT_EQ(codes(formtest::filedRecords(credit)),
              (std::vector<int>{60330, 60350, 60480, 60489, 60490, 60495, 60510, 60530, 60545, 60546, 60550, 60560,
                                60570, 60575, 60576}));
    credit.fld_6089 = true;
    credit.fld_60489 = 1000.0;
    credit.fld_60488 = "123456789";
    const Records records = formtest::filedRecords(credit);
    EXPECT_EQ(records.front().first, 60890);
    EXPECT_EQ(records[4], formtest::FiledRecord(60488, "123456789"));

    TaxData_BC_Sch11 s11;
    EXPECT_EQ(codes(formtest::filedRecords(s11)), (std::vector<int>{59200}));
    CTaxData_T1231 t1231;
    EXPECT_EQ(codes(formtest::filedRecords(t1231)), (std::vector<int>{68800, 68820, 68830, 68840}));
    CTaxData_BC_T1014 t1014;
    EXPECT_EQ(codes(formtest::filedRecords(t1014)), (std::vector<int>{63430, 63440, 63450, 63460}));
    CTaxData_BC_T1014_1 t1014_1;
    EXPECT_EQ(codes(formtest::filedRecords(t1014_1)), (std::vector<int>{63470, 63480, 63490}));
    // These file nothing of their own.
    TaxData_BC_Sch2 s2;
    TaxData_BC_Sch12 s12;
    TaxData_T1014_2 t1014_2;
    TaxData_T1356 t1356;
    CTaxData_BCFIN_542 fin542;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&s2, &s12, &t1014_2, &t1356, &fin542})
        EXPECT_TRUE(formtest::filedRecords(*form).empty()) << form->typeId();
}
