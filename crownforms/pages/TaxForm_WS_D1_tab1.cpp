#include "TaxForm_WS_D1_tab1.h"
#include "TaxData_WS_D1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "ui_TaxForm_WS_D1_tab1.h"
#include <QCoreApplication>

TaxForm_WS_D1_tab1::TaxForm_WS_D1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    m_ui = new Ui::TaxForm_WS_D1_tab1;
    m_ui->setupUi(this);
    m_ui->fld_interest_2->setLineId(kOtherInterestLine);
    m_ui->fld_foreign_source->setLineId(kForeignSourceLine);
}

TaxForm_WS_D1_tab1::~TaxForm_WS_D1_tab1() { delete m_ui; }

PpgWizardPage* TaxForm_WS_D1_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* ws = dynamic_cast<TaxData_WS_D1*>(m_form);
    if (!ws)
        return nullptr;
    switch (line) {
    case kOtherInterestLine:
        title = QCoreApplication::translate("TaxForm_WS_D1_tab1", "Other Interest Income Worksheet");
        return new WSOtherInterest_tab1(&ws->fld_ws_interest_2, ws, this);
    case kForeignSourceLine:
        title = QCoreApplication::translate("TaxForm_WS_D1_tab1", "Foreign Source Income Worksheet");
        return new WSForeignSource_tab1(&ws->fld_ws_foreign_source, ws, this);
    default:
        return nullptr;
    }
}
