// The statement's record, its pages, its name and the year roll that carries the closing
// balances of the capital cost allowance rows into the next year's opening balances.
#include "TaxData_T777New.h"
#include "TaxForm_T777New_tab1.h"
#include "TaxForm_T777New_tab2.h"
#include <QByteArray>

namespace {

constexpr unsigned int kFirstLayout = 65536;

} // namespace

TaxData_T777New::ClassRow::ClassRow()
    : classNumber(0, "", 12, kFirstLayout),
      openingUCC(0.0, 0),
      additions(0.0, 0),
      additionsAIIP(0.0, 0),
      proceeds(0.0, 0),
      uccAfter(0.0, 0),
      proceedsAIIP(0.0, 0),
      adjustmentAIIP(0.0, 0),
      noHalfYear(0, 0),
      halfYear(0.0, 0),
      baseAmount(0.0, 0),
      rate(0.0, 0, false, kFirstLayout),
      ccaOverwrite(0, 0),
      cca(0.0, 0),
      closingUCC(0.0, 0)
{
}

TaxData_T777New::VehicleRow::VehicleRow()
    : acquired(0, FIELD_ATTR_NONE),
      cost(0.0, 0),
      classNumber(0, "", 12, kFirstLayout),
      openingUCC(0.0, 0),
      additions(0.0, 0),
      proceeds(0.0, 0),
      baseAmount(0.0, 0),
      aiip(0, 0),
      rate(0.0, 0),
      cca(0.0, 0),
      closingUCC(0.0, 0)
{
}

