#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_LastYearAmounts_tab1;
}

// The amounts copied from the notice of assessment of last year's return: RRSP room and
// repayments, unused tuition amounts, losses carried forward, deferred security options.
class TaxForm_LastYearAmounts_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_LastYearAmounts_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_LastYearAmounts_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_LastYearAmounts_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_LastYearAmounts_tab1* m_ui = nullptr;
};
