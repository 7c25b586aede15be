// The Manitoba forms' records: fields in the fixture's order and kinds, stored and read back,
// damaged records refused, older names read, and the filing records.
#include "CBoolField.h"
#include "FieldRecordCodec.h"
#include "MBTestSupport.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T4164.h"
#include "TaxData_MB_428A.h"
#include "TaxData_T1005.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include <QBuffer>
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
    {"prov03_mb428_fields.txt", 60, 102, 18, makeForm<TaxData_MB_Tax>},
    {"prov03_mb479_fields.txt", 61, 147, 0, makeForm<TaxData_MB_Credit>},
    {"prov03_t1241_fields.txt", 87, 11, 0, makeForm<TaxData_T1241New>},
    {"prov03_mbs2_fields.txt", 90, 15, 0, makeForm<TaxData_MB_Sch2>},
    {"prov03_mbs11_fields.txt", 91, 24, 0, makeForm<TaxData_MB_Sch11>},
    {"prov03_t1256_fields.txt", 98, 11, 0, makeForm<TaxData_T1256New>},
    {"prov03_mb428a_fields.txt", 126, 38, 0, makeForm<TaxData_MB_428A>},
    {"prov03_t1256_1_fields.txt", 130, 9, 0, makeForm<TaxData_T1256_1>},
    {"prov03_t1256_2_fields.txt", 152, 17, 0, makeForm<TaxData_T1256_2>},
    {"prov03_t4164_fields.txt", 114, 21, 0, makeForm<CTaxData_T4164>},
    {"prov03_t1005_fields.txt", 120, 21, 0, makeForm<TaxData_T1005>},
    {"prov03_t1299_fields.txt", 132, 22, 0, makeForm<CTaxData_T1299>},
    {"prov03_t1294_fields.txt", 211, 7, 0, makeForm<TaxData_T1294>},
};

} // namespace

TEST(MBRecords, FieldsMatchTheFixtureInOrderKindAndConstruction)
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
    }
}

TEST(MBRecords, EveryFormReadsBackWhatItWroteAndRefusesDamagedRecords)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectReadsBackWhatItWrote(fc.make);
        formtest::expectDamagedRecordsRefused(fc.make);
    }
}

TEST(MBRecords, OlderNameOfTheSpouseCreditBox)
{
    // A record written under the box's former name fills the box of today.
    CBoolField box(0, 0);
    box.setName("fld_bClaimNonSpouseCredit");
    box = true;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    FieldRecordCodec::write(std::vector<CField*>{&box}, formkit::kCurrentFileVersion, ar);
    ar.writeInt32(0);
    buf.close();
    TaxData_MB_Credit read;
    ASSERT_TRUE(formtest::load(read, bytes));
    EXPECT_TRUE(read.fld_ws_bCantClaimSpouseCredit.isChecked());
}

TEST(MBRecords, FilingRecordsOfTheForms)
{
    auto codes = [](const std::vector<formtest::FiledRecord>& records) {
        std::vector<int> out;
        for (const auto& r : records)
            out.push_back(r.first);
        return out;
    };
    TaxData_MB_Tax mb;
    EXPECT_EQ(codes(formtest::filedRecords(mb)),
              (std::vector<int>{56860, 58325, 58326, 58330, 56870, 56880, 56890, 56900, 56910, 61470, 56920, 56930,
                                61794, 60800, 60830, 60850, 60860, 60920}));
    TaxData_MB_428A a;
    EXPECT_EQ(codes(formtest::filedRecords(a)), (std::vector<int>{60700, 60710, 60720, 60740, 60760}));
    TaxData_MB_Credit c;
    EXPECT_EQ(codes(formtest::filedRecords(c)),
              (std::vector<int>{61163, 61165, 61167, 61170, 61260, 61268, 61310, 61340, 61380, 61390, 61430, 61480,
                                61484, 61490, 61495, 61496}));
    c.fld_bClaimPersonCredit = true;
    c.fld_bClaimEduCredit = true;
    c.fld_61120 = 800.0;
    c.m_bSocialAssistance = true;
    c.fld_61255_option = 1;
    EXPECT_EQ(codes(formtest::filedRecords(c)),
              (std::vector<int>{60900, 60950, 60970, 60999, 61050, 61120, 9914, 61160, 61163, 61165, 61167, 61170,
                                61255, 61260, 61268, 61310, 61340, 61380, 61390, 61430, 61480, 61484, 61490, 61495,
                                61496}));
    TaxData_MB_Sch11 s11;
    EXPECT_EQ(codes(formtest::filedRecords(s11)), (std::vector<int>{59200}));
    TaxData_MB_Sch2 s2;
    EXPECT_TRUE(formtest::filedRecords(s2).empty());
    TaxData_T1256New t1256;
    EXPECT_EQ(codes(formtest::filedRecords(t1256)), (std::vector<int>{60835}));
    TaxData_T1256_1 t1256_1;
    EXPECT_EQ(codes(formtest::filedRecords(t1256_1)), (std::vector<int>{60855, 60856}));
    TaxData_T1256_2 t1256_2;
    EXPECT_EQ(codes(formtest::filedRecords(t1256_2)), (std::vector<int>{60940}));
    TaxData_T1241New t1241;
    EXPECT_EQ(codes(formtest::filedRecords(t1241)), (std::vector<int>{68850}));
    // These file nothing of their own.
    TaxData_T1005 t1005;
    TaxData_T1294 t1294;
    CTaxData_T1299 t1299;
    CTaxData_T4164 t4164;
    for (CTaxData_Form* form : std::initializer_list<CTaxData_Form*>{&t1005, &t1294, &t1299, &t4164})
        EXPECT_TRUE(formtest::filedRecords(*form).empty()) << form->typeId();
}
