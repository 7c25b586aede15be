#include "CCARateTable.h"
#include "FormkitTypes.h"
#include <cmath>

const CCAClassRate CCARateTable[kCCARateTableSize] = {
    {1, 4},     {2, 6},     {3, 5},      {4, 6},   {5, 10},  {6, 10},    {7, 15},    {8, 20},    {8.1, 33.33},
    {9, 25},    {10, 30},   {10.1, 30},  {11, 35}, {12, 100}, {13, 0},   {14, 0},    {14.1, 5},  {15, 0},
    {16, 40},   {17, 8},    {18, 60},    {19, 20}, {20, 0},  {21, 0},    {22, 50},   {23, 100},  {24, 0},
    {25, 100},  {26, 5},    {27, 0},     {28, 30}, {29, 0},  {30, 40},   {31, 5},    {32, 10},   {33, 15},
    {34, 0},    {35, 7},    {36, 0},     {37, 15}, {38, 30}, {39, 25},   {40, 30},   {41, 25},   {42, 12},
    {43, 30},   {43.1, 30}, {43.2, 50},  {44, 25}, {45, 45}, {46, 30},   {47, 8},    {48, 15},   {49, 8},
    {50, 55},   {51, 6},    {52, 100},   {53, 50},
};

namespace {

bool sameClass(double a, double b) { return std::fabs(a - b) < formkit::kMinAmount; }

const double kHalfYearExempt[] = {12, 13, 14, 23, 24, 27, 34, 52};

} // namespace

bool ApplyCCARate(double classNumber, bool overridden, double* rate)
{
    if (overridden || !rate)
        return false;
    double found = 0.0;
    for (const CCAClassRate& row : CCARateTable) {
        if (sameClass(row.classNumber, classNumber)) {
            found = row.rate;
            break;
        }
    }
    if (std::fabs(found) < formkit::kMinAmount)
        return false;
    *rate = found;
    return true;
}

bool IsHalfYearRuleClass(double classNumber)
{
    for (double exempt : kHalfYearExempt)
        if (sameClass(exempt, classNumber))
            return false;
    return true;
}
