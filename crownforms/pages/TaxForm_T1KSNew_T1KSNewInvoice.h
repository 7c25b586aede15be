#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1KSNew_T1KSNewInvoice;
}

// "Invoice", the second page of the return summary: the preparer's invoice number and eight
// fee items, each with its "Tax N/A" box; the sub-total, the fee tax and the total are the
// summary's calculation (a rate below 0.009 keeps the fee tax typed).
class TaxForm_T1KSNew_T1KSNewInvoice : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1KSNew_T1KSNewInvoice(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1KSNew_T1KSNewInvoice(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1KSNew_T1KSNewInvoice() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_T1KSNew_T1KSNewInvoice* m_ui = nullptr;
};
