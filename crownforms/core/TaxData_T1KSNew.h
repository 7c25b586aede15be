#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// The return summary of one person: a snapshot of the return's results, written after every
// calculation by the post-calculation, the instalment stage and the province managers; the
// user's choices on the summary page; and the preparer's invoice to the client.
//
// The fields are public members declared in registration order; their names, kinds, order and
// versions are part of the return-file format.
class TaxData_T1KSNew : public CTaxData_Form {
    Q_OBJECT
public:
    // Also made for the re-filing copy (159) and the prior-year copy (165) of the summary;
    // whatever the id, the object is a summary form (93).
    explicit TaxData_T1KSNew(ENUMTYPE_FORM createdFor = FORM_T1KSNew);
    ~TaxData_T1KSNew() override;

    void Serialize(unsigned int version, const CString& text, MyDataStream& ar) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    // The copies kept under 159 and 165 are made with this assignment.
    using CTaxData_Form::operator=;
    TaxData_T1KSNew& operator=(TaxData_T1KSNew& other);

    // "Tax Result" and "Invoice"; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Totals of the summary and of the invoice; returns 0.
    int Calculate01();
    // Clears the copy of the return when the person's return has no return form.
    void resetT1Part();

    ENUMTYPE_FORM createdForId() const { return m_createdFor; }

    // Records of this version and later carry the client letter a second time.
    static constexpr unsigned int kClientLetterCopyVersion = 66096;

    // Identification and return facts, copied from the return form
    CStringField fld_SIN;
    CStringField fld_Phone;
    CStringField FirstName;
    CStringField LastName;
    CStringField FullName;
    CStringField field_TP_name;
    CStringField field_TP_name2;
    CStringField field_preparer;
    CStringField AuditLegalTxt;
    CStringField Addr;
    CStringField Careof;
    CStringField LargerPOBox;
    CStringField LargerCity;
    CStringField Province;
    CStringField PostCode;
    CIntField fld_iTaxProv;
    CIntField nLanguage;
    CDateField DOD;
    CIntField nMaritalStatus;
    CStringField SinNumOfSpouse;
    CStringField FirstNameSpouse;
    CStringField EFileNumber;
    CStringField EFileConfirmation;
    CDateField DateOfSavingFile;
    CDateField DOB;
    CBoolField bSpouseSelfEmp;
    CBoolField m_bMarritalChange;
    CDateField SpouseDOB;
    CFloatField SpouseIncomeLine236;
    CFloatField fld_5229;
    CFloatField fld_5230;
    CFloatField SpouseIncomeLine260;
    CIntField nForeignProperty;
    CIntField nElectoral;
    CBoolField IsRefund;
    CIntField m_iSameNameAddrAsLastYear;
    CBoolField m_bRefundTransfer;

    // Result summary
    CFloatField field_101;
    CFloatField field_104;
    CFloatField field_126;
    CFloatField field_selfinc;
    CFloatField field_130;
    CFloatField field_150;
    CStringField fld_ws_savePassword;
    CFloatField field_420;
    CFloatField field_428;
    CFloatField fld_totaltax;
    CFloatField fld_TotalPayable;

    // Benefit estimates and RRSP room
    CBoolField fld_GST_switch;
    CFloatField fld_GST_credit;
    CBoolField fld_CCTB_switch;
    CFloatField fld_CCTB;
    CBoolField fld_TrilliumBenefit_switch;
    CFloatField fld_TrilliumBenefit;
    CBoolField fld_ProvChildBenefit_switch;
    CFloatField fld_ProvChildBenefit;
    CFloatField fld_RRSP_Limit_NextYear;
    CBoolField fld_CAI_switch;
    CFloatField fld_cai;
    CFloatField fld_cai_quarter;

    // Instalments
    CBoolField fld_bInstalment;
    CFloatField fld_instalment1;
    CFloatField fld_instalment2;
    CFloatField fld_instalment3;
    CDateField fld_instalment4_date;
    CFloatField fld_instalment4;

