#include "TaxForm_MedExpense_tab1.h"
#include "CT1ComboBox.h"
#include "CWizData_MedExp.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "WorksheetMedExp_tab1.h"
#include "ui_TaxForm_MedExpense_tab1.h"

TaxForm_MedExpense_tab1::TaxForm_MedExpense_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_MedExpense_tab1)
{
    m_ui->setupUi(this);
    giveLineIds();
}

TaxForm_MedExpense_tab1::TaxForm_MedExpense_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_MedExpense_tab1)
{
    m_ui->setupUi(this);
    giveLineIds();
}

TaxForm_MedExpense_tab1::~TaxForm_MedExpense_tab1() { delete m_ui; }

void TaxForm_MedExpense_tab1::giveLineIds()
{
    m_ui->fld_medexp_me->setLineId(CWizData_MedExp::kIdTaxpayer);
    m_ui->fld_medexp_spouse->setLineId(CWizData_MedExp::kIdSpouse);
    for (int n = 1; n <= CWizData_MedExp::kDependants; ++n) {
        if (auto* amount = findChild<DoubleLineEdit*>(QStringLiteral("fld_medexp_%1").arg(n)))
            amount->setLineId(n);
    }
}

void TaxForm_MedExpense_tab1::bindPerson(const QString& suffix, CWizData_MedExp::Person& person, CIntField* relationship)
{
    auto* firstName = findChild<StringLineEdit*>(QStringLiteral("fld_fn_") + suffix);
    auto* lastName = findChild<StringLineEdit*>(QStringLiteral("fld_ln_") + suffix);
    auto* relation = findChild<CT1ComboBox*>(QStringLiteral("fld_relation_") + suffix);
    auto* birth = findChild<StyledDateEdit*>(QStringLiteral("fld_bdate_") + suffix);
    auto* amount = findChild<DoubleLineEdit*>(QStringLiteral("fld_medexp_") + suffix);
    if (firstName)
        bindShownText(firstName, person.fld_fn);
    if (lastName)
        bindShownText(lastName, person.fld_ln);
    if (relation && relationship) {
        relation->LoadRelationships();
        bindList(relation, *relationship);
    }
    if (birth) {
        birth->setReadOnly(true);  // shown only: never written back
        bindDate(birth, person.fld_bdate);
    }
    // The row shows the worksheet's total; what the user types there is kept as the
    // worksheet's other expenses, so the next calculation of the worksheet keeps it.
    if (amount)
        bindAmount(amount, person.fld_medexp.fld_total, person.fld_medexp.fld_other);
}

void TaxForm_MedExpense_tab1::AssociateFormData()
{
    auto* med = dynamic_cast<CWizData_MedExp*>(m_form);
    if (!med)
        return;
    bindCheck(m_ui->fld_disabled_nodisablityclaim_me, med->fld_disabled_nodisablityclaim_me);
    bindPerson(QStringLiteral("me"), med->m_me);
    bindPerson(QStringLiteral("spouse"), med->m_spouse);
    for (int n = 1; n <= CWizData_MedExp::kDependants; ++n) {
        if (CWizData_MedExp::Dependant* d = med->dependant(n))
            bindPerson(QString::number(n), *d, &d->fld_relation);
    }
}

PpgWizardPage* TaxForm_MedExpense_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    title = tr("Medical Expense Details");
    auto* med = dynamic_cast<CWizData_MedExp*>(m_form);
    DataWorksheetMedExp* worksheet = med ? med->worksheet(line) : nullptr;
    return worksheet ? new WorksheetMedExp_tab1(worksheet, med, this) : nullptr;
}
