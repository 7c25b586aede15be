#include "TaxForm_SK_Credit_tab1.h"
#include "DependantInfoStruct.h"
#include "TaxData_SK_Credit.h"
#include "ui_TaxForm_SK_Credit_tab1.h"
#include <QComboBox>

TaxForm_SK_Credit_tab1::TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_SK_Credit_tab1().setupUi(this);
}

void TaxForm_SK_Credit_tab1::AssociateFormData()
{
    // Each child list offers "none" and the return's dependants by their row, from 1.
    const DependantInfoStruct* deps = m_form ? m_form->GetDepInfo() : nullptr;
    for (int k = 1; k <= 4; ++k) {
        auto* list = findChild<QComboBox*>(QStringLiteral("fld_idx_child_%1").arg(k));
        if (!list)
            continue;
        list->clear();
        list->addItem(tr("(none)"), 0);
        for (int row = 0; deps && row < deps->count(); ++row) {
            const _OneDependantInfoStru* dep = deps->getDep(row);
            if (!dep || !dep->isInUse())
                continue;
            CString name;
            dep->getName(name);
            list->addItem(QString(name), row + 1);
        }
    }
    SameNameBindingPage::AssociateFormData();
}
