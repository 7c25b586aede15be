#include "TaxForm_WS_D1_tab1.h"
#include "TaxData_WS_D1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "ui_TaxForm_WS_D1_tab1.h"
#include <QCoreApplication>
#include <memory>

TaxForm_WS_D1_tab1::TaxForm_WS_D1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_WS_D1_tab1::TaxForm_WS_D1_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_WS_D1_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_WS_D1_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_WS_D1>();
    m_ui->fld_interest_2->setLineId(kOtherInterestLine);
    m_ui->fld_foreign_source->setLineId(kForeignSourceLine);
}

TaxForm_WS_D1_tab1::~TaxForm_WS_D1_tab1() { delete m_ui; }

PpgWizardPage* TaxForm_WS_D1_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* ws = dynamic_cast<TaxData_WS_D1*>(m_form);
    if (!ws)
        return nullptr;
    // Both worksheets feed line 12100 and go by its name.
    switch (line) {
    case kOtherInterestLine:
        title = QCoreApplication::translate("TaxForm_WS_D1_tab1", "Other Interest Worksheet");
        return new WSOtherInterest_tab1(&ws->fld_ws_interest_2, ws, this);
    case kForeignSourceLine:
        title = QCoreApplication::translate("TaxForm_WS_D1_tab1", "Other Interest Worksheet");
        return new WSForeignSource_tab1(&ws->fld_ws_foreign_source, ws, this);
    default:
        return nullptr;
    }
}
