#include "TaxData_CPT20_New.h"
#include "AmountRules.h"
#include "TaxForm_CPT20_New_tab1.h"
#include "TaxForm_CPT20_New_tab2.h"
#include <QString>
#include <algorithm>

using amountrules::isPresent;

TaxData_CPT20_New::TaxData_CPT20_New()
    : CTaxData_Form(kFormId)
    , fld_name(0, "", 160, 65536)
    , fld_firstname(0, "", 80, 65536)
    , fld_addr(0, "", 160, 65536)
    , fld_SIN(0, "", 20, 65536)
    , fld_postcode(0, "", 20, 65536)
    , fld_emp_detail_1(0, "", 80, 65536)
    , fld_emp_type_1(0, "", 1, 65536)
    , fld_t4_earning_1(0.0, 0)
    , fld_emp_earning_1(0.0, 0)
    , fld_emp_CPP_deduct_1(0.0, 0)
    , fld_2nd_CPP_deduct_1(0.0, 0)
    , fld_emp_QPP_deduct_1(0.0, 0)
    , fld_2nd_QPP_deduct_1(0.0, 0)
    , fld_emp_detail_2(0, "", 80, 65536)
    , fld_emp_type_2(0, "", 1, 65536)
    , fld_t4_earning_2(0.0, 0)
    , fld_emp_earning_2(0.0, 0)
    , fld_emp_CPP_deduct_2(0.0, 0)
    , fld_2nd_CPP_deduct_2(0.0, 0)
    , fld_emp_QPP_deduct_2(0.0, 0)
    , fld_2nd_QPP_deduct_2(0.0, 0)
    , fld_emp_detail_3(0, "", 80, 65536)
    , fld_emp_type_3(0, "", 1, 65536)
    , fld_t4_earning_3(0.0, 0)
    , fld_emp_earning_3(0.0, 0)
    , fld_emp_CPP_deduct_3(0.0, 0)
    , fld_2nd_CPP_deduct_3(0.0, 0)
    , fld_emp_QPP_deduct_3(0.0, 0)
    , fld_2nd_QPP_deduct_3(0.0, 0)
    , fld_emp_detail_4(0, "", 80, 65536)
    , fld_emp_type_4(0, "", 1, 65536)
    , fld_t4_earning_4(0.0, 0)
    , fld_emp_earning_4(0.0, 0)
    , fld_emp_CPP_deduct_4(0.0, 0)
    , fld_2nd_CPP_deduct_4(0.0, 0)
    , fld_emp_QPP_deduct_4(0.0, 0)
    , fld_2nd_QPP_deduct_4(0.0, 0)
    , fld_emp_detail_5(0, "", 80, 65536)
    , fld_emp_type_5(0, "", 1, 65536)
    , fld_t4_earning_5(0.0, 0)
    , fld_emp_earning_5(0.0, 0)
    , fld_emp_CPP_deduct_5(0.0, 0)
    , fld_2nd_CPP_deduct_5(0.0, 0)
    , fld_emp_QPP_deduct_5(0.0, 0)
    , fld_2nd_QPP_deduct_5(0.0, 0)
    , fld_emp_detail_6(0, "", 80, 65536)
    , fld_emp_type_6(0, "", 1, 65536)
    , fld_t4_earning_6(0.0, 0)
    , fld_emp_earning_6(0.0, 0)
    , fld_emp_CPP_deduct_6(0.0, 0)
    , fld_2nd_CPP_deduct_6(0.0, 0)
    , fld_emp_QPP_deduct_6(0.0, 0)
    , fld_2nd_QPP_deduct_6(0.0, 0)
    , fld_t4_earning_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_emp_earning_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_emp_CPP_deduct_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2nd_CPP_deduct_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_emp_QPP_deduct_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2nd_QPP_deduct_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_reserve_detail_1(0, "", 80, 65536)
    , fld_reserve_earning_1(0.0, 0)
    , fld_reserve_detail_2(0, "", 80, 65536)
    , fld_reserve_earning_2(0.0, 0)
    , fld_reserve_detail_3(0, "", 80, 65536)
    , fld_reserve_earning_3(0.0, 0)
    , fld_reserve_detail_4(0, "", 80, 65536)
    , fld_reserve_earning_4(0.0, 0)
    , fld_reserve_earning_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_1(0.0, 1)
    , fld_2(0.0, 2)
    , fld_3(0.0, 3)
    , fld_4(false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8_a(0.0, 0)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndCPP_a(0.0, 0)
    , fld_2ndCPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_qpp_9_a(0.0, 0)
    , fld_qpp_9(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2ndQPP_a(0.0, 0)
    , fld_2ndQPP(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_max_earning(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_LesserAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F50373(0.0, 0)
    , fld_ws_earning_elect_overwrite(0, 0)
    , fld_F50399(0.0, 0)
    , fld_SignDate(0, FIELD_ATTR_NONE)
    , fld_SignPhone(0, "(000)-0000000", 20, 65536)
{
    addField(fld_name, "fld_name");
    addField(fld_firstname, "fld_firstname");
    addField(fld_addr, "fld_addr");
    addField(fld_SIN, "fld_SIN");
    addField(fld_postcode, "fld_postcode");
    addField(fld_emp_detail_1, "fld_emp_detail_1");
    addField(fld_emp_type_1, "fld_emp_type_1");
    addField(fld_t4_earning_1, "fld_t4_earning_1");
    addField(fld_emp_earning_1, "fld_emp_earning_1");
    addField(fld_emp_CPP_deduct_1, "fld_emp_CPP_deduct_1");
    addField(fld_2nd_CPP_deduct_1, "fld_2nd_CPP_deduct_1");
    addField(fld_emp_QPP_deduct_1, "fld_emp_QPP_deduct_1");
    addField(fld_2nd_QPP_deduct_1, "fld_2nd_QPP_deduct_1");
    addField(fld_emp_detail_2, "fld_emp_detail_2");
    addField(fld_emp_type_2, "fld_emp_type_2");
    addField(fld_t4_earning_2, "fld_t4_earning_2");
    addField(fld_emp_earning_2, "fld_emp_earning_2");
    addField(fld_emp_CPP_deduct_2, "fld_emp_CPP_deduct_2");
    addField(fld_2nd_CPP_deduct_2, "fld_2nd_CPP_deduct_2");
    addField(fld_emp_QPP_deduct_2, "fld_emp_QPP_deduct_2");
    addField(fld_2nd_QPP_deduct_2, "fld_2nd_QPP_deduct_2");
    addField(fld_emp_detail_3, "fld_emp_detail_3");
    addField(fld_emp_type_3, "fld_emp_type_3");
    addField(fld_t4_earning_3, "fld_t4_earning_3");
    addField(fld_emp_earning_3, "fld_emp_earning_3");
    addField(fld_emp_CPP_deduct_3, "fld_emp_CPP_deduct_3");
    addField(fld_2nd_CPP_deduct_3, "fld_2nd_CPP_deduct_3");
    addField(fld_emp_QPP_deduct_3, "fld_emp_QPP_deduct_3");
    addField(fld_2nd_QPP_deduct_3, "fld_2nd_QPP_deduct_3");
    addField(fld_emp_detail_4, "fld_emp_detail_4");
    addField(fld_emp_type_4, "fld_emp_type_4");
    addField(fld_t4_earning_4, "fld_t4_earning_4");
    addField(fld_emp_earning_4, "fld_emp_earning_4");
    addField(fld_emp_CPP_deduct_4, "fld_emp_CPP_deduct_4");
    addField(fld_2nd_CPP_deduct_4, "fld_2nd_CPP_deduct_4");
    addField(fld_emp_QPP_deduct_4, "fld_emp_QPP_deduct_4");
    addField(fld_2nd_QPP_deduct_4, "fld_2nd_QPP_deduct_4");
    addField(fld_emp_detail_5, "fld_emp_detail_5");
    addField(fld_emp_type_5, "fld_emp_type_5");
    addField(fld_t4_earning_5, "fld_t4_earning_5");
    addField(fld_emp_earning_5, "fld_emp_earning_5");
    addField(fld_emp_CPP_deduct_5, "fld_emp_CPP_deduct_5");
    addField(fld_2nd_CPP_deduct_5, "fld_2nd_CPP_deduct_5");
    addField(fld_emp_QPP_deduct_5, "fld_emp_QPP_deduct_5");
    addField(fld_2nd_QPP_deduct_5, "fld_2nd_QPP_deduct_5");
    addField(fld_emp_detail_6, "fld_emp_detail_6");
    addField(fld_emp_type_6, "fld_emp_type_6");
    addField(fld_t4_earning_6, "fld_t4_earning_6");
    addField(fld_emp_earning_6, "fld_emp_earning_6");
    addField(fld_emp_CPP_deduct_6, "fld_emp_CPP_deduct_6");
    addField(fld_2nd_CPP_deduct_6, "fld_2nd_CPP_deduct_6");
    addField(fld_emp_QPP_deduct_6, "fld_emp_QPP_deduct_6");
    addField(fld_2nd_QPP_deduct_6, "fld_2nd_QPP_deduct_6");
    addField(fld_t4_earning_total, "fld_t4_earning_total");
    addField(fld_emp_earning_total, "fld_emp_earning_total");
    addField(fld_emp_CPP_deduct_total, "fld_emp_CPP_deduct_total");
    addField(fld_2nd_CPP_deduct_total, "fld_2nd_CPP_deduct_total");
    addField(fld_emp_QPP_deduct_total, "fld_emp_QPP_deduct_total");
    addField(fld_2nd_QPP_deduct_total, "fld_2nd_QPP_deduct_total");
    addField(fld_reserve_detail_1, "fld_reserve_detail_1");
    addField(fld_reserve_earning_1, "fld_reserve_earning_1");
    addField(fld_reserve_detail_2, "fld_reserve_detail_2");
    addField(fld_reserve_earning_2, "fld_reserve_earning_2");
    addField(fld_reserve_detail_3, "fld_reserve_detail_3");
    addField(fld_reserve_earning_3, "fld_reserve_earning_3");
    addField(fld_reserve_detail_4, "fld_reserve_detail_4");
    addField(fld_reserve_earning_4, "fld_reserve_earning_4");
    addField(fld_reserve_earning_total, "fld_reserve_earning_total");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_line6, "fld_line6");
    addField(fld_line7, "fld_line7");
    addField(fld_7, "fld_7");
    addField(fld_8_a, "fld_8_a");
    addField(fld_8, "fld_8");
    addField(fld_2ndCPP_a, "fld_2ndCPP_a");
    addField(fld_2ndCPP, "fld_2ndCPP");
    addField(fld_qpp_9_a, "fld_qpp_9_a");
    addField(fld_qpp_9, "fld_qpp_9");
    addField(fld_2ndQPP_a, "fld_2ndQPP_a");
    addField(fld_2ndQPP, "fld_2ndQPP");
    addField(fld_Line13, "fld_Line13");
    addField(fld_max_earning, "fld_max_earning");
    addField(fld_LesserAmt, "fld_LesserAmt");
    addField(fld_F50373, "fld_F50373");
    addField(fld_ws_earning_elect_overwrite, "fld_ws_earning_elect_overwrite");
    addField(fld_F50399, "fld_F50399");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_SignPhone, "fld_SignPhone");
    addFieldOldName("fld_ws_earning_elect_overwrite", "fld_overwrite_earning_12");
    addFieldOldName("fld_F50399", "fld_earning_12");
    linkEmployerRows();
}

TaxData_CPT20_New::~TaxData_CPT20_New() = default;

int TaxData_CPT20_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_CPT20_New_tab1(1, this, parent));
    pages.push_back(new TaxForm_CPT20_New_tab2(2, this, parent));
    return 1;
}

