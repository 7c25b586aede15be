#include "TaxForm_NS_Tax_tab3.h"
#include "DoubleLineEdit.h"
#include "TaxData_NS_Tax.h"
#include "ui_TaxForm_NS_Tax_tab3.h"

TaxForm_NS_Tax_tab3::TaxForm_NS_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NS_Tax_tab3().setupUi(this);
    bindOnlyTo<TaxData_NS_Tax>();
    // Line 75 counts the dependent children.
    findChild<DoubleLineEdit*>(QStringLiteral("fld_6099"))->m_decimals = 0;
}
