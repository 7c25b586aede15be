// The employment expenses statement's record: its fields against the fixture, a new
// statement, storage, the year roll, its name and its pages.
#include "BaseTaxPage.h"
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "TaxData_T777New.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
using Statement = TaxData_T777New;
}

TEST(T777Record, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    Statement st;
    const formtest::RowFixture fx = formtest::readRowFixture("t777_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), 157u);
    ASSERT_EQ(st.fields().size(), 157u);
    std::set<std::string> seen;
    for (size_t i = 0; i < fx.fields.size(); ++i) {
        SCOPED_TRACE(fx.fields[i].name);
        formtest::expectFieldMatchesRow(*st.fields()[i], fx.fields[i], i);
        EXPECT_TRUE(seen.insert(fx.fields[i].name).second) << "registered twice";
        EXPECT_EQ(st.fields()[i]->lastVersion(), formkit::kStillCurrentVersion);
    }
    EXPECT_TRUE(st.worksheets().empty());
    // The members hold the fields of their names.
    EXPECT_EQ(st.findField("fld_9368"), &st.fld_9368);
    EXPECT_EQ(st.findField("fld_partA_8_3"), &st.areaA[2].rate);
    EXPECT_EQ(st.findField("fld_CCA_overwrite_4"), &st.areaA[3].ccaOverwrite);
    EXPECT_EQ(st.findField("fld_partB_1_2"), &st.areaB[1].acquired);
    EXPECT_EQ(st.findField("fld_ws_bAIIP_3"), &st.areaB[2].aiip);
    EXPECT_EQ(st.fields().back(), &st.fld_partB_9_4);
}

TEST(T777Record, ANewStatementIsEmpty)
{
    Statement st;
    EXPECT_EQ(st.typeId(), 59);
    EXPECT_EQ(st.m_T4EmploymentIncome, 0.0);
    for (const CField* f : st.fields()) {
        SCOPED_TRACE(f->name().toStdStringUTF8());
        if (auto* a = dynamic_cast<const CFloatField*>(f)) {
            EXPECT_EQ(a->value, 0.0);
        } else if (auto* t = dynamic_cast<const CStringField*>(f)) {
            EXPECT_TRUE(t->value.IsEmpty());
        } else if (auto* b = dynamic_cast<const CBoolField*>(f)) {
            EXPECT_EQ(b->value, 0);
        } else if (auto* d = dynamic_cast<const CDateField*>(f)) {
            EXPECT_FALSE(d->value.isValid());
        }
    }
    // Made by its form id, as the program makes it.
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(59));
    EXPECT_NE(dynamic_cast<Statement*>(made.get()), nullptr);
}

TEST(T777Record, StoredAndReadBackWholeButTheDriversIncome)
{
    Statement st;
    formtest::fillFields(st.fields(), 3);
    st.m_T4EmploymentIncome = 52000;
    const QByteArray bytes = formtest::store(st);
    Statement back;
    ASSERT_TRUE(formtest::load(back, bytes));
    for (size_t i = 0; i < st.fields().size(); ++i)
        EXPECT_TRUE(st.fields()[i]->sameValue(*back.fields()[i])) << st.fields()[i]->name().toStdStringUTF8();
    EXPECT_EQ(back.m_T4EmploymentIncome, 0.0);
    // A damaged record is refused, not half read.
    Statement cut;
    EXPECT_FALSE(formtest::load(cut, bytes.left(bytes.size() / 2)));
}

TEST(T777Record, TheYearRollCarriesTheClosingBalancesIntoTheOpeningOnes)
{
    Statement st;
    st.areaA[2].closingUCC = 1000;  // class 54
    st.areaA[0].closingUCC = 250;
    st.areaA[0].openingUCC = 999;
    st.areaB[1].closingUCC = 12000;
    st.areaB[1].cost = 30000;
    st.areaB[1].openingUCC = 7;
    st.fld_1 = 500;
    st.fld_labour_reloc = 80;
    st.fld_home_9 = 90;
    st.fld_motor_desc = "2021 hatchback";

    st.ChangeToNewYearData(false);
    EXPECT_EQ(st.areaA[2].openingUCC.value, 1000.0);
    EXPECT_EQ(st.areaA[0].openingUCC.value, 250.0);
    EXPECT_EQ(st.areaA[1].openingUCC.value, 0.0);
    EXPECT_EQ(st.areaA[3].openingUCC.value, 0.0);
    EXPECT_EQ(st.areaB[1].openingUCC.value, 12000.0);
    EXPECT_EQ(st.areaB[1].cost.value, 30000.0);
    EXPECT_EQ(st.areaB[0].openingUCC.value, 0.0);
    // The closing balances themselves start again; other amounts are the framework's to reset.
    EXPECT_EQ(st.areaA[2].closingUCC.value, 0.0);
    EXPECT_EQ(st.fld_1.value, 0.0);
    EXPECT_EQ(st.fld_labour_reloc.value, 0.0);
    EXPECT_EQ(st.fld_home_9.value, 0.0);

    // Copied unchanged: the roll writes no opening balance over.
    Statement kept;
    kept.areaA[2].closingUCC = 1000;
    kept.areaA[2].openingUCC = 400;
    kept.areaB[0].closingUCC = 5000;
    kept.ChangeToNewYearData(true);
    EXPECT_EQ(kept.areaA[2].openingUCC.value, 400.0);
    EXPECT_EQ(kept.areaA[2].closingUCC.value, 1000.0);
    EXPECT_EQ(kept.areaB[0].openingUCC.value, 0.0);
}

TEST(T777Record, AlwaysImportedNamelessAndShownOnTwoPages)
{
    Statement st;
    for (unsigned char mode : {0, 1, 255})
        for (ENUMTYPE_PROVINCE p : {PROV_ON, PROV_NR14, PROV_NR16})
            EXPECT_TRUE(st.ShouldBeImported(mode, p));
    CString name("before");
    st.GetDisplayName(name);
    EXPECT_TRUE(name.IsEmpty());

    QWidget parent;
    std::list<BaseTaxPage*> pages;
    pages.push_back(nullptr);  // a page already in the caller's list stays first
    EXPECT_EQ(st.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 3u);
    auto it = std::next(pages.begin());
    EXPECT_STREQ((*it)->metaObject()->className(), "TaxForm_T777New_tab1");
    EXPECT_EQ((*it)->pageNumber(), 1);
    EXPECT_EQ((*it)->form(), &st);
    EXPECT_EQ((*it)->parent(), &parent);
    ++it;
    EXPECT_STREQ((*it)->metaObject()->className(), "TaxForm_T777New_tab2");
    EXPECT_EQ((*it)->pageNumber(), 2);
}

TEST(T777Record, TwoStatementsKeepTheirOwnFields)
{
    Statement a, b;
    a.fld_1 = 100;
    a.areaA[0].openingUCC = 10000;
    a.Calculate01();
    b.Calculate01();
    EXPECT_EQ(b.fld_1.value, 0.0);
    EXPECT_EQ(b.areaA[0].cca.value, 0.0);
    EXPECT_EQ(a.areaA[0].cca.value, 2000.0);  // 10000 at 20 %
}
