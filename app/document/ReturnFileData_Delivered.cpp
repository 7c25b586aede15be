#include "DataAFR.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TDDTaxDataOnePerson.h"

int ReturnFileData::ApplyAutoFillData(TDDTaxDataOnePerson& data, DataAFR& choices)
{
    if (IndividualTaxData* person = GetCurrentTaxData())
        person->ApplyAutoFillSlips(data, choices);
    Calculate(-1, nullptr);
    return 0;
}
