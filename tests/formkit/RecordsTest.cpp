#include "CReservedArea.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "_MedExpInfoStruct.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace {
template <typename Fn> QByteArray writeWith(Fn fn)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    fn(ar);
    return b;
}
} // namespace

TEST(Records, DependantListRoundTripAndCounts)
{
    DependantInfoStruct d;
    d.AllocData(12);
    d.getDep(0)->fld_FirstName = "Ana";
    d.getDep(0)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    d.getDep(0)->fld_DOB = QDate(2015, 6, 1);  // 10 at the end of 2025
    d.getDep(1)->fld_FirstName = "Rui";
    d.getDep(1)->fld_DOB = QDate(1950, 1, 1);  // 75
    d.getDep(1)->fld_InfirmCode = 2;
    d.getDep(1)->fld_NetIncome = 8123.45;
    d.fld_Line11701Amount = 300.0;

    QByteArray b = writeWith([&](MyDataStream& ar) { d.serilize(formkit::kCurrentFileVersion, ar); });
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    DependantInfoStruct e;
    e.serilize(formkit::kCurrentFileVersion, ar);
    ASSERT_TRUE(ar.ok());
    EXPECT_TRUE(e == d);
    EXPECT_EQ(e.count(), 12);
    EXPECT_EQ(e.GetDepChildrenNumberBetweenAges(0, 17), 1);
    EXPECT_EQ(e.GetDepNumberBetweenAges(0, 120), 2);
    EXPECT_EQ(e.GetInfirmDependantsNumberNotUnderAge(65), 1);
    EXPECT_EQ(e.GetInfirmDependentNumberUnderAge18(), 0);
    EXPECT_DOUBLE_EQ(e.GetDepNetIncConsideringF185(1), 8123.45);
    int idx = 2;
    e.ValidateAndCorrectDepIndex(idx);
    EXPECT_EQ(idx, 2);
    idx = 3;  // row 3 is empty
    e.ValidateAndCorrectDepIndex(idx);
    EXPECT_EQ(idx, 0);
    idx = 40;  // beyond the list
    e.ValidateAndCorrectDepIndex(idx);
    EXPECT_EQ(idx, 0);
}

TEST(Records, MedicalRecordRoundTripKeepsTwelveRows)
{
    _MedExpInfoStruct m;
    m.AllocData(12);
    m.fld_medexp = 2500.0;
    m.fld_medexp_attcare_spouse = 10000.0;
    m.dep(11)->fld_medexp_move = 99.0;
    QByteArray b = writeWith([&](MyDataStream& ar) { m.serilize(formkit::kCurrentFileVersion, ar); });

    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    _MedExpInfoStruct n;
    n.AllocData(12);
    n.serilize(formkit::kCurrentFileVersion, ar);
    ASSERT_TRUE(ar.ok());
    EXPECT_TRUE(n == m);
    EXPECT_EQ(n.depCount(), 12);
    n.ClearData();
    EXPECT_FALSE(n == m);
    EXPECT_EQ(n.depCount(), 12);
}

TEST(Records, MedicalRecordWithAnAbsurdRowCountIsRefused)
{
    _MedExpInfoStruct m;
    m.AllocData(2);
    QByteArray b = writeWith([&](MyDataStream& ar) { m.serilize(formkit::kCurrentFileVersion, ar); });
    // The row count is the first entry's value: "fld_nDepNum" after the int32 entry count,
    // the int32 name length, the name and the kind byte.
    int valueAt = 4 + 4 + 11 + 1;
    b[valueAt] = char(0xff);
    b[valueAt + 1] = char(0xff);
    b[valueAt + 2] = char(0x00);
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    _MedExpInfoStruct n;
    n.serilize(formkit::kCurrentFileVersion, ar);
    EXPECT_FALSE(ar.ok());
}

TEST(Records, ReservedAreaSlots)
{
    CReservedArea r;
    r.setSlot(2, "7395kel58647389");
    r.setSlot(1, "");
    QByteArray b = writeWith([&](MyDataStream& ar) { r.writeToArchive(ar); });
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    CReservedArea s;
    ASSERT_TRUE(s.readFromArchive(ar));
    EXPECT_EQ(s.getSlot(2), CString("7395kel58647389"));
    EXPECT_TRUE(s.getSlot(1).IsEmpty());
    EXPECT_TRUE(s.getSlot(7).IsEmpty());
}

TEST(Records, JurisdictionTableAndPluginNames)
{
    EXPECT_STREQ(Global_Provs_Info[9].name, "Ontario");
    EXPECT_STREQ(Global_Provs_Info[9].libraryBase, "prov09");
    for (int code : {0, 11, 14, 15, 16})
        EXPECT_FALSE(IsProvinceSupported(code)) << code;
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
        EXPECT_TRUE(IsProvinceSupported(code)) << code;
    QString name = "prov09";
    getOSLibFilename("/opt/brindle", name);
    EXPECT_EQ(name, QString("/opt/brindle/libprov09.so"));
    EXPECT_TRUE(IsFormMandatory(formkit::kEditionCode, 14, FORM_T183New));
    EXPECT_FALSE(IsFormMandatory(2, 14, FORM_T183New));
}

#include "CPostCodeInfo.h"

TEST(Records, PostalCodePrefixes)
{
    struct Case {
        const char* prefix;
        int code;
    } cases[] = {
        {"K1A", PROV_ON}, {"m5v", PROV_ON}, {"H2X", PROV_QC}, {"V6B", PROV_BC}, {"T2P", PROV_AB},
        {"X0A", PROV_NU}, {"X1A", PROV_NT}, {"Y1A", PROV_YT}, {"A1C", PROV_NL}, {"C1A", PROV_PE},
        {"123", PROV_NONE}, {"K1", PROV_NONE}, {"D1A", PROV_NONE}, {"", PROV_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPostCodeInfo::GetInstance()->ProvFromPostCode(c.prefix), c.code) << c.prefix;
    EXPECT_EQ(CPostCodeInfo::GetInstance()->ProvFromPostCode(nullptr), PROV_NONE);
}

TEST(Records, DependantsCountedByAgeAndRelationshipAndListedByName)
{
    DependantInfoStruct deps;
    deps.AllocData(4);
    struct Row {
        const char* name;
        int birthYear, relationship;
    } rows[] = {{"Ana", 2012, 0}, {"Ben", 2007, 1}, {"Cy", 1950, 3}, {"", 0, 0}};
    for (int i = 0; i < 4; ++i) {
        deps.getDep(i)->fld_FirstName = rows[i].name;
        if (rows[i].birthYear)
            deps.getDep(i)->fld_DOB = QDate(rows[i].birthYear, 6, 1);
        deps.getDep(i)->fld_Relationship = rows[i].relationship;
    }
    // Ana is 13 and Ben 18 at the end of 2025; only Ana is a child (code 0).
    EXPECT_EQ(deps.GetDepNumberBetweenAgesAndRelation(0, 18, -1), 2);
    EXPECT_EQ(deps.GetDepNumberBetweenAgesAndRelation(0, 18, 0), 1);
    EXPECT_EQ(deps.GetDepNumberBetweenAgesAndRelation(65, 200, 3), 1);
    CString text;
    EXPECT_TRUE(deps.getDep(1)->MakeComboBoxString(text));
    EXPECT_EQ(text, CString("Ben"));
    // The empty row is offered by no list.
    EXPECT_FALSE(deps.getDep(3)->MakeComboBoxString(text));
    EXPECT_TRUE(text.IsEmpty());
}
