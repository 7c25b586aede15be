#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_T1153.h"
#include "CWSBaseData.h"
#include "FormTestSupport.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_UnusedForm.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::load;
using formtest::store;

// A worksheet of a retired form.
class RetiredWorksheet : public CWSBaseData {
public:
    RetiredWorksheet() : fld_rate(0, 0) { addField(fld_rate, "fld_rate"); }
    CFloatField fld_rate;
};

// What an older program wrote under a retired form id: some of the placeholder's names,
// stored with other kinds, among names the placeholder does not know and a worksheet.
class RetiredForm : public CTaxData_Form {
public:
    explicit RetiredForm(int id)
        : CTaxData_Form(ENUMTYPE_FORM(id))
        , fld_prison90(0, FIELD_ATTR_NONE)
        , fld_climate_note(0, "rebate by cheque", 80, 65536)
        , fld_Tax46(0, 0)
        , fld_NonRefCredit_spouse(0, FIELD_ATTR_NONE)
        , fld_rebate(0, 0)
    {
        addField(fld_prison90, "fld_prison90");
        addField(fld_climate_note, "fld_climate_note");
        addField(fld_Tax46, "fld_Tax46");
        addField(fld_NonRefCredit_spouse, "fld_NonRefCredit_spouse");
        addField(fld_rebate, "fld_rebate");
        addWorksheet(ws, "fld_ws_rebate");
    }
    CIntField fld_prison90;
    CStringField fld_climate_note;
    CFloatField fld_Tax46;
    CIntField fld_NonRefCredit_spouse;
    CFloatField fld_rebate;
    RetiredWorksheet ws;
};

} // namespace

