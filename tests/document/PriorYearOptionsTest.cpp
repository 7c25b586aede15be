// What each prior-year import option does to the roll of a return into this year.
#include "DocumentTestSupport.h"
#include "PriorYearImportOptions.h"
#include "TaxData_T1New.h"
#include "TaxData_Sch9.h"
#include "TaxData_T2121New.h"

namespace {

class PriorYearOptions : public DocumentTest {
protected:
    // One person of a prior-year return: a statement form and a Schedule 9 with an amount each
    // (the year-roll flag 1 keeps an amount, 0 clears it), and a note. The schedule has no
    // unused donations to carry, so it does not ask to be imported. With a T4 slip.
    static void fill(ReturnFileData& data, int index)
    {
        data.SetCurrentIndex(index);
        IndividualTaxData& p = *data.GetTaxDataByIndex(index);
        auto* boat = addForm<TaxData_T2121New>(p, TaxData_T2121New::kFormId);
        ASSERT_NE(boat, nullptr);
        boat->fld_inc_1 = 3000;
        auto* gifts = addForm<TaxData_Sch9>(p, 9);
        ASSERT_NE(gifts, nullptr);
        gifts->fld_ThisYearAmount = 500;
        data.AddNote(0);
        ASSERT_EQ(p.notes().size(), 1u);
        ASSERT_TRUE(data.AddSlip(SLIP_T4, 0, 0));
    }
    static double boatIncome(IndividualTaxData& p)
    {
        auto* boat = qobject_cast<TaxData_T2121New*>(p.GetTaxForm(TaxData_T2121New::kFormId, 0, false));
        return boat ? boat->fld_inc_1.value : -1.0;
    }
    // -1 when the schedule was not kept.
    static double donations(IndividualTaxData& p)
    {
        auto* gifts = qobject_cast<TaxData_Sch9*>(p.GetTaxForm(9, 0, false));
        return gifts ? gifts->fld_ThisYearAmount.value : -1.0;
    }
};

} // namespace

TEST_F(PriorYearOptions, EachOptionSteersTheRollOfFormsSlipsAndNotes)
{
    struct Case {
        const char* name;
        PriorYearImportOptions options;
        double statementAmount;  // 3000 with flag 1, 0 with flag 0
        double otherAmount;      // 500 with flag 1, 0 with flag 0, -1 not kept
        size_t notes;
        size_t slips;            // kept only with KeepForms
    };
    PriorYearImportOptions defaults;
    PriorYearImportOptions copyAll;
    copyAll.fld_iCopyData = 1;
    copyAll.fld_KeepForms = 1;
    PriorYearImportOptions selfBusiness;
    selfBusiness.fld_bIncludeSFD = 1;
    PriorYearImportOptions selfBusinessKept = selfBusiness;
    selfBusinessKept.fld_KeepForms = 1;
    PriorYearImportOptions noNotes;
    noNotes.fld_KeepNotes = 0;
    const Case cases[] = {
        // Defaults: notes kept; only forms that ask are kept, rolled with 0, statement forms too.
        {"defaults", defaults, 0.0, -1.0, 1, 0},
        // Copy all with keep forms: every form kept and rolled with 1.
        {"copy all", copyAll, 3000.0, 500.0, 1, 1},
        // Statement forms alone rolled with 1; any other kept form with 0.
        {"self-business", selfBusiness, 3000.0, -1.0, 1, 0},
        {"self-business, forms kept", selfBusinessKept, 3000.0, 0.0, 1, 1},
        {"no notes", noNotes, 0.0, -1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A coupled return: both persons are rolled with the same options.
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
        ASSERT_TRUE(data->IsCoupled());
        fill(*data, ReturnFileData::kPerson1);
        fill(*data, ReturnFileData::kPerson2);
        data->ImportPriorYearData(c.options);
        for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
            IndividualTaxData& p = *data->GetTaxDataByIndex(index);
            EXPECT_EQ(boatIncome(p), c.statementAmount) << index;
            EXPECT_EQ(donations(p), c.otherAmount) << index;
            EXPECT_EQ(p.notes().size(), c.notes) << index;
            EXPECT_EQ(p.slips().size(), c.slips) << index;
        }
    }
}

TEST_F(PriorYearOptions, MakingCoupledChangesOnlyASingleReturn)
{
    PriorYearImportOptions options;
    options.fld_bMakeCoupled = 1;

    std::unique_ptr<ReturnFileData> coupled = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* spouse = coupled->GetTaxDataByIndex(ReturnFileData::kPerson2);
    coupled->ImportPriorYearData(options);
    EXPECT_TRUE(coupled->IsCoupled());
    EXPECT_EQ(coupled->GetTaxDataByIndex(ReturnFileData::kPerson2), spouse);
    EXPECT_EQ(spouse->GetFirstName(), "Bo");

    std::unique_ptr<ReturnFileData> single = newReturn(PROV_NR14);
    single->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_FirstNameOfSpouse = "Cy";
    single->ImportPriorYearData(options);
    ASSERT_TRUE(single->IsCoupled());
    EXPECT_EQ(single->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetFirstName(), "Cy");
    EXPECT_EQ(single->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetSpouseFirstName(), "Ada");
}
