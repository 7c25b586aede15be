#pragma once
#include "BaseTaxPage.h"

class CT1ComboBox;
class QButtonGroup;
class QCheckBox;

// Page 1 of the rental statement: identification with the ownership choice and the
// overwrite-percentage box of a shared statement, the preparer, the other co-owners and
// partners, income and the supporting lines.
class TaxForm_T776New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;

private:
    // The widgets the page binds; the layout's widgets belong to the page.
    QButtonGroup* m_ownership = nullptr;
    QCheckBox* m_overwritePercent = nullptr;
    CT1ComboBox* m_province = nullptr;
    CT1ComboBox* m_preparerProvince = nullptr;
};
