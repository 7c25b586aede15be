#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_RRSPContrib_tab1;
}

// The RRSP, SPP and PRPP contributions of the interview: own and spousal contributions of the
// two periods, their total (the interview's calculation, shown only), and the RRSP limit and
// unused contributions of the notice of assessment.
class TaxForm_RRSPContrib_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_RRSPContrib_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_RRSPContrib_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RRSPContrib_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_RRSPContrib_tab1* m_ui = nullptr;
};