    // Copies of return lines
    CFloatField field_102;
    CFloatField field_113;
    CFloatField field_114;
    CFloatField field_152;
    CFloatField field_115;
    CFloatField field_116;
    CFloatField field_117;
    CFloatField field_119;
    CFloatField field_120;
    CFloatField field_121;
    CFloatField field_122;
    CFloatField field_125;
    CFloatField field_160;
    CFloatField field_127;
    CFloatField field_156;
    CFloatField field_128;
    CFloatField field_129;
    CFloatField field_12905;
    CFloatField field_12906;
    CFloatField field_13010;
    CStringField field_taxyear;
    CFloatField field_162;
    CFloatField field_135;
    CFloatField field_164;
    CFloatField field_137;
    CFloatField field_166;
    CFloatField field_139;
    CFloatField field_168;
    CFloatField field_141;
    CBoolField field_farmincome_section31;
    CFloatField field_170;
    CFloatField field_143;
    CFloatField field_144;
    CFloatField field_145;
    CFloatField field_146;
    CFloatField field_147;
    CFloatField field_206;
    CFloatField field_207;
    CFloatField field_208;
    CFloatField field_20805;
    CFloatField field_209;
    CFloatField field_210;
    CFloatField field_212;
    CFloatField field_213;
    CFloatField field_214;
    CFloatField field_215;
    CFloatField field_21699;
    CFloatField field_217;
    CFloatField field_219A;
    CFloatField field_219;
    CFloatField field_21999;
    CFloatField field_220;
    CFloatField field_221;
    CFloatField field_222;
    CFloatField field_22215;
    CFloatField field_224;
    CFloatField field_229;
    CFloatField field_231;
    CStringField field_232_specify;
    CFloatField field_232;
    CFloatField field_233;
    CFloatField field_234;
    CFloatField field_235;
    CFloatField field_236;
    CFloatField field_244;
    CFloatField field_248;
    CFloatField field_249;
    CFloatField field_250;
    CFloatField field_251;
    CFloatField field_252;
    CFloatField field_253;
    CFloatField field_254;
    CFloatField field_255;
    CFloatField field_256;
    CStringField field_256_specify;
    CFloatField field_257;
    CFloatField field_260;
    CFloatField field_licensed_260;
    CFloatField field_421;
    CFloatField field_422;
    CFloatField field_430;
    CFloatField field_432;
    CFloatField field_435;
    CFloatField field_437;
    CFloatField field_438;
    CFloatField field_439;
    CFloatField field_440;
    CFloatField field_441;
    CFloatField field_448;
    CFloatField field_449;
    CFloatField field_450;
    CFloatField field_452;
    CFloatField field_453;
    CFloatField field_454;
    CFloatField field_456;
    CFloatField field_457;
    CFloatField field_468;
    CFloatField field_469;
    CFloatField field_476;
    CFloatField field_479;
    CFloatField field_482;
    CFloatField field_483;
    CFloatField TaxRefund;
    CFloatField TaxBalanceDue;

    // Rates and carry-forward amounts
    CFloatField field_taxrate;
    CFloatField field_465;
    CFloatField field_466;
    CFloatField fld_unused_RRSP;
    CFloatField fld_T1M_CarryForward;
    CFloatField fld_CNIL1;
    CFloatField fld_CNIL2;
    CFloatField fld_CapitalLoss;
    CFloatField fld_FarmLoss;
    CFloatField fld_Tuition_Unused_Fed;
    CFloatField fld_Tuition_Unused_Prov;
    CFloatField field_180;

    // Preparer
    CStringField fld_profname;
    CStringField fld_profaddr1;
    CStringField fld_profaddr2;
    CStringField fld_profphone;

