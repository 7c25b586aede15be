#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab3;
}

// SK428 page 3: Part C, the Saskatchewan tax, and the chart of dependent children. "Sync from
// dependant information" charts the return's dependants 18 or younger.
class TaxForm_SK_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Tax_tab3() override;

    void AssociateFormData() override;

private slots:
    void on_btnCOPY_DEP_INFO_clicked();

private:
    void setupLayout();

    Ui::TaxForm_SK_Tax_tab3* m_ui = nullptr;
};
