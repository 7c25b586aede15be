// Storage, copy, comparison and year roll of the return form.
#include "FieldRecordCodec.h"
#include "T1TestSupport.h"
#include "TaxData_T1New.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A form record written by hand: the given fields as the framework's field record, no
// worksheets, then (for recent versions) an empty medical-expense record.
QByteArray handWrittenRecord(const std::vector<CField*>& fields, unsigned int version)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    FieldRecordCodec::write(fields, version, ar);
    ar.writeInt32(0);  // worksheets
    if (version >= TaxData_T1New::kMedExpRecordVersion) {
        _MedExpInfoStruct medexp;
        medexp.AllocData(12);
        medexp.serilize(version, ar);
    }
    EXPECT_TRUE(ar.ok());
    buf.close();
    return bytes;
}

} // namespace

TEST(T1Storage, FilledFormRoundTripsAndSavesByteIdentically)
{
    TaxData_T1New a;
    t1test::fillEveryKind(a);
    a.fld_ws_savePassword = "secret";
    QByteArray first = t1test::store(a);
    ASSERT_FALSE(first.isEmpty());

    TaxData_T1New b;
    ASSERT_TRUE(t1test::load(b, first));
    EXPECT_FALSE(b != a);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(b.m_MedExpInfo.depCount(), 15);
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.fld_medexp_attcare.value, 11000.0);
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.dep(14)->fld_medexp.value, 1500.0);
    EXPECT_DOUBLE_EQ(b.fld_ws_31600.fld_ws316_2.value, a.fld_ws_31600.fld_ws316_2.value);
    EXPECT_EQ(b.fld_DOB.value, a.fld_DOB.value);
    EXPECT_EQ(b.fld_FirstName.value, a.fld_FirstName.value);
    EXPECT_TRUE(b.fld_ws_savePassword.IsEmpty());

    QByteArray second = t1test::store(b);
    EXPECT_EQ(second, first);
}

TEST(T1Storage, EveryKindOfValueSurvives)
{
    TaxData_T1New a;
    a.fld_101 = 52345.67;
    a.fld_406 = 1234.5;
    a.fld_nMaritalStatus = 1;
    a.fld_iTaxProv = 14;
    a.fld_177 = 2;
    a.fld_ReFile = true;
    a.fld_185_apply = true;
    a.fld_DOB = QDate(1960, 2, 29);
    a.fld_FirstName = "Émilie";
    a.fld_5378 = 42.0;
    a.fld_ws_10400.fld_ws_104_other = 77.0;
    a.fld_ws_12200.fld_partnership_specify_2 = "Partners LLP";
    a.fld_ws_12200.fld_5330 = 3;
    a.fld_ws30100.fld_AgeMaximum = 9028.0;
    a.fld_318_dep2.fld_DepIndex = 2;
    a.fld_331_dep3.fld_MedExp = 450.0;
    a.fld_ws_TPEmail.fld_bAgreeTPEmail = true;
    a.fld_ws_TPEmail.fld_TPEmail1 = "a@b.ca";
    a.m_MedExpInfo.fld_medexp_van_spouse = 5000.0;
    a.m_MedExpInfo.dep(3)->fld_medexp_move = 123.0;

    TaxData_T1New b;
    ASSERT_TRUE(t1test::load(b, t1test::store(a)));
    EXPECT_FALSE(b != a);
    EXPECT_DOUBLE_EQ(b.fld_101.value, 52345.67);
    EXPECT_DOUBLE_EQ(b.fld_406.value, 1234.5);
    EXPECT_EQ(b.fld_nMaritalStatus.value, 1);
    EXPECT_EQ(b.fld_iTaxProv.value, 14);
    EXPECT_EQ(b.fld_177.value, 2);
    EXPECT_TRUE(b.fld_ReFile.isChecked());
    EXPECT_TRUE(b.fld_185_apply.isChecked());
    EXPECT_EQ(b.fld_DOB.value, QDate(1960, 2, 29));
    EXPECT_EQ(b.fld_FirstName.value, "Émilie");
    EXPECT_DOUBLE_EQ(b.fld_5378.value, 42.0);
    EXPECT_DOUBLE_EQ(b.fld_ws_10400.fld_ws_104_other.value, 77.0);
    EXPECT_EQ(b.fld_ws_12200.fld_partnership_specify_2.value, "Partners LLP");
    EXPECT_EQ(b.fld_ws_12200.fld_5330.value, 3);
    EXPECT_DOUBLE_EQ(b.fld_ws30100.fld_AgeMaximum.value, 9028.0);
    EXPECT_EQ(b.fld_318_dep2.fld_DepIndex.value, 2);
    EXPECT_DOUBLE_EQ(b.fld_331_dep3.fld_MedExp.value, 450.0);
    EXPECT_TRUE(b.fld_ws_TPEmail.fld_bAgreeTPEmail.isChecked());
    EXPECT_EQ(b.fld_ws_TPEmail.fld_TPEmail1.value, "a@b.ca");
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.fld_medexp_van_spouse.value, 5000.0);
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.dep(3)->fld_medexp_move.value, 123.0);
    EXPECT_EQ(b.m_MedExpInfo.depCount(), 12);
}

