#include "TaxData_Slip_T4.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4_tab1.h"
#include <cmath>

TaxData_Slip_T4::TaxData_Slip_T4()
    : CTaxData_Form(SLIP_T4)
    , box_name(0, "", 120, 65536)
    , box_prov(0, 0, FIELD_ATTR_NONE)
    , box_40percent_control(0, 0)
    , box_14(0.0, 14)
    , box_16(0.0, 16)
    , box_16A(0.0, 0)
    , box_17(0.0, 17)
    , box_17A(0.0, 0)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
    , box_tax_quebec(0.0, 0)
    , box_24(0.0, 24)
    , box_ei_exempted(0, 0)
    , box_26(0.0, 26)
    , box_cpp_exempted(0, 0)
    , box_bOverwrite_box_24(0, 0)
    , box_bOverwrite_box_26(0, 0)
    , box_29(29, -1, FIELD_ATTR_NONE, 0, 65536)
    , box_29_code11_grossincome(0.0, 0)
    , box_29_code12_grossincome(0.0, 0)
    , box_29_code13_grossincome(0.0, 0)
    , box_30(0.0, 30)
    , box_31(0.0, 31)
    , box_39(0.0, 39)
    , box_40(0.0, 40)
    , box_emergency_volunteer_income(0.0, 0)
    , box_41(0.0, 41)
    , box_31_iForZoneAorB(-1, FIELD_ATTR_NONE)
    , box_42(0.0, 42)
    , box_43(0.0, 43)
    , box_44(0.0, 44)
    , box_45(45, "", 1, 65536)
    , box_46(0.0, 46)
    , box_46_government(0.0, 0)
    , box_52(0.0, 52)
    , box_55(0.0, 55)
    , box_66(0.0, 66)
    , box_67(0.0, 67)
    , box_71(0.0, 71)
    , box_77(0.0, 77)
    , box_fisher_related(0, 0)
    , box_78(0.0, 78)
    , box_79(0.0, 79)
    , box_80(0.0, 80)
    , box_85_claimed(0, 1)
    , box_85(0.0, 85)
    , box_87(0.0, 87)
    , box_88(0.0, 88)
    , box_90(0.0, 90)
    , box_91(0.0, 91)
    , box_92(0.0, 92)
{
    addField(box_name, "box_name");
    addField(box_prov, "box_prov");
    addField(box_40percent_control, "box_40percent_control");
    addField(box_14, "box_14");
    addField(box_16, "box_16");
    addField(box_16A, "box_16A");
    addField(box_17, "box_17");
    addField(box_17A, "box_17A");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
    addField(box_tax_quebec, "box_tax_quebec");
    addField(box_24, "box_24");
    addField(box_ei_exempted, "box_ei_exempted");
    addField(box_26, "box_26");
    addField(box_cpp_exempted, "box_cpp_exempted");
    addField(box_bOverwrite_box_24, "box_bOverwrite_box_24");
    addField(box_bOverwrite_box_26, "box_bOverwrite_box_26");
    addField(box_29, "box_29");
    addField(box_29_code11_grossincome, "box_29_code11_grossincome");
    addField(box_29_code12_grossincome, "box_29_code12_grossincome");
    addField(box_29_code13_grossincome, "box_29_code13_grossincome");
    addField(box_30, "box_30");
    addField(box_31, "box_31");
    addField(box_39, "box_39");
    addField(box_40, "box_40");
    addField(box_emergency_volunteer_income, "box_emergency_volunteer_income");
    addField(box_41, "box_41");
    addField(box_31_iForZoneAorB, "box_31_iForZoneAorB");
    addField(box_42, "box_42");
    addField(box_43, "box_43");
    addField(box_44, "box_44");
    addField(box_45, "box_45");
    addField(box_46, "box_46");
    addField(box_46_government, "box_46_government");
    addField(box_52, "box_52");
    addField(box_55, "box_55");
    addField(box_66, "box_66");
    addField(box_67, "box_67");
    addField(box_71, "box_71");
    addField(box_77, "box_77");
    addField(box_fisher_related, "box_fisher_related");
    addField(box_78, "box_78");
    addField(box_79, "box_79");
    addField(box_80, "box_80");
    addField(box_85_claimed, "box_85_claimed");
    addField(box_85, "box_85");
    addField(box_87, "box_87");
    addField(box_88, "box_88");
    addField(box_90, "box_90");
    addField(box_91, "box_91");
    addField(box_92, "box_92");
}

