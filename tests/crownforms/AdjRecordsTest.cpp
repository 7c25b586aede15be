// The records of the federal adjustment forms: registration order against the name fixtures,
// constructor arguments that the file format depends on, storage round trips, version windows
// and former field names.
#include "CTaxData_T1219.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T626_New.h"
#include "TaxData_T691New.h"
#include <QBuffer>
#include <QDate>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct FormRow {
    const char* fixture;
    int formId;
    size_t fieldCount;
    size_t worksheetCount;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

template <class T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const std::vector<FormRow>& forms()
{
    static const std::vector<FormRow> rows = {
        {"t691_fields.txt", 31, 216, 0, makeForm<TaxData_T691New>},
        {"t1219_fields.txt", 89, 39, 0, makeForm<CTaxData_T1219>},
        {"sch5_fields.txt", 6, 66, 0, makeForm<TaxData_Sch5>},
        {"sch2_fields.txt", 3, 16, 0, makeForm<TaxData_Sch2>},
        {"t1206_fields.txt", 29, 72, 0, makeForm<TaxData_T1206New>},
        {"t2209_2036_fields.txt", 35, 30, 4, makeForm<TaxData_T2209_2036>},
        {"t1032_fields.txt", 118, 62, 1, makeForm<TaxData_T1032_New>},
        {"t626_fields.txt", 30, 44, 0, makeForm<TaxData_T626_New>},
    };
    return rows;
}

void fillField(CField* f, int i)
{
    switch (f->kind()) {
    case CField::Float:
    case CField::Percent:
        static_cast<CFloatField*>(f)->value = 1000.0 + i + 0.25;
        break;
    case CField::Int:
        static_cast<CIntField*>(f)->value = 2 + i % 7;
        break;
    case CField::Bool:
        static_cast<CBoolField*>(f)->value = 1;
        break;
    case CField::Date:
        static_cast<CDateField*>(f)->value = QDate(2025, 1, 1).addDays(i % 365);
        break;
    case CField::String:
        static_cast<CStringField*>(f)->value = CString::asprintf("t%d \xc3\xa9", i);
        break;
    }
}

void fillEveryField(CTaxData_Form& form)
{
    int i = 0;
    for (CField* f : form.fields())
        fillField(f, i++);
    for (CWSBaseData* w : form.worksheets())
        for (CField* f : w->fields())
            fillField(f, i++);
}

using formtest::load;
using formtest::store;

// A form record of one amount stored under the given name, and one worksheet record.
QByteArray recordWithAmount(const char* fieldName, double v, const char* worksheet = nullptr,
                            const char* worksheetField = nullptr, double w = 0.0)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    ar.writeInt32(fieldName ? 1 : 0);
    if (fieldName) {
        ar.writeString(fieldName);
        ar.writeUInt8(CField::Float);
        ar.writeDouble(v);
    }
    ar.writeInt32(worksheet ? 1 : 0);
    if (worksheet) {
        ar.writeString(worksheet);
        ar.writeBlock([&](MyDataStream& inner) {
            inner.writeInt32(1);
            inner.writeString(worksheetField);
            inner.writeUInt8(CField::Float);
            inner.writeDouble(w);
        });
    }
    return bytes;
}

} // namespace

