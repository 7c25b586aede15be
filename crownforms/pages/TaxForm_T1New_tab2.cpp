#include "TaxForm_T1New_tab2.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab2.h"
#include <algorithm>
#include <memory>

TaxForm_T1New_tab2::TaxForm_T1New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1New_tab2::TaxForm_T1New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1New_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_tab2>();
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

TaxForm_T1New_tab2::~TaxForm_T1New_tab2() { delete m_ui; }

void TaxForm_T1New_tab2::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_tab2& u = *m_ui;

    linkLine(u.fld_PensionSplitInc, 11600, ENUMTYPE_FORM(118));  // T1032
    linkLine(u.fld_12000, 12000, ENUMTYPE_FORM(210));  // worksheet D1
    linkLine(u.fld_12010, 12010, ENUMTYPE_FORM(210));  // worksheet D1
    linkLine(u.fld_121, 12100, ENUMTYPE_FORM(210));  // worksheet D1
    linkLine(u.fld_127, 12700, ENUMTYPE_FORM(4));  // Schedule 3
    linkLine(u.fld_160, 16000, ENUMTYPE_FORM(12));  // T776
    linkLine(u.fld_126, 15999, ENUMTYPE_FORM(12));  // T776
    linkLine(u.fld_162, 16200, ENUMTYPE_FORM(125));  // T2125
    linkLine(u.fld_135, 16199, ENUMTYPE_FORM(125));  // T2125
    linkLine(u.fld_164, 16400, ENUMTYPE_FORM(125));  // T2125
    linkLine(u.fld_137, 16399, ENUMTYPE_FORM(125));  // T2125
    linkLine(u.fld_166, 16600, ENUMTYPE_FORM(131));  // T2125, commission
    linkLine(u.fld_139, 16599, ENUMTYPE_FORM(131));  // T2125, commission
    linkLine(u.fld_170, 17000, ENUMTYPE_FORM(51));  // T2121
    linkLine(u.fld_143, 16999, ENUMTYPE_FORM(51));  // T2121

    // Slip lines answer their line id with a hint box.
    u.fld_101->setLineId(10100);
    u.fld_113->setLineId(11300);
    u.fld_114->setLineId(11400);

    u.fld_104->setLineId(10400);
    u.fld_115->setLineId(11500);
    u.fld_UUCB->setLineId(11700);
    u.fld_122->setLineId(12200);
    u.fld_129->setLineId(12900);
    u.fld_130->setLineId(13000);
    u.fld_144->setLineId(14400);
    u.fld_145->setLineId(14500);
    u.fld_150->setLineId(15000);

    bindTotalIncome(u, *t);
}

void TaxForm_T1New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    if (TaxData_T1New* t = returnForm())
        applyFarmLossRule(*m_ui, *t);
}

PpgWizardPage* TaxForm_T1New_tab2::getWorksheetEditDlg(int line, long, QString& title)
{
    if (!returnForm())
        return nullptr;
    switch (line) {
    case 10100:
        showInformation(tr("Employment Income"), tr(T1Hints::k10100));
        return nullptr;
    case 11300:
        showInformation(tr("OAS Income"), tr(T1Hints::k11300));
        return nullptr;
    case 11400:
        showInformation(tr("CPP/QPP Income"), tr(T1Hints::k11400));
        return nullptr;
    case 10400:
    case 11500:
    case 11700:
    case 12200:
    case 12900:
    case 13000:
    case 14400:
    case 14500:
    case 15000:
        return lineWorksheet(line, title);
    default:
        return nullptr;
    }
}