TaxData_Slip_T4::~TaxData_Slip_T4() = default;

int TaxData_Slip_T4::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4::GetDisplayName(CString& name) { SlipRules::nameFirst(*this, box_name, name); }

int TaxData_Slip_T4::Calculate02()
{
    using SlipRules::capAt;
    using SlipRules::isZero;
    // A slip carries Quebec amounts only for Quebec employment, and either CPP or QPP.
    if (box_prov.value != PROV_QC) {
        box_tax_quebec = 0.0;
        box_17 = 0.0;
        box_55 = 0.0;
    } else if (!isZero(box_16.value)) {
        box_17 = 0.0;
    }
    if (box_cpp_exempted.isChecked())
        box_26 = 0.0;
    else if (!box_bOverwrite_box_26.isChecked())
        box_26 = box_14.value;
    if (box_ei_exempted.isChecked()) {
        box_24 = 0.0;
    } else {
        box_40percent_control = 0;
        if (!box_bOverwrite_box_24.isChecked())
            box_24 = box_14.value;
    }
    CFloatField* codeIncomes[] = {&box_29_code11_grossincome, &box_29_code12_grossincome, &box_29_code13_grossincome};
    const int code = box_29.value;
    if (code >= 0 && code <= 2) {
        const double gross = codeIncomes[code]->value;
        if (isZero(box_14.value)) {
            if (!box_ei_exempted.isChecked() && !box_bOverwrite_box_24.isChecked())
                box_24 = gross;
            if (!box_cpp_exempted.isChecked() && !box_bOverwrite_box_26.isChecked())
                box_26 = gross;
        }
    } else if (!box_fisher_related.isChecked()) {
        if (isZero(box_71.value) && isZero(box_88.value)) {
            if (isZero(box_24.value) && !box_ei_exempted.isChecked())
                box_24 = box_14.value;
            if (isZero(box_26.value) && !box_cpp_exempted.isChecked())
                box_26 = box_14.value;
            capAt(box_tax_quebec, isZero(box_14.value) ? box_66.value + box_67.value : box_14.value);
            for (CFloatField* f : {&box_30, &box_40, &box_43, &box_55})
                capAt(*f, box_14.value);
        }
        if (!box_cpp_exempted.isChecked()) {
            capAt(box_16, box_26.value);
            capAt(box_17, box_26.value);
        }
        for (CFloatField* f : codeIncomes)
            *f = 0.0;
    }
    SlipRules::zeroNegatives({&box_14, &box_16, &box_18, &box_20, &box_22, &box_24, &box_30, &box_31, &box_39, &box_40,
                              &box_41, &box_42, &box_43, &box_44, &box_46});
    capAt(box_46_government, box_46.value);
    SlipRules::zeroNegatives({&box_52, &box_55, &box_17, &box_26, &box_tax_quebec, &box_77});
    capAt(box_24, kMaxInsurableEarnings);
    capAt(box_26, kMaxPensionableEarnings);
    return 0;
}

int TaxData_Slip_T4::Validate(unsigned char, std::list<CString>& messages)
{
    using SlipRules::isZero;
    int n = 0;
    auto add = [&](const char* text) {
        messages.push_back(CString(text));
        ++n;
    };
    if (box_29.value == 0 && isZero(box_29_code11_grossincome.value))
        add("You entered code 11 in box 29 of T4 slip, however, you didn't enter the total related self-employment "
            "income in the T4 slip.");
    if (box_29.value == 1 && isZero(box_29_code12_grossincome.value))
        add("Code 12 was entered in box 29 of T4 slip, however, the related total self-employment income wasn't "
            "reported in the T4 slip.");
    if (box_29.value == 2 && isZero(box_29_code13_grossincome.value))
        add("Code 13 was entered in box 29 of T4 slip, however, the related total self-employment income wasn't "
            "reported in the T4 slip.");
    if (box_ei_exempted.isChecked() && !box_40percent_control.isChecked() && !isZero(box_55.value))
        add("PPIP amount in box 55 of T4 slip can NOT be claimed if the EI is exempted and the tax payer doesn't own "
            "more than 40% voting share of the company.");
    n += SlipRules::checkCodeOneToFive(box_45, "Box 45 value can only be from '1' to '5'.", messages);
    return n;
}

bool TaxData_Slip_T4::containIndianItem() const { return box_71.value >= formkit::kMinAmount; }
