#include "TaxForm_Wizard_Dependant_tab1.h"
#include "CT1ComboBox.h"
#include "CWizData_Dependant.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "ui_TaxForm_Wizard_Dependant_tab1.h"

TaxForm_Wizard_Dependant_tab1::TaxForm_Wizard_Dependant_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_Wizard_Dependant_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_Wizard_Dependant_tab1::TaxForm_Wizard_Dependant_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_Wizard_Dependant_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_Wizard_Dependant_tab1::~TaxForm_Wizard_Dependant_tab1() { delete m_ui; }

void TaxForm_Wizard_Dependant_tab1::AssociateFormData()
{
    auto* deps = dynamic_cast<CWizData_Dependant*>(m_form);
    if (!deps)
        return;
    for (int n = 1; n <= CWizData_Dependant::kSlots; ++n) {
        CWizData_Dependant::Slot* slot = deps->slot(n);
        auto widget = [n](const char* stem) { return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n); };
        auto* firstName = findChild<StringLineEdit*>(widget("fld_firstname"));
        auto* lastName = findChild<StringLineEdit*>(widget("fld_lastname"));
        auto* address = findChild<StringLineEdit*>(widget("fld_addr"));
        auto* prov = findChild<CT1ComboBox*>(widget("fld_iProv"));
        auto* relation = findChild<CT1ComboBox*>(widget("fld_relation"));
        auto* dob = findChild<StyledDateEdit*>(widget("fld_dob"));
        auto* infirm = findChild<CT1ComboBox*>(widget("fld_Infirm"));
        auto* nature = findChild<StringLineEdit*>(widget("fld_infirmnature"));
        auto* netIncome = findChild<DoubleLineEdit*>(widget("fld_netinc"));
        if (!slot || !firstName || !lastName || !address || !prov || !relation || !dob || !infirm || !nature || !netIncome)
            continue;
        bindText(firstName, slot->fld_firstname);
        bindText(lastName, slot->fld_lastname);
        bindText(address, slot->fld_addr);
        prov->LoadProvsPlus1();
        bindList(prov, slot->fld_iProv);
        relation->LoadRelationships();
        bindList(relation, slot->fld_relation);
        bindDate(dob, slot->fld_dob);
        infirm->LoadInfirmTypes();
        bindList(infirm, slot->fld_Infirm);
        bindText(nature, slot->fld_infirmnature);
        bindAmount(netIncome, slot->fld_netinc);
    }
}
