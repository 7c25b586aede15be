#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, first page: the flipped-property question with its life events (Part 1) and the
// principal residence designation (Part 2).
// A plain layout, one labelled entry per field; calculated amounts are shown only.
class TaxForm_Sch3_PrincipalResiDesgn : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_PrincipalResiDesgn(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_PrincipalResiDesgn(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
