#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2125_New_tab5;
}

// Page 5 of the business statement: Areas C to E (building additions, equipment and building
// dispositions), Area F (land) and the EPOP agreement.
class TaxForm_T2125_New_tab5 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab5() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab5* m_ui = nullptr;
};
