#pragma once
// Returns the benchmarks start from.
#include "DataNewReturnBasic.h"
#include "FormkitTypes.h"
#include "ReturnFileData.h"
#include <memory>

// Ada and Bo Quill, both deemed residents (code 14), coupled as the new-return wizard and the
// coupling make them; null when either cannot be set up.
inline std::unique_ptr<ReturnFileData> newDeemedResidentCouple()
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic taxpayer;
    taxpayer.nJurisdiction = PROV_NR14;
    taxpayer.strFirstName = "Ada";
    taxpayer.strLastName = "Quill";
    taxpayer.nMaritalStatus = 0;
    if (data->InitNewReturn(taxpayer) != 0)
        return nullptr;
    ReturnFileData spouse(1);
    DataNewReturnBasic other = taxpayer;
    other.strFirstName = "Bo";
    if (spouse.InitNewReturn(other) != 0)
        return nullptr;
    data->CoupleWith(spouse);
    return data;
}
