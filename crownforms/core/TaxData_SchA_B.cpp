#include "TaxData_SchA_B.h"
#include "TaxForm_SchA_B_tab1.h"
#include "TaxForm_SchA_B_tab2.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include <algorithm>

TaxData_SchA_B::TaxData_SchA_B()
    : CTaxData_Form(kFormId),
      fld_Line236(0.0, 0),
      fld_NetInterest(0.0, 0),
      fld_NetRental(0.0, 0),
      fld_CanOtherIncSpec(0, "", 80, 65536),
      fld_CanOtherInc(0.0, 0),
      fld_CanTotalInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_OutNetEmpInc(0.0, 0),
      fld_OutNetPension(0.0, 0),
      fld_OutNetInterest(0.0, 0),
      fld_OutTaxCapGain(0.0, 0),
      fld_OutNetRental(0.0, 0),
      fld_OutNetBusiInc(0.0, 0),
      fld_OutOtherIncSpec(0, "", 80, 65536),
      fld_OutOtherInc(0.0, 0),
      fld_OutTotalInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_clearF16700(0, 0),
      fld_NetWorldInc(false, 0.0, 16700, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_overwrite_B4F169(0, 0),
      fld_B4F169(0.0, 0),
      fld_NetWorldAdjustedInc(false, 0.0, 16900, true, FIELD_ATTR_NONE, 0, 65536),
      fld_PartALine236(0.0, 0),
      fld_PartARateA(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_PartALine14SchA(0.0, 0),
      fld_partA_amount4(0.0, 0),
      fld_partA_amount6(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_partA_F34900(0.0, 0),
      fld_partA_amount8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_F35000(0.0, 0),
      fld_partB_amount10(0.0, 0),
      fld_partB_amount12(0.0, 0),
      fld_partB_amount13(0.0, 0),
      fld_partB_Box133SchC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_partB_amount16(0.0, 0),
      fld_partB_amount17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_Line236, "fld_Line236");
    addField(fld_NetInterest, "fld_NetInterest");
    addField(fld_NetRental, "fld_NetRental");
    addField(fld_CanOtherIncSpec, "fld_CanOtherIncSpec");
    addField(fld_CanOtherInc, "fld_CanOtherInc");
    addField(fld_CanTotalInc, "fld_CanTotalInc");
    addField(fld_OutNetEmpInc, "fld_OutNetEmpInc");
    addField(fld_OutNetPension, "fld_OutNetPension");
    addField(fld_OutNetInterest, "fld_OutNetInterest");
    addField(fld_OutTaxCapGain, "fld_OutTaxCapGain");
    addField(fld_OutNetRental, "fld_OutNetRental");
    addField(fld_OutNetBusiInc, "fld_OutNetBusiInc");
    addField(fld_OutOtherIncSpec, "fld_OutOtherIncSpec");
    addField(fld_OutOtherInc, "fld_OutOtherInc");
    addField(fld_OutTotalInc, "fld_OutTotalInc");
    addField(fld_ws_clearF16700, "fld_ws_clearF16700");
    addField(fld_NetWorldInc, "fld_NetWorldInc");
    addField(fld_ws_overwrite_B4F169, "fld_ws_overwrite_B4F169");
    addField(fld_B4F169, "fld_B4F169");
    addField(fld_NetWorldAdjustedInc, "fld_NetWorldAdjustedInc");
    addField(fld_PartALine236, "fld_PartALine236");
    addField(fld_PartARateA, "fld_PartARateA");
    addField(fld_PartALine14SchA, "fld_PartALine14SchA");
    addField(fld_partA_amount4, "fld_partA_amount4");
    addField(fld_partA_amount6, "fld_partA_amount6");
    addField(fld_partA_F34900, "fld_partA_F34900");
    addField(fld_partA_amount8, "fld_partA_amount8");
    addField(fld_F35000, "fld_F35000");
    addField(fld_partB_amount10, "fld_partB_amount10");
    addField(fld_partB_amount12, "fld_partB_amount12");
    addField(fld_partB_amount13, "fld_partB_amount13");
    addField(fld_partB_Box133SchC, "fld_partB_Box133SchC");
    addField(fld_partB_amount16, "fld_partB_amount16");
    addField(fld_partB_amount17, "fld_partB_amount17");
}

TaxData_SchA_B::~TaxData_SchA_B() = default;

int TaxData_SchA_B::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SchA_B_tab1(1, this, parent));
    pages.push_back(new TaxForm_SchA_B_tab2(2, this, parent));
    return 1;
}

