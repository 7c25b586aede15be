#include "TaxData_MB_428A.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_MB_428A_tab1.h"

TaxData_MB_428A::TaxData_MB_428A()
    : CTaxData_Form(FORM_MB_428A)
    , fld_basic_reduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_spouse_reduction(0.0, 0)
    , fld_dep_reduction(0.0, 0)
    , fld_age_reduction(0.0, 0)
    , fld_60700(true, 0.0, 60700, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60710(true, 0.0, 60710, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60720(true, 0.0, 60720, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60720_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60740_overwrite(0, 0)
    , fld_60740(true, 0.0, 60740, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60740_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60760_overwrite(0, 0)
    , fld_60760(true, 0.0, 60760, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_60760_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_beforeline236(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_t1_236(0.0, 0)
    , fld_b4_familyreduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_familyreduction(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_childname_1(0, "", 120, 65536)
    , fld_relation_1(0, "", 40, 65536)
    , fld_date_1(0, FIELD_ATTR_NONE)
    , fld_sin_1(0, "", 20, 65536)
    , fld_childname_2(0, "", 120, 65536)
    , fld_relation_2(0, "", 40, 65536)
    , fld_date_2(0, FIELD_ATTR_NONE)
    , fld_sin_2(0, "", 20, 65536)
    , fld_childname_3(0, "", 120, 65536)
    , fld_relation_3(0, "", 40, 65536)
    , fld_date_3(0, FIELD_ATTR_NONE)
    , fld_sin_3(0, "", 20, 65536)
    , fld_childname_4(0, "", 120, 65536)
    , fld_relation_4(0, "", 40, 65536)
    , fld_date_4(0, FIELD_ATTR_NONE)
    , fld_sin_4(0, "", 20, 65536)
    , fld_childname_5(0, "", 120, 65536)
    , fld_relation_5(0, "", 40, 65536)
    , fld_date_5(0, FIELD_ATTR_NONE)
    , fld_sin_5(0, "", 20, 65536)
{
    addField(fld_basic_reduction, "fld_basic_reduction");
    addField(fld_spouse_reduction, "fld_spouse_reduction");
    addField(fld_dep_reduction, "fld_dep_reduction");
    addField(fld_age_reduction, "fld_age_reduction");
    addField(fld_60700, "fld_60700");
    addField(fld_60710, "fld_60710");
    addField(fld_60720, "fld_60720");
    addField(fld_60720_credit, "fld_60720_credit");
    addField(fld_60740_overwrite, "fld_60740_overwrite");
    addField(fld_60740, "fld_60740");
    addField(fld_60740_credit, "fld_60740_credit");
    addField(fld_60760_overwrite, "fld_60760_overwrite");
    addField(fld_60760, "fld_60760");
    addField(fld_60760_credit, "fld_60760_credit");
    addField(fld_beforeline236, "fld_beforeline236");
    addField(fld_t1_236, "fld_t1_236");
    addField(fld_b4_familyreduction, "fld_b4_familyreduction");
    addField(fld_familyreduction, "fld_familyreduction");
    addField(fld_childname_1, "fld_childname_1");
    addField(fld_relation_1, "fld_relation_1");
    addField(fld_date_1, "fld_date_1");
    addField(fld_sin_1, "fld_sin_1");
    addField(fld_childname_2, "fld_childname_2");
    addField(fld_relation_2, "fld_relation_2");
    addField(fld_date_2, "fld_date_2");
    addField(fld_sin_2, "fld_sin_2");
    addField(fld_childname_3, "fld_childname_3");
    addField(fld_relation_3, "fld_relation_3");
    addField(fld_date_3, "fld_date_3");
    addField(fld_sin_3, "fld_sin_3");
    addField(fld_childname_4, "fld_childname_4");
    addField(fld_relation_4, "fld_relation_4");
    addField(fld_date_4, "fld_date_4");
    addField(fld_sin_4, "fld_sin_4");
    addField(fld_childname_5, "fld_childname_5");
    addField(fld_relation_5, "fld_relation_5");
    addField(fld_date_5, "fld_date_5");
    addField(fld_sin_5, "fld_sin_5");
}

TaxData_MB_428A::~TaxData_MB_428A() = default;

int TaxData_MB_428A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MB_428A_tab1(1, this, parent));
    return 1;
}

int TaxData_MB_428A::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_MB_428A::Calculate01()
{
    using amountrules::isPresent;
    // A plain division, as the form prints it: the return's days over the year's.
    const double ratio = m_daysInYear != 0.0 ? m_daysBankrupt / m_daysInYear : 0.0;
    fld_basic_reduction = ratio * kBasicAmount;
    fld_spouse_reduction = isPresent(m_spouseAmount) ? ratio * kBasicAmount : 0.0;
    fld_dep_reduction = isPresent(m_depAmount) ? ratio * kBasicAmount : 0.0;
    fld_age_reduction = m_bAge65 ? ratio * kBasicAmount : 0.0;
    fld_60700 = m_bSpouseAgeAmt ? ratio * kBasicAmount : 0.0;
    fld_60710 = m_bSpouseDisabilityAmt ? ratio * kDisabilityAmount : 0.0;

    // The counts belong to the spouse with the higher income; a count typed below 0 is none.
    if (m_bHasSpouse && !m_bHigherIncome && !m_bDisabilityClaimed)
        fld_60720 = 0.0;
    else if (m_bDisabilityClaimed && fld_60720 < 1.0)
        fld_60720 = 1.0;
    amountrules::floorAtZero(fld_60720);
    fld_60720_credit = ratio * fld_60720 * kDisabilityAmount;

    if (m_bHasSpouse && !m_bHigherIncome)
        fld_60740 = 0.0;
    else if (!fld_60740_overwrite.isChecked())
        fld_60740 = double(m_nInfirmDeps);
    amountrules::floorAtZero(fld_60740);
    fld_60740_credit = ratio * fld_60740 * kDisabilityAmount;

    if (m_bHasSpouse && !m_bHigherIncome)
        fld_60760 = 0.0;
    else if (!fld_60760_overwrite.isChecked())
        fld_60760 = double(m_nChildren);
    amountrules::floorAtZero(fld_60760);
    fld_60760_credit = ratio * fld_60760 * kDisabilityAmount;

    fld_beforeline236 = fld_basic_reduction + fld_spouse_reduction + fld_dep_reduction + fld_age_reduction
                        + fld_60700 + fld_60710 + fld_60720_credit + fld_60740_credit + fld_60760_credit;
    fld_b4_familyreduction = ratio * fld_t1_236 * kIncomeRate;
    fld_familyreduction = fld_beforeline236 - fld_b4_familyreduction;
    amountrules::floorAtZero(fld_familyreduction);
    return 0;
}

void TaxData_MB_428A::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(60700, fld_60700, param);
    NETFILE_DOLLAR_FIELD_Func(60710, fld_60710, param);
    NETFILE_NUMERIC_VALUE_Func(60720, fld_60720, param);
    NETFILE_NUMERIC_VALUE_Func(60740, fld_60740, param);
    NETFILE_NUMERIC_VALUE_Func(60760, fld_60760, param);
}
