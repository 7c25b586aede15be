#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1159_Page2;
}

// Second page of the section 216 return: federal tax with the non-resident surtax, the refund or
// balance owing, and the preparer, whose name and phone can be copied from the preferences.
class TaxForm_T1159_Page2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1159_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1159_Page2() override;

    void AssociateFormData() override;

public slots:
    // Asks the return tab to copy the preparer preferences into the return; the tab has
    // refreshed this page when the call returns.
    void OnCopyTaxPreparerAddr();

private:
    Ui::TaxForm_T1159_Page2* m_ui = nullptr;
};
