#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T2091(IND), the designation of a property as a principal residence, with its
// worksheet T2091(IND)-WS for a property on which the 1994 capital gains election was made.
// One form per designated property; form 160 is the designation the legal representative
// makes for a deceased taxpayer's estate (another filing element, the representative's name
// required). The capital gain of form line 57 (fld_56) goes to Schedule 3 line 15800.
//
// The 139 registered fields are the return-file record in registration order. Field names
// ending in N (7 to 56) are form line N+1.
class TaxData_T2091 : public CTaxData_Form {
    Q_OBJECT
public:
    explicit TaxData_T2091(ENUMTYPE_FORM formId = FORM_T2091);
    ~TaxData_T2091() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);

    bool isForEstate() const { return typeId() == FORM_T2091_160; }

    // The fields, in registration order.
    CStringField fld_year, fld_addr, fld_city;
    CIntField fld_iprov;
    CStringField fld_prov;
    CIntField fld_iCountry;
    CStringField fld_country, fld_postcode, fld_9955;
    CFloatField fld_9954;
    CBoolField fld_ws_bRptPeriod1;
    CStringField fld_RepName, fld_Name;
    CFloatField fld_year1, fld_year2, fld_9956;
    CStringField fld_sin;
    CDateField fld_SignDate;
    CFloatField fld_Year1Total, fld_Years2After1981, fld_Years2Before1982, fld_Year2Total, fld_7, fld_8, fld_9,
        fld_10, fld_11, fld_12, fld_13, fld_14, fld_15, fld_16, fld_17, fld_18, fld_19, fld_20, fld_21, fld_22, fld_23;
    CBoolField fld_Part2Apply;
    CFloatField fld_24, fld_25, fld_26, fld_27, fld_28, fld_29, fld_30, fld_31, fld_32, fld_33, fld_34, fld_35,
        fld_36, fld_37, fld_38, fld_39, fld_40, fld_41, fld_42, fld_43, fld_44, fld_45, fld_46, fld_47, fld_48, fld_49,
        fld_50, fld_51, fld_52, fld_53, fld_54, fld_55, fld_56, fld_p1year1res, fld_p1year2res, fld_p1year3res,
        fld_p1year4own, fld_p1year5own, fld_p1year6own, fld_p1DesProcDisp, fld_p1AdjCost1994, fld_p1AdjCost1981,
        fld_p1FMV1994, fld_p1FMV1981, fld_p1Adj8194, fld_p1EleCapGain, fld_p1FMV1994_1, fld_p1DesProcDisp_1,
        fld_p1Line14Mul1Pt1, fld_p1Line17, fld_p1Line18, fld_p1Line19, fld_p1AdjCost1994_1, fld_p1AdjGainB4,
        fld_p1Line22, fld_p1year3resplus1, fld_p1Line22Mul23, fld_p1year6own_1, fld_p1Line26, fld_p1NetAdjGain,
        fld_p2FMV1981, fld_p2AdjCostBase1981, fld_p2AdjPre1982GainB4Exem, fld_p2Line31, fld_p2year2plus1, fld_p2line33,
        fld_p2year5, fld_p2Line35, fld_p2AdjPre1982Gain, fld_p2Line37, fld_p2Line38, fld_p2Line39, fld_p2Line40,
        fld_p2AdjPost1981GainB4Exem, fld_p2Line42, fld_p2year1, fld_p2line44, fld_p2year4, fld_p2Line46,
        fld_p2AdjPost1981Gain, fld_p2Line48, fld_p2Line49, fld_p2AdjPost1981Loss, fld_p2Line51, fld_p2Line52,
        fld_p2Line53, fld_p2Line54, fld_p2NetGain, fld_p2Line56, fld_p2Line57, fld_p2Line58, fld_part3line1,
        fld_part3numofmonth, fld_part3line3, fld_part3numofmonth2, fld_part3AfterDiv, fld_part3AdjGain,
        fld_part3EleGain, fld_part3Result;

private:
    void normaliseAddress();
    void calculateYearsOwned();
    void calculateFormPart2();
    void calculateWorksheetPart1();
    void calculateWorksheetPart2();
};
