#include "TaxForm_Slip_T5_tab1.h"
#include "DoubleLineEdit.h"
#include "SlipPages.h"
#include "TaxData_Slip_T5.h"
#include <QGridLayout>

TaxForm_Slip_T5_tab1::TaxForm_Slip_T5_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

void TaxForm_Slip_T5_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T5_tab1"));
    SlipPages::leaveOff(this, {"fld_bOverwritePercentIfShared", "fld_SharedAmount"});
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}

// The claimed amounts are no fields of the record: they get read-only rows of their own.
void TaxForm_Slip_T5_tab1::AssociateFormData()
{
    GenericFormPage::AssociateFormData();
    auto* slip = dynamic_cast<TaxData_Slip_T5*>(form());
    if (!slip || findChild<DoubleLineEdit*>(QStringLiteral("box_10_percent")))
        return;
    const std::vector<CFloatField*> claimed = slip->claimedFields();
    const std::vector<CField*> fields(claimed.begin(), claimed.end());
    for (const GenericFieldRows::Row& row :
         GenericFieldRows::build(fields, rowsLayout(), this, rowsLayout()->rowCount()))
        bindShownAmount(static_cast<DoubleLineEdit*>(row.editor), *static_cast<CFloatField*>(row.field));
}
