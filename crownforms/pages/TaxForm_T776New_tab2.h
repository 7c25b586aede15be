#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T776New_tab2;
}

// Page 2 of the rental statement: expenses and net income.
class TaxForm_T776New_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab2() override;

private:
    Ui::TaxForm_T776New_tab2* m_ui = nullptr;
};
