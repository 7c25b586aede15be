#include "TaxForm_Sch3_TotalGainLoss.h"
#include "ui_TaxForm_Sch3_TotalGainLoss.h"

TaxForm_Sch3_TotalGainLoss::TaxForm_Sch3_TotalGainLoss(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch3_TotalGainLoss::TaxForm_Sch3_TotalGainLoss(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_Sch3_TotalGainLoss::setupLayout()
{
    Ui::TaxForm_Sch3_TotalGainLoss().setupUi(this);
}
