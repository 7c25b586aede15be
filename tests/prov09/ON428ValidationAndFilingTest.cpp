#include "DependantInfoStruct.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "TaxData_ON_Tax.h"
#include <gtest/gtest.h>

namespace {
const char* const kDuplicate = "Same dependants were claimed for field 58185.";

CString notQualified(int slot)
{
    return CString::asprintf("Dependant %d for field 58185 is not qualified for Ontario caregiver amount.", slot);
}

// Five dependants: 1 infirm adult, 2 infirm born 2008 (17), 3 adult not infirm,
// 4 infirm born 2007 (18), 5 without a birth date.
void fiveDependants(DependantInfoStruct& deps)
{
    deps.AllocData(5);
    auto set = [&](int row, QDate born, int infirm) {
        _OneDependantInfoStru* d = deps.getDep(row);
        d->fld_FirstName = CString::asprintf("D%d", row + 1);
        if (born.isValid())
            d->fld_DOB = born;
        d->fld_InfirmCode = infirm;
    };
    set(0, QDate(1950, 2, 2), 1);
    set(1, QDate(2008, 1, 1), 1);
    set(2, QDate(1970, 1, 1), 0);
    set(3, QDate(2007, 12, 31), 2);
    set(4, QDate(), 1);
}

void caregiverSlots(TaxData_ON_Tax& on, int a, int b, int c, int d)
{
    on.fld_5819_dep0.fld_DepIndex = a;
    on.fld_5819_dep1.fld_DepIndex = b;
    on.fld_5819_dep2.fld_DepIndex = c;
    on.fld_5819_dep3.fld_DepIndex = d;
}
} // namespace

TEST(ON428Validation, DuplicateAndUnqualifiedCaregiverSlots)
{
    DependantInfoStruct deps;
    fiveDependants(deps);
    TaxData_ON_Tax on;
    on.SetDepInfo(&deps);
    // 3, 3, 5, 5: one duplicate message for the first pair; dependants 3 (not infirm) and 5 (no
    // birth date) fail in every slot.
    caregiverSlots(on, 3, 3, 5, 5);
    std::list<CString> messages{"earlier"};
    EXPECT_EQ(on.Validate(0, messages), 5);
    std::list<CString> expected{"earlier", kDuplicate, notQualified(1), notQualified(2), notQualified(3),
                                notQualified(4)};
    EXPECT_EQ(messages, expected);
}

TEST(ON428Validation, AgeLimitOfTheCaregiverAmount)
{
    DependantInfoStruct deps;
    fiveDependants(deps);
    TaxData_ON_Tax on;
    on.SetDepInfo(&deps);
    // born 2007 and infirm passes; born 2008 does not (the slot's position is named)
    caregiverSlots(on, 4, 1, 0, 2);
    std::list<CString> messages;
    EXPECT_EQ(on.Validate(0, messages), 1);
    EXPECT_EQ(messages, std::list<CString>{notQualified(4)});
}

TEST(ON428Validation, EmptySlotsAndSlotsPastTheListAreNotLookedUp)
{
    DependantInfoStruct deps;
    fiveDependants(deps);
    TaxData_ON_Tax on;
    on.SetDepInfo(&deps);
    caregiverSlots(on, 0, 0, 0, 0);
    std::list<CString> messages;
    EXPECT_EQ(on.Validate(0, messages), 0);
    caregiverSlots(on, 6, 0, 99, 1);
    EXPECT_EQ(on.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
    // without any dependant list the slots are not tested either, but duplicates still show
    TaxData_ON_Tax alone;
    caregiverSlots(alone, 2, 2, 0, 0);
    EXPECT_EQ(alone.Validate(0, messages), 1);
    EXPECT_EQ(messages, std::list<CString>{kDuplicate});
}

TEST(ON428Filing, TwelveRecordsInOrder)
{
    TaxData_ON_Tax on;
    on.fld_5819 = 4562.4;
    on.fld_5833 = 15551.0;
    on.fld_DisabilityAmt = 10298.0;
    on.fld_5848 = 16305.0;
    on.fld_5864 = 1200.5;
    on.fld_5868 = 3000.0;
    on.fld_5872 = 250.0;
    on.fld_6150 = 1850.75;
    on.fld_NumOfDepChildren = 2.0;
    on.fld_NumOfDisabledDep = 1.0;
    on.fld_62140 = 505.25;
    on.fld_62150 = 400.0;
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    on.WriteNetfile(0, param);
    EXPECT_EQ(param.records.size(), 12u);
    EXPECT_EQ(text, CString("<t1:C58185>4562</t1:C58185><t1:C58330>15551</t1:C58330><t1:C56320>10298</t1:C56320><t1:C56390>16305</t1:C56390>"
                            "<t1:C56460>1201</t1:C56460><t1:C57880>3000</t1:C57880><t1:C57840>250</t1:C57840><t1:C57920>1851</t1:C57920>"
                            "<t1:C60969>2</t1:C60969><t1:C60970>1</t1:C60970><t1:C62140>505.25</t1:C62140><t1:C62150>400</t1:C62150>"));
}

TEST(ON428Filing, NewFormWritesItsTwelveCodes)
{
    TaxData_ON_Tax on;
    NetfileGenObjParamStru param;
    on.WriteNetfile(0, param);
    std::vector<int> codes;
    for (const auto& r : param.records)
        codes.push_back(r.first);
    EXPECT_EQ(codes, (std::vector<int>{56320, 56390, 56460, 57840, 57880, 57920, 58185, 58330, 60969, 60970, 62140,
                                       62150}));
}
