#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_T1219ON.h"
#include "CTaxData_T1221.h"
#include "CWizData_Ontario.h"
#include "NetfileGenObjParamStru.h"
#include "OntarioTestSupport.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

using namespace ontest;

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
    {"prov09_on428_fields.txt", 24, 137, 17, makeForm<TaxData_ON_Tax>},
    {"prov09_on428a_fields.txt", 169, 36, 0, makeForm<TaxData_ON428_A>},
    {"prov09_on479_fields.txt", 25, 24, 0, makeForm<TaxData_ON_Credit>},
    {"prov09_on479a_fields.txt", 170, 13, 0, makeForm<TaxData_ON479_A>},
    {"prov09_onben_fields.txt", 140, 52, 0, makeForm<TaxData_ON_BEN>},
    {"prov09_onsch2_fields.txt", 26, 13, 0, makeForm<TaxData_ON_Sch2>},
    {"prov09_onsch11_fields.txt", 27, 9, 0, makeForm<TaxData_ON_Sch11>},
    {"prov09_t1219on_fields.txt", 58, 80, 0, makeForm<CTaxData_T1219ON>},
    {"prov09_t1221_fields.txt", 106, 25, 0, makeForm<CTaxData_T1221>},
};

// Default of a new form: amounts 0, check boxes clear, texts empty; choices as constructed.
bool holdsDefault(const CField& f)
{
    if (auto* a = dynamic_cast<const CFloatField*>(&f))
        return a->value == 0.0;
    if (auto* b = dynamic_cast<const CBoolField*>(&f))
        return b->value == 0;
    if (auto* t = dynamic_cast<const CStringField*>(&f))
        return t->value.IsEmpty();
    if (auto* c = dynamic_cast<const CIntField*>(&f))
        return c->value == -1;  // the two choices of these forms start unanswered
    return false;
}

} // namespace

TEST(OntarioRecords, FieldsMatchTheFixtureInOrderKindAndConstruction)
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
            const formtest::FieldRow& r = fx.fields[i];
            const CField& f = *form->fields()[i];
            SCOPED_TRACE(r.name);
            formtest::expectFieldMatchesRow(f, r, i);
            EXPECT_TRUE(holdsDefault(f));
        }
        ASSERT_EQ(form->worksheets().size(), fx.worksheets.size());
        for (size_t i = 0; i < fx.worksheets.size(); ++i)
            EXPECT_EQ(form->worksheets()[i]->getName().toStdStringUTF8(), fx.worksheets[i].name);
    }
}

TEST(OntarioRecords, WorksheetsOfON428AreOfTheirClasses)
{
    TaxData_ON_Tax on;
    const formtest::RowFixture fx = formtest::readRowFixture("prov09_on428_fields.txt");
    ASSERT_EQ(fx.worksheets.size(), on.worksheets().size());
    for (size_t i = 0; i < fx.worksheets.size(); ++i) {
        const std::string& cls = fx.worksheets[i].className;
        CWSBaseData* w = on.worksheets()[i];
        SCOPED_TRACE(fx.worksheets[i].name);
        bool ok = (cls == "CWSAgeAmtData" && dynamic_cast<CWSAgeAmtData*>(w))
                  || (cls == "CWSDepAmtData" && dynamic_cast<CWSDepAmtData*>(w))
                  || (cls == "CWSInfirmDepAmtData" && dynamic_cast<CWSInfirmDepAmtData*>(w))
                  || (cls == "DataWSAdoptionExpense" && dynamic_cast<DataWSAdoptionExpense*>(w))
                  || (cls == "CWSDisabilityAmtData" && dynamic_cast<CWSDisabilityAmtData*>(w))
                  || (cls == "CWSDisabilityTransferAmtData" && dynamic_cast<CWSDisabilityTransferAmtData*>(w))
                  || (cls == "CWSMedicalExpAdjustmentData" && dynamic_cast<CWSMedicalExpAdjustmentData*>(w))
                  || (cls == "CWSDividendTaxCreditData" && dynamic_cast<CWSDividendTaxCreditData*>(w));
        EXPECT_TRUE(ok) << cls;
    }
    // the three medical slots are built with Ontario's floor cap and rate
    for (CWSMedicalExpAdjustmentData* m : {&on.fld_5872_dep1, &on.fld_5872_dep2, &on.fld_5872_dep3}) {
        EXPECT_DOUBLE_EQ(m->cap(), 2885.0);
        EXPECT_DOUBLE_EQ(m->rate(), 0.03);
    }
}

