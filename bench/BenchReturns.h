#pragma once
// Returns the benchmarks start from.
#include "DataNewReturnBasic.h"
#include "FormkitTypes.h"
#include "ReturnFileData.h"
#include <memory>

// A deemed resident (code 14) named firstName Quill, made as the new-return wizard makes it;
// null when it cannot be set up.
inline std::unique_ptr<ReturnFileData> newDeemedResident(const char* firstName, int maritalStatus)
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = PROV_NR14;
    answers.strFirstName = firstName;
    answers.strLastName = "Quill";
    answers.nMaritalStatus = maritalStatus;
    if (data->InitNewReturn(answers) != 0)
        return nullptr;
    return data;
}

// Ada and Bo Quill, both deemed residents, coupled as the coupling of two returns makes them.
inline std::unique_ptr<ReturnFileData> newDeemedResidentCouple()
{
    constexpr int kMarried = 0;
    std::unique_ptr<ReturnFileData> data = newDeemedResident("Ada", kMarried);
    std::unique_ptr<ReturnFileData> spouse = newDeemedResident("Bo", kMarried);
    if (!data || !spouse)
        return nullptr;
    data->CoupleWith(*spouse);
    return data;
}
