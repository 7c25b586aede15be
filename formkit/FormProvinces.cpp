#include "FormProvinces.h"

namespace {
struct FormProvRow {
    int formId;
    int province;
};

// Each jurisdiction's spouse-transfer and tuition schedules.
const FormProvRow kFormProvinces[] = {
    {47, 1},  {48, 1},  {43, 2},  {44, 2},  {90, 3},  {91, 3},   {94, 4},   {95, 4},
    {64, 5},  {65, 5},  {72, 6},  {73, 6},  {68, 7},  {69, 7},   {76, 8},   {77, 8},
    {26, 9},  {27, 9},  {79, 10}, {80, 10}, {82, 12}, {83, 12}, {110, 13}, {111, 13},
    // Ontario's other forms: ON428, ON479, T1219-ON, T1221, ON-BEN, ON428-A, ON479-A.
    {24, 9},  {25, 9},  {58, 9},  {106, 9}, {140, 9}, {169, 9}, {170, 9},
};
} // namespace

int getFormProv(int formId)
{
    for (const FormProvRow& row : kFormProvinces)
        if (row.formId == formId)
            return row.province;
    return 0;
}