TEST(OntarioRecords, EveryFormReadsBackWhatItWrote)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectReadsBackWhatItWrote(fc.make);
    }
}

TEST(OntarioRecords, DamagedRecordsAreRefusedWithoutACrash)
{
    for (const FormCase& fc : kForms) {
        SCOPED_TRACE(fc.fixture);
        formtest::expectDamagedRecordsRefused(fc.make);
    }
}

TEST(OntarioRecords, T1219ONFieldsNewerThanTheFileKeepTheirDefault)
{
    CTaxData_T1219ON written;
    fillEverything(written);
    // file versions just before each field's first version
    struct Case {
        unsigned int version;
        std::vector<const char*> zero;
    } cases[] = {
        {65737, {"fld_b4_line123_T691", "fld_carryover_2_forprint", "fld_part2_reduce", "fld_line15",
                 "fld_117FromT691_y2001_OrZero", "fld_85FromT691_y2000_OrZero", "fld_rate"}},
        {65825, {"fld_part2_reduce", "fld_line15", "fld_117FromT691_y2001_OrZero", "fld_85FromT691_y2000_OrZero",
                 "fld_rate"}},
        {65890, {"fld_rate"}},
        {65891, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CTaxData_T1219ON read;
        ASSERT_TRUE(load(read, store(written, c.version), c.version));
        size_t zeros = 0;
        for (CField* f : read.fields()) {
            const double v = dynamic_cast<CFloatField&>(*f).value;
            bool expectZero = false;
            for (const char* n : c.zero)
                expectZero = expectZero || f->name() == n;
            if (expectZero) {
                EXPECT_EQ(v, 0.0) << f->name().toStdStringUTF8();
                ++zeros;
            } else {
                EXPECT_EQ(v, dynamic_cast<CFloatField&>(*written.findField(f->name())).value)
                    << f->name().toStdStringUTF8();
            }
        }
        EXPECT_EQ(zeros, c.zero.size());
    }
}

TEST(OntarioRecords, ON428HealthPremiumBandsAreNotInOlderFiles)
{
    TaxData_ON_Tax written;
    fillEverything(written);
    TaxData_ON_Tax read;
    ASSERT_TRUE(load(read, store(written, 65858), 65858));
    EXPECT_EQ(read.fld_inc200_250.value, 0.0);
    EXPECT_EQ(read.fld_inc2000_2006_hp.value, 0.0);
    EXPECT_EQ(read.fld_inc_260.value, 0.0);
    EXPECT_EQ(read.fld_ontax.value, written.fld_ontax.value);
    ASSERT_TRUE(load(read, store(written, 65859), 65859));
    EXPECT_EQ(read.fld_inc200_250.value, written.fld_inc200_250.value);
    EXPECT_EQ(read.fld_inc_260.value, 0.0);  // from 65866 only
}

TEST(OntarioRecords, T1219ONHasNoPageAndFilesNothing)
{
    CTaxData_T1219ON t;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(t.getUIPages(pages, nullptr), 1);
    EXPECT_TRUE(pages.empty());
    fillEverything(t);
    NetfileGenObjParamStru param;
    t.WriteNetfile(0, param);
    EXPECT_TRUE(param.records.empty());
}

TEST(OntarioRecords, InterviewDataStoresNoFieldAndFloorsItsAmounts)
{
    CWizData_Ontario wiz;
    EXPECT_EQ(wiz.kind(), FormKind::TaxWizard);
    EXPECT_EQ(wiz.typeId(), 6);
    EXPECT_TRUE(wiz.fields().empty());
    wiz.fld_RentPaid = -10.0;
    wiz.fld_PropertyTaxPaid = -0.5;
    wiz.fld_PoliticalContributions = -3.0;
    wiz.fld_InvoluntarySeparation = true;
    EXPECT_EQ(wiz.Calculate02(), 0);
    EXPECT_EQ(wiz.fld_RentPaid.value, 0.0);
    EXPECT_EQ(wiz.fld_PropertyTaxPaid.value, 0.0);
    EXPECT_EQ(wiz.fld_PoliticalContributions.value, 0.0);
    wiz.fld_RentPaid = 900.0;
    wiz.Calculate02();
    EXPECT_EQ(wiz.fld_RentPaid.value, 900.0);
    EXPECT_TRUE(wiz.fld_InvoluntarySeparation);
}
