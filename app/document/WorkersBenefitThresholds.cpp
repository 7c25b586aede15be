#include "WorkersBenefitThresholds.h"
#include "FormkitTypes.h"

namespace {
const double kNone[WorkersBenefitThresholds::kColumns] = {0, 0, 0, 0, 0, 0, 0, 0};
const double kAlberta[WorkersBenefitThresholds::kColumns] = {910, 910, 20817, 28183, 2760, 2760, 17733, 25100};
const double kBritishColumbia[WorkersBenefitThresholds::kColumns] = {2295,  2295, 21294, 29264,
                                                                     4750,  4750, 18265, 26235};
const double kNunavut[WorkersBenefitThresholds::kColumns] = {4800, 4800, 36433, 41933, 6000, 6000, 34500, 40000};
const double kOthers[WorkersBenefitThresholds::kColumns] = {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700};
} // namespace

const double* WorkersBenefitThresholds::row(int code)
{
    switch (code) {
    case PROV_NONE:
        return kNone;
    case PROV_AB:
        return kAlberta;
    case PROV_BC:
        return kBritishColumbia;
    case PROV_NU:
        return kNunavut;
    default:
        return code >= PROV_MB && code <= PROV_YT ? kOthers : nullptr;
    }
}
