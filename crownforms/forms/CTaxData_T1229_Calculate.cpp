#include "CTaxData_T1229.h"
#include "TaxForm_T1229_tab1.h"
#include "TaxForm_T1229_tab2.h"
#include <algorithm>

namespace {
constexpr double kCdeRate = 0.3;
constexpr double kCogpeRate = 0.1;
constexpr double kCdeIncentiveRate = 0.15;
constexpr double kCogpeIncentiveRate = 0.05;

void capAt(CFloatField& f, double cap)
{
    if (f.value > cap)
        f.value = cap;
}
} // namespace

int CTaxData_T1229::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1229_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1229_tab2(2, this, parent));
    return 1;
}

int CTaxData_T1229::Calculate01()
{
    fld_cee_renun_4 = fld_cee_renun_1.value + fld_cee_renun_2.value + fld_cee_renun_3.value;
    fld_cee_assis_4 = fld_cee_assis_1.value + fld_cee_assis_2.value + fld_cee_assis_3.value;
    fld_cde_renun_4 = fld_cde_renun_1.value + fld_cde_renun_2.value + fld_cde_renun_3.value;
    fld_cde_assis_4 = fld_cde_assis_1.value + fld_cde_assis_2.value + fld_cde_assis_3.value;
    fld_exp_itc_4 = fld_exp_itc_1.value + fld_exp_itc_2.value + fld_exp_itc_3.value;
    fld_exp_cmetc_itc_4 = fld_exp_cmetc_itc_1.value + fld_exp_cmetc_itc_2.value + fld_exp_cmetc_itc_3.value;

    fld_ccee_line_2 = fld_cee_renun_4.value;
    fld_ccde_line_2 = fld_cde_renun_4.value;
    fld_ccee_line_5 = fld_ccee_line_2.value + fld_ccee_line_3.value + fld_ccee_line_4.value;
    fld_ccde_line_5 = fld_ccde_line_2.value + fld_ccde_line_3.value + fld_ccde_line_4.value;
    fld_ccogpe_line_5 = fld_ccogpe_line_3.value + fld_ccogpe_line_4.value;
    fld_ccee_line_6 = fld_cee_assis_4.value;
    fld_ccde_line_6 = fld_cde_assis_4.value;
    fld_ccee_line_11 = fld_ccee_line_6.value + fld_ccee_line_7.value + fld_ccee_line_8.value + fld_ccee_line_9.value
                       + fld_ccee_line_10.value;
    fld_ccde_line_11 = fld_ccde_line_6.value + fld_ccde_line_9.value + fld_ccde_line_10.value;
    fld_ccogpe_line_11 = fld_ccogpe_line_9.value + fld_ccogpe_line_10.value;
    fld_ccee_line_12 = fld_ccee_line_1.value + fld_ccee_line_5.value - fld_ccee_line_11.value;
    fld_ccde_line_12 = fld_ccde_line_1.value + fld_ccde_line_5.value - fld_ccde_line_11.value;
    fld_ccogpe_line_12 = fld_ccogpe_line_1.value + fld_ccogpe_line_5.value - fld_ccogpe_line_11.value;
    fld_ccee_line_13 = std::max(0.0, fld_ccee_line_12.value);
    fld_ccde_line_13 = std::max(0.0, fld_ccde_line_12.value * kCdeRate);
    fld_ccogpe_line_13 = std::max(0.0, fld_ccogpe_line_12.value * kCogpeRate);
    capAt(fld_ccee_line_14, fld_ccee_line_13.value);
    capAt(fld_ccde_line_14, fld_ccde_line_13.value);
    capAt(fld_ccogpe_line_14, fld_ccogpe_line_13.value);

    // Accelerated investment incentive.
    fld_cde_linec_total = fld_cde_after20181120.value + fld_cde_other.value;
    fld_cogpe_linec_total = fld_cogpe_other.value;
    fld_cde_cur = fld_ccde_line_11.value;
    fld_cogpe_cur = fld_ccogpe_line_11.value;
    fld_cde_total_redu = fld_cde_cur.value + fld_cde_2017.value;
    fld_cogpe_total_redu = fld_cogpe_2017.value + fld_cogpe_cur.value;
    fld_cde_total_add = fld_ccde_line_5.value;
    fld_cogpe_total_add = fld_ccogpe_line_5.value;
    fld_cde_acc_linec = fld_cde_linec_total.value;
    fld_cogpe_acc_linec = fld_cogpe_linec_total.value;
    fld_cde_add_other = fld_cde_total_add.value - fld_cde_acc_linec.value;
    fld_cogpe_add_other = fld_cogpe_total_add.value - fld_cogpe_acc_linec.value;
    fld_cde_lineF = std::max(0.0, fld_cde_total_redu.value - fld_cde_add_other.value);
    fld_cogpe_lineF = std::max(0.0, fld_cogpe_total_redu.value - fld_cogpe_add_other.value);
    fld_cde_bal = std::max(0.0, fld_cde_linec_total.value - fld_cde_lineF.value);
    fld_cogpe_bal = std::max(0.0, fld_cogpe_linec_total.value - fld_cogpe_lineF.value);
    fld_cde_max = fld_cde_bal.value * kCdeIncentiveRate;
    fld_cogpe_max = fld_cogpe_bal.value * kCogpeIncentiveRate;
    capAt(fld_cde_claimed, fld_cde_max.value);
    capAt(fld_cogpe_claimed, fld_cogpe_max.value);

    fld_ccee_bal_end = fld_ccee_line_12.value - fld_ccee_line_14.value;
    fld_ccde_bal_end = fld_ccde_line_12.value - fld_ccde_line_14.value - fld_cde_claimed.value;
    fld_ccogpe_bal_end = fld_ccogpe_line_12.value - fld_ccogpe_line_14.value - fld_cogpe_claimed.value;

    fld_part3_1 = fld_ccee_line_14.value + fld_ccde_line_14.value + fld_ccogpe_line_14.value + fld_cde_claimed.value
                  + fld_cogpe_claimed.value;
    fld_part3_4 = fld_part3_1.value + fld_part3_2.value + fld_other_expense.value;

    fld_part4_1 = fld_exp_itc_4.value;
    fld_part4_3 = std::max(0.0, fld_part4_1.value - fld_part4_2.value);
    fld_part4_cmetc_1 = fld_exp_cmetc_itc_4.value;
    fld_part4_cmetc_3 = std::max(0.0, fld_part4_cmetc_1.value - fld_part4_cmetc_2.value);
    return 0;
}

int CTaxData_T1229::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_F224_supportfield.isChecked())
        return 0;
    messages.push_back("Please check the checkbox at the bottom of part 3 to indicate that you have reviewed the "
                       "supporting fields for the line above it.");
    return 1;
}