// Entered lines take no version argument; lines the calculation writes are built read-only
// (fourth flag) with the first layout.
TaxData_T777New::TaxData_T777New()
    : CTaxData_Form(kFormId),
      fld_1(0.0, 8862),
      fld_2(0.0, 8520),
      fld_3(0.0, 9281),
      fld_4a(0.0, 0),
      fld_4(false, 0.0, 8523, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_5(0.0, 9200),
      fld_6(0.0, 8910),
      fld_7(0.0, 8810),
      fld_9270_spec(0, "", 40, kFirstLayout),
      fld_8(0.0, 9270),
      fld_1770(0.0, 1770),
      fld_9(0.0, 9131),
      fld_1771(0.0, 1771),
      fld_1776(0.0, 1776),
      fld_1777(0.0, 1777),
      fld_9973(0.0, 9973),
      fld_after_9973(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_9945(0.0, 9945),
      fld_9368(false, 0.0, 9368, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_motor_desc(0, "", 80, kFirstLayout),
      fld_motor_1(0.0, 0),
      fld_motor_2(0.0, 0),
      fld_mileageRatio(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_motor_3(0.0, 0),
      fld_motor_4(0.0, 0),
      fld_motor_5(0.0, 0),
      fld_motor_6(0.0, 0),
      fld_motor_7(0.0, 0),
      fld_motor_8(0.0, 0),
      fld_motor_9(0.0, 0),
      fld_motor_10spec(0, "", 30, kFirstLayout),
      fld_motor_10(0.0, 0),
      fld_motor_11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_MotorEmpPortion(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_motor_13(0.0, 0),
      fld_AllowableMotorExp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_labour_reloc(0.0, 0),
      fld_labour_trans(0.0, 0),
      fld_labour_meal(0.0, 0),
      fld_labour_lodge(0.0, 0),
      fld_labour_elgbexp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_labour_EmpInc(0.0, 0),
      fld_labour_HalfInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_labour_Deduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_labour_unused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_labour_claim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_home_1(0.0, 0),
      fld_home_2(0.0, 0),
      fld_home_3(0.0, 0),
      fld_home_4(0.0, 0),
      fld_home_otherspec(0, "", 50, kFirstLayout),
      fld_home_5(0.0, 0),
      fld_home_6(0.0, 0),
      fld_ws_busi_pcnt(0.0, 0, false, kFirstLayout),
      fld_home_8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_home_9(0.0, 0),
      fld_home_10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_ws_overwrite_11(0, 0),
      fld_home_11(0.0, 0),
      fld_home_12(0.0, 0),
      fld_home_13(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_homeExpense(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_homeUnused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout),
      fld_partB_9_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout)
{
    registerFields();
}

TaxData_T777New::~TaxData_T777New() = default;

void TaxData_T777New::registerFields()
{
    // Page 1, from line 1 to line 55.
    CField* const page1[] = {
        &fld_1, &fld_2, &fld_3, &fld_4a, &fld_4, &fld_5, &fld_6, &fld_7, &fld_9270_spec, &fld_8, &fld_1770, &fld_9,
        &fld_1771, &fld_1776, &fld_1777, &fld_9973, &fld_after_9973, &fld_9945, &fld_9368, &fld_motor_desc,
        &fld_motor_1, &fld_motor_2, &fld_mileageRatio, &fld_motor_3, &fld_motor_4, &fld_motor_5, &fld_motor_6,
        &fld_motor_7, &fld_motor_8, &fld_motor_9, &fld_motor_10spec, &fld_motor_10, &fld_motor_11,
        &fld_MotorEmpPortion, &fld_motor_13, &fld_AllowableMotorExp, &fld_labour_reloc, &fld_labour_trans,
        &fld_labour_meal, &fld_labour_lodge, &fld_labour_elgbexp, &fld_labour_EmpInc, &fld_labour_HalfInc,
        &fld_labour_Deduction, &fld_labour_unused, &fld_labour_claim, &fld_home_1, &fld_home_2, &fld_home_3,
        &fld_home_4, &fld_home_otherspec, &fld_home_5, &fld_home_6, &fld_ws_busi_pcnt, &fld_home_8, &fld_home_9,
        &fld_home_10, &fld_ws_overwrite_11, &fld_home_11, &fld_home_12, &fld_home_13, &fld_homeExpense,
        &fld_homeUnused};
    const char* const page1Names[] = {
        "fld_1", "fld_2", "fld_3", "fld_4a", "fld_4", "fld_5", "fld_6", "fld_7", "fld_9270_spec", "fld_8", "fld_1770",
        "fld_9", "fld_1771", "fld_1776", "fld_1777", "fld_9973", "fld_after_9973", "fld_9945", "fld_9368",
        "fld_motor_desc", "fld_motor_1", "fld_motor_2", "fld_mileageRatio", "fld_motor_3", "fld_motor_4",
        "fld_motor_5", "fld_motor_6", "fld_motor_7", "fld_motor_8", "fld_motor_9", "fld_motor_10spec",
        "fld_motor_10", "fld_motor_11", "fld_MotorEmpPortion", "fld_motor_13", "fld_AllowableMotorExp",
        "fld_labour_reloc", "fld_labour_trans", "fld_labour_meal", "fld_labour_lodge", "fld_labour_elgbexp",
        "fld_labour_EmpInc", "fld_labour_HalfInc", "fld_labour_Deduction", "fld_labour_unused", "fld_labour_claim",
        "fld_home_1", "fld_home_2", "fld_home_3", "fld_home_4", "fld_home_otherspec", "fld_home_5", "fld_home_6",
        "fld_ws_busi_pcnt", "fld_home_8", "fld_home_9", "fld_home_10", "fld_ws_overwrite_11", "fld_home_11",
        "fld_home_12", "fld_home_13", "fld_homeExpense", "fld_homeUnused"};
    static_assert(sizeof(page1) / sizeof(page1[0]) == sizeof(page1Names) / sizeof(page1Names[0]),
                  "one name a field");
    for (size_t i = 0; i < sizeof(page1) / sizeof(page1[0]); ++i)
        addField(*page1[i], page1Names[i]);

    // The rows take their number as the last part of each name.
    auto add = [this](CField& field, const char* stem, int row) {
        addField(field, (QByteArray(stem) + QByteArray::number(row)).constData());
    };
    for (int r = 0; r < kClassRows; ++r) {
        ClassRow& a = areaA[r];
        const int n = r + 1;
        add(a.classNumber, "fld_partA_1_", n);
        add(a.openingUCC, "fld_partA_2_", n);
        add(a.additions, "fld_partA_3_", n);
        add(a.additionsAIIP, "fld_partA_AdditionAIIP_", n);
        add(a.proceeds, "fld_partA_4_", n);
        add(a.uccAfter, "fld_partA_5_", n);
        add(a.proceedsAIIP, "fld_partA_DispReduceAIIP_", n);
        add(a.adjustmentAIIP, "fld_partA_AdjAIIP_", n);
        add(a.noHalfYear, "fld_halfy_overwrite_", n);
        add(a.halfYear, "fld_partA_6_", n);
        add(a.baseAmount, "fld_partA_7_", n);
        add(a.rate, "fld_partA_8_", n);
        add(a.ccaOverwrite, "fld_CCA_overwrite_", n);
        add(a.cca, "fld_partA_9_", n);
        add(a.closingUCC, "fld_partA_10_", n);
    }
    for (int r = 0; r < kVehicleRows; ++r) {
        VehicleRow& b = areaB[r];
        const int n = r + 1;
        add(b.acquired, "fld_partB_1_", n);
        add(b.cost, "fld_partB_2_", n);
        add(b.classNumber, "fld_partB_3_", n);
        add(b.openingUCC, "fld_partB_4_", n);
        add(b.additions, "fld_partB_5_", n);
        add(b.proceeds, "fld_partB_6_", n);
        add(b.baseAmount, "fld_partB_7_", n);
        add(b.aiip, "fld_ws_bAIIP_", n);
        add(b.rate, "fld_partB_8_", n);
        add(b.cca, "fld_partB_9_", n);
        add(b.closingUCC, "fld_partB_10_", n);
    }
    addField(fld_partB_9_4, "fld_partB_9_4");
}

int TaxData_T777New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T777New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T777New_tab2(2, this, parent));
    return 1;
}

// A statement is always carried into the next year.
bool TaxData_T777New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T777New::ChangeToNewYearData(bool keep)
{
    // Read before the base resets the amounts.
    double classClosing[kClassRows];
    double vehicleClosing[kVehicleRows];
    double vehicleCost[kVehicleRows];
    for (int r = 0; r < kClassRows; ++r)
        classClosing[r] = areaA[r].closingUCC.value;
    for (int r = 0; r < kVehicleRows; ++r) {
        vehicleClosing[r] = areaB[r].closingUCC.value;
        vehicleCost[r] = areaB[r].cost.value;
    }

    CTaxData_Form::ChangeToNewYearData(keep);
    if (keep)
        return;
    for (int r = 0; r < kClassRows; ++r)
        areaA[r].openingUCC.value = classClosing[r];
    for (int r = 0; r < kVehicleRows; ++r) {
        areaB[r].openingUCC.value = vehicleClosing[r];
        areaB[r].cost.value = vehicleCost[r];
    }
}

// The statement has no name of its own: the form tree shows its title.
void TaxData_T777New::GetDisplayName(CString& name) { name.Empty(); }
