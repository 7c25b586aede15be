#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "FormTestSupport.h"
#include "FormkitClock.h"
#include "MyDataStream.h"
#include "TaxData_T1KSNew.h"
#include <QBuffer>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using formtest::FieldRow;
using formtest::load;
using formtest::store;

std::vector<FieldRow> readFixture() { return formtest::readRowFixture("t1ks_record_fields.txt").fields; }

// Gives every field a value of its own, different from its default.
void fillEveryField(CTaxData_Form& form) { formtest::fillFields(form.fields(), 0); }

// Zero amount, unanswered choice, clear check box, empty text or no date.
bool isBlank(const CField& f)
{
    if (auto* a = dynamic_cast<const CFloatField*>(&f))
        return a->value == 0.0;
    if (auto* c = dynamic_cast<const CIntField*>(&f))
        return c->value == -1;
    if (auto* b = dynamic_cast<const CBoolField*>(&f))
        return b->value == 0;
    if (auto* t = dynamic_cast<const CStringField*>(&f))
        return t->value.IsEmpty();
    if (auto* d = dynamic_cast<const CDateField*>(&f))
        return !d->IsValid();
    return false;
}

class FixedClock {
public:
    explicit FixedClock(const QDate& d) { FormkitClock::setFixed(QDateTime(d, QTime(10, 30))); }
    ~FixedClock() { FormkitClock::setFixed(QDateTime()); }
};

} // namespace

TEST(T1KSRecord, MatchesTheFixtureInOrderKindAndConstruction)
{
    const std::vector<FieldRow> rows = readFixture();
    ASSERT_EQ(rows.size(), 444u);
    TaxData_T1KSNew ks;
    ASSERT_EQ(ks.fields().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& r = rows[i];
        SCOPED_TRACE(r.name);
        formtest::expectFieldMatchesRow(*ks.fields()[i], r, i, formtest::EntryFlagsOf::Amounts);
    }
    EXPECT_TRUE(ks.worksheets().empty());
}

TEST(T1KSRecord, NewFormHoldsTheDefaults)
{
    TaxData_T1KSNew ks;
    for (const CField* f : ks.fields()) {
        EXPECT_TRUE(isBlank(*f)) << f->name().toStdStringUTF8();
    }
}

TEST(T1KSRecord, EveryEntryIdMakesASummaryForm)
{
    for (ENUMTYPE_FORM id : {FORM_T1KSNew, ENUMTYPE_FORM(159), ENUMTYPE_FORM(165)}) {
        TaxData_T1KSNew ks(id);
        EXPECT_EQ(ks.typeId(), FORM_T1KSNew);
        EXPECT_EQ(ks.createdForId(), id);
    }
    TaxData_T1KSNew ks;
    EXPECT_EQ(ks.createdForId(), FORM_T1KSNew);
}