TEST(T1Storage, LoadingResetsWhatTheFileDoesNotCarry)
{
    // A form reused for a second load keeps nothing of the first.
    TaxData_T1New filled;
    t1test::fillEveryKind(filled);
    TaxData_T1New empty;
    QByteArray emptyBytes = t1test::store(empty);

    TaxData_T1New reused;
    ASSERT_TRUE(t1test::load(reused, t1test::store(filled)));
    ASSERT_TRUE(t1test::load(reused, emptyBytes));
    // The registered fields and worksheets are back at their defaults ...
    EXPECT_FALSE(reused.CTaxData_Form::operator!=(empty));
    // ... and so is every medical-expense value; the framework's record keeps the rows it
    // had allocated (15 here), empty.
    EXPECT_EQ(reused.m_MedExpInfo.depCount(), 15);
    _MedExpInfoStruct blank;
    blank.AllocData(15);
    EXPECT_TRUE(reused.m_MedExpInfo == blank);
}

TEST(T1Storage, PasswordSlotIsAlwaysEmptyAfterLoad)
{
    CStringField password(0, "", 18, 65536);
    password.setName("fld_ws_savePassword");
    password = "hunter2";
    CStringField first(0, "", 30, 65536);
    first.setName("fld_FirstName");
    first = "Ann";
    QByteArray bytes = handWrittenRecord({&password, &first}, formkit::kCurrentFileVersion);

    TaxData_T1New t1;
    t1.fld_ws_savePassword = "left over";
    ASSERT_TRUE(t1test::load(t1, bytes));
    EXPECT_TRUE(t1.fld_ws_savePassword.IsEmpty());
    EXPECT_EQ(t1.fld_FirstName.value, "Ann");

    // An older file too.
    TaxData_T1New old;
    ASSERT_TRUE(t1test::load(old, handWrittenRecord({&password}, 65900), 65900));
    EXPECT_TRUE(old.fld_ws_savePassword.IsEmpty());

    // And a stored file never carries it.
    TaxData_T1New again;
    again.fld_ws_savePassword = "typed";
    QByteArray stored = t1test::store(again);
    EXPECT_EQ(stored.indexOf("typed"), -1);
}

