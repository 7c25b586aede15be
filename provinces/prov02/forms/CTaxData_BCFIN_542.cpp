#include "CTaxData_BCFIN_542.h"


CTaxData_BCFIN_542::CTaxData_BCFIN_542()
    : CTaxData_Form(FORM_BCFIN_542)
    , fld_part1_a(0.0, 0)
    , fld_part1_b(0.0, 0)
    , fld_part1_c(0.0, 0)
    , fld_part1_d(0.0, 0)
    , fld_part2_a(0.0, 0)
    , fld_part2_b(0.0, 0)
    , fld_part2_c(0.0, 0)
    , fld_part2_d(0.0, 0)
    , fld_part2_e(0.0, 0)
    , fld_part2_f(0.0, 0)
    , fld_part2_g(0.0, 0)
    , fld_part2_h(0.0, 0)
{
    addField(fld_part1_a, "fld_part1_a");
    addField(fld_part1_b, "fld_part1_b");
    addField(fld_part1_c, "fld_part1_c");
    addField(fld_part1_d, "fld_part1_d");
    addField(fld_part2_a, "fld_part2_a");
    addField(fld_part2_b, "fld_part2_b");
    addField(fld_part2_c, "fld_part2_c");
    addField(fld_part2_d, "fld_part2_d");
    addField(fld_part2_e, "fld_part2_e");
    addField(fld_part2_f, "fld_part2_f");
    addField(fld_part2_g, "fld_part2_g");
    addField(fld_part2_h, "fld_part2_h");
}

CTaxData_BCFIN_542::~CTaxData_BCFIN_542() = default;

// Nothing of the form is filed.
void CTaxData_BCFIN_542::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
