// The records of Schedules 6 to 13: registration order, kinds, lines and versions against the
// field-list fixtures, the defaults of a new form, storage round trips, damaged records,
// former field names and names the program does not know.
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::load;
using formtest::store;

struct FormCase {
    const char* fixture;
    int formId;
    size_t fieldCount;
    size_t worksheetCount;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
};

template <typename T>
std::unique_ptr<CTaxData_Form> makeForm()
{
    return std::make_unique<T>();
}

const FormCase kForms[] = {
    {"sch6_fields.txt", 119, 71, 0, makeForm<TaxData_Sch6>},
    {"sch7_fields.txt", 7, 35, 0, makeForm<TaxData_Sch7>},
    {"sch8_fields.txt", 150, 188, 0, makeForm<TaxData_Sch8_14>},
    {"sch9_fields.txt", 9, 44, 2, makeForm<TaxData_Sch9>},
    {"sch10_fields.txt", 10, 18, 0, makeForm<TaxData_Sch10>},
    {"sch11_fields.txt", 11, 32, 0, makeForm<TaxData_Sch11>},
    {"sch12_fields.txt", 157, 74, 0, makeForm<TaxData_Sch12_2016>},
    {"sch13_fields.txt", 139, 14, 0, makeForm<TaxData_Sch13>},
};

// A new form: amounts 0 (line A of Schedule 8 is 12), check boxes clear, texts empty, no
// dates, every choice unanswered.
bool holdsDefault(const CTaxData_Form& form, const CField& f)
{
    if (auto* a = dynamic_cast<const CFloatField*>(&f))
        return a->value == (form.typeId() == 150 && f.name() == "fld_A" ? 12.0 : 0.0);
    if (auto* b = dynamic_cast<const CBoolField*>(&f))
        return b->value == 0;
    if (auto* t = dynamic_cast<const CStringField*>(&f))
        return t->value.IsEmpty();
    if (auto* c = dynamic_cast<const CIntField*>(&f))
        return c->value == -1;
    if (auto* d = dynamic_cast<const CDateField*>(&f))
        return !d->IsValid();
    return false;
}

// A record of one amount under a name, with no worksheets.
QByteArray recordWithAmount(const char* name, double v)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    ar.writeInt32(2);
    ar.writeString("fld_no_such_line");
    ar.writeUInt8(CField::Float);
    ar.writeDouble(9999.0);
    ar.writeString(name);
    ar.writeUInt8(CField::Float);
    ar.writeDouble(v);
    ar.writeInt32(0);
    return bytes;
}

} // namespace

TEST(SchedulesRecords, FieldsMatchTheFixturesInOrderKindLineAndVersion)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        const formtest::RowFixture fx = formtest::readRowFixture(fc.fixture);
        ASSERT_EQ(fx.fields.size(), fc.fieldCount);
        ASSERT_EQ(fx.worksheets.size(), fc.worksheetCount);
        std::unique_ptr<CTaxData_Form> form = fc.make();
        EXPECT_EQ(form->typeId(), fc.formId);
        EXPECT_EQ(form->kind(), FormKind::Form);
        EXPECT_FALSE(form->IsShared());
        ASSERT_EQ(form->fields().size(), fx.fields.size());
        for (size_t i = 0; i < fx.fields.size(); ++i) {
            const CField& f = *form->fields()[i];
            SCOPED_TRACE(fx.fields[i].name);
            formtest::expectFieldMatchesRow(f, fx.fields[i], i);
            EXPECT_TRUE(holdsDefault(*form, f));
        }
        ASSERT_EQ(form->worksheets().size(), fx.worksheets.size());
        for (size_t i = 0; i < fx.worksheets.size(); ++i)
            EXPECT_EQ(form->worksheets()[i]->getName().toStdStringUTF8(), fx.worksheets[i].name);
    }
}

TEST(SchedulesRecords, TheFactoryMakesEachScheduleByItsIdWithACaption)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.formId);
        std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(fc.formId));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->typeId(), fc.formId);
        EXPECT_STREQ(made->metaObject()->className(), fc.make()->metaObject()->className());
        ASSERT_TRUE(GlobalTables::formCaption(fc.formId));
    }
}