TaxData_CPT20_New::EmployerRow TaxData_CPT20_New::row(int n) const { return m_rows[size_t(n - 1)]; }

void TaxData_CPT20_New::linkEmployerRows()
{
    auto amount = [this](const char* prefix, int n) {
        return dynamic_cast<CFloatField*>(findField(CString::asprintf("%s%d", prefix, n)));
    };
    for (int n = 1; n <= kEmployerRows; ++n)
        m_rows[size_t(n - 1)] = {dynamic_cast<CStringField*>(findField(CString::asprintf("fld_emp_type_%d", n))),
                                 amount("fld_t4_earning_", n),
                                 amount("fld_emp_earning_", n),
                                 amount("fld_emp_CPP_deduct_", n),
                                 amount("fld_2nd_CPP_deduct_", n),
                                 amount("fld_emp_QPP_deduct_", n),
                                 amount("fld_2nd_QPP_deduct_", n)};
}

int TaxData_CPT20_New::clearEntry()
{
    for (int n = 1; n <= kEmployerRows; ++n) {
        const EmployerRow r = row(n);
        r.t4Earnings->value = 0.0;
        r.cpp->value = 0.0;
        r.secondCpp->value = 0.0;
        r.qpp->value = 0.0;
    }
    return 0;
}

void TaxData_CPT20_New::setEntryN(int n, double earnings, double cpp, double secondCpp, double qpp)
{
    if (n < 1 || n > kEmployerRows)
        return;
    const EmployerRow r = row(n);
    r.t4Earnings->value = earnings;
    r.cpp->value = cpp;
    r.secondCpp->value = secondCpp;
    r.qpp->value = qpp;
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() const
{
    return isPresent(fld_F50373.value) || isPresent(fld_F50399.value);
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() const { return isPresent(fld_F50399.value); }

double TaxData_CPT20_New::_calcMaxF50399() const
{
    // Who may still elect on T4 earnings depends on the CPT30 answer: employees who never
    // stopped (types A and O), or those who revoked an election (type P).
    QStringList types;
    if (m_iCPT30Filed == 2 || m_iCPT30Filed < 0)
        types << QStringLiteral("A") << QStringLiteral("O");
    else if (m_iCPT30Filed == 1)
        types << QStringLiteral("P");
    double total = 0.0;
    for (int n = 1; n <= kEmployerRows; ++n) {
        const EmployerRow r = row(n);
        if (types.contains(QString::fromUtf8(r.type->value.c_str()), Qt::CaseInsensitive))
            total += r.t4Earnings->value;
    }
    return total;
}

int TaxData_CPT20_New::Calculate()
{
    double totals[6] = {};
    for (int n = 1; n <= kEmployerRows; ++n) {
        const EmployerRow r = row(n);
        const CFloatField* columns[6] = {r.t4Earnings, r.otherEarnings, r.cpp, r.secondCpp, r.qpp, r.secondQpp};
        for (int c = 0; c < 6; ++c)
            totals[c] += columns[c]->value;
    }
    CFloatField* totalFields[6] = {&fld_t4_earning_total,     &fld_emp_earning_total,    &fld_emp_CPP_deduct_total,
                                   &fld_2nd_CPP_deduct_total, &fld_emp_QPP_deduct_total, &fld_2nd_QPP_deduct_total};
    for (int c = 0; c < 6; ++c)
        *totalFields[c] = totals[c];

    fld_1.value = fld_t4_earning_total.value;
    fld_2.value = fld_emp_earning_total.value;
    fld_3.value = fld_reserve_earning_1.value;
    fld_4 = fld_2.value + fld_3.value;
    fld_5 = fld_1.value + fld_4.value;
    fld_5.value = std::min(fld_5.value, kAdditionalMaxPensionableEarnings);
    fld_line6.value = m_dBasicExemption;
    fld_line7.value = fld_1.value > fld_line6.value ? fld_line6.value : fld_1.value;
    fld_7 = fld_5.value - fld_line7.value;
    fld_7.value = std::max(fld_7.value, 0.0);

    // The earnings the contributions already made cover.
    fld_8_a.value = fld_emp_CPP_deduct_total.value;
    fld_8 = fld_8_a.value / kCppRate;
    fld_2ndCPP_a.value = fld_2nd_CPP_deduct_total.value;
    fld_2ndCPP = fld_2ndCPP_a.value / kSecondAdditionalRate;
    fld_qpp_9_a.value = fld_emp_QPP_deduct_total.value;
    fld_qpp_9 = fld_qpp_9_a.value / kQppRate;
    fld_2ndQPP_a.value = fld_2nd_QPP_deduct_total.value;
    fld_2ndQPP = fld_2ndQPP_a.value / kSecondAdditionalRate;
    fld_Line13 = fld_8.value + fld_2ndCPP.value + fld_qpp_9.value + fld_2ndQPP.value;
    fld_max_earning = fld_7.value - fld_Line13.value;
    fld_max_earning.value = std::max(fld_max_earning.value, 0.0);
    fld_LesserAmt.value = fld_4.value > fld_max_earning.value ? fld_max_earning.value : fld_4.value;

    // The elections: line 16 within line 15, line 17 within what line 16 leaves of line 14.
    fld_F50373.value = std::min(fld_F50373.value, fld_LesserAmt.value);
    const double room = fld_max_earning.value - fld_F50373.value;
    if (!fld_ws_earning_elect_overwrite.isChecked())
        fld_F50399 = room;
    else if (fld_F50399.value > room)
        fld_F50399.value = room;
    fld_F50399.value = std::max(fld_F50399.value, 0.0);
    return 0;
}

int TaxData_CPT20_New::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_CPT20_New::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
