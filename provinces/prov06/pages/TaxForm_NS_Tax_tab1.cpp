#include "TaxForm_NS_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_NS_Tax.h"
#include <QGridLayout>
#include <QLabel>

TaxForm_NS_Tax_tab1::TaxForm_NS_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_t1_260", "fld_after_58230_1")
{
    setObjectName(QStringLiteral("TaxForm_NS_Tax_tab1"));
    const int row = rowsLayout()->rowCount();
    rowsLayout()->addWidget(new QLabel(tr("Line 11: spouse or common-law partner amount base"), this), row, 0);
    auto* base = new DoubleLineEdit(this);
    base->setObjectName(QStringLiteral("fld_SpouseBaseAmt"));
    base->setReadOnly(true);
    rowsLayout()->addWidget(base, row, 1);
}

void TaxForm_NS_Tax_tab1::AssociateFormData()
{
    GenericFormPage::AssociateFormData();
    auto* ns = dynamic_cast<TaxData_NS_Tax*>(form());
    if (auto* base = findChild<DoubleLineEdit*>(QStringLiteral("fld_SpouseBaseAmt")); ns && base)
        bindShownAmount(base, ns->spouseBaseAmount);
}