TEST(SchedulesRecords, Schedule9WorksheetsHoldTheirThreeFields)
{
    TaxData_Sch9 sch9;
    ASSERT_EQ(sch9.worksheets().size(), 2u);
    EXPECT_EQ(sch9.worksheets()[0], &sch9.fld_ws_1);
    EXPECT_EQ(sch9.worksheets()[1], &sch9.fld_ws_32900);
    const std::vector<std::vector<const char*>> names = {{"fld_1_fromslip", "fld_1_fromother", "fld_total"},
                                                         {"fld_329_fromslip", "fld_329_fromother", "fld_total"}};
    for (size_t w = 0; w < 2; ++w) {
        const std::vector<CField*>& fields = sch9.worksheets()[w]->fields();
        ASSERT_EQ(fields.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(fields[i]->name(), names[w][i]);
            // the slip amount and the total are calculated lines, the middle one an entry
            EXPECT_EQ(fields[i]->isCalculated(), i != 1);
            EXPECT_TRUE(fields[i]->isEntry());
        }
    }
}

TEST(SchedulesRecords, EveryScheduleReadsBackWhatItWrote)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectReadsBackWhatItWrote(fc.make);
    }
}

TEST(SchedulesRecords, DamagedRecordsAreRefusedWithoutACrash)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectDamagedRecordsRefused(fc.make);
    }
}

TEST(SchedulesRecords, FormerNamesLoadAndUnknownNamesAreSkipped)
{
    struct Case {
        std::function<std::unique_ptr<CTaxData_Form>()> make;
        const char* former;
        const char* current;
    };
    const Case cases[] = {
        {makeForm<TaxData_Sch7>, "fld_2", "fld_ws_2"},
        {makeForm<TaxData_Sch7>, "fld_prpp_2", "fld_ws_prpp_2"},
        {makeForm<TaxData_Sch7>, "fld_spouse_2", "fld_ws_spouse_2"},
        {makeForm<TaxData_Sch7>, "fld_3", "fld_ws_3"},
        {makeForm<TaxData_Sch7>, "fld_prpp_3", "fld_ws_prpp_3"},
        {makeForm<TaxData_Sch7>, "fld_spouse_3", "fld_ws_spouse_3"},
        {makeForm<TaxData_Sch11>, "fld_1", "fld_Unused"},
        {makeForm<TaxData_Sch9>, "fld_340", "fld_34000"},
        {makeForm<TaxData_Sch9>, "fld_342", "fld_34200"},
        {makeForm<TaxData_Sch9>, "fld_354", "fld_34210"},
        {makeForm<TaxData_Sch6>, "fld_381", "fld_38100"},
        {makeForm<TaxData_Sch6>, "fld_382", "fld_38101"},
        {makeForm<TaxData_Sch6>, "fld_391", "fld_38102"},
        {makeForm<TaxData_Sch6>, "fld_392", "fld_38103"},
        {makeForm<TaxData_Sch6>, "fld_394", "fld_38104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.former);
        std::unique_ptr<CTaxData_Form> form = c.make();
        ASSERT_TRUE(load(*form, recordWithAmount(c.former, 1.0)));
        const CField* f = form->findField(CString(c.current));
        ASSERT_TRUE(f);
        // an amount, or a choice answered "No" (1)
        EXPECT_EQ(f->toText(), CString("1"));
        EXPECT_FALSE(form->findField(CString("fld_no_such_line")));
    }
}

TEST(SchedulesRecords, TheTwoCheckBoxesOfSchedule7AreStoredFromTheirLaterVersion)
{
    TaxData_Sch7 written;
    written.fld_259 = true;
    written.fld_264 = true;
    written.fld_1 = 300.0;
    TaxData_Sch7 read;
    ASSERT_TRUE(load(read, store(written, 65536), 65536));
    EXPECT_FALSE(read.fld_259.isChecked());
    EXPECT_FALSE(read.fld_264.isChecked());
    EXPECT_EQ(read.fld_1.value, 300.0);
    ASSERT_TRUE(load(read, store(written, 65537), 65537));
    EXPECT_TRUE(read.fld_259.isChecked());
    EXPECT_TRUE(read.fld_264.isChecked());
}
