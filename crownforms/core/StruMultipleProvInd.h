#pragma once

// One flag per jurisdiction of the multiple-jurisdiction form, in flag order: set when
// business income was reported for that jurisdiction in the current calculation.
struct StruMultipleProvInd {
    static constexpr int kCount = 14;

    StruMultipleProvInd();
    void clear();

    unsigned char& at(int flagIndex);
    unsigned char at(int flagIndex) const;

    unsigned char bNL;
    unsigned char bPE;
    unsigned char bNS;
    unsigned char bNB;
    unsigned char bQC;
    unsigned char bON;
    unsigned char bMB;
    unsigned char bSK;
    unsigned char bAB;
    unsigned char bBC;
    unsigned char bNT;
    unsigned char bYT;
    unsigned char bNU;
    unsigned char bOT;
};
