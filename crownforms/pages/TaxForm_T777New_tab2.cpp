#include "TaxForm_T777New_tab2.h"
#include "TaxData_T777New.h"
#include "ui_TaxForm_T777New_tab2.h"
#include <memory>

namespace {

// The entries of one row, in the order of the page's columns.
struct ClassRowEntries {
    StringLineEdit* classNumber;
    DoubleLineEdit* openingUCC;
    DoubleLineEdit* additions;
    DoubleLineEdit* additionsAIIP;
    DoubleLineEdit* proceeds;
    DoubleLineEdit* uccAfter;
    DoubleLineEdit* proceedsAIIP;
    DoubleLineEdit* adjustmentAIIP;
    StyledCheckBox* noHalfYear;
    DoubleLineEdit* halfYear;
    DoubleLineEdit* baseAmount;
    DoubleLineEdit* rate;
    StyledCheckBox* ccaOverwrite;
    DoubleLineEdit* cca;
    DoubleLineEdit* closingUCC;
};

struct VehicleRowEntries {
    StyledDateEdit* acquired;
    DoubleLineEdit* cost;
    StringLineEdit* classNumber;
    DoubleLineEdit* openingUCC;
    DoubleLineEdit* additions;
    DoubleLineEdit* proceeds;
    DoubleLineEdit* baseAmount;
    StyledCheckBox* aiip;
    DoubleLineEdit* rate;
    DoubleLineEdit* cca;
    DoubleLineEdit* closingUCC;
};

} // namespace

TaxForm_T777New_tab2::TaxForm_T777New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T777New_tab2::TaxForm_T777New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T777New_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T777New_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T777New_tab2::~TaxForm_T777New_tab2() { delete m_ui; }

void TaxForm_T777New_tab2::AssociateFormData()
{
    // Built only for a statement; any other form leaves the page unbound.
    auto* t = dynamic_cast<TaxData_T777New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T777New_tab2& u = *m_ui;

    const ClassRowEntries areaA[TaxData_T777New::kClassRows] = {
        {u.fld_partA_1_1, u.fld_partA_2_1, u.fld_partA_3_1, u.fld_partA_AdditionAIIP_1, u.fld_partA_4_1,
         u.fld_partA_5_1, u.fld_partA_DispReduceAIIP_1, u.fld_partA_AdjAIIP_1, u.fld_halfy_overwrite_1,
         u.fld_partA_6_1, u.fld_partA_7_1, u.fld_partA_8_1, u.fld_CCA_overwrite_1, u.fld_partA_9_1, u.fld_partA_10_1},
        {u.fld_partA_1_2, u.fld_partA_2_2, u.fld_partA_3_2, u.fld_partA_AdditionAIIP_2, u.fld_partA_4_2,
         u.fld_partA_5_2, u.fld_partA_DispReduceAIIP_2, u.fld_partA_AdjAIIP_2, u.fld_halfy_overwrite_2,
         u.fld_partA_6_2, u.fld_partA_7_2, u.fld_partA_8_2, u.fld_CCA_overwrite_2, u.fld_partA_9_2, u.fld_partA_10_2},
        {u.fld_partA_1_3, u.fld_partA_2_3, u.fld_partA_3_3, u.fld_partA_AdditionAIIP_3, u.fld_partA_4_3,
         u.fld_partA_5_3, u.fld_partA_DispReduceAIIP_3, u.fld_partA_AdjAIIP_3, u.fld_halfy_overwrite_3,
         u.fld_partA_6_3, u.fld_partA_7_3, u.fld_partA_8_3, u.fld_CCA_overwrite_3, u.fld_partA_9_3, u.fld_partA_10_3},
        {u.fld_partA_1_4, u.fld_partA_2_4, u.fld_partA_3_4, u.fld_partA_AdditionAIIP_4, u.fld_partA_4_4,
         u.fld_partA_5_4, u.fld_partA_DispReduceAIIP_4, u.fld_partA_AdjAIIP_4, u.fld_halfy_overwrite_4,
         u.fld_partA_6_4, u.fld_partA_7_4, u.fld_partA_8_4, u.fld_CCA_overwrite_4, u.fld_partA_9_4, u.fld_partA_10_4}};
    for (int r = 0; r < TaxData_T777New::kClassRows; ++r) {
        const ClassRowEntries& w = areaA[r];
        TaxData_T777New::ClassRow& f = t->areaA[r];
        // The rate shows four places.
        w.rate->m_decimals = 4;
        bindText(w.classNumber, f.classNumber);
        bindAmount(w.openingUCC, f.openingUCC);
        bindAmount(w.additions, f.additions);
        bindAmount(w.additionsAIIP, f.additionsAIIP);
        bindAmount(w.proceeds, f.proceeds);
        bindAmount(w.uccAfter, f.uccAfter);
        bindAmount(w.proceedsAIIP, f.proceedsAIIP);
        bindAmount(w.adjustmentAIIP, f.adjustmentAIIP);
        bindCheck(w.noHalfYear, f.noHalfYear);
        bindAmount(w.halfYear, f.halfYear);
        bindAmount(w.baseAmount, f.baseAmount);
        bindAmount(w.rate, f.rate);
        bindCheck(w.ccaOverwrite, f.ccaOverwrite);
        bindAmount(w.cca, f.cca);
        bindAmount(w.closingUCC, f.closingUCC);
    }

    const VehicleRowEntries areaB[TaxData_T777New::kVehicleRows] = {
        {u.fld_partB_1_1, u.fld_partB_2_1, u.fld_partB_3_1, u.fld_partB_4_1, u.fld_partB_5_1, u.fld_partB_6_1,
         u.fld_partB_7_1, u.fld_ws_bAIIP_1, u.fld_partB_8_1, u.fld_partB_9_1, u.fld_partB_10_1},
        {u.fld_partB_1_2, u.fld_partB_2_2, u.fld_partB_3_2, u.fld_partB_4_2, u.fld_partB_5_2, u.fld_partB_6_2,
         u.fld_partB_7_2, u.fld_ws_bAIIP_2, u.fld_partB_8_2, u.fld_partB_9_2, u.fld_partB_10_2},
        {u.fld_partB_1_3, u.fld_partB_2_3, u.fld_partB_3_3, u.fld_partB_4_3, u.fld_partB_5_3, u.fld_partB_6_3,
         u.fld_partB_7_3, u.fld_ws_bAIIP_3, u.fld_partB_8_3, u.fld_partB_9_3, u.fld_partB_10_3}};
    for (int r = 0; r < TaxData_T777New::kVehicleRows; ++r) {
        const VehicleRowEntries& w = areaB[r];
        TaxData_T777New::VehicleRow& f = t->areaB[r];
        bindDate(w.acquired, f.acquired);
        bindAmount(w.cost, f.cost);
        bindText(w.classNumber, f.classNumber);
        bindAmount(w.openingUCC, f.openingUCC);
        bindAmount(w.additions, f.additions);
        bindAmount(w.proceeds, f.proceeds);
        bindAmount(w.baseAmount, f.baseAmount);
        bindCheck(w.aiip, f.aiip);
        bindAmount(w.rate, f.rate);
        bindAmount(w.cca, f.cca);
        bindAmount(w.closingUCC, f.closingUCC);
    }
    // The area's total is read-only on the page: shown, never written back.
    bindAmount(u.fld_partB_9_4, t->fld_partB_9_4);
}