TEST(AdjRecords, RegistrationOrderMatchesTheFixtures)
{
    for (const FormRow& row : forms()) {
        SCOPED_TRACE(row.fixture);
        formtest::NameFixture fx = formtest::readNameFixture(row.fixture);
        std::unique_ptr<CTaxData_Form> form = row.make();
        EXPECT_EQ(form->typeId(), row.formId);
        EXPECT_EQ(form->kind(), FormKind::Form);
        EXPECT_FALSE(form->IsShared());
        ASSERT_EQ(fx.fields.size(), row.fieldCount);
        ASSERT_EQ(fx.worksheets.size(), row.worksheetCount);
        ASSERT_EQ(form->fields().size(), row.fieldCount);
        ASSERT_EQ(form->worksheets().size(), row.worksheetCount);
        formtest::expectNamesInOrder(*form, fx);
        std::set<std::string> names;
        for (const std::string& name : fx.fields)
            EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST(AdjRecords, EveryFormRoundTripsEveryFieldAndWorksheet)
{
    for (const FormRow& row : forms()) {
        SCOPED_TRACE(row.fixture);
        std::unique_ptr<CTaxData_Form> a = row.make();
        fillEveryField(*a);
        QByteArray bytes = store(*a);
        std::unique_ptr<CTaxData_Form> b = row.make();
        ASSERT_TRUE(load(*b, bytes));
        EXPECT_FALSE(*b != *a);
        // Reading resets what the file does not carry.
        std::unique_ptr<CTaxData_Form> fresh = row.make();
        ASSERT_TRUE(load(*b, store(*fresh)));
        EXPECT_FALSE(*b != *fresh);
    }
}

TEST(AdjRecords, TruncatedRecordsAreRefusedWithoutCrashing)
{
    for (const FormRow& row : forms()) {
        SCOPED_TRACE(row.fixture);
        std::unique_ptr<CTaxData_Form> a = row.make();
        fillEveryField(*a);
        QByteArray bytes = store(*a);
        std::unique_ptr<CTaxData_Form> b = row.make();
        EXPECT_FALSE(load(*b, bytes.left(bytes.size() / 2)));
    }
}

TEST(AdjRecords, T691ConstructionsOfSampleRows)
{
    TaxData_T691New t;
    struct Row {
        const CFloatField* field;
        int line;
        bool entry;
        bool calculated;
        int filingFormat;
    };
    // S is (0, line): an entry; L(a,b,c) is (a, 0, line, b, 0, c, 65536).
    const Row rows[] = {{&t.fld_1, 1, true, false, 0},          {&t.fld_6782, 67820, false, true, 0},
                        {&t.fld_6783, 67830, true, false, 0},   {&t.fld_67880, 67880, true, false, 1},
                        {&t.fld_67918, 67918, false, true, 1},  {&t.fld_67930, 67930, false, true, 1},
                        {&t.fld_t1con_6786, 67860, false, true, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field->name().c_str());
        EXPECT_EQ(r.field->lineId(), r.line);
        EXPECT_EQ(r.field->isEntry(), r.entry);
        EXPECT_EQ(r.field->isCalculated(), r.calculated);
        EXPECT_EQ(r.field->filingFormat(), r.filingFormat);
    }
    EXPECT_EQ(t.fld_t1con_6790.lineId(), 67900);
    EXPECT_EQ(t.fld_t1con_6790.maxLength(), 10);
    EXPECT_EQ(t.fld_CapGain_overwrite.kind(), CField::Bool);
}

TEST(AdjRecords, NewFormsHoldTheirStartingValues)
{
    TaxData_T1032_New t1032;
    EXPECT_STREQ(t1032.fld_TaxYear.value.c_str(), "2025");
    EXPECT_STREQ(t1032.fld_SIN.value.c_str(), "000000000");
    EXPECT_STREQ(t1032.fld_SIN2.value.c_str(), "000000000");
    EXPECT_EQ(t1032.fld_68030.value, 12.0);
    EXPECT_EQ(t1032.fld_IsPensioner.value, -1);
    EXPECT_EQ(t1032.fld_bOverwriteMonth.firstVersion(), 65965u);

    TaxData_Sch5 sch5;
    EXPECT_EQ(sch5.fld_eqspouse_bInfirm.value, -1);
    EXPECT_EQ(sch5.fld_idxDep.attribute(), FIELD_ATTR_1);
    EXPECT_EQ(sch5.fld_eqspouse_sin.maxLength(), 9);

    TaxData_T626_New t626;
    EXPECT_EQ(t626.fld_6769.value, -1);
    EXPECT_EQ(t626.fld_6769.lineId(), 6769);
    EXPECT_EQ(t626.fld_6769.firstVersion(), 66016u);
    EXPECT_EQ(t626.fld_taxyear.firstVersion(), 65992u);
    EXPECT_FALSE(t626.fld_SignDate.IsValid());
}

// A file of a version before a field existed leaves that field at its default.
TEST(AdjRecords, FieldsNewerThanTheFileKeepTheirDefaults)
{
    TaxData_T2209_2036 a;
    a.fld_bFromNonRealProperty = true;
    a.fld_line10 = 55.0;
    a.fld_3 = 12.0;
    TaxData_T2209_2036 b;
    ASSERT_TRUE(load(b, store(a, 65711), 65711));
    EXPECT_FALSE(b.fld_bFromNonRealProperty.isChecked());
    EXPECT_EQ(b.fld_line10.value, 0.0);
    EXPECT_EQ(b.fld_3.value, 12.0);
    ASSERT_TRUE(load(b, store(a, 65712), 65712));
    EXPECT_TRUE(b.fld_bFromNonRealProperty.isChecked());
    EXPECT_EQ(b.fld_line10.value, 0.0);  // 66004 and later
}

TEST(AdjRecords, FormerFieldNamesLoadIntoTheCurrentFields)
{
    TaxData_T691New t691;
    ASSERT_TRUE(load(t691, recordWithAmount("fld_118", 812.5)));
    EXPECT_EQ(t691.fld_CarryOverLastY.value, 812.5);
    ASSERT_TRUE(load(t691, recordWithAmount("fld_124", 40.0)));
    EXPECT_EQ(t691.fld_CarryOverApplied.value, 40.0);
    EXPECT_EQ(t691.fld_CarryOverLastY.value, 0.0);

    TaxData_Sch5 sch5;
    ASSERT_TRUE(load(sch5, recordWithAmount("fld_303_apply", 1.0)));
    EXPECT_TRUE(sch5.fld_ws_303_apply.isChecked());

    TaxData_T1032_New t1032;
    ASSERT_TRUE(load(t1032, recordWithAmount("fld_6804", 321.0)));
    EXPECT_EQ(t1032.fld_68040.value, 321.0);

    TaxData_T2209_2036 t2209;
    ASSERT_TRUE(load(t2209, recordWithAmount(nullptr, 0.0, "fld_ws431", "fld_1_other", 75.0)));
    EXPECT_EQ(t2209.fld_ws431.fld_ws_1_other.value, 75.0);
    ASSERT_TRUE(load(t2209, recordWithAmount(nullptr, 0.0, "fld_ws433", "fld_nbincome_other", 500.0)));
    EXPECT_EQ(t2209.fld_ws433.fld_ws_nbincome_other.value, 500.0);
    ASSERT_TRUE(load(t2209, recordWithAmount(nullptr, 0.0, "fld_ws_434", "fld_4_other", 9.0)));
    EXPECT_EQ(t2209.fld_ws_434.fld_ws_4_other.value, 9.0);
}

// The document gives Schedule 5 the dependant list and lets a person hold one T2209 per country
// by what the form table says of them.
TEST(AdjRecords, FormTableRows)
{
    for (const FormRow& row : forms()) {
        SCOPED_TRACE(row.fixture);
        ASSERT_NE(GlobalTables::formRow(row.formId), nullptr);
        std::unique_ptr<CTaxData_Form> form = row.make();
        CString name;
        form->GetDisplayName(name);
        EXPECT_FALSE(name.IsEmpty());
        EXPECT_EQ(IsMultipleForm(row.formId), row.formId == FORM_T2209_2036);
        EXPECT_EQ(FormNeedsDependants(row.formId), row.formId == FORM_Sch5);
        EXPECT_FALSE(IsFormExpired(row.formId, 0));
    }
}
