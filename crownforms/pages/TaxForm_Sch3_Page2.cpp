#include "TaxForm_Sch3_Page2.h"
#include "CT1ComboBox.h"
#include "TaxData_Sch3.h"
#include "ui_TaxForm_Sch3_Page2.h"
#include <QPushButton>
#include <cmath>
#include <new>

namespace {
// Far beyond a year of trades; a larger number is a typing slip.
constexpr int kMostRows = 100000;
} // namespace

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_Sch3_Page2::setupLayout()
{
    Ui::TaxForm_Sch3_Page2 ui;
    ui.setupUi(this);
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
    connect(ui.btnApplyExtraEntries, &QPushButton::clicked, this, &TaxForm_Sch3_Page2::applyExtraEntries);
}

void TaxForm_Sch3_Page2::applyExtraEntries()
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(m_form);
    if (!sch3)
        return;
    PutDataToDoc();
    const double wanted = std::round(sch3->fld_ws_moreentry_num.value);
    if (wanted <= 0.0) {
        sch3->FreeMoreEquityEntries();
    } else if (wanted > kMostRows) {
        // A number typed by mistake (a share price, an account number) makes no rows.
        showInformation(tr("Extra Entries"),
                        tr("At most %1 extra share rows can be entered; the rows stay as they were.").arg(kMostRows));
        sch3->fld_ws_moreentry_num = double(sch3->extraRowCount());
    } else {
        try {
            sch3->AllocateMoreEquityEntries(int(wanted));
        } catch (const std::bad_alloc&) {
            showInformation(tr("Extra Entries"), tr("There is not enough memory for %1 extra share rows; the rows stay "
                                                    "as they were.")
                                                     .arg(int(wanted)));
            sch3->fld_ws_moreentry_num = double(sch3->extraRowCount());
        }
    }
    GetDataFromDoc();
    CalcFormData(nullptr);
}
