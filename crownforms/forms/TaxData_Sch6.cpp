#include "TaxData_Sch6.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch6_tab1.h"
#include "TaxForm_Sch6_tab2.h"
#include "TaxForm_Sch6_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;
using amountrules::isPresent;

namespace {

const TaxData_Sch6::Parameters kGeneral = {3000, 0.27,  2813,  1633, 30639, 26855, 0.15, 0.15,
                                           1150, 0.27,  843,   49389, 37740, 0.15, 0.075};
const TaxData_Sch6::Parameters kAlberta = {2760, 0.21,  2619,  1750, 32772, 26159, 0.15, 0.15,
                                           910,  0.26,  843,   50232, 37826, 0.15, 0.075};
const TaxData_Sch6::Parameters kNunavut = {6000, 0.14,  2435,  1621, 36927, 26832, 0.08, 0.04,
                                           4800, 0.26,  936,   67365, 67357, 0.12, 0.06};
// Quebec pays its own benefit.
const TaxData_Sch6::Parameters kQuebec = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Divorced, separated and single persons have no spouse at the end of the year.
bool mayHaveSpouse(int maritalStatus) { return maritalStatus < 3 || maritalStatus > 5; }

// Filing answer of a Yes/No question: 1 for Yes, 2 otherwise.
int yesOrNo(const CIntField& f) { return f.value == TaxData_Sch6::kYes ? 1 : 2; }

} // namespace

