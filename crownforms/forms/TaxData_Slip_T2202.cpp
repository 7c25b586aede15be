#include "TaxData_Slip_T2202.h"
#include "TaxForm_Slip_T2202_tab1.h"

TaxData_Slip_T2202::TaxData_Slip_T2202()
    : CTaxData_Form(SLIP_T2202)
    , box_name(0, "", 80, 65536)
    , box_11(11, "", 80, 65536)
    , box_12(12, "", 80, 65536)
    , box_course(0, "", 80, 65536)
    , box_14(14, "", 80, 65536)
    , box_15(15, "", 80, 65536)
    , box_From_1(0, "", 7, 65536)
    , box_To_1(0, "", 7, 65536)
    , box_MonthPT_1(0.0, 0)
    , box_MonthFT_1(0.0, 0)
    , box_Fee_1(0.0, 0)
    , box_From_2(0, "", 7, 65536)
    , box_To_2(0, "", 7, 65536)
    , box_MonthPT_2(0.0, 0)
    , box_MonthFT_2(0.0, 0)
    , box_Fee_2(0.0, 0)
    , box_From_3(0, "", 7, 65536)
    , box_To_3(0, "", 7, 65536)
    , box_MonthPT_3(0.0, 0)
    , box_MonthFT_3(0.0, 0)
    , box_Fee_3(0.0, 0)
    , box_From_4(0, "", 7, 65536)
    , box_To_4(0, "", 7, 65536)
    , box_MonthPT_4(0.0, 0)
    , box_MonthFT_4(0.0, 0)
    , box_Fee_4(0.0, 0)
    , box_TotalMonthPT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_TotalMonthFT(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_TotalFee(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(box_name, "box_name");
    addField(box_11, "box_11");
    addField(box_12, "box_12");
    addField(box_course, "box_course");
    addField(box_14, "box_14");
    addField(box_15, "box_15");
    addField(box_From_1, "box_From_1");
    addField(box_To_1, "box_To_1");
    addField(box_MonthPT_1, "box_MonthPT_1");
    addField(box_MonthFT_1, "box_MonthFT_1");
    addField(box_Fee_1, "box_Fee_1");
    addField(box_From_2, "box_From_2");
    addField(box_To_2, "box_To_2");
    addField(box_MonthPT_2, "box_MonthPT_2");
    addField(box_MonthFT_2, "box_MonthFT_2");
    addField(box_Fee_2, "box_Fee_2");
    addField(box_From_3, "box_From_3");
    addField(box_To_3, "box_To_3");
    addField(box_MonthPT_3, "box_MonthPT_3");
    addField(box_MonthFT_3, "box_MonthFT_3");
    addField(box_Fee_3, "box_Fee_3");
    addField(box_From_4, "box_From_4");
    addField(box_To_4, "box_To_4");
    addField(box_MonthPT_4, "box_MonthPT_4");
    addField(box_MonthFT_4, "box_MonthFT_4");
    addField(box_Fee_4, "box_Fee_4");
    addField(box_TotalMonthPT, "box_TotalMonthPT");
    addField(box_TotalMonthFT, "box_TotalMonthFT");
    addField(box_TotalFee, "box_TotalFee");
}

TaxData_Slip_T2202::~TaxData_Slip_T2202() = default;

int TaxData_Slip_T2202::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T2202_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_T2202::Calculate02()
{
    box_TotalMonthPT = box_MonthPT_1.value + box_MonthPT_2.value + box_MonthPT_3.value + box_MonthPT_4.value;
    box_TotalMonthFT = box_MonthFT_1.value + box_MonthFT_2.value + box_MonthFT_3.value + box_MonthFT_4.value;
    box_TotalFee = box_Fee_1.value + box_Fee_2.value + box_Fee_3.value + box_Fee_4.value;
    return 0;
}

int TaxData_Slip_T2202::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_T2202::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
