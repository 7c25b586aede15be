#include "StruMultipleProvInd.h"

namespace {
using Flag = unsigned char StruMultipleProvInd::*;
constexpr Flag kFlags[StruMultipleProvInd::kCount] = {
    &StruMultipleProvInd::bNL, &StruMultipleProvInd::bPE, &StruMultipleProvInd::bNS, &StruMultipleProvInd::bNB,
    &StruMultipleProvInd::bQC, &StruMultipleProvInd::bON, &StruMultipleProvInd::bMB, &StruMultipleProvInd::bSK,
    &StruMultipleProvInd::bAB, &StruMultipleProvInd::bBC, &StruMultipleProvInd::bNT, &StruMultipleProvInd::bYT,
    &StruMultipleProvInd::bNU, &StruMultipleProvInd::bOT};
} // namespace

StruMultipleProvInd::StruMultipleProvInd() { clear(); }

void StruMultipleProvInd::clear()
{
    for (Flag f : kFlags)
        this->*f = 0;
}

unsigned char& StruMultipleProvInd::at(int flagIndex) { return this->*kFlags[flagIndex]; }

unsigned char StruMultipleProvInd::at(int flagIndex) const { return this->*kFlags[flagIndex]; }