TaxData_Sch6::TaxData_Sch6()
    : CTaxData_Form(FORM_Sch6)
    , fld_38100(38100, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_38101(38101, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_bEverMarriedAfterJune30(0, 0)
    , fld_38102(38102, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_38103(38103, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_38104(38104, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_38105(38105, -1, FIELD_ATTR_NONE, 1, 65536)
    , fld_student_13weeks(-1, FIELD_ATTR_NONE)
    , fld_inprison(-1, FIELD_ATTR_NONE)
    , fld_officer(-1, FIELD_ATTR_NONE)
    , fld_101and104(0.0, 0)
    , fld_spouse_101and104(0.0, 0)
    , fld_383(0.0, 383)
    , fld_384(true, 0.0, 38106, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_overwrite5(0, 0)
    , fld_selfemp_inc(0.0, 0)
    , fld_spouse_selfemp_inc(0.0, 0)
    , fld_385(0.0, 385)
    , fld_386(true, 0.0, 38107, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_after_385(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_38108(false, 0.0, 38108, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t1con_38108(false, 0.0, 38108, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_working_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_236(0.0, 236)
    , fld_spouse_236(0.0, 0)
    , fld_388(0.0, 388)
    , fld_389(false, 0.0, 38109, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_213(0.0, 213)
    , fld_spouse_213(0.0, 0)
    , fld_after_213(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_spouse_213(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_117(0.0, 117)
    , fld_spouse_117(0.0, 0)
    , fld_after_117(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_38110(false, 0.0, 38110, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_total_family_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2nd_earner_exemp(0.0, 0)
    , fld_adjfamily_inc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp16(0.0, 0)
    , fld_baseamt_1(0.0, 0)
    , fld_after_baseamt_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_WITB_rate1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp21(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp22(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_adjfamily_inc_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_baseamt_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_baseamt_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_WITB_rate2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp27(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_basicWITB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_385_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_baseamt_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_baseamt_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_dis_rate1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_dis_rate1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_temp34(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_adjfamily_inc_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_baseamt_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_baseamt_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_dis_rate2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_dis_rate2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_dis_WITB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_WITB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line43(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_38120(true, 0.0, 38120, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_38121(true, 0.0, 38121, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_AfterF38121(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_38122(true, 0.0, 38122, false, FIELD_ATTR_NONE, 3, 65536)
    , fld_AfterF38122(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_41500(false, 0.0, 41500, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_38100, "fld_38100");
    addField(fld_38101, "fld_38101");
    addField(fld_bEverMarriedAfterJune30, "fld_bEverMarriedAfterJune30");
    addField(fld_38102, "fld_38102");
    addField(fld_38103, "fld_38103");
    addField(fld_38104, "fld_38104");
    addField(fld_38105, "fld_38105");
    addField(fld_student_13weeks, "fld_student_13weeks");
    addField(fld_inprison, "fld_inprison");
    addField(fld_officer, "fld_officer");
    addField(fld_101and104, "fld_101and104");
    addField(fld_spouse_101and104, "fld_spouse_101and104");
    addField(fld_383, "fld_383");
    addField(fld_384, "fld_384");
    addField(fld_overwrite5, "fld_overwrite5");
    addField(fld_selfemp_inc, "fld_selfemp_inc");
    addField(fld_spouse_selfemp_inc, "fld_spouse_selfemp_inc");
    addField(fld_385, "fld_385");
    addField(fld_386, "fld_386");
    addField(fld_after_385, "fld_after_385");
    addField(fld_38108, "fld_38108");
    addField(fld_t1con_38108, "fld_t1con_38108");
    addField(fld_working_inc, "fld_working_inc");
    addField(fld_236, "fld_236");
    addField(fld_spouse_236, "fld_spouse_236");
    addField(fld_388, "fld_388");
    addField(fld_389, "fld_389");
    addField(fld_213, "fld_213");
    addField(fld_spouse_213, "fld_spouse_213");
    addField(fld_after_213, "fld_after_213");
    addField(fld_after_spouse_213, "fld_after_spouse_213");
    addField(fld_117, "fld_117");
    addField(fld_spouse_117, "fld_spouse_117");
    addField(fld_after_117, "fld_after_117");
    addField(fld_38110, "fld_38110");
    addField(fld_total_family_inc, "fld_total_family_inc");
    addField(fld_2nd_earner_exemp, "fld_2nd_earner_exemp");
    addField(fld_adjfamily_inc, "fld_adjfamily_inc");
    addField(fld_temp16, "fld_temp16");
    addField(fld_baseamt_1, "fld_baseamt_1");
    addField(fld_after_baseamt_1, "fld_after_baseamt_1");
    addField(fld_WITB_rate1, "fld_WITB_rate1");
    addField(fld_temp20, "fld_temp20");
    addField(fld_temp21, "fld_temp21");
    addField(fld_temp22, "fld_temp22");
    addField(fld_adjfamily_inc_1, "fld_adjfamily_inc_1");
    addField(fld_baseamt_2, "fld_baseamt_2");
    addField(fld_after_baseamt_2, "fld_after_baseamt_2");
    addField(fld_WITB_rate2, "fld_WITB_rate2");
    addField(fld_temp27, "fld_temp27");
    addField(fld_basicWITB, "fld_basicWITB");
    addField(fld_after_385_1, "fld_after_385_1");
    addField(fld_baseamt_3, "fld_baseamt_3");
    addField(fld_after_baseamt_3, "fld_after_baseamt_3");
    addField(fld_dis_rate1, "fld_dis_rate1");
    addField(fld_after_dis_rate1, "fld_after_dis_rate1");
    addField(fld_temp34, "fld_temp34");
    addField(fld_adjfamily_inc_2, "fld_adjfamily_inc_2");
    addField(fld_baseamt_4, "fld_baseamt_4");
    addField(fld_after_baseamt_4, "fld_after_baseamt_4");
    addField(fld_dis_rate2, "fld_dis_rate2");
    addField(fld_after_dis_rate2, "fld_after_dis_rate2");
    addField(fld_dis_WITB, "fld_dis_WITB");
    addField(fld_WITB, "fld_WITB");
    addField(fld_Line43, "fld_Line43");
    addField(fld_38120, "fld_38120");
    addField(fld_38121, "fld_38121");
    addField(fld_AfterF38121, "fld_AfterF38121");
    addField(fld_38122, "fld_38122");
    addField(fld_AfterF38122, "fld_AfterF38122");
    addField(fld_41500, "fld_41500");
    addFieldOldName("fld_38100", "fld_381");
    addFieldOldName("fld_38101", "fld_382");
    addFieldOldName("fld_38102", "fld_391");
    addFieldOldName("fld_38103", "fld_392");
    addFieldOldName("fld_38104", "fld_394");
}

TaxData_Sch6::~TaxData_Sch6() = default;

int TaxData_Sch6::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch6_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch6_tab2(2, this, parent));
    pages.push_back(new TaxForm_Sch6_tab3(3, this, parent));
    return 1;
}

const TaxData_Sch6::Parameters& TaxData_Sch6::parametersFor(int mainProvince)
{
    switch (mainProvince) {
    case PROV_AB:
        return kAlberta;
    case PROV_NU:
        return kNunavut;
    case PROV_QC:
        return kQuebec;
    default:
        return kGeneral;
    }
}

void TaxData_Sch6::setACWBAmounts(double basicAdvance, double disabilityAdvance)
{
    m_dOwnAdvanceBasic = basicAdvance;
    if (fld_38102.value == kYes)
        fld_38120 = basicAdvance;
    if (fld_38103.value == kYes)
        fld_38122 = disabilityAdvance;
}

bool TaxData_Sch6::isEligibleForCWB() const
{
    if (fld_student_13weeks.value == kYes && fld_38100.value == kNo)
        return false;
    if (fld_inprison.value == kYes || fld_officer.value == kYes)
        return false;
    return !m_bEmigrant;
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    return isPresent(fld_basicWITB.value) || isPresent(fld_WITB.value) || isPresent(fld_41500.value);
}

int TaxData_Sch6::Calculate01()
{
    if (!m_bCommunalMember)
        fld_overwrite5 = false;
    const Parameters& p = parametersFor(m_nMainProvince);

    // Without a spouse at the end of the year, or with a non-resident one, the spouse's
    // column is empty.
    if (!mayHaveSpouse(m_nMaritalStatus)) {
        fld_38101 = kNo;
        fld_38104 = kNo;
    } else if (m_bSpouseNonResident) {
        fld_38101 = kNo;
    }
    if (fld_38101.value == kNo) {
        fld_38104 = kNo;
        for (CFloatField* f : {&fld_spouse_101and104, &fld_384, &fld_spouse_selfemp_inc, &fld_386, &fld_38108,
                               &fld_spouse_236, &fld_389, &fld_spouse_213, &fld_spouse_117, &fld_38110})
            *f = 0.0;
    }

    // Step 1, part A: working income.
    if (fld_overwrite5.isChecked())
        fld_selfemp_inc = 0.0;
    const bool exemptIncomeIncluded = fld_38105.value == kYes;
    if (exemptIncomeIncluded) {
        if (m_dExemptWorkIncomeCap < fld_385.value)
            fld_385 = m_dExemptWorkIncomeCap;
    } else {
        fld_385 = 0.0;
        fld_386 = 0.0;
    }
    fld_after_385 = fld_101and104.value + fld_383.value + fld_selfemp_inc.value + fld_385.value;
    fld_38108 = fld_spouse_101and104.value + fld_384.value + fld_spouse_selfemp_inc.value + fld_386.value;
    // The tax authority refuses a spouse's working income of zero.
    fld_t1con_38108 = fld_38101.value == kYes && amountrules::isZero(fld_38108.value) ? 1.0 : fld_38108.value;
    fld_working_inc = fld_after_385.value + fld_38108.value;

    // Step 1, part B: adjusted family net income.
    if (exemptIncomeIncluded) {
        if (m_dExemptNetIncomeCap < fld_388.value)
            fld_388 = m_dExemptNetIncomeCap;
    } else {
        fld_388 = 0.0;
        fld_389 = 0.0;
    }
    fld_after_213 = fld_388.value + fld_236.value + fld_213.value;
    fld_after_spouse_213 = fld_spouse_236.value + fld_389.value + fld_spouse_213.value;
    fld_after_117 = fld_after_213.value - fld_117.value;
    floorAtZero(fld_after_117);
    fld_38110 = fld_after_spouse_213.value - fld_spouse_117.value;
    floorAtZero(fld_38110);
    fld_total_family_inc = fld_after_117.value + fld_38110.value;

    // The secondary earner (the spouse unless the spouse earns clearly more) keeps part of
    // their income out of the family's.
    if (fld_38101.value != kYes) {
        fld_2nd_earner_exemp = 0.0;
    } else {
        const bool spouseIsSecondary = !isPresent(fld_38108.value - fld_after_385.value);
        const double working = spouseIsSecondary ? fld_38108.value : fld_after_385.value;
        const double net = spouseIsSecondary ? fld_38110.value : fld_after_117.value;
        fld_2nd_earner_exemp = std::min(working <= net ? working : net, kSecondaryEarnerMaximum);
    }
    fld_adjfamily_inc = fld_total_family_inc.value - fld_2nd_earner_exemp.value;
    floorAtZero(fld_adjfamily_inc);

    // Step 2: basic benefit. Without an answer to both questions the family amounts apply.
    const bool single = fld_38100.value == kNo && fld_38101.value == kNo;
    const bool eligible = isEligibleForCWB();
    fld_temp16 = fld_working_inc.value;
    fld_baseamt_1 = p.workingIncomeBase;
    fld_after_baseamt_1 = fld_temp16.value - fld_baseamt_1.value;
    floorAtZero(fld_after_baseamt_1);
    fld_WITB_rate1 = p.basicRate;
    fld_temp20 = fld_after_baseamt_1.value * fld_WITB_rate1.value;
    fld_temp21 = single ? p.basicMaximumSingle : p.basicMaximumFamily;
    fld_baseamt_2 = single ? p.basicThresholdSingle : p.basicThresholdFamily;
    fld_baseamt_4 = single ? p.disabilityThresholdSingle : p.disabilityThresholdFamily;
    fld_temp22 = std::min(fld_temp20.value, fld_temp21.value);
    fld_adjfamily_inc_1 = fld_adjfamily_inc.value;
    fld_after_baseamt_2 = fld_adjfamily_inc_1.value - fld_baseamt_2.value;
    floorAtZero(fld_after_baseamt_2);
    fld_WITB_rate2 = single ? p.basicPhaseOutSingle : p.basicPhaseOutFamily;
    fld_temp27 = fld_after_baseamt_2.value * fld_WITB_rate2.value;
    fld_basicWITB = fld_38102.value == kYes ? std::max(0.0, fld_temp22.value - fld_temp27.value) : 0.0;
    if (!eligible)
        fld_basicWITB = 0.0;

    // Step 3: disability supplement, on the person's own working income.
    fld_after_385_1 = fld_after_385.value;
    fld_baseamt_3 = p.disabilityBase;
    fld_after_baseamt_3 = fld_after_385_1.value - fld_baseamt_3.value;
    floorAtZero(fld_after_baseamt_3);
    fld_dis_rate1 = p.disabilityRate;
    fld_after_dis_rate1 = fld_after_baseamt_3.value * fld_dis_rate1.value;
    fld_temp34 = std::min(fld_after_dis_rate1.value, p.disabilityMaximum);
    fld_adjfamily_inc_2 = fld_adjfamily_inc.value;
    fld_after_baseamt_4 = fld_adjfamily_inc_2.value - fld_baseamt_4.value;
    floorAtZero(fld_after_baseamt_4);
    const bool bothEligible = fld_38101.value == kYes && fld_38104.value == kYes;
    fld_dis_rate2 = bothEligible ? p.disabilityPhaseOutBothEligible : p.disabilityPhaseOut;
    fld_after_dis_rate2 = fld_after_baseamt_4.value * fld_dis_rate2.value;
    if (fld_38103.value == kYes) {
        fld_dis_WITB = std::max(0.0, fld_temp34.value - fld_after_dis_rate2.value);
    } else {
        fld_temp34 = 0.0;
        fld_after_dis_rate2 = 0.0;
        fld_dis_WITB = 0.0;
    }
    if (!eligible)
        fld_dis_WITB = 0.0;

    fld_WITB = (fld_38102.value == kYes ? fld_basicWITB.value : 0.0)
               + (fld_38103.value == kYes ? fld_dis_WITB.value : 0.0);
    fld_Line43 = std::max(fld_WITB.value, fld_basicWITB.value);

    // Step 4: the advance payments already received.
    fld_AfterF38121 = fld_38120.value + fld_38121.value;
    fld_AfterF38122 = fld_AfterF38121.value + fld_38122.value;
    fld_41500 = std::min(fld_Line43.value, fld_AfterF38122.value);
    return 0;
}

int TaxData_Sch6::Warning(std::list<CString>&) { return 0; }

int TaxData_Sch6::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (fld_38100.value < 0 || fld_38101.value < 0)
        messages.push_back("Select the option for field 38100 and/or 38101 on page 1.");
    const bool spouseClaimed = fld_38101.value == kYes || fld_38104.value == kYes;
    if (!mayHaveSpouse(m_nMaritalStatus) && spouseClaimed)
        messages.push_back("Field 38101 and 38104 cannot be answered with 'Yes' because the tax payer doesn't have a "
                           "spouse.");
    else if (m_nMaritalStatus == 2 && !fld_bEverMarriedAfterJune30.isChecked() && spouseClaimed)
        messages.push_back("To claim spousal credit at field 38101, tax payer needs to confirm being married or living "
                           "common-law at any time from July 1st to December 31st in the tax year.");
    if (isFirstPartInNetfile()
        && (fld_student_13weeks.value < 0 || fld_inprison.value < 0 || fld_officer.value < 0))
        messages.push_back("Answer all the questions at the top of part1 on page 1.");
    if (fld_38102.value < 0 || fld_38103.value < 0 || fld_38104.value < 0)
        messages.push_back("Please choose the option for field 38102, 38103, and/or 38104.");
    return int(messages.size() - before);
}

void TaxData_Sch6::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (isFirstPartInNetfile()) {
        const bool spouse = fld_38101.value == kYes;
        NETFILE_NUMERIC_VALUE_Func(38100, yesOrNo(fld_38100), param);
        NETFILE_NUMERIC_VALUE_Func(38101, yesOrNo(fld_38101), param);
        NETFILE_NUMERIC_VALUE_Func(38102, yesOrNo(fld_38102), param);
        NETFILE_NUMERIC_VALUE_Func(38103, yesOrNo(fld_38103), param);
        if (spouse)
            NETFILE_NUMERIC_VALUE_Func(38104, yesOrNo(fld_38104), param);
        if (fld_38105.value == kYes || fld_38105.value == kNo)
            NETFILE_NUMERIC_VALUE_Func(38105, fld_38105.value == kYes ? 1 : 2, param);
        NETFILE_DOLLAR_FIELD_Func(38106, fld_384, param);
        NETFILE_DOLLAR_FIELD_Func(38107, fld_386, param);
        if (spouse)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(38108, fld_38108, param);
        NETFILE_DOLLAR_FIELD_Func(38109, fld_389, param);
        if (spouse)
            NETFILE_DOLLAR_FIELD_Func(38110, fld_38110, param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(38120, fld_38120.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(38121, fld_38121.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(38122, fld_38122.value, param);
}
