#include "TaxData_Slip_T4A.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4A_tab1.h"
#include "TaxForm_Slip_T4A_tab2.h"

TaxData_Slip_T4A::TaxData_Slip_T4A()
    : CTaxData_Form(SLIP_T4A)
    , box_title(0, "", 80, 65536)
    , box_spouseofdeath(0, 0)
    , box_isIndian(0, 0)
    , box_15(15, "", 1, 65536)
    , box_16(0.0, 16)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
    , box_24(0.0, 24)
    , box_28(0.0, 28)
    , box_not_5345(0, 0)
    , box_24_6810(0, 0)
    , box_28_included(0, 0)
    , box_ws_28_6811(0.0, 0)
    , box_ws_28_6810(0.0, 0)
    , box_28_F10400(0, 0)
    , box_30(0.0, 30)
    , box_30_NotIncome(0, 0)
    , box_32(0.0, 32)
    , box_fn_rpp(0.0, 0)
    , box_32_CanNotClaimLine207(0, 0)
    , box_34(0.0, 34)
    , box_37(0.0, 37)
    , box_40(0.0, 40)
    , box_42(0.0, 42)
    , box_46(0.0, 46)
    , box_48(0.0, 48)
    , box_104(0.0, 104)
    , box_28_code04_researchexp(0.0, 0)
    , box_105(0.0, 105)
    , box_105_edueligible(-1, FIELD_ATTR_NONE)
    , box_106(0.0, 106)
    , box_107(0.0, 107)
    , box_109(0.0, 109)
    , box_117(0.0, 117)
    , box_wageloss_premium_9916(0.0, 0)
    , box_118(0.0, 118)
    , box_119(0.0, 119)
    , box_123(0.0, 123)
    , box_124_iForZoneAorB(-1, FIELD_ATTR_NONE)
    , box_124(0.0, 124)
    , box_125(0.0, 125)
    , box_127(0.0, 127)
    , box_128(0.0, 128)
    , box_129(0.0, 129)
    , box_130(0.0, 130)
    , box_131(0.0, 131)
    , box_132(0.0, 132)
    , box_133(0.0, 133)
    , box_134(0.0, 134)
    , box_135(0.0, 135)
    , box_135_claimed(0, 1)
    , box_136(0.0, 136)
    , box_150(0.0, 150)
    , box_152(0.0, 152)
    , box_154(0.0, 154)
    , box_156(0.0, 156)
    , box_194(0.0, 194)
    , box_196(0.0, 196)
    , box_197(0.0, 197)
    , box_198(0.0, 198)
    , box_199(0.0, 199)
    , box_200(0.0, 200)
    , box_201(0.0, 201)
    , box_202(0.0, 202)
    , box_203(0.0, 203)
    , box_204(0.0, 204)
    , box_205(0.0, 205)
    , box_210(0.0, 210)
    , box_211(0.0, 211)
{
    addField(box_title, "box_title");
    addField(box_spouseofdeath, "box_spouseofdeath");
    addField(box_isIndian, "box_isIndian");
    addField(box_15, "box_15");
    addField(box_16, "box_16");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
    addField(box_24, "box_24");
    addField(box_28, "box_28");
    addField(box_not_5345, "box_not_5345");
    addField(box_24_6810, "box_24_6810");
    addField(box_28_included, "box_28_included");
    addField(box_ws_28_6811, "box_ws_28_6811");
    addField(box_ws_28_6810, "box_ws_28_6810");
    addField(box_28_F10400, "box_28_F10400");
    addField(box_30, "box_30");
    addField(box_30_NotIncome, "box_30_NotIncome");
    addField(box_32, "box_32");
    addField(box_fn_rpp, "box_fn_rpp");
    addField(box_32_CanNotClaimLine207, "box_32_CanNotClaimLine207");
    addField(box_34, "box_34");
    addField(box_37, "box_37");
    addField(box_40, "box_40");
    addField(box_42, "box_42");
    addField(box_46, "box_46");
    addField(box_48, "box_48");
    addField(box_104, "box_104");
    addField(box_28_code04_researchexp, "box_28_code04_researchexp");
    addField(box_105, "box_105");
    addField(box_105_edueligible, "box_105_edueligible");
    addField(box_106, "box_106");
    addField(box_107, "box_107");
    addField(box_109, "box_109");
    addField(box_117, "box_117");
    addField(box_wageloss_premium_9916, "box_wageloss_premium_9916");
    addField(box_118, "box_118");
    addField(box_119, "box_119");
    addField(box_123, "box_123");
    addField(box_124_iForZoneAorB, "box_124_iForZoneAorB");
    addField(box_124, "box_124");
    addField(box_125, "box_125");
    addField(box_127, "box_127");
    addField(box_128, "box_128");
    addField(box_129, "box_129");
    addField(box_130, "box_130");
    addField(box_131, "box_131");
    addField(box_132, "box_132");
    addField(box_133, "box_133");
    addField(box_134, "box_134");
    addField(box_135, "box_135");
    addField(box_135_claimed, "box_135_claimed");
    addField(box_136, "box_136");
    addField(box_150, "box_150");
    addField(box_152, "box_152");
    addField(box_154, "box_154");
    addField(box_156, "box_156");
    addField(box_194, "box_194");
    addField(box_196, "box_196");
    addField(box_197, "box_197");
    addField(box_198, "box_198");
    addField(box_199, "box_199");
    addField(box_200, "box_200");
    addField(box_201, "box_201");
    addField(box_202, "box_202");
    addField(box_203, "box_203");
    addField(box_204, "box_204");
    addField(box_205, "box_205");
    addField(box_210, "box_210");
    addField(box_211, "box_211");
}

TaxData_Slip_T4A::~TaxData_Slip_T4A() = default;

int TaxData_Slip_T4A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4A_tab1(1, this, parent));
    pages.push_back(new TaxForm_Slip_T4A_tab2("Box 152 and Up", this, parent));
    return 1;
}

void TaxData_Slip_T4A::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

int TaxData_Slip_T4A::Calculate02()
{
    box_ws_28_6811 = 0.0;
    box_ws_28_6810 = 0.0;
    SlipRules::zeroNegatives({&box_124});
    return 0;
}

int TaxData_Slip_T4A::Validate(unsigned char, std::list<CString>& messages)
{
    return SlipRules::checkCodeOneToFive(box_15, "Box 15 value can only be from '1' to '5'.", messages);
}
