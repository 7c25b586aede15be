#include "TaxForm_NonResi_T1_tab2.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab2.h"
#include <algorithm>
#include <memory>

TaxForm_NonResi_T1_tab2::TaxForm_NonResi_T1_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_tab2::TaxForm_NonResi_T1_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab2& u = *m_ui;

    bindAmount(u.fld_101, t->fld_101);
    bindAmount(u.fld_10105, t->fld_10105);
    bindAmount(u.fld_102, t->fld_102);
    bindAmount(u.fld_103, t->fld_103);
    bindAmount(u.fld_104, t->fld_104);
    bindAmount(u.fld_113, t->fld_113);
    bindAmount(u.fld_114, t->fld_114);
    bindAmount(u.fld_11410, t->fld_11410);
    bindAmount(u.fld_115, t->fld_115);
    bindAmount(u.fld_PensionSplitInc, t->fld_PensionSplitInc);
    bindAmount(u.fld_UUCB, t->fld_UUCB);
    bindAmount(u.fld_185, t->fld_185);
    bindCheck(u.fld_185_apply, t->fld_185_apply);
    bindAmount(u.fld_119, t->fld_119);
    bindAmount(u.fld_11905, t->fld_11905);
    bindAmount(u.fld_12000, t->fld_12000);
    bindAmount(u.fld_12010, t->fld_12010);
    bindAmount(u.fld_121, t->fld_121);
    bindAmount(u.fld_122, t->fld_122);
    bindAmount(u.fld_125, t->fld_125);
    bindAmount(u.fld_160, t->fld_160);
    bindAmount(u.fld_126, t->fld_126);
    bindAmount(u.fld_127, t->fld_127);
    bindAmount(u.fld_12799, t->fld_12799);
    bindAmount(u.fld_12800, t->fld_12800);
    bindAmount(u.fld_129, t->fld_129);
    bindAmount(u.fld_12905, t->fld_12905);
    bindAmount(u.fld_12906, t->fld_12906);
    bindText(u.fld_specify_130, t->fld_specify_130);
    bindAmount(u.fld_130, t->fld_130);
    bindAmount(u.fld_13010, t->fld_13010);
    bindAmount(u.fld_after_13010, t->fld_after_13010);
    bindAmount(u.fld_162, t->fld_162);
    bindAmount(u.fld_135, t->fld_135);
    bindAmount(u.fld_164, t->fld_164);
    bindAmount(u.fld_137, t->fld_137);
    bindAmount(u.fld_166, t->fld_166);
    bindAmount(u.fld_139, t->fld_139);
    bindAmount(u.fld_168, t->fld_168);
    bindAmount(u.fld_141, t->fld_141);
    bindCheck(u.fld_ws141_farmincome_section31, t->fld_ws141_farmincome_section31);
    bindAmount(u.fld_170, t->fld_170);
    bindAmount(u.fld_143, t->fld_143);
    bindAmount(u.fld_net_selfinc, t->fld_net_selfinc);
    bindShownAmount(u.fld_net_selfinc_1, t->fld_net_selfinc);
    bindAmount(u.fld_after_selfinc, t->fld_after_selfinc);
    bindAmount(u.fld_144, t->fld_144);
    bindAmount(u.fld_145, t->fld_145);
    bindAmount(u.fld_146, t->fld_146);
    bindAmount(u.fld_147, t->fld_147);
    bindShownAmount(u.fld_147_1, t->fld_147);
    bindAmount(u.fld_150, t->fld_150);
}