int TaxData_SchA_B::CalculateSchA()
{
    fld_CanTotalInc = fld_Line236 + fld_NetInterest + fld_NetRental + fld_CanOtherInc;
    fld_OutTotalInc = fld_OutNetEmpInc + fld_OutNetPension + fld_OutNetInterest + fld_OutTaxCapGain
                      + fld_OutNetRental + fld_OutNetBusiInc + fld_OutOtherInc;

    fld_NetWorldInc = fld_CanTotalInc + fld_OutTotalInc;
    if (fld_NetWorldInc.value < 0.0)
        fld_NetWorldInc.value = 0.0;

    fld_NetWorldAdjustedInc = fld_NetWorldInc - fld_B4F169;
    if (fld_NetWorldAdjustedInc.value < 0.0)
        fld_NetWorldAdjustedInc.value = 0.0;

    // The choice to claim only the four credits exists on a section 116 return alone; there
    // the world income does not count at all.
    if (!m_bSection116Return) {
        fld_ws_clearF16700.value = 0;
    } else if (fld_ws_clearF16700.isChecked()) {
        fld_NetWorldInc.value = 0.0;
        fld_NetWorldAdjustedInc.value = 0.0;
    }
    return 0;
}

void TaxData_SchA_B::clearPartA()
{
    fld_partA_amount4.value = 0.0;
    fld_partA_amount6.value = 0.0;
    fld_partA_F34900.value = 0.0;
    fld_partA_amount8.value = 0.0;
}

void TaxData_SchA_B::clearPartB()
{
    fld_F35000.value = 0.0;
    fld_partB_amount10.value = 0.0;
    fld_partB_amount12.value = 0.0;
    fld_partB_amount13.value = 0.0;
    fld_partB_Box133SchC.value = 0.0;
    fld_partB_amount16.value = 0.0;
    fld_partB_amount17.value = 0.0;
}

int TaxData_SchA_B::CalculateSchB()
{
    fld_PartALine14SchA.value = fld_NetWorldInc.value;
    const double rate = div(fld_PartALine236.value, fld_NetWorldInc.value, 0.0) * 100.0;
    fld_PartARateA.value = rate;

    if (rate >= kFullCreditsPercent) {
        clearPartA();
        clearPartB();
        return 0;
    }

    // Only the part of the schedule that fits the return stays filled.
    if (getMainTaxProvince() == PROV_NR16)
        clearPartA();
    else
        clearPartB();

    fld_partA_amount6 = fld_partA_amount4 * kCreditRate;
    fld_partA_amount8 = fld_partA_amount6 + fld_partA_F34900;

    fld_partB_amount12 = fld_partB_amount10 * kCreditRate;
    fld_partB_amount13 = fld_F35000 - fld_partB_amount12;
    if (fld_partB_amount13.value < 0.0)
        fld_partB_amount13.value = 0.0;
    fld_partB_amount16 = fld_partB_Box133SchC * kCreditRate;
    fld_partB_amount17.value = std::min(fld_partB_amount13.value, fld_partB_amount16.value);
    return 0;
}

bool TaxData_SchA_B::isF350MaybeRate90() const { return fld_PartARateA.value >= kFullCreditsPercent; }

double TaxData_SchA_B::GetF350CaculatedUnderRate90() const
{
    return getMainTaxProvince() == PROV_NR16 ? fld_partB_amount17.value : fld_partA_amount8.value;
}

// Both world-income lines are filed even at zero, which the authority takes only as one.
void TaxData_SchA_B::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(16700, fld_NetWorldInc, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(16900, fld_NetWorldAdjustedInc, param);
}
