#include "DataAFR.h"

DataAFR::DataAFR()
{
    addField(fld_iFillOption, "fld_iFillOption");
    addField(fld_bT4, "fld_bT4");
    addField(fld_bT4A, "fld_bT4A");
    addField(fld_bT4AOAS, "fld_bT4AOAS");
    addField(fld_bT4AP, "fld_bT4AP");
    addField(fld_bT4E, "fld_bT4E");
    addField(fld_bT4FHSA, "fld_bT4FHSA");
    addField(fld_bT4RIF, "fld_bT4RIF");
    addField(fld_bT1204, "fld_bT1204");
    addField(fld_bT3, "fld_bT3");
    addField(fld_bT5, "fld_bT5");
    addField(fld_bPRPP, "fld_bPRPP");
    addField(fld_bRC62, "fld_bRC62");
    addField(fld_bRC210, "fld_bRC210");
    addField(fld_bT5007, "fld_bT5007");
    addField(fld_bT5008, "fld_bT5008");
    addField(fld_bTuition, "fld_bTuition");
    addField(fld_bT2202, "fld_bT2202");
    addField(fld_bMBSB, "fld_bMBSB");
    addField(fld_bInstalment, "fld_bInstalment");
    addField(fld_bRRSPLimit, "fld_bRRSPLimit");
    addField(fld_bT4RSP, "fld_bT4RSP");
    addField(fld_bRRSPContribution, "fld_bRRSPContribution");
    addField(fld_bHBPLLP, "fld_bHBPLLP");
    addField(fld_bT5013, "fld_bT5013");
}

DataAFR::~DataAFR() = default;

const CBoolField* DataAFR::SlipFlag(int kind) const
{
    switch (kind) {
    case 1: return &fld_bT4;
    case 2: return &fld_bT4A;
    case 3: return &fld_bT4AP;
    case 4: return &fld_bT4RSP;
    case 5: return &fld_bT4E;
    case 6: return &fld_bT4AOAS;
    case 7: return &fld_bT4RIF;
    case 8: return &fld_bT5;
    case 9: return &fld_bT3;
    case 11: return &fld_bT5007;
    case 13: return &fld_bT5013;
    case 17: return &fld_bRC62;
    case 18: return &fld_bRC210;
    case 19: return &fld_bT5008;
    case 21: return &fld_bMBSB;
    case 22: return &fld_bPRPP;
    case 23: return &fld_bT1204;
    case 25: return &fld_bT2202;
    case 26: return &fld_bT4FHSA;
    default: return nullptr;
    }
}

bool DataAFR::IsSlipSelected(int kind) const
{
    if (all())
        return true;
    const CBoolField* flag = SlipFlag(kind);
    return flag && *flag;
}