TEST(T1Storage, FormerNamesLoadIntoTheNewFields)
{
    CBoolField old31220(0, 0);
    old31220.setName("fld_362_claimed");
    old31220 = true;
    CBoolField old31240(0, 0);
    old31240.setName("fld_395_claimed");
    old31240 = true;
    CFloatField line101(0.0, 10100);
    line101.setName("fld_101");
    line101 = 500.0;

    TaxData_T1New t1;
    ASSERT_TRUE(t1test::load(t1, handWrittenRecord({&old31220, &old31240, &line101}, formkit::kCurrentFileVersion)));
    EXPECT_TRUE(t1.fld_ws_b31220.isChecked());
    EXPECT_TRUE(t1.fld_ws_b31240.isChecked());
    EXPECT_DOUBLE_EQ(t1.fld_101.value, 500.0);

    // Only one former name in the file: the other field keeps its default.
    TaxData_T1New t2;
    ASSERT_TRUE(t1test::load(t2, handWrittenRecord({&old31240}, formkit::kCurrentFileVersion)));
    EXPECT_FALSE(t2.fld_ws_b31220.isChecked());
    EXPECT_TRUE(t2.fld_ws_b31240.isChecked());

    // Storing writes the current names only.
    QByteArray stored = t1test::store(t1);
    EXPECT_EQ(stored.indexOf("fld_362_claimed"), -1);
    EXPECT_NE(stored.indexOf("fld_ws_b31220"), -1);
}

TEST(T1Storage, FieldsNewerThanTheFileKeepTheirDefault)
{
    TaxData_T1New a;
    a.fld_5378 = 77.0;       // from 65813
    a.fld_185_apply = true;  // from 65960
    a.fld_101 = 5.0;
    a.fld_FirstName = "Kept";
    a.fld_nOrganDonor = 0;

    QByteArray bytes = t1test::store(a, 65812);
    EXPECT_EQ(bytes.indexOf("fld_5378"), -1);
    EXPECT_EQ(bytes.indexOf("fld_185_apply"), -1);

    TaxData_T1New b;
    b.fld_5378 = 9.0;  // a value from before the load does not survive either
    ASSERT_TRUE(t1test::load(b, bytes, 65812));
    EXPECT_DOUBLE_EQ(b.fld_5378.value, 0.0);
    EXPECT_FALSE(b.fld_185_apply.isChecked());
    EXPECT_DOUBLE_EQ(b.fld_101.value, 5.0);
    EXPECT_EQ(b.fld_FirstName.value, "Kept");
    EXPECT_EQ(b.fld_nOrganDonor.value, 0);

    // At 65813 fld_5378 is carried; fld_185_apply still is not.
    TaxData_T1New c;
    ASSERT_TRUE(t1test::load(c, t1test::store(a, 65813), 65813));
    EXPECT_DOUBLE_EQ(c.fld_5378.value, 77.0);
    EXPECT_FALSE(c.fld_185_apply.isChecked());
}

TEST(T1Storage, OlderFilesHaveNoMedicalRecordAndClampTheOrganDonorAnswer)
{
    TaxData_T1New a;
    a.fld_nOrganDonor = 2;
    a.m_MedExpInfo.fld_medexp = 900.0;
    a.m_MedExpInfo.dep(0)->fld_medexp = 50.0;

    // 66047: the record is not read; the answer 2 becomes 1 (No).
    TaxData_T1New b;
    b.m_MedExpInfo.fld_medexp = 1.0;  // whatever the form held before is gone
    ASSERT_TRUE(t1test::load(b, t1test::store(a, 66047), 66047));
    EXPECT_EQ(b.fld_nOrganDonor.value, 1);
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.fld_medexp.value, 0.0);
    EXPECT_DOUBLE_EQ(b.m_MedExpInfo.dep(0)->fld_medexp.value, 0.0);
    EXPECT_EQ(b.m_MedExpInfo.depCount(), 12);

    a.fld_nOrganDonor = 7;
    TaxData_T1New c;
    ASSERT_TRUE(t1test::load(c, t1test::store(a, 65536), 65536));
    EXPECT_EQ(c.fld_nOrganDonor.value, 1);

    // Answers 0, 1 and -1 are kept.
    for (int answer : {-1, 0, 1}) {
        a.fld_nOrganDonor = answer;
        TaxData_T1New d;
        ASSERT_TRUE(t1test::load(d, t1test::store(a, 66047), 66047));
        EXPECT_EQ(d.fld_nOrganDonor.value, answer);
    }

    // 66048: the record follows the framework part and the answer is not touched.
    a.fld_nOrganDonor = 2;
    TaxData_T1New e;
    ASSERT_TRUE(t1test::load(e, t1test::store(a, 66048), 66048));
    EXPECT_EQ(e.fld_nOrganDonor.value, 2);
    EXPECT_DOUBLE_EQ(e.m_MedExpInfo.fld_medexp.value, 900.0);
    EXPECT_DOUBLE_EQ(e.m_MedExpInfo.dep(0)->fld_medexp.value, 50.0);
}

