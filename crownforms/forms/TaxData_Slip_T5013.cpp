#include "TaxData_Slip_T5013.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T5013_tab1.h"

TaxData_Slip_T5013::TaxData_Slip_T5013()
    : CTaxData_Form(SLIP_T5013)
    , box_partnershipID(0, "", 20, 65536)
    , box_taxshelterID(0, "", 20, 65925)
    , box_name(0, "", 20, 65536)
    , box_GSTNumber(0, "", 20, 65536)
    , box_m_isForeignSlip(0, 0)
    , box_18_notused(0.0, 18)
    , box_IndustryCode(0, "", 20, 65536)
    , box_Address(0, "", 120, 65536)
    , box_percent(100.0, 0, 0, 65536)
    , box_30(false, 0.0, 30, false, FIELD_ATTR_NONE, 0, 65536)
    , box_101(false, 0.0, 101, false, FIELD_ATTR_NONE, 0, 65536)
    , box_103(false, 0.0, 103, false, FIELD_ATTR_NONE, 0, 65536)
    , box_104(false, 0.0, 104, false, FIELD_ATTR_NONE, 0, 65536)
    , box_107(false, 0.0, 107, false, FIELD_ATTR_NONE, 0, 65536)
    , box_108(0.0, 108)
    , box_109(true, 0.0, 109, false, FIELD_ATTR_NONE, 0, 65619)
    , box_113(false, 0.0, 113, false, FIELD_ATTR_NONE, 0, 65536)
    , box_114(0.0, 114)
    , box_116(0.0, 116)
    , box_118(0.0, 118)
    , box_162(0.0, 162)
    , box_164(0.0, 164)
    , box_166(0.0, 166)
    , box_43(0.0, 43)
    , box_128(0.0, 128)
    , box_129(0.0, 129)
    , box_130(0.0, 130)
    , box_131(0.0, 131)
    , box_132(0.0, 132)
    , box_133(0.0, 133)
    , box_134(0.0, 134)
    , box_135(0.0, 135)
    , box_137(0.0, 137)
    , box_145(0.0, 145)
    , box_146(0.0, 146)
    , box_151(false, 0.0, 151, false, FIELD_ATTR_NONE, 0, 65536)
    , box_168(0.0, 168)
    , box_171(0.0, 171)
    , box_172(0.0, 172)
    , box_210(0.0, 210)
    , box_236(0.0, 236)
{
    addField(box_partnershipID, "box_partnershipID");
    addField(box_taxshelterID, "box_taxshelterID");
    addField(box_name, "box_name");
    addField(box_GSTNumber, "box_GSTNumber");
    addField(box_m_isForeignSlip, "box_m_isForeignSlip");
    addField(box_18_notused, "box_18_notused");
    addField(box_IndustryCode, "box_IndustryCode");
    addField(box_Address, "box_Address");
    addField(box_percent, "box_percent");
    addField(box_30, "box_30");
    addField(box_101, "box_101");
    addField(box_103, "box_103");
    addField(box_104, "box_104");
    addField(box_107, "box_107");
    addField(box_108, "box_108");
    addField(box_109, "box_109");
    addField(box_113, "box_113");
    addField(box_114, "box_114");
    addField(box_116, "box_116");
    addField(box_118, "box_118");
    addField(box_162, "box_162");
    addField(box_164, "box_164");
    addField(box_166, "box_166");
    addField(box_43, "box_43");
    addField(box_128, "box_128");
    addField(box_129, "box_129");
    addField(box_130, "box_130");
    addField(box_131, "box_131");
    addField(box_132, "box_132");
    addField(box_133, "box_133");
    addField(box_134, "box_134");
    addField(box_135, "box_135");
    addField(box_137, "box_137");
    addField(box_145, "box_145");
    addField(box_146, "box_146");
    addField(box_151, "box_151");
    addField(box_168, "box_168");
    addField(box_171, "box_171");
    addField(box_172, "box_172");
    addField(box_210, "box_210");
    addField(box_236, "box_236");
    addFieldOldName("box_107", "box_23");
    addFieldOldName("box_128", "box_50");
    addFieldOldName("box_129", "box_51");
    addFieldOldName("box_130", "box_51_1");
    addFieldOldName("box_131", "box_51_2");
    addFieldOldName("box_132", "box_52");
    addFieldOldName("box_133", "box_52_1");
    addFieldOldName("box_134", "box_52_2");
    addFieldOldName("box_135", "box_55");
    addFieldOldName("box_137", "box_56");
    addFieldOldName("box_145", "box_57");
    addFieldOldName("box_151", "box_70");
}

TaxData_Slip_T5013::~TaxData_Slip_T5013() = default;

int TaxData_Slip_T5013::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T5013_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T5013::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

int TaxData_Slip_T5013::Calculate02()
{
    SlipRules::zeroNegatives({&box_108});
    return 0;
}

int TaxData_Slip_T5013::Validate(unsigned char, std::list<CString>& messages)
{
    if (!SlipRules::isZero(box_percent.value))
        return 0;
    messages.push_back("One tax slip has a shared percentage of zero.");
    return 1;
}

// The partner's copy takes everything and claims the rest of the slip.
int TaxData_Slip_T5013::SyncSharedData(CTaxData_Form* changed)
{
    auto* twin = dynamic_cast<TaxData_Slip_T5013*>(changed);
    if (!twin || twin == this)
        return 0;
    CTaxData_Form::operator=(*twin);
    box_percent = 100.0 - twin->box_percent.value;
    return 0;
}
