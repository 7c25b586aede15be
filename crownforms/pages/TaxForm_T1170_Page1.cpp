#include "TaxForm_T1170_Page1.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "TaxData_T1170.h"
#include "ui_TaxForm_T1170_Page1.h"
#include <memory>

TaxForm_T1170_Page1::TaxForm_T1170_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1170_Page1::TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1170_Page1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1170_Page1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1170_Page1::~TaxForm_T1170_Page1() { delete m_ui; }

void TaxForm_T1170_Page1::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1170*>(m_form);
    if (!form)
        return;
    // The rows' fields are made per section, so the page binds them in the form's registration
    // order: each field to the entry of its name (every one of the 190 has one).
    for (CField* field : form->fields()) {
        const QString name = field->name().toQString();
        if (auto* amount = dynamic_cast<CFloatField*>(field)) {
            if (auto* w = findChild<DoubleLineEdit*>(name))
                bindAmount(w, *amount);
        } else if (auto* date = dynamic_cast<CDateField*>(field)) {
            if (auto* w = findChild<StyledDateEdit*>(name))
                bindDate(w, *date);
        } else if (auto* text = dynamic_cast<CStringField*>(field)) {
            if (auto* w = findChild<StringLineEdit*>(name))
                bindText(w, *text);
        }
    }
}