TEST(T1153Record, FifteenFieldsWithTheirDefaults)
{
    struct Row {
        const char* name;
        int maxLength;  // 0: the date
        const char* def;
    };
    const Row rows[] = {{"fld_busi_name", 160, ""},       {"fld_discountercode", 20, ""},
                        {"fld_busi_addr", 160, ""},       {"fld_efilenum", 20, ""},
                        {"fld_busi_city", 80, ""},        {"fld_busi_prov", 30, ""},
                        {"fld_busi_postcode", 10, ""},    {"fld_client_name", 160, ""},
                        {"fld_SIN", 20, "000000000"},     {"fld_client_addr", 160, ""},
                        {"fld_DOB", 0, nullptr},          {"fld_client_city", 80, ""},
                        {"fld_client_prov", 30, ""},      {"fld_client_postcode", 10, ""},
                        {"fld_retyear", 20, ""}};
    CTaxData_T1153 t;
    EXPECT_EQ(t.typeId(), FORM_T1153);
    ASSERT_EQ(t.fields().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CField& f = *t.fields()[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(f.name(), rows[i].name);
        if (rows[i].maxLength == 0) {
            ASSERT_EQ(f.kind(), CField::Date);
            EXPECT_FALSE(dynamic_cast<const CDateField&>(f).IsValid());
        } else {
            ASSERT_EQ(f.kind(), CField::String);
            EXPECT_EQ(dynamic_cast<const CStringField&>(f).maxLength(), rows[i].maxLength);
            EXPECT_EQ(dynamic_cast<const CStringField&>(f).value, rows[i].def);
        }
    }
    std::list<CString> messages;
    EXPECT_EQ(t.Validate(1, messages), 0);
}

TEST(T1153Record, RoundTripKeepsTheBusinessPartAndTheYear)
{
    CTaxData_T1153 t;
    t.fld_busi_name = "Quick Refund Ltd.";
    t.fld_discountercode = "QR-4471";
    t.fld_busi_city = "Moncton";
    t.fld_retyear = "2025";
    t.fld_client_name = "Ana Duarte";
    t.fld_SIN = "046454286";
    t.fld_DOB = QDate(1985, 6, 15);
    const QByteArray first = store(t);

    CTaxData_T1153 back;
    ASSERT_TRUE(load(back, first));
    EXPECT_FALSE(back != t);
    EXPECT_EQ(back.fld_discountercode.value, "QR-4471");
    EXPECT_EQ(back.fld_retyear.value, "2025");
    EXPECT_EQ(back.fld_DOB.value, QDate(1985, 6, 15));
    EXPECT_EQ(store(back), first);
}

TEST(T1153RetiredPlaceholder, SevenFieldsWithTheirConstruction)
{
    TaxData_UnusedForm u;
    EXPECT_EQ(u.typeId(), FORM_UnusedForm);
    const char* names[] = {"fld_separate90_notused", "fld_prison90", "fld_child18", "fld_Tax46",
                           "fld_Tax46_spouse", "fld_NonRefCredit", "fld_NonRefCredit_spouse"};
    ASSERT_EQ(u.fields().size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(u.fields()[i]->name(), names[i]);
    EXPECT_EQ(u.fld_separate90_notused.value, -1);
    EXPECT_EQ(u.fld_prison90.value, -1);
    EXPECT_EQ(u.fld_child18.value, -1);
    EXPECT_EQ(u.fld_NonRefCredit_spouse.lineId(), 496);
    EXPECT_EQ(u.Calculate01(), 0);
}

TEST(T1153RetiredPlaceholder, ReadsTheRecordOfEveryRetiredId)
{
    for (int id : {2, 5, 151, 166, 198}) {
        SCOPED_TRACE(id);
        RetiredForm old(id);
        old.fld_prison90 = 1;
        old.fld_Tax46 = 812.5;
        old.fld_NonRefCredit_spouse = 300;  // stored as a whole number, read as an amount
        old.fld_rebate = 42.0;
        old.ws.fld_rate = 0.5;

        auto placeholder = std::make_unique<TaxData_UnusedForm>();
        ASSERT_TRUE(load(*placeholder, store(old)));
        EXPECT_EQ(placeholder->typeId(), FORM_UnusedForm);
        EXPECT_EQ(placeholder->fld_prison90.value, 1);
        EXPECT_EQ(placeholder->fld_Tax46.value, 812.5);
        EXPECT_EQ(placeholder->fld_NonRefCredit_spouse.value, 300.0);
        // Not in the record: defaults.
        EXPECT_EQ(placeholder->fld_child18.value, -1);
        EXPECT_EQ(placeholder->fld_Tax46_spouse.value, 0.0);
        placeholder.reset();  // the reader may drop the entry
    }
}

TEST(T1153RetiredPlaceholder, ReadsARecordOfAnotherClassAndIsDropped)
{
    TaxData_T1KSNew summary;
    summary.FullName = "Ana Duarte";
    summary.field_420 = 9332.1474;
    summary.clnt_lter_sgmt = "Thanks.";
    // The placeholder reads the form record; the summary's own trailing copy is not part of it.
    QByteArray bytes = store(summary, 66095);

    auto placeholder = std::make_unique<TaxData_UnusedForm>();
    ASSERT_TRUE(load(*placeholder, bytes, 66095));
    for (const CField* f : placeholder->fields()) {
        TaxData_UnusedForm fresh;
        bool same = false;
        for (const CField* g : fresh.fields())
            if (g->name() == f->name())
                same = f->sameValue(*g);
        EXPECT_TRUE(same) << f->name().toStdStringUTF8();
    }
    placeholder.reset();
}

TEST(T1153RetiredPlaceholder, DamagedRecordIsRefusedWithoutCrash)
{
    RetiredForm old(166);
    old.fld_Tax46 = 812.5;
    const QByteArray bytes = store(old);
    for (int cut : {0, 2, 9, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        TaxData_UnusedForm placeholder;
        EXPECT_FALSE(load(placeholder, bytes.left(cut))) << cut;
    }
    QByteArray garbage(64, '\xff');
    TaxData_UnusedForm placeholder;
    EXPECT_FALSE(load(placeholder, garbage));
}
