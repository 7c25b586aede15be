// The records of the deduction and credit forms (T778, T2222, T1229, T1223, T1M, T90, T929,
// T2204, T224, T225, RC383), of the contribution forms (GST370, RC359, RC267, RC268, RC269)
// and of the T1163 statement: registration order, kinds, lines and
// versions against the field-list fixtures, storage round trips, damaged records and former
// field names.
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_GST370.h"
#include "CTaxData_T2222.h"
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC383.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::load;
using formtest::recordOfAmounts;

struct FormCase {
    const char* fixture;
    int formId;
    size_t fieldCount;   // the form's own fields
    size_t baseFields;   // fields a base registers ahead of them
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const FormCase kForms[] = {
    {"t778_fields.txt", 13, 140, 0, makeForm<TaxData_T778New>},
    {"t2222_fields.txt", 49, 248, 0, makeForm<CTaxData_T2222>},
    {"t1229_fields.txt", 107, 109, 0, makeForm<CTaxData_T1229>},
    {"t1223_fields.txt", 103, 46, 0, makeForm<CTaxData_T1223>},
    {"t1m_fields.txt", 102, 65, 0, makeForm<TaxData_T1MNew>},
    {"t90_fields.txt", 171, 22, 0, makeForm<TaxData_T90>},
    {"t929_fields.txt", 14, 44, 0, makeForm<TaxData_T929New>},
    {"t2204_fields.txt", 23, 20, 0, makeForm<TaxData_T2204_New>},
    {"t224_fields.txt", 173, 9, 0, makeForm<TaxData_T224>},
    {"t225_fields.txt", 174, 9, 0, makeForm<TaxData_T225>},
    {"rc383_fields.txt", 149, 14, 0, makeForm<TaxData_RC383>},
    {"t1163_fields.txt", 15, 923, 2, makeForm<TaxData_T1163New>},
    {"gst370_fields.txt", 28, 242, 0, makeForm<CTaxData_GST370>},
    {"rc359_fields.txt", 145, 12, 0, makeForm<TaxData_RC359>},
    {"rc267_fields.txt", 136, 7, 0, makeForm<TaxData_RC267New>},
    {"rc268_fields.txt", 137, 17, 0, makeForm<TaxData_RC268New>},
    {"rc269_fields.txt", 138, 52, 0, makeForm<TaxData_RC269>},
};

class DeductionFormRecords : public ::testing::TestWithParam<FormCase> {};

} // namespace

TEST_P(DeductionFormRecords, FieldsMatchTheFixtureInRegistrationOrder)
{
    const FormCase& c = GetParam();
    const formtest::RowFixture fx = formtest::readRowFixture(c.fixture, formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), c.fieldCount);
    std::unique_ptr<CTaxData_Form> form = c.make();
    EXPECT_EQ(form->typeId(), c.formId);
    ASSERT_EQ(form->fields().size(), c.baseFields + c.fieldCount);
    for (size_t i = 0; i < fx.fields.size(); ++i) {
        SCOPED_TRACE(fx.fields[i].name);
        formtest::expectFieldMatchesRow(*form->fields()[c.baseFields + i], fx.fields[i], i);
    }
    // The factory makes the same class by the id.
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(c.formId));
    ASSERT_TRUE(made);
    EXPECT_EQ(std::string(made->metaObject()->className()), std::string(form->metaObject()->className()));
}

TEST_P(DeductionFormRecords, AFilledFormReadsBackWhatItWrote)
{
    const FormCase& c = GetParam();
    std::unique_ptr<CTaxData_Form> probe = c.make();
    const bool hasRetired = std::any_of(probe->fields().begin(), probe->fields().end(), [](const CField* f) {
        return f->lastVersion() != formkit::kStillCurrentVersion;
    });
    if (!hasRetired) {
        formtest::expectReadsBackWhatItWrote(c.make);
        return;
    }
    // Retired fields (T929) are no longer written: they read back at their defaults, every
    // current field with its value.
    std::unique_ptr<CTaxData_Form> written = c.make();
    formtest::fillEverything(*written);
    const QByteArray bytes = formtest::store(*written);
    std::unique_ptr<CTaxData_Form> read = c.make();
    ASSERT_TRUE(load(*read, bytes));
    std::unique_ptr<CTaxData_Form> fresh = c.make();
    for (size_t i = 0; i < read->fields().size(); ++i) {
        const CField& f = *read->fields()[i];
        SCOPED_TRACE(f.name().toStdStringUTF8());
        const bool current = f.lastVersion() == formkit::kStillCurrentVersion;
        EXPECT_TRUE(f.sameValue(current ? *written->fields()[i] : *fresh->fields()[i]));
    }
    EXPECT_EQ(formtest::store(*read), bytes);
}

