#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, first page: the flipped-property question with its nine life events (Part 1) and
// the principal residence designation statements (Part 2), in the schedule's own layout. The
// two questions are button groups named after their fields, the ids from the buttons' suffixes.
class TaxForm_Sch3_PrincipalResiDesgn : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_PrincipalResiDesgn(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_PrincipalResiDesgn(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
