#include "TaxForm_SK_RC360_tab1.h"
#include "TaxData_SK_RC360.h"
#include "ui_TaxForm_SK_RC360_tab1.h"
#include <memory>

TaxForm_SK_RC360_tab1::TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_RC360_tab1::TaxForm_SK_RC360_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_RC360_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_RC360_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_RC360_tab1::~TaxForm_SK_RC360_tab1() { delete m_ui; }

void TaxForm_SK_RC360_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_RC360*>(m_form);
    if (!f)
        return;
    const struct {
        CT1ComboBox* type;
        DoubleLineEdit *most, *owed, *least;
        CIntField& typeField;
        CFloatField &mostField, &owedField, &leastField;
    } certificates[] = {
        {m_ui->fld_5970, m_ui->fld_5971, m_ui->fld_5972, m_ui->fld_2, f->fld_5970, f->fld_5971, f->fld_5972, f->fld_2},
        {m_ui->fld_5973, m_ui->fld_5974, m_ui->fld_5975, m_ui->fld_3, f->fld_5973, f->fld_5974, f->fld_5975, f->fld_3},
        {m_ui->fld_5976, m_ui->fld_5977, m_ui->fld_5978, m_ui->fld_4, f->fld_5976, f->fld_5977, f->fld_5978, f->fld_4},
    };
    for (const auto& c : certificates) {
        // Filled before it is bound, so filling writes nothing.
        c.type->LoadSKGraduateRententionProgramType();
        bindList(c.type, c.typeField);
        bindAmount(c.most, c.mostField);
        bindAmount(c.owed, c.owedField);
        bindShownAmount(c.least, c.leastField);
    }
    bindShownAmount(m_ui->fld_5, f->fld_5);
    bindShownAmount(m_ui->fld_7, f->fld_7);
    bindShownAmount(m_ui->fld_7_1, f->fld_7);
    bindAmount(m_ui->fld_AmtFromAssess, f->fld_AmtFromAssess);
    bindShownAmount(m_ui->fld_8, f->fld_8);
    bindShownAmount(m_ui->fld_AmtFromSKTax, f->fld_AmtFromSKTax);
    bindShownAmount(m_ui->fld_GradTaxCredit, f->fld_GradTaxCredit);
    bindShownAmount(m_ui->fld_11, f->fld_11);
    bindShownAmount(m_ui->fld_12, f->fld_12);
    bindShownAmount(m_ui->fld_unused, f->fld_unused);
}
