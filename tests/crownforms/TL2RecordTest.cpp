// The meals and lodging claim's record: its fields against the fixture, a new claim, storage
// with the fields older files do not hold, its name and its pages.
#include "BaseTaxPage.h"
#include "CrownformsForms.h"
#include "FieldRecordCodec.h"
#include "FormTestSupport.h"
#include "MyDataStream.h"
#include "TaxData_TL2_New.h"
#include <QBuffer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
using Claim = TaxData_TL2_New;
}

TEST(TL2Record, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    Claim claim;
    const formtest::RowFixture fx = formtest::readRowFixture("tl2_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), 764u);
    ASSERT_EQ(claim.fields().size(), 764u);
    std::set<std::string> seen;
    for (size_t i = 0; i < fx.fields.size(); ++i) {
        SCOPED_TRACE(fx.fields[i].name);
        formtest::expectFieldMatchesRow(*claim.fields()[i], fx.fields[i], i);
        EXPECT_TRUE(seen.insert(fx.fields[i].name).second) << "registered twice";
    }
    EXPECT_EQ(claim.findField("fld_meal_36"), &claim.part2A[35].meal);
    EXPECT_EQ(claim.findField("fld_part2B_servclass_20"), &claim.part2B[19].servclass);
    EXPECT_EQ(claim.fields().back(), &claim.fld_EmployerPhoneExt);
}

TEST(TL2Record, ANewClaimHoldsItsInitialValues)
{
    Claim claim;
    EXPECT_EQ(claim.typeId(), 92);
    for (const CField* f : claim.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        SCOPED_TRACE(name);
        if (auto* a = dynamic_cast<const CFloatField*>(f)) {
            EXPECT_EQ(a->value, 0.0);
        } else if (auto* c = dynamic_cast<const CIntField*>(f)) {
            EXPECT_EQ(c->value, -1);
        } else if (auto* t = dynamic_cast<const CStringField*>(f)) {
            EXPECT_EQ(t->value, name == "fld_SIN" ? "000000000" : name == "fld_year" ? "2025" : "");
        } else if (auto* d = dynamic_cast<const CDateField*>(f)) {
            EXPECT_FALSE(d->value.isValid());
        }
    }
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(92));
    EXPECT_NE(dynamic_cast<Claim*>(made.get()), nullptr);
}

TEST(TL2Record, OlderFilesLeaveTheLaterFieldsAtTheirDefaults)
{
    struct Case {
        unsigned int version;
        bool part2B, lateRows;
    };
    // Part 2B and its lines came with 65859, rows 20 to 36 with 66036.
    for (const Case& c : {Case{65536, false, false}, Case{65858, false, false}, Case{65859, true, false},
                          Case{66035, true, false}, Case{66036, true, true},
                          Case{formkit::kCurrentFileVersion, true, true}}) {
        SCOPED_TRACE(c.version);
        Claim written;
        formtest::fillFields(written.fields(), 5);
        Claim read;
        ASSERT_TRUE(formtest::load(read, formtest::store(written, c.version), c.version));
        EXPECT_EQ(read.part2A[0].meal.value, written.part2A[0].meal.value);
        EXPECT_EQ(read.part2A[18].hometerminal.value, written.part2A[18].hometerminal.value);
        EXPECT_EQ(read.fld_bQ6Lodge.value, written.fld_bQ6Lodge.value);
        EXPECT_EQ(read.fld_8.value, written.fld_8.value);
        EXPECT_EQ(read.fld_part2B_meal_exp.value, written.fld_part2B_meal_exp.value);
        const bool with2B = c.part2B;
        EXPECT_EQ(read.part2B[0].meal.value, with2B ? written.part2B[0].meal.value : 0.0);
        EXPECT_EQ(read.part2B[18].servclass.value, with2B ? written.part2B[18].servclass.value : CString());
        for (const CFloatField* line : {&read.fld_8528, &read.fld_after_8528, &read.fld_6, &read.fld_meal2,
                                        &read.fld_9, &read.fld_before_9200})
            EXPECT_EQ(line->value != 0.0, with2B) << line->name().toStdStringUTF8();
        EXPECT_EQ(read.part2A[19].lodge.value, c.lateRows ? written.part2A[19].lodge.value : 0.0);
        EXPECT_EQ(read.part2B[35].day.value, c.lateRows ? written.part2B[35].day.value : 0.0);
        EXPECT_EQ(read.part2A[35].awayhometerminal.value,
                  c.lateRows ? written.part2A[35].awayhometerminal.value : CString());
    }
}

TEST(TL2Record, ARecordWithoutTheIdentificationKeepsTheInitialTexts)
{
    // An older program's record naming one amount only.
    CFloatField meal(40.0, 0);
    meal.setName("fld_meal_1");
    std::vector<CField*> fields = {&meal};
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        FieldRecordCodec::write(fields, 65536, ar);
        ar.writeInt32(0);
    }
    Claim claim;
    claim.fld_SIN = "046454286";
    ASSERT_TRUE(formtest::load(claim, bytes, 65536));
    EXPECT_EQ(claim.part2A[0].meal.value, 40.0);
    EXPECT_EQ(claim.fld_SIN.value, "000000000");
    EXPECT_EQ(claim.fld_year.value, "2025");
    EXPECT_EQ(claim.fld_method.value, -1);
}

TEST(TL2Record, NamelessAndShownOnThreePages)
{
    Claim claim;
    CString name("before");
    claim.GetDisplayName(name);
    EXPECT_TRUE(name.IsEmpty());

    QWidget parent;
    std::list<BaseTaxPage*> pages;
    pages.push_back(nullptr);
    EXPECT_EQ(claim.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 4u);
    const char* classes[] = {"TaxForm_TL2_New_tab1", "TaxForm_TL2_New_tab2", "TaxForm_TL2_New_tab3"};
    int number = 1;
    for (auto it = std::next(pages.begin()); it != pages.end(); ++it, ++number) {
        EXPECT_STREQ((*it)->metaObject()->className(), classes[number - 1]);
        EXPECT_EQ((*it)->pageNumber(), number);
        EXPECT_EQ((*it)->form(), &claim);
        EXPECT_EQ((*it)->parent(), &parent);
    }
}