    // Federal credits and tax lines
    CFloatField fld_300;
    CFloatField fld_301;
    CFloatField fld_303;
    CFloatField fld_304;
    CFloatField fld_305;
    CFloatField fld_307;
    CFloatField fld_367;
    CFloatField fld_308;
    CFloatField fld_310;
    CFloatField fld_312;
    CFloatField fld_317;
    CFloatField fld_CAN_emp_amt;
    CFloatField fld_365;
    CFloatField fld_368;
    CFloatField fld_31285;
    CFloatField fld_369;
    CFloatField fld_313;
    CFloatField fld_31350;
    CFloatField fld_314;
    CFloatField fld_316;
    CFloatField fld_318;
    CFloatField fld_319;
    CFloatField fld_323;
    CFloatField fld_324;
    CFloatField fld_326;
    CFloatField fld_330;
    CFloatField fld_331;
    CFloatField fld_332;
    CFloatField fld_335;
    CFloatField fld_338;
    CFloatField fld_349;
    CFloatField fld_350;
    CFloatField fld_409;
    CFloatField fld_410;
    CFloatField fld_412;
    CFloatField fld_413;
    CFloatField fld_414;
    CFloatField fld_424;
    CFloatField fld_425;
    CFloatField fld_427;
    CFloatField fld_431;
    CFloatField fld_433;
    CFloatField fld_445;

    // Amounts transferred from the spouse (Schedule 2)
    CFloatField fld_351;
    CFloatField fld_353;
    CFloatField fld_355;
    CFloatField fld_357;
    CFloatField fld_360;
    CFloatField fld_361;

    // Capital gains (Schedule 3)
    CFloatField fld_106;
    CFloatField fld_107;
    CFloatField fld_109;
    CFloatField fld_110;
    CFloatField fld_123;
    CFloatField fld_124;
    CFloatField fld_131;
    CFloatField fld_132;
    CFloatField fld_136;
    CFloatField fld_138;
    CFloatField fld_151;
    CFloatField fld_153;
    CFloatField fld_154;
    CFloatField fld_155;
    CFloatField fld_158;
    CFloatField fld_159;
    CFloatField fld_161;
    CFloatField fld_173;
    CFloatField fld_174;
    CFloatField fld_176;
    CFloatField fld_178;
    CFloatField fld_195;

    // RRSP contributions (Schedule 7)
    CFloatField fld_240;
    CFloatField fld_245;
    CFloatField fld_246;
    CFloatField fld_247;
    CBoolField fld_259;
    CFloatField fld_262;
    CFloatField fld_263;
    CBoolField fld_264;
    CFloatField fld_371;
    CFloatField fld_373;

    // Donations (Schedule 9)
    CFloatField fld_337;
    CFloatField fld_339;
    CFloatField fld_340;
    CFloatField fld_342;

    // Tuition (Schedule 11)
    CFloatField fld_320;
    CFloatField fld_321;
    CFloatField fld_322;
    CFloatField fld_327;

    // Spare amounts, kept at 0
    CFloatField fld_167;
    CFloatField fld_169;
    CFloatField fld_133;
    CFloatField fld_148;
    CFloatField fld_443;
    CFloatField fld_446;

    // Loss carry-back request
    CFloatField fld_6625;
    CFloatField fld_6626;
    CFloatField fld_6627;
    CFloatField fld_6630;
    CFloatField fld_6631;
    CFloatField fld_6632;
    CFloatField fld_6636;
    CFloatField fld_6637;
    CFloatField fld_6638;
    CFloatField fld_6642;
    CFloatField fld_6643;
    CFloatField fld_6644;
    CFloatField fld_6648;
    CFloatField fld_6649;
    CFloatField fld_6650;
    CDateField fld_6655;

    // Direct deposit
    CStringField fld_460;
    CStringField fld_461;
    CStringField fld_462;
    CBoolField fld_463;
    CStringField fld_471;
    CStringField fld_472;
    CStringField fld_473;