TEST(T1Storage, StoringAlwaysWritesTheMedicalRecord)
{
    TaxData_T1New a;
    a.m_MedExpInfo.fld_medexp_spouse = 321.0;
    QByteArray old = t1test::store(a, 65900);
    EXPECT_NE(old.indexOf("fld_medexp_spouse"), -1);
    QByteArray current = t1test::store(a);
    EXPECT_NE(current.indexOf("fld_medexp_spouse"), -1);
}

TEST(T1Storage, TruncatedRecordIsReportedBad)
{
    TaxData_T1New a;
    t1test::fillEveryKind(a);
    QByteArray bytes = t1test::store(a);
    for (int cut : {0, 3, bytes.size() / 2, bytes.size() - 1}) {
        TaxData_T1New b;
        EXPECT_FALSE(t1test::load(b, bytes.left(cut))) << "cut at " << cut;
        EXPECT_TRUE(b.fld_ws_savePassword.IsEmpty());
    }
}

TEST(T1Copy, AssignmentCopiesFieldsWorksheetsAndMedicalRecord)
{
    TaxData_T1New a;
    t1test::fillEveryKind(a);
    TaxData_T1New b;
    EXPECT_TRUE(b != a);
    CTaxData_Form& base = b;
    base = a;
    EXPECT_FALSE(b != a);
    EXPECT_EQ(b.m_MedExpInfo.depCount(), 15);
    EXPECT_DOUBLE_EQ(b.fld_ws45200.fld_F45200.value, a.fld_ws45200.fld_F45200.value);

    TaxData_T1New c;
    c = a;  // the typed assignment does the same
    EXPECT_FALSE(c != a);
}

TEST(T1Copy, MedicalRecordAloneMakesFormsDiffer)
{
    TaxData_T1New a;
    TaxData_T1New b;
    EXPECT_FALSE(a != b);
    b.m_MedExpInfo.dep(11)->fld_medexp_van = 1.0;
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b != a);
    a = b;
    EXPECT_FALSE(a != b);

    b.m_MedExpInfo.AllocData(13);
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_FALSE(a != b);

    b.fld_ws_31600.fld_ws316_claim = true;  // a worksheet field
    EXPECT_TRUE(a != b);
}

TEST(T1Copy, OtherKindsOfFormAreNotCopiedAndDiffer)
{
    TaxData_T1New a;
    a.fld_101 = 10.0;
    CTaxData_Form other(FORM_T1DD);
    EXPECT_TRUE(a != other);
    a = other;
    EXPECT_DOUBLE_EQ(a.fld_101.value, 10.0);
}

