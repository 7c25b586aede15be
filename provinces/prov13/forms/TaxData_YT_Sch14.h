#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// YT(S14), the Yukon business carbon price rebate: the eligible Yukon undepreciated capital
// cost of mining assets (rebate at 3.647 %, to YT479 line 63856) and of other assets (2.22 %, to
// line 63855), three rows of each. The manager calls CalculateSchedule14 at stage 5.
class TaxData_YT_Sch14 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_Sch14();
    ~TaxData_YT_Sch14() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateSchedule14();

    // Fields, in registration order
    CStringField fld_ming_c1_1{0, "", 6, 65536};
    CFloatField fld_ming_c2_1{0.0, 0};
    CFloatField fld_ming_c3_1{0.0, 0};
    CFloatField fld_ming_ucc_1{0.0, 0};
    CFloatField fld_ming_cca_1{0.0, 0};
    CFloatField fld_ming_c6_1{0.0, 0};
    CFloatField fld_ming_c7_1{0.0, 0};
    CStringField fld_ming_c1_2{0, "", 6, 65536};
    CFloatField fld_ming_c2_2{0.0, 0};
    CFloatField fld_ming_c3_2{0.0, 0};
    CFloatField fld_ming_ucc_2{0.0, 0};
    CFloatField fld_ming_cca_2{0.0, 0};
    CFloatField fld_ming_c6_2{0.0, 0};
    CFloatField fld_ming_c7_2{0.0, 0};
    CStringField fld_ming_c1_3{0, "", 6, 65536};
    CFloatField fld_ming_c2_3{0.0, 0};
    CFloatField fld_ming_c3_3{0.0, 0};
    CFloatField fld_ming_ucc_3{0.0, 0};
    CFloatField fld_ming_cca_3{0.0, 0};
    CFloatField fld_ming_c6_3{0.0, 0};
    CFloatField fld_ming_c7_3{0.0, 0};
    CFloatField fld_mining_sum{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_mining_adjfactor{0.0, 0};
    CFloatField fld_mining_line3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_mining_ptnr{0.0, 0};
    CFloatField fld_mining_egbl{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_F63856{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CStringField fld_asset_c1_1{0, "", 6, 65536};
    CFloatField fld_asset_c2_1{0.0, 0};
    CFloatField fld_asset_c3_1{0.0, 0};
    CFloatField fld_asset_ucc_1{0.0, 0};
    CFloatField fld_asset_cca_1{0.0, 0};
    CFloatField fld_asset_c6_1{0.0, 0};
    CFloatField fld_asset_c7_1{0.0, 0};
    CStringField fld_asset_c1_2{0, "", 6, 65536};
    CFloatField fld_asset_c2_2{0.0, 0};
    CFloatField fld_asset_c3_2{0.0, 0};
    CFloatField fld_asset_ucc_2{0.0, 0};
    CFloatField fld_asset_cca_2{0.0, 0};
    CFloatField fld_asset_c6_2{0.0, 0};
    CFloatField fld_asset_c7_2{0.0, 0};
    CStringField fld_asset_c1_3{0, "", 6, 65536};
    CFloatField fld_asset_c2_3{0.0, 0};
    CFloatField fld_asset_c3_3{0.0, 0};
    CFloatField fld_asset_ucc_3{0.0, 0};
    CFloatField fld_asset_cca_3{0.0, 0};
    CFloatField fld_asset_c6_3{0.0, 0};
    CFloatField fld_asset_c7_3{0.0, 0};
    CFloatField fld_asset_sum{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_asset_ptnr{0.0, 0};
    CFloatField fld_asset_totalegbl{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_F63855{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