    // Provincial part, filled by the province managers
    CBoolField fld_5600;
    CBoolField fld_5601;
    CBoolField fld_5602;
    CBoolField fld_5603;
    CBoolField fld_5605;
    CBoolField fld_5606;
    CBoolField fld_5607;
    CBoolField fld_5608;
    CBoolField fld_5609;
    CBoolField fld_5610;
    CBoolField fld_5611;
    CBoolField fld_5614;
    CFloatField fld_5804;
    CFloatField fld_5808;
    CFloatField fld_5812;
    CFloatField fld_5816;
    CFloatField fld_5820;
    CFloatField fld_5821;
    CFloatField fld_5822;
    CFloatField fld_5824;
    CFloatField fld_5828;
    CFloatField fld_5832;
    CFloatField fld_5829;
    CFloatField fld_5838;
    CFloatField fld_5833;
    CFloatField fld_5836;
    CFloatField fld_5840;
    CFloatField fld_5844;
    CFloatField fld_5848;
    CFloatField fld_5850;
    CFloatField fld_5852;
    CFloatField fld_5856;
    CFloatField fld_5860;
    CFloatField fld_5864;
    CFloatField fld_5868;
    CFloatField fld_5872;
    CFloatField fld_5876;
    CFloatField fld_5880;
    CFloatField fld_5884;
    CFloatField fld_5896;
    CFloatField fld_6150;
    CFloatField fld_6370;
    CFloatField fld_6080;
    CFloatField fld_6081;
    CFloatField fld_6083;
    CFloatField fld_6085;
    CFloatField fld_6097;
    CFloatField fld_6099;
    CFloatField fld_6140;
    CFloatField fld_6175;
    CFloatField fld_6177;
    CFloatField fld_6178;
    CFloatField fld_6179;
    CFloatField fld_6180;
    CFloatField fld_6195;
    CFloatField fld_6197;
    CFloatField fld_6199;
    CFloatField fld_6269;
    CFloatField fld_6275;
    CFloatField fld_6276;
    CFloatField fld_6280;
    CFloatField fld_6338;
    CFloatField fld_6339;
    CFloatField fld_6340;
    CFloatField fld_6341;
    CFloatField fld_6342;
    CFloatField fld_6355;
    CFloatField fld_6360;
    CFloatField fld_6361;
    CFloatField fld_6362;
    CFloatField fld_6363;
    CFloatField fld_6368;
    CFloatField fld_6374;
    CFloatField fld_6376;
    CFloatField fld_6384;
    CFloatField fld_6881;
    CFloatField fld_6033;
    CFloatField fld_6035;
    CFloatField fld_6049;
    CFloatField fld_6050;
    CFloatField fld_6051;
    CFloatField fld_6053;
    CFloatField fld_6054;
    CBoolField fld_6089;
    CFloatField fld_6090;
    CFloatField fld_6095;
    CFloatField fld_6105;
    CFloatField fld_6110;
    CFloatField fld_6112;
    CFloatField fld_6114;
    CFloatField fld_6116;
    CFloatField fld_6120;
    CFloatField fld_6122;
    CFloatField fld_6124;
    CFloatField fld_6126;
    CFloatField fld_6130;
    CIntField fld_6326;
    CStringField fld_6327;
    CFloatField fld_6328;
    CFloatField fld_6329;
    CFloatField fld_5901;
    CFloatField fld_5902;
    CFloatField fld_5903;
    CFloatField fld_5905;
    CFloatField fld_5907;
    CFloatField fld_5909;
    CFloatField fld_5912;
    CFloatField fld_5914;
    CFloatField fld_5916;
    CFloatField fld_5918;
    CFloatField fld_5920;

    // Client letter
    CStringField clnt_lter_sgmt;

    // Invoice
    CStringField fld_InvNumber;
    CBoolField fld_item_notax_1;
    CFloatField fld_item_1;
    CStringField fld_item_spec_2;
    CBoolField fld_item_notax_2;
    CFloatField fld_item_2;
    CStringField fld_item_spec_3;
    CBoolField fld_item_notax_3;
    CFloatField fld_item_3;
    CStringField fld_item_spec_4;
    CBoolField fld_item_notax_4;
    CFloatField fld_item_4;
    CStringField fld_item_spec_5;
    CBoolField fld_item_notax_5;
    CFloatField fld_item_5;
    CStringField fld_item_spec_6;
    CBoolField fld_item_notax_6;
    CFloatField fld_item_6;
    CStringField fld_item_spec_7;
    CBoolField fld_item_notax_7;
    CFloatField fld_item_7;
    CStringField fld_item_spec_8;
    CBoolField fld_item_notax_8;
    CFloatField fld_item_8;
    CFloatField fld_sub_total;
    CPercentField fld_tax_rate;
    CFloatField fld_fee_tax;
    CFloatField fld_fee_total;

private:
    ENUMTYPE_FORM m_createdFor;
};
