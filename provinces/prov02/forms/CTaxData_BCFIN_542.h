#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// FIN 542: twelve amounts kept with the return; nothing calculates them and nothing files them.
class CTaxData_BCFIN_542 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_BCFIN_542();
    ~CTaxData_BCFIN_542() override;

    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Fields, in registration order
    CFloatField fld_part1_a;
    CFloatField fld_part1_b;
    CFloatField fld_part1_c;
    CFloatField fld_part1_d;
    CFloatField fld_part2_a;
    CFloatField fld_part2_b;
    CFloatField fld_part2_c;
    CFloatField fld_part2_d;
    CFloatField fld_part2_e;
    CFloatField fld_part2_f;
    CFloatField fld_part2_g;
    CFloatField fld_part2_h;

};