TEST_P(DeductionFormRecords, DamagedRecordsAreRefusedWithoutACrash)
{
    formtest::expectDamagedRecordsRefused(GetParam().make);
}

INSTANTIATE_TEST_SUITE_P(AllForms, DeductionFormRecords, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('_'));
                         });

TEST(DeductionFormRecordsOldNames, FormerNamesLoadIntoTheCurrentFields)
{
    // T778 rows 1 to 5 were stored as "fld_kid1_exp" and so on; rows 6 to 8 have no old names.
    TaxData_T778New t778;
    ASSERT_TRUE(load(t778, recordOfAmounts({{"fld_kid1_exp", 900.0}, {"fld_kid5_exp", 500.0}, {"fld_kid6_exp", 600.0}})));
    EXPECT_DOUBLE_EQ(t778.fld_kid_exp_1.value, 900.0);
    EXPECT_DOUBLE_EQ(t778.fld_kid_exp_5.value, 500.0);
    EXPECT_DOUBLE_EQ(t778.fld_kid_exp_6.value, 0.0);

    // T929's first row before its rename.
    TaxData_T929New t929;
    ASSERT_TRUE(load(t929, recordOfAmounts({{"fld_amount1", 6000.0}})));
    EXPECT_DOUBLE_EQ(t929.fld_amount_1.value, 6000.0);

    // T1163 class rows under their former names.
    TaxData_T1163New t1163;
    ASSERT_TRUE(load(t1163, recordOfAmounts({{"fld_a_2_3", 10000.0}, {"fld_a_10_18", 1234.5}, {"fld_a_3_1", 400.0},
                                             {"fld_a_8_2", 20.0}})));
    EXPECT_DOUBLE_EQ(t1163.fld_a_UCC1_3.value, 10000.0);
    EXPECT_DOUBLE_EQ(t1163.fld_a_End_18.value, 1234.5);
    EXPECT_DOUBLE_EQ(t1163.fld_a_Add_1.value, 400.0);
    EXPECT_DOUBLE_EQ(t1163.fld_a_Rate_2.value, 20.0);
}

TEST(DeductionFormRecordsOldNames, RC269LoadsItsFormerNames)
{
    TaxData_RC269 rc269;
    ASSERT_TRUE(load(rc269, recordOfAmounts({{"fld_5118", 3000.0}, {"fld_5120", 150.0}})));
    EXPECT_DOUBLE_EQ(rc269.fld_51180.value, 3000.0);
    EXPECT_DOUBLE_EQ(rc269.fld_51200.value, 150.0);
}

TEST(DeductionFormRecordsOldNames, ARecordBeforeTheContactProvinceLeavesItAtZero)
{
    TaxData_T1163New st;
    ASSERT_TRUE(load(st, recordOfAmounts({{"fld_9540", 10.0}}, 65739)));
    EXPECT_EQ(st.fld_iContactProv.value, 0);
    EXPECT_DOUBLE_EQ(st.fld_9540.value, 10.0);
}

TEST(DeductionFormRecordsDefaults, ANewStatementHasItsStartingValues)
{
    TaxData_T1163New st;
    EXPECT_EQ(st.fields().size(), 925u);  // two of the sharable base, 923 of its own
    EXPECT_DOUBLE_EQ(st.fld_yourshare.value, 100.0);
    EXPECT_EQ(st.fld_beginperiod.value, QDate(2025, 1, 1));
    EXPECT_EQ(st.fld_endperiod.value, QDate(2025, 12, 31));
    for (const CIntField* choice : {&st.fld_CompleteCycle, &st.fld_UnableDisaster, &st.fld_bPublicOfficer,
                                    &st.fld_soleowner, &st.fld_accountmethod})
        EXPECT_EQ(choice->value, -1);
    EXPECT_EQ(st.fld_telephone.value, CString("(000)-0000000"));
    EXPECT_EQ(st.fld_contact_fax.value, CString("(000)-0000000"));
    // Row 1 of the code-9896 expenses is fld_9896; the code-9600 rows start at fld_9600_1.
    EXPECT_TRUE(st.findField(CString("fld_9896")));
    EXPECT_FALSE(st.findField(CString("fld_9896_1")));
    EXPECT_TRUE(st.findField(CString("fld_9600_1")));
}
