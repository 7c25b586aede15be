#pragma once
// The lines of a provincial investment tax credit form that claims against the provincial tax
// left and carries the rest back to three earlier years and forward: this year's credit plus
// the unused credit (line 3), at most the form's maximum (line 4), claimed up to the tax left
// (line 5) on line 6; the rest (line 9) may go back to the three earlier years (lines 10 to 12,
// each cut to what is still unapplied, never raised) and what remains is carried forward.
class CFloatField;

namespace provtax {

struct CarryBackCreditLines {
    CFloatField& credit;           // line 1
    CFloatField& unused;           // line 2
    CFloatField& available;        // line 3
    CFloatField& allowable;        // line 4
    CFloatField& taxLeft;          // line 5
    CFloatField& claim;            // line 6
    CFloatField& availableCopy;    // line 7
    CFloatField& claimCopy;        // line 8
    CFloatField& unusedAvailable;  // line 9
    CFloatField& backYear1;        // line 10
    CFloatField& backYear2;        // line 11
    CFloatField& backYear3;        // line 12
    CFloatField& appliedBack;      // line 13
    CFloatField& carriedForward;   // line 14
};
void carryBackCredit(const CarryBackCreditLines& lines, double maximum);

} // namespace provtax
