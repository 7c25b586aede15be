#include "TaxForm_WS_D1_tab2.h"
#include "DoubleLineEdit.h"
#include "TaxData_WS_D1.h"
#include "WSF22100_tab1.h"
#include "ui_TaxForm_WS_D1_tab2.h"
#include <QCoreApplication>
#include <memory>

namespace {
const QLatin1String kWidgetPrefix("fld_ws235_");
}

TaxForm_WS_D1_tab2::TaxForm_WS_D1_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_WS_D1_tab2::TaxForm_WS_D1_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_WS_D1_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_WS_D1_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_WS_D1>();
    m_ui->fld_charge_1->setLineId(kCarryingChargesLine);
}

TaxForm_WS_D1_tab2::~TaxForm_WS_D1_tab2() { delete m_ui; }

void TaxForm_WS_D1_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (!m_form)
        return;
    for (DoubleLineEdit* w : findChildren<DoubleLineEdit*>()) {
        const QString name = w->objectName();
        if (!name.startsWith(kWidgetPrefix))
            continue;
        QString field = QStringLiteral("fld_F235_") + name.mid(kWidgetPrefix.size());
        if (!m_form->findField(CString(field)) && field.endsWith(QLatin1String("_1")))
            field.chop(2);  // a copy of an inner amount in the outer column
        if (auto* line = dynamic_cast<CFloatField*>(m_form->findField(CString(field))))
            bindShownAmount(w, *line);
    }
}

PpgWizardPage* TaxForm_WS_D1_tab2::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* ws = dynamic_cast<TaxData_WS_D1*>(m_form);
    if (!ws || line != kCarryingChargesLine)
        return nullptr;
    title = QCoreApplication::translate("TaxForm_WS_D1_tab2", "Field 22100 - Carrying Charges Worksheet");
    return new WSF22100_tab1(&ws->fld_ws_charge_1, ws, this);
}
