// MB428's own checks: the infirm-dependant and caregiver selections and the two volunteer
// amounts, each message once and in the form's order.
#include "MBTestSupport.h"
#include <gtest/gtest.h>

namespace {
const CString kSameInfirm("Same dependants were selected for field 58200 (Infirm dependant amount).");
const CString kSameCaregiver("Same dependants were selected for field 58400 (caregiver amount).");
const CString kBoth("Field 58200 and 58400 cannot claim same dependant.");
const CString kVolunteers("Field 58315 and 58316 cannot be claimed at the same time.");
const char* const kInfirmNotQualified = "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.";
const char* const kCaregiverNotQualified = "Dependant %d for field 58400 is not qualified for the caregiver amount.";

// Row 1 an infirm adult, row 2 a child of ten, row 3 a parent of 70 who is not infirm, row 4
// an infirm adult.
void dependants(DependantInfoStruct& deps)
{
    deps.AllocData(4);
    const struct {
        const char* name;
        QDate born;
        int infirm, relation;
    } rows[] = {{"Al", QDate(1950, 5, 5), 1, 7}, {"Cy", QDate(2015, 5, 5), 0, 1}, {"Di", QDate(1955, 1, 1), 0, 3},
                {"Ed", QDate(1990, 1, 1), 2, 7}};
    for (int i = 0; i < 4; ++i) {
        deps.getDep(i)->fld_FirstName = rows[i].name;
        deps.getDep(i)->fld_DOB = rows[i].born;
        deps.getDep(i)->fld_InfirmCode = rows[i].infirm;
        deps.getDep(i)->fld_Relationship = rows[i].relation;
    }
}
} // namespace

TEST(MB428Checks, DependantSelectionsAndVolunteerAmounts)
{
    DependantInfoStruct deps;
    dependants(deps);
    struct Case {
        int infirm[3];
        int caregiver[3];
        bool bothVolunteers;
        std::vector<CString> messages;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, false, {}},
        // The same dependant twice on line 58200: one message.
        {{1, 0, 1}, {0, 0, 0}, false, {kSameInfirm}},
        // A child on line 58200 is not qualified, numbered by its position.
        {{2, 0, 2}, {0, 0, 0}, false, {kSameInfirm, CString::asprintf(kInfirmNotQualified, 1),
                                       CString::asprintf(kInfirmNotQualified, 3)}},
        // The parent of 70 qualifies for the caregiver amount without an infirmity; the child not.
        {{0, 0, 0}, {3, 2, 3}, false, {kSameCaregiver, CString::asprintf(kCaregiverNotQualified, 2)}},
        // One dependant on both lines: once.
        {{1, 4, 0}, {4, 1, 0}, false, {kBoth}},
        {{0, 0, 0}, {0, 0, 0}, true, {kVolunteers}},
    };
    for (const Case& c : cases) {
        TaxData_MB_Tax mb;
        mb.SetDepInfo(&deps);
        CWSInfirmDepAmtData* infirm[] = {&mb.fld_5820_dep1, &mb.fld_5820_dep2, &mb.fld_5820_dep3};
        CWSCaregiverAmtData* caregiver[] = {&mb.fld_5840_dep1, &mb.fld_5840_dep2, &mb.fld_5840_dep3};
        for (int k = 0; k < 3; ++k) {
            infirm[k]->fld_DepIndex = c.infirm[k];
            caregiver[k]->fld_DepIndex = c.caregiver[k];
        }
        if (c.bothVolunteers) {
            mb.fld_5830 = 6000.0;
            mb.fld_5845 = 6000.0;
        }
        std::list<CString> messages{CString("earlier")};
        EXPECT_EQ(mb.Validate(0, messages), int(c.messages.size()));
        messages.pop_front();
        EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()), c.messages)
            << c.infirm[0] << c.infirm[1] << c.infirm[2] << "/" << c.caregiver[0] << c.caregiver[1] << c.caregiver[2];
    }
}

TEST(MB428Checks, InfirmAndCaregiverAmountsOfTheDependants)
{
    DependantInfoStruct deps;
    dependants(deps);
    deps.getDep(0)->fld_NetIncome = 6000.0;
    deps.getDep(2)->fld_NetIncome = 14000.0;
    TaxData_MB_Tax mb;
    mb.SetDepInfo(&deps);
    mbtest::loadIncome(mb, 60000.0, 60000.0);
    mb.fld_5820_dep1.fld_DepIndex = 1;
    mb.fld_5840_dep1.fld_DepIndex = 3;
    mb.CalculateBeforeS11();
    // Infirm: 8720 - 6000 = 2720, at most 3605.
    EXPECT_NEAR(mb.fld_infirmdep_amount, 2720.0, 1e-6);
    // Caregiver: 15917 - 14000 = 1917, at most 3605.
    EXPECT_NEAR(mb.fld_caregiver, 1917.0, 1e-6);
}
