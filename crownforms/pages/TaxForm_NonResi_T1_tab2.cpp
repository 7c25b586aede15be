#include "TaxForm_NonResi_T1_tab2.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab2.h"
#include <algorithm>
#include <memory>

TaxForm_NonResi_T1_tab2::TaxForm_NonResi_T1_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab2::TaxForm_NonResi_T1_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_NonResi_T1_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();

    // Each "Gross" caption and its badge share one cell of the self-employment grid, one at
    // the left and one at the right: the column must be wide enough for both side by side.
    QGridLayout* grid = m_ui->gridLayout1;
    const QLabel* const shared[][2] = {{m_ui->label59, m_ui->label60}, {m_ui->label64, m_ui->label65},
                                       {m_ui->label69, m_ui->label70}, {m_ui->label74, m_ui->label75},
                                       {m_ui->label79, m_ui->label80}};
    int width = grid->columnMinimumWidth(6);
    for (const auto& pair : shared) {
        width = std::max(width, pair[0]->sizeHint().width() + std::max(0, grid->horizontalSpacing())
                                    + pair[1]->sizeHint().width());
    }
    grid->setColumnMinimumWidth(6, width);
}

TaxForm_NonResi_T1_tab2::~TaxForm_NonResi_T1_tab2() { delete m_ui; }

void TaxForm_NonResi_T1_tab2::AssociateFormData()
{
    if (TaxData_T1New* t = returnForm())
        bindTotalIncome(*m_ui, *t);
}