TEST(T1KSRecord, ValidateNeverReports)
{
    TaxData_T1KSNew ks;
    std::list<CString> messages{"earlier"};
    EXPECT_EQ(ks.Validate(0, messages), 0);
    fillEveryField(ks);
    EXPECT_EQ(ks.Validate(3, messages), 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(T1KSCalculate, FreshFormGivesTheTaxYearAndZeroTotals)
{
    TaxData_T1KSNew ks;
    EXPECT_EQ(ks.Calculate01(), 0);
    EXPECT_EQ(ks.field_taxyear.value, "2025");
    EXPECT_EQ(ks.fld_totaltax.value, 0.0);
    EXPECT_EQ(ks.field_selfinc.value, 0.0);
    EXPECT_EQ(ks.fld_cai.value, 0.0);
    EXPECT_EQ(ks.fld_sub_total.value, 0.0);
    EXPECT_EQ(ks.fld_fee_tax.value, 0.0);
    EXPECT_EQ(ks.fld_fee_total.value, 0.0);
}

TEST(T1KSCalculate, SummaryTotals)
{
    TaxData_T1KSNew ks;
    ks.field_420 = 9332.1474;
    ks.field_428 = 1000.50;
    ks.field_135 = 100;
    ks.field_137 = 200;
    ks.field_139 = 300;
    ks.field_141 = 400;
    ks.field_143 = -50.25;
    ks.fld_cai_quarter = 123.25;
    ks.Calculate01();
    EXPECT_NEAR(ks.fld_totaltax.value, 10332.6474, 1e-9);  // 9332.1474 + 1000.50
    EXPECT_NEAR(ks.field_selfinc.value, 949.75, 1e-9);     // 100 + 200 + 300 + 400 - 50.25
    EXPECT_NEAR(ks.fld_cai.value, 493.0, 1e-9);            // 4 x 123.25
    // Other income lines play no part in the self-employment total.
    ks.field_101 = 60000;
    ks.Calculate01();
    EXPECT_NEAR(ks.field_selfinc.value, 949.75, 1e-9);
}

TEST(T1KSCalculate, InvoiceTotals)
{
    struct Item {
        double amount;
        bool noTax;
    };
    struct Case {
        const char* what;
        double rate;
        double typedTax;
        std::vector<Item> items;  // items 1, 2, ... in order
        double subTotal, tax, total;
    };
    const Case cases[] = {
        // 13 % of 1000 (item 2 is without tax) = 130; 1000 + 200 = 1200; 1200 + 130 = 1330.
        {"rate 13", 13, 0, {{1000, false}, {200, true}}, 1200, 130, 1330},
        // No rate: the typed tax 45 stays; 100 + 45 = 145.
        {"rate 0 keeps typed tax", 0, 45, {{100, false}}, 100, 45, 145},
        // A rate below 0.009 counts as none.
        {"tiny rate keeps typed tax", 0.005, 7, {{100, false}}, 100, 7, 107},
        // Every item without tax at 5 %: tax 0, total = subtotal 500.
        {"all items without tax", 5, 99, {{300, true}, {200, true}}, 500, 0, 500},
        // -5 % of the taxable 1000 = -50; 1400 - 50 = 1350.
        {"negative rate", -5, 0, {{1000, false}, {400, true}}, 1400, -50, 1350},
        // Eight items of 100 at 10 %, items 3 and 7 without tax: 10 % of 600 = 60; 800 + 60 = 860.
        {"eight items",
         10,
         0,
         {{100, false}, {100, false}, {100, true}, {100, false}, {100, false}, {100, false}, {100, true}, {100, false}},
         800,
         60,
         860},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_T1KSNew ks;
        CFloatField* amounts[] = {&ks.fld_item_1, &ks.fld_item_2, &ks.fld_item_3, &ks.fld_item_4,
                                  &ks.fld_item_5, &ks.fld_item_6, &ks.fld_item_7, &ks.fld_item_8};
        CBoolField* noTax[] = {&ks.fld_item_notax_1, &ks.fld_item_notax_2, &ks.fld_item_notax_3,
                               &ks.fld_item_notax_4, &ks.fld_item_notax_5, &ks.fld_item_notax_6,
                               &ks.fld_item_notax_7, &ks.fld_item_notax_8};
        for (size_t i = 0; i < c.items.size(); ++i) {
            *amounts[i] = c.items[i].amount;
            *noTax[i] = c.items[i].noTax;
        }
        ks.fld_tax_rate = c.rate;
        ks.fld_fee_tax = c.typedTax;
        EXPECT_EQ(ks.Calculate01(), 0);
        EXPECT_NEAR(ks.fld_sub_total.value, c.subTotal, 1e-9);
        EXPECT_NEAR(ks.fld_fee_tax.value, c.tax, 1e-9);
        EXPECT_NEAR(ks.fld_fee_total.value, c.total, 1e-9);
    }
}

TEST(T1KSReset, ClearsTheCopyOfTheReturnAndNothingElse)
{
    TaxData_T1KSNew ks;
    fillEveryField(ks);
    TaxData_T1KSNew filled;
    fillEveryField(filled);

    std::set<std::string> cleared = {
        "FirstName", "LastName", "fld_Phone", "AuditLegalTxt", "Addr", "Careof", "LargerPOBox", "LargerCity",
        "Province", "PostCode", "SinNumOfSpouse", "EFileNumber", "EFileConfirmation", "field_taxyear",
        "fld_profname", "fld_profphone", "fld_profaddr1", "fld_profaddr2", "nLanguage", "nMaritalStatus",
        "nForeignProperty", "nElectoral", "m_iSameNameAddrAsLastYear", "DOD", "DOB", "bSpouseSelfEmp",
        "m_bMarritalChange", "IsRefund", "m_bRefundTransfer", "field_farmincome_section31",
        "SpouseIncomeLine236", "fld_5229", "fld_5230", "SpouseIncomeLine260", "field_101", "field_104",
        "field_126", "field_130", "field_150", "field_420", "field_428", "fld_RRSP_Limit_NextYear", "fld_CNIL1",
        "fld_CNIL2", "fld_FarmLoss", "TaxRefund", "TaxBalanceDue", "field_465", "field_466", "field_180"};
    // Every amount among the copies of return lines (positions 67 to 168), except these.
    const std::set<std::string> keptCopies = {"field_12905", "field_12906", "field_13010", "field_20805",
                                              "field_430",   "field_453",   "field_468",   "field_469"};
    for (const FieldRow& r : readFixture())
        if (r.position >= 67 && r.position <= 168 && r.kind == "amount" && !keptCopies.count(r.name))
            cleared.insert(r.name);
    ASSERT_EQ(cleared.size(), 50u + 90u);

    ks.resetT1Part();
    for (size_t i = 0; i < ks.fields().size(); ++i) {
        const CField* f = ks.fields()[i];
        const std::string name = f->name().toStdStringUTF8();
        SCOPED_TRACE(name);
        if (!cleared.count(name)) {
            EXPECT_TRUE(f->sameValue(*filled.fields()[i]));
            continue;
        }
        EXPECT_TRUE(isBlank(*f));
    }
    EXPECT_EQ(ks.fld_SIN.value, "v1");
    EXPECT_EQ(ks.FullName.value, "v5");
    EXPECT_EQ(ks.fld_fee_total.value, 444.25);
}

TEST(T1KSStorage, RoundTripIsLosslessAndStable)
{
    FixedClock clock(QDate(2026, 3, 2));
    TaxData_T1KSNew ks;
    fillEveryField(ks);
    ks.clnt_lter_sgmt = "Dear client,\nyour return is ready. Über-careful: ½ of 5 ≠ 3.";
    const QByteArray first = store(ks);
    EXPECT_EQ(ks.DateOfSavingFile.value, QDate(2026, 3, 2));

    TaxData_T1KSNew back;
    ASSERT_TRUE(load(back, first));
    EXPECT_FALSE(back != ks);
    EXPECT_EQ(back.clnt_lter_sgmt.value, ks.clnt_lter_sgmt.value);
    EXPECT_EQ(back.fld_tax_rate.value, ks.fld_tax_rate.value);
    EXPECT_EQ(store(back), first);
}

TEST(T1KSStorage, SavingStampsTheDateAndLoadingKeepsTheStoredOne)
{
    QByteArray bytes;
    {
        FixedClock clock(QDate(2026, 3, 2));
        TaxData_T1KSNew ks;
        bytes = store(ks);
    }
    FixedClock later(QDate(2026, 4, 15));
    TaxData_T1KSNew back;
    ASSERT_TRUE(load(back, bytes));
    EXPECT_EQ(back.DateOfSavingFile.value, QDate(2026, 3, 2));
}

TEST(T1KSStorage, PasswordNeverReachesTheFile)
{
    FixedClock clock(QDate(2026, 3, 2));
    TaxData_T1KSNew ks;
    ks.fld_ws_savePassword = "Tr0ub4dor&3";
    ks.field_420 = 9332.1474;
    const QByteArray bytes = store(ks);
    EXPECT_FALSE(bytes.contains("Tr0ub4dor&3"));
    EXPECT_TRUE(ks.fld_ws_savePassword.value.IsEmpty());

    // A record that carries a password from elsewhere does not bring it back.
    TaxData_T1KSNew old;
    old.fld_ws_savePassword = "letmein";
    old.field_420 = 512.0;
    QByteArray oldBytes;
    {
        QBuffer buf(&oldBytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        old.CTaxData_Form::Serialize(formkit::kCurrentFileVersion, formtest::kFileText, ar);
        old.clnt_lter_sgmt.writeValue(ar);
    }
    ASSERT_TRUE(oldBytes.contains("letmein"));
    TaxData_T1KSNew back;
    ASSERT_TRUE(load(back, oldBytes));
    EXPECT_TRUE(back.fld_ws_savePassword.value.IsEmpty());
    EXPECT_EQ(back.field_420.value, 512.0);
}

TEST(T1KSStorage, ClientLetterIsWrittenTwiceFromVersion66096)
{
    FixedClock clock(QDate(2026, 3, 2));
    TaxData_T1KSNew ks;
    ks.clnt_lter_sgmt = "See you next spring.";  // 20 bytes
    const QByteArray older = store(ks, 66095);
    const QByteArray newer = store(ks, 66096);
    // The second copy: a 4-byte length and the 20 bytes of text.
    EXPECT_EQ(newer.size() - older.size(), 4 + 20);
    EXPECT_EQ(newer.count("See you next spring."), 2);
    EXPECT_EQ(older.count("See you next spring."), 1);

    const std::vector<std::pair<QByteArray, unsigned int>> records = {{older, 66095u}, {newer, 66096u}};
    for (const auto& [bytes, version] : records) {
        SCOPED_TRACE(version);
        TaxData_T1KSNew back;
        ASSERT_TRUE(load(back, bytes, version));
        EXPECT_EQ(back.clnt_lter_sgmt.value, "See you next spring.");
    }
}

TEST(T1KSStorage, FieldsOfLaterVersionsAreLeftOutOfOlderRecords)
{
    FixedClock clock(QDate(2026, 3, 2));
    TaxData_T1KSNew ks;
    ks.fld_5229 = 75.0;  // first carried by 65959
    ks.fld_361 = 25.0;   // first carried by 65860
    TaxData_T1KSNew back;
    ASSERT_TRUE(load(back, store(ks, 65900), 65900));
    EXPECT_EQ(back.fld_5229.value, 0.0);
    EXPECT_EQ(back.fld_361.value, 25.0);
}

TEST(T1KSStorage, TruncatedRecordIsRefusedWithoutCrash)
{
    FixedClock clock(QDate(2026, 3, 2));
    TaxData_T1KSNew ks;
    fillEveryField(ks);
    const QByteArray bytes = store(ks);
    for (int cut : {0, 3, 100, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        TaxData_T1KSNew back;
        EXPECT_FALSE(load(back, bytes.left(cut))) << cut;
        EXPECT_TRUE(back.fld_ws_savePassword.value.IsEmpty());
    }
}

TEST(T1KSCopy, AssignmentMakesAnEqualCopyUnderAnotherEntryId)
{
    TaxData_T1KSNew ks;
    fillEveryField(ks);
    ks.setCoupledReturn(true);
    TaxData_T1KSNew refileCopy(ENUMTYPE_FORM(159));
    refileCopy = ks;
    EXPECT_FALSE(refileCopy != ks);
    EXPECT_TRUE(refileCopy.isCoupledReturn());
    EXPECT_EQ(refileCopy.createdForId(), ENUMTYPE_FORM(159));
    refileCopy.fld_item_3 = 1.0;
    EXPECT_TRUE(refileCopy != ks);
}
