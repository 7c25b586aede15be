// The principal residence designation in a return: made by the fixture tool as a user's return,
// calculated by the driver into Schedule 3 line 15800 and line 12700, kept apart when marked
// "Disposed before June 25, 2024", and every field kept through the return file.
#include "DocumentTestSupport.h"
#include "FormTestSupport.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1New.h"
#include "TaxData_T2091.h"
#include <QStringList>

namespace {

class PrincipalResidence : public DocumentTest {
protected:
    static IndividualTaxData& person(ReturnFileData& data) { return *data.GetTaxDataByIndex(ReturnFileData::kPerson1); }
};

} // namespace

// The hand case: acquired 2015, 5 years designated, proceeds 500 000, outlays 20 000, cost
// 300 000: line 57 = 180 000 - 180 000 x 6 / 11 = 81 818.18. The driver adds Schedule 3, whose
// line 15800 takes it at the 100 % claim: 15800 = 19100 = 81 818.18, 19900 = x 50 % = 40 909.09,
// which is line 12700. The driver gives the form the taxpayer's name and social insurance number.
TEST_F(PrincipalResidence, MadeByTheToolReachesScheduleThreeAndLine12700)
{
    const QString file = path(QStringLiteral("residence.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "--set", "fld_FirstName=Ada", "--set", "fld_LastName=Quill", "--set",
                      "fld_SinNum=130692544", "--set", "147:fld_9955=2015", "--set", "147:fld_year1=5", "--set",
                      "147:fld_7=500000", "--set", "147:fld_8=20000", "--set", "147:fld_9=300000", "-o", file}),
              0);
    QString out;
    ASSERT_EQ(rstool({"calc", file, "--print", "147:fld_56,4:fld_158_netgain,4:fld_19100,4:fld_19900,fld_127"}, &out), 0);
    const auto v = printedAmounts(out);
    ASSERT_EQ(v.count("4:fld_158_netgain"), 1u) << qPrintable(out);
    EXPECT_NEAR(v.at("147:fld_56"), 81818.18, 0.005);
    EXPECT_NEAR(v.at("4:fld_158_netgain"), 81818.18, 0.005);
    EXPECT_NEAR(v.at("4:fld_19100"), 81818.18, 0.005);
    EXPECT_NEAR(v.at("4:fld_19900"), 40909.09, 0.005);
    EXPECT_NEAR(v.at("fld_127"), 40909.09, 0.005);

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    auto* t2091 = qobject_cast<TaxData_T2091*>(person(*data).GetTaxForm(147, 0, false));
    ASSERT_NE(t2091, nullptr);
    EXPECT_EQ(t2091->fld_Name.value, CString("Ada Quill"));
    EXPECT_EQ(t2091->fld_sin.value, CString("130692544"));
}

// Two designations, one marked disposed before June 25, 2024: proceeds 1 000, no cost, nothing
// designated (line 20 = 0 + 1), owned 2015 to 2025 (line 22 = 11): line 57 = 1 000 - 1 000 x 1 /
// 11 = 909.09. Line 15800 takes only the unmarked one, 81 818.18; the marked gain is handed
// apart. A marked designation alone still adds Schedule 3.
TEST_F(PrincipalResidence, MarkedDesignationsAreHandedApart)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* marked = addForm<TaxData_T2091>(p, 147);
    ASSERT_NE(marked, nullptr);
    marked->fld_9955 = "2015";
    marked->fld_7 = 1000.0;
    marked->fld_ws_bRptPeriod1 = true;
    data->Calculate(-1, nullptr);
    auto* sch3 = qobject_cast<TaxData_Sch3*>(p.GetTaxForm(4, 0, false));
    ASSERT_NE(sch3, nullptr);
    EXPECT_NEAR(marked->fld_56.value, 909.09, 0.005);
    EXPECT_EQ(sch3->m_dGainFromT2091, 0.0);
    EXPECT_EQ(sch3->m_dGainFromT2091PriorPeriod, marked->fld_56.value);
    EXPECT_EQ(sch3->fld_158_netgain.value, 0.0);

    auto* estate = addForm<TaxData_T2091>(p, 160);
    ASSERT_NE(estate, nullptr);
    EXPECT_TRUE(estate->isForEstate());
    estate->fld_9955 = "2015";
    formtest::setAmounts(*estate, {{"fld_year1", 5}, {"fld_7", 500000}, {"fld_8", 20000}, {"fld_9", 300000}});
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(sch3->m_dGainFromT2091, 81818.18, 0.005);
    EXPECT_NEAR(sch3->fld_158_netgain.value, 81818.18, 0.005);
    EXPECT_EQ(sch3->m_dGainFromT2091PriorPeriod, marked->fld_56.value);
}

// Every one of the 139 fields comes back from the return file as it was saved.
TEST_F(PrincipalResidence, ReturnFileKeepsEveryField)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    auto* t2091 = addForm<TaxData_T2091>(person(*data), 160);
    ASSERT_NE(t2091, nullptr);
    formtest::fillEverything(*t2091);
    const QString file = path(QStringLiteral("kept.r25"));
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);

    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(file, back), 0);
    auto* again = qobject_cast<TaxData_T2091*>(person(*back).GetTaxForm(160, 0, false));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->fields().size(), t2091->fields().size());
    for (size_t i = 0; i < t2091->fields().size(); ++i)
        EXPECT_TRUE(t2091->fields()[i]->sameValue(*again->fields()[i])) << t2091->fields()[i]->name().c_str();
}

// Filed with the return: the designation is a statement of its own, counted in the
// selected-financial-data count and written once, inside its block, with its coded values.
TEST_F(PrincipalResidence, FiledOnceInItsOwnBlock)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    IndividualTaxData& p = person(*data);
    auto* t2091 = addForm<TaxData_T2091>(p, 147);
    ASSERT_NE(t2091, nullptr);
    t2091->fld_addr = "12 Elm Street";
    t2091->fld_city = "Ottawa";
    t2091->fld_iprov = 9;
    t2091->fld_postcode = "K1A 0B1";
    t2091->fld_9955 = "2015";
    formtest::setAmounts(*t2091, {{"fld_9954", 500000}, {"fld_year1", 5}, {"fld_7", 500000}, {"fld_9", 300000}});
    data->Calculate(-1, nullptr);
    QString doc;
    p.BuildNetfileXml(doc, 1);
    EXPECT_EQ(doc.count(QStringLiteral("<sfd:DesignationPropertyPrincipalResidenceData>")), 1) << qPrintable(doc);
    EXPECT_EQ(doc.count(QStringLiteral("<sfd:SelectedFinancialData><sfd:DesignationPropertyPrincipalResidenceData>")), 1);
    EXPECT_TRUE(doc.contains(QStringLiteral("<t1:SelectedFinancialDataRecordCount>01</t1:SelectedFinancialDataRecordCount>")));
    EXPECT_EQ(doc.count(QStringLiteral("<t1:C9956>05</t1:C9956>")), 1);
    EXPECT_EQ(doc.count(QStringLiteral("<t1:C9955>2015</t1:C9955>")), 1);
}
