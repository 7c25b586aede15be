#include "TaxForm_T1New_tab2.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab2.h"
#include <algorithm>
#include <memory>
#include <type_traits>

namespace {
const char* const kHint10100 = QT_TRANSLATE_NOOP("TaxForm_T1New_tab2",
                                                 "Please add T4 slip, line 10100 is from box 14 of your T4 slips.");
const char* const kHint11300 = QT_TRANSLATE_NOOP(
    "TaxForm_T1New_tab2", "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.");
const char* const kHint11400 =
    QT_TRANSLATE_NOOP("TaxForm_T1New_tab2", "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.");

// The actual farm loss of the year is a working amount that the return's calculation keeps
// on the form (m_dActualFarmLoss). Until the form carries it the page cannot judge the
// section 31 box and leaves it to the calculation.
template <class T, class = void>
struct HasActualFarmLoss : std::false_type {};
template <class T>
struct HasActualFarmLoss<T, std::void_t<decltype(std::declval<const T&>().m_dActualFarmLoss)>> : std::true_type {};

template <class T>
bool actualFarmLoss(const T& t1, double* loss)
{
    if constexpr (HasActualFarmLoss<T>::value) {
        *loss = t1.m_dActualFarmLoss;
        return true;
    } else {
        (void)t1;
        (void)loss;
        return false;
    }
}
} // namespace

TaxForm_T1New_tab2::TaxForm_T1New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1New_tab2::TaxForm_T1New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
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

    u.fld_101->setLineId(10100);
    u.fld_101->setToolTip(tr(kHint10100));
    u.fld_102->setToolTip(tr("Please add T4 slip, line 10200 is from box 42 of your T4 slips."));
    u.fld_113->setLineId(11300);
    u.fld_113->setToolTip(tr(kHint11300));
    u.fld_114->setLineId(11400);
    u.fld_114->setToolTip(tr(kHint11400));
    u.fld_125->setToolTip(tr("From box 131 of T4A slip"));
    u.fld_11410->setToolTip(tr(kHint11400));
    u.fld_119->setToolTip(tr("Please add T4E slip, line 11900 is from your T4E slips."));
    u.fld_146->setToolTip(tr("Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips."));
    u.fld_12905->setToolTip(tr("from T4FHSA tax slip"));
    u.fld_12906->setToolTip(tr("from T4FHSA tax slip"));

    u.fld_104->setLineId(10400);
    u.fld_115->setLineId(11500);
    u.fld_UUCB->setLineId(11700);
    u.fld_122->setLineId(12200);
    u.fld_129->setLineId(12900);
    u.fld_130->setLineId(13000);
    u.fld_144->setLineId(14400);
    u.fld_145->setLineId(14500);
    u.fld_150->setLineId(15000);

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

void TaxForm_T1New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    double loss = 0.0;
    if (!t || !actualFarmLoss(*t, &loss))
        return;
    // The section 31 election needs a farm loss; without one it is dropped from the form.
    const bool farmLoss = loss <= -0.009;
    m_ui->fld_ws141_farmincome_section31->setEnabled(farmLoss);
    if (!farmLoss)
        t->fld_ws141_farmincome_section31 = false;
}

PpgWizardPage* TaxForm_T1New_tab2::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return nullptr;
    switch (line) {
    case 10100:
        showInformation(tr("Employment Income"), tr(kHint10100));
        return nullptr;
    case 11300:
        showInformation(tr("OAS Income"), tr(kHint11300));
        return nullptr;
    case 11400:
        showInformation(tr("CPP/QPP Income"), tr(kHint11400));
        return nullptr;
    case 10400:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 10400 - Other Employment Income Worksheet"));
    case 11500:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 11500 - Other Pension Income Worksheet"));
    case 11700:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 11700 - UCCB Worksheet"));
    case 12200:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 12200 - Partnership Income Worksheet"));
    case 12900:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 12900 - RRSP Income Worksheet"));
    case 13000:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 13000 - Other Income Worksheet"));
    case 14400:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 14400 - Workers' Compensation Worksheet"));
    case 14500:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 14500 - Social Assistance Worksheet"));
    case 15000:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 15000 - Foreign Income Details Worksheet"));
    default:
        return nullptr;
    }
}