namespace {
void fillRollItems(TaxData_T1New& t1)
{
    t1.fld_101 = 50000.0;
    t1.fld_ws_10400.fld_ws_104_other = 250.0;
    t1.fld_FirstName = "Ann";
    t1.fld_nMaritalStatus = 0;
    t1.fld_DOB = QDate(1970, 5, 6);
    t1.fld_specify_130 = "Prize";
    t1.m_MedExpInfo.fld_medexp = 1000.0;
    t1.m_MedExpInfo.dep(2)->fld_medexp = 200.0;
    t1.fld_ReFile = true;
    t1.fld_iLastnameChanged = 0;
    t1.fld_iFirstTimeFiler = 0;
    t1.fld_nac = "ABC123";
    t1.fld_DateOfMove = QDate(2024, 7, 1);
    t1.fld_DOEntry = QDate(2024, 3, 1);
    t1.fld_SpouseDOEntry = QDate(2024, 4, 1);
    t1.fld_DODepart = QDate(2024, 12, 1);
    t1.fld_DOD = QDate(2024, 12, 2);
    t1.fld_m_bMarritalChange = true;
    t1.fld_ws_maritalchg_date = QDate(2024, 8, 8);
    t1.fld_ws_TPEmail.fld_bAgreeTPEmail = true;
    t1.fld_ws_TPEmail.fld_TPEmail1 = "ann@example.ca";
    t1.fld_TPEmail = "ann@example.ca";
    t1.fld_FileStatus = 1;
    t1.fld_FileDate = "2024-04-30";
    t1.fld_ConfirmCode = "OK12345";
}

void expectRollResets(const TaxData_T1New& t1)
{
    EXPECT_FALSE(t1.fld_ReFile.isChecked());
    EXPECT_EQ(t1.fld_iLastnameChanged.value, -1);
    EXPECT_EQ(t1.fld_iFirstTimeFiler.value, 1);
    EXPECT_TRUE(t1.fld_nac.IsEmpty());
    EXPECT_FALSE(t1.fld_DateOfMove.IsValid());
    EXPECT_FALSE(t1.fld_DOEntry.IsValid());
    EXPECT_FALSE(t1.fld_SpouseDOEntry.IsValid());
    EXPECT_FALSE(t1.fld_DODepart.IsValid());
    EXPECT_FALSE(t1.fld_m_bMarritalChange.isChecked());
    EXPECT_FALSE(t1.fld_ws_maritalchg_date.IsValid());
    EXPECT_FALSE(t1.fld_ws_TPEmail.fld_bAgreeTPEmail.isChecked());
    EXPECT_TRUE(t1.fld_TPEmail.IsEmpty());
    EXPECT_EQ(t1.fld_FileStatus.value, 0);
    EXPECT_TRUE(t1.fld_FileDate.IsEmpty());
    EXPECT_TRUE(t1.fld_ConfirmCode.IsEmpty());
    // Not in the list: the date of death and the other identification items stay.
    EXPECT_EQ(t1.fld_DOD.value, QDate(2024, 12, 2));
    EXPECT_EQ(t1.fld_FirstName.value, "Ann");
    EXPECT_EQ(t1.fld_DOB.value, QDate(1970, 5, 6));
    EXPECT_EQ(t1.fld_nMaritalStatus.value, 0);
    EXPECT_EQ(t1.fld_ws_TPEmail.fld_TPEmail1.value, "ann@example.ca");
}
} // namespace

TEST(T1YearRoll, KeepTrueKeepsDataAndResetsTheYearItems)
{
    TaxData_T1New t1;
    fillRollItems(t1);
    t1.ChangeToNewYearData(true);
    expectRollResets(t1);
    EXPECT_DOUBLE_EQ(t1.fld_101.value, 50000.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_10400.fld_ws_104_other.value, 250.0);
    EXPECT_EQ(t1.fld_specify_130.value, "Prize");
    EXPECT_DOUBLE_EQ(t1.m_MedExpInfo.fld_medexp.value, 1000.0);
    EXPECT_DOUBLE_EQ(t1.m_MedExpInfo.dep(2)->fld_medexp.value, 200.0);
}

TEST(T1YearRoll, KeepFalseClearsAmountsMedicalRecordAndLine13000Text)
{
    TaxData_T1New t1;
    fillRollItems(t1);
    t1.ChangeToNewYearData(false);
    expectRollResets(t1);
    EXPECT_DOUBLE_EQ(t1.fld_101.value, 0.0);
    EXPECT_DOUBLE_EQ(t1.fld_ws_10400.fld_ws_104_other.value, 0.0);
    EXPECT_TRUE(t1.fld_specify_130.IsEmpty());
    EXPECT_DOUBLE_EQ(t1.m_MedExpInfo.fld_medexp.value, 0.0);
    EXPECT_DOUBLE_EQ(t1.m_MedExpInfo.dep(2)->fld_medexp.value, 0.0);
    EXPECT_EQ(t1.m_MedExpInfo.depCount(), 12);
}
