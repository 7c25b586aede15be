#include "TaxData_T1KSNew.h"
#include "FormkitTypes.h"
#include "MyDataStream.h"
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "TaxForm_T1KSNew_tab1.h"
#include <cmath>

TaxData_T1KSNew::TaxData_T1KSNew(ENUMTYPE_FORM createdFor)
    : CTaxData_Form(FORM_T1KSNew)
    , fld_SIN(0, "", 10, 65536)
    , fld_Phone(0, "", 16, 65536)
    , FirstName(0, "", 40, 65536)
    , LastName(0, "", 40, 65536)
    , FullName(0, "", 80, 65536)
    , field_TP_name(0, "", 80, 65536)
    , field_TP_name2(0, "", 80, 65536)
    , field_preparer(0, "", 80, 65536)
    , AuditLegalTxt(0, "", 160, 65536)
    , Addr(0, "", 80, 65536)
    , Careof(0, "", 80, 65536)
    , LargerPOBox(0, "", 80, 65536)
    , LargerCity(0, "", 80, 65536)
    , Province(0, "", 40, 65536)
    , PostCode(0, "", 8, 65536)
    , fld_iTaxProv(-1, FIELD_ATTR_NONE)
    , nLanguage(-1, FIELD_ATTR_NONE)
    , DOD(0, FIELD_ATTR_NONE)
    , nMaritalStatus(-1, FIELD_ATTR_NONE)
    , SinNumOfSpouse(0, "", 10, 65536)
    , FirstNameSpouse(0, "", 40, 65536)
    , EFileNumber(0, "", 20, 65536)
    , EFileConfirmation(0, "", 40, 65536)
    , DateOfSavingFile(0, FIELD_ATTR_NONE)
    , DOB(0, FIELD_ATTR_NONE)
    , bSpouseSelfEmp(0, 0)
    , m_bMarritalChange(0, 0)
    , SpouseDOB(0, FIELD_ATTR_NONE)
    , SpouseIncomeLine236(0, 0)
    , fld_5229(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65959)
    , fld_5230(0, 0)
    , SpouseIncomeLine260(0, 0)
    , nForeignProperty(-1, FIELD_ATTR_NONE)
    , nElectoral(-1, FIELD_ATTR_NONE)
    , IsRefund(0, 0)
    , m_iSameNameAddrAsLastYear(-1, FIELD_ATTR_NONE)
    , m_bRefundTransfer(0, 0)
    , field_101(false, 0, 101, true, FIELD_ATTR_NONE, 0, 65536)
    , field_104(false, 0, 104, true, FIELD_ATTR_NONE, 0, 65536)
    , field_126(false, 0, 126, true, FIELD_ATTR_NONE, 0, 65536)
    , field_selfinc(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , field_130(false, 0, 130, true, FIELD_ATTR_NONE, 0, 65536)
    , field_150(false, 0, 150, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_savePassword(0, "", 18, 65536)
    , field_420(false, 0, 420, true, FIELD_ATTR_NONE, 0, 65536)
    , field_428(false, 0, 428, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_totaltax(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalPayable(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_GST_switch(0, 0)
    , fld_GST_credit(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CCTB_switch(0, 0)
    , fld_CCTB(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TrilliumBenefit_switch(0, 0)
    , fld_TrilliumBenefit(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ProvChildBenefit_switch(0, 0)
    , fld_ProvChildBenefit(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_RRSP_Limit_NextYear(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CAI_switch(0, 0)
    , fld_cai(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_cai_quarter(0, 0)
    , fld_bInstalment(0, 0)
    , fld_instalment1(0, 0)
    , fld_instalment2(0, 0)
    , fld_instalment3(0, 0)
    , fld_instalment4_date(0, FIELD_ATTR_NONE)
    , fld_instalment4(0, 0)
    , field_102(0, 102)
    , field_113(0, 113)
    , field_114(0, 114)
    , field_152(0, 0)
    , field_115(0, 115)
    , field_116(0, 116)
    , field_117(0, 117)
    , field_119(0, 119)
    , field_120(0, 120)
    , field_121(0, 121)
    , field_122(0, 122)
    , field_125(0, 125)
    , field_160(0, 160)
    , field_127(0, 127)
    , field_156(0, 156)
    , field_128(0, 128)
    , field_129(0, 129)
    , field_12905(0, 12905)
    , field_12906(0, 12906)
    , field_13010(0, 13010)
    , field_taxyear(0, "", 40, 65536)
    , field_162(0, 162)
    , field_135(0, 135)
    , field_164(0, 164)
    , field_137(0, 137)
    , field_166(0, 166)
    , field_139(0, 139)
    , field_168(0, 168)
    , field_141(0, 141)
    , field_farmincome_section31(0, 0)
    , field_170(0, 170)
    , field_143(0, 143)
    , field_144(0, 144)
    , field_145(0, 145)
    , field_146(0, 146)
    , field_147(0, 147)
    , field_206(0, 206)
    , field_207(0, 207)
    , field_208(0, 208)
    , field_20805(0, 20805)
    , field_209(0, 209)
    , field_210(0, 210)
    , field_212(0, 212)
    , field_213(0, 213)
    , field_214(0, 214)
    , field_215(0, 215)
    , field_21699(0, 21699)
    , field_217(0, 217)
    , field_219A(0, 0)
    , field_219(0, 219)
    , field_21999(0, 21999)
    , field_220(0, 220)
    , field_221(0, 221)
    , field_222(0, 222)
    , field_22215(0, 22215)
    , field_224(0, 224)
    , field_229(0, 229)
    , field_231(0, 231)
    , field_232_specify(0, "", 120, 65536)
    , field_232(0, 232)
    , field_233(0, 233)
    , field_234(0, 234)
    , field_235(0, 235)
    , field_236(0, 236)
    , field_244(0, 244)
    , field_248(0, 248)
    , field_249(0, 249)
    , field_250(0, 250)
    , field_251(0, 251)
    , field_252(0, 252)
    , field_253(0, 253)
    , field_254(0, 254)
    , field_255(0, 255)
    , field_256(0, 256)
    , field_256_specify(0, "", 40, 65536)
    , field_257(0, 257)
    , field_260(0, 260)
    , field_licensed_260(0, 0)
    , field_421(0, 421)
    , field_422(0, 422)
    , field_430(0, 430)
    , field_432(0, 432)
    , field_435(0, 435)
    , field_437(0, 437)
    , field_438(0, 438)
    , field_439(0, 439)
    , field_440(0, 440)
    , field_441(0, 441)
    , field_448(0, 448)
    , field_449(0, 449)
    , field_450(0, 450)
    , field_452(0, 452)
    , field_453(0, 453)
    , field_454(0, 454)
    , field_456(0, 456)
    , field_457(0, 457)
    , field_468(0, 468)
    , field_469(0, 469)
    , field_476(0, 476)
    , field_479(0, 479)
    , field_482(0, 482)
    , field_483(0, 483)
    , TaxRefund(0, 484)
    , TaxBalanceDue(0, 485)
    , field_taxrate(0, 0)
    , field_465(0, 0)
    , field_466(0, 0)
    , fld_unused_RRSP(0, 0)
    , fld_T1M_CarryForward(0, 0)
    , fld_CNIL1(0, 0)
    , fld_CNIL2(0, 0)
    , fld_CapitalLoss(0, 0)
    , fld_FarmLoss(0, 0)
    , fld_Tuition_Unused_Fed(0, 0)
    , fld_Tuition_Unused_Prov(0, 0)
    , field_180(0, 0)
    , fld_profname(0, "", 160, 65536)
    , fld_profaddr1(0, "", 80, 65536)
    , fld_profaddr2(0, "", 80, 65536)
    , fld_profphone(0, "", 20, 65536)
    , fld_300(0, 0)
    , fld_301(0, 0)
    , fld_303(0, 0)
    , fld_304(0, 0)
    , fld_305(0, 0)
    , fld_307(0, 0)
    , fld_367(0, 0)
    , fld_308(0, 0)
    , fld_310(0, 0)
    , fld_312(0, 0)
    , fld_317(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65953)
    , fld_CAN_emp_amt(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65808)
    , fld_365(0, 0)
    , fld_368(0, 0)
    , fld_31285(0, 0)
    , fld_369(0, 0)
    , fld_313(0, 0)
    , fld_31350(0, 0)
    , fld_314(0, 0)
    , fld_316(0, 316)
    , fld_318(0, 0)
    , fld_319(0, 0)
    , fld_323(0, 0)
    , fld_324(0, 0)
    , fld_326(0, 0)
    , fld_330(0, 330)
    , fld_331(0, 331)
    , fld_332(0, 0)
    , fld_335(0, 0)
    , fld_338(0, 0)
    , fld_349(0, 0)
    , fld_350(0, 350)
    , fld_409(0, 0)
    , fld_410(0, 0)
    , fld_412(0, 0)
    , fld_413(0, 0)
    , fld_414(0, 0)
    , fld_424(0, 0)
    , fld_425(0, 0)
    , fld_427(0, 0)
    , fld_431(0, 0)
    , fld_433(0, 0)
    , fld_445(0, 0)
    , fld_351(0, 0)
    , fld_353(0, 0)
    , fld_355(0, 0)
    , fld_357(0, 0)
    , fld_360(0, 0)
    , fld_361(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65860)
    , fld_106(0, 0)
    , fld_107(0, 0)
    , fld_109(0, 0)
    , fld_110(0, 0)
    , fld_123(0, 0)
    , fld_124(0, 0)
    , fld_131(0, 0)
    , fld_132(0, 0)
    , fld_136(0, 0)
    , fld_138(0, 0)
    , fld_151(0, 0)
    , fld_153(0, 0)
    , fld_154(0, 0)
    , fld_155(0, 0)
    , fld_158(0, 0)
    , fld_159(0, 0)
    , fld_161(0, 0)
    , fld_173(0, 0)
    , fld_174(0, 0)
    , fld_176(0, 0)
    , fld_178(0, 0)
    , fld_195(0, 0)
    , fld_240(0, 0)
    , fld_245(0, 245)
    , fld_246(0, 0)
    , fld_247(0, 0)
    , fld_259(0, 0)
    , fld_262(0, 0)
    , fld_263(0, 0)
    , fld_264(0, 0)
    , fld_371(0, 0)
    , fld_373(0, 0)
    , fld_337(0, 0)
    , fld_339(0, 0)
    , fld_340(0, 0)
    , fld_342(0, 0)
    , fld_320(0, 0)
    , fld_321(0, 0)
    , fld_322(0, 0)
    , fld_327(0, 0)
    , fld_167(0, 0)
    , fld_169(0, 0)
    , fld_133(0, 0)
    , fld_148(0, 0)
    , fld_443(0, 0)
    , fld_446(0, 0)
    , fld_6625(0, 0)
    , fld_6626(0, 0)
    , fld_6627(0, 0)
    , fld_6630(0, 0)
    , fld_6631(0, 0)
    , fld_6632(0, 0)
    , fld_6636(0, 0)
    , fld_6637(0, 0)
    , fld_6638(0, 0)
    , fld_6642(0, 0)
    , fld_6643(0, 0)
    , fld_6644(0, 0)
    , fld_6648(0, 0)
    , fld_6649(0, 0)
    , fld_6650(0, 0)
    , fld_6655(0, FIELD_ATTR_NONE)
    , fld_460(0, "", 10, 65536)
    , fld_461(0, "", 10, 65536)
    , fld_462(0, "", 20, 65536)
    , fld_463(0, 0)
    , fld_471(0, "", 10, 65536)
    , fld_472(0, "", 10, 65536)
    , fld_473(0, "", 20, 65536)
    , fld_5600(0, 0)
    , fld_5601(0, 0)
    , fld_5602(0, 0)
    , fld_5603(0, 0)
    , fld_5605(0, 0)
    , fld_5606(0, 0)
    , fld_5607(0, 0)
    , fld_5608(0, 0)
    , fld_5609(0, 0)
    , fld_5610(0, 0)
    , fld_5611(0, 0)
    , fld_5614(0, 0)
    , fld_5804(0, 0)
    , fld_5808(0, 0)
    , fld_5812(0, 0)
    , fld_5816(0, 0)
    , fld_5820(0, 0)
    , fld_5821(0, 0)
    , fld_5822(0, 0)
    , fld_5824(0, 0)
    , fld_5828(0, 0)
    , fld_5832(0, 0)
    , fld_5829(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65953)
    , fld_5838(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65860)
    , fld_5833(true, 0, 0, false, FIELD_ATTR_NONE, 0, 65860)
    , fld_5836(0, 0)
    , fld_5840(0, 0)
    , fld_5844(0, 5844)
    , fld_5848(0, 0)
    , fld_5850(0, 0)
    , fld_5852(0, 0)
    , fld_5856(0, 0)
    , fld_5860(0, 0)
    , fld_5864(0, 0)
    , fld_5868(0, 0)
    , fld_5872(0, 0)
    , fld_5876(0, 0)
    , fld_5880(0, 0)
    , fld_5884(0, 0)
    , fld_5896(0, 0)
    , fld_6150(0, 0)
    , fld_6370(0, 0)
    , fld_6080(0, 0)
    , fld_6081(0, 0)
    , fld_6083(0, 0)
    , fld_6085(0, 0)
    , fld_6097(0, 0)
    , fld_6099(0, 0)
    , fld_6140(0, 0)
    , fld_6175(0, 0)
    , fld_6177(0, 0)
    , fld_6178(0, 0)
    , fld_6179(0, 0)
    , fld_6180(0, 0)
    , fld_6195(0, 0)
    , fld_6197(0, 0)
    , fld_6199(0, 0)
    , fld_6269(0, 0)
    , fld_6275(0, 0)
    , fld_6276(0, 0)
    , fld_6280(0, 0)
    , fld_6338(0, 0)
    , fld_6339(0, 0)
    , fld_6340(0, 0)
    , fld_6341(0, 0)
    , fld_6342(0, 0)
    , fld_6355(0, 0)
    , fld_6360(0, 0)
    , fld_6361(0, 0)
    , fld_6362(0, 0)
    , fld_6363(0, 0)
    , fld_6368(0, 0)
    , fld_6374(0, 0)
    , fld_6376(0, 0)
    , fld_6384(0, 0)
    , fld_6881(0, 0)
    , fld_6033(0, 0)
    , fld_6035(0, 0)
    , fld_6049(0, 0)
    , fld_6050(0, 0)
    , fld_6051(0, 0)
    , fld_6053(0, 0)
    , fld_6054(0, 0)
    , fld_6089(0, 0)
    , fld_6090(0, 0)
    , fld_6095(0, 0)
    , fld_6105(0, 0)
    , fld_6110(0, 0)
    , fld_6112(0, 0)
    , fld_6114(0, 0)
    , fld_6116(0, 0)
    , fld_6120(0, 0)
    , fld_6122(0, 0)
    , fld_6124(0, 0)
    , fld_6126(0, 0)
    , fld_6130(0, 0)
    , fld_6326(-1, FIELD_ATTR_NONE)
    , fld_6327(0, "", 10, 65536)
    , fld_6328(0, 0)
    , fld_6329(0, 0)
    , fld_5901(0, 0)
    , fld_5902(0, 0)
    , fld_5903(0, 0)
    , fld_5905(0, 0)
    , fld_5907(0, 0)
    , fld_5909(0, 0)
    , fld_5912(0, 0)
    , fld_5914(0, 0)
    , fld_5916(0, 0)
    , fld_5918(0, 0)
    , fld_5920(0, 0)
    , clnt_lter_sgmt(0, "", 32000, 65536)
    , fld_InvNumber(0, "", 20, 65536)
    , fld_item_notax_1(0, 0)
    , fld_item_1(0, 0)
    , fld_item_spec_2(0, "", 80, 65536)
    , fld_item_notax_2(0, 0)
    , fld_item_2(0, 0)
    , fld_item_spec_3(0, "", 80, 65536)
    , fld_item_notax_3(0, 0)
    , fld_item_3(0, 0)
    , fld_item_spec_4(0, "", 80, 65536)
    , fld_item_notax_4(0, 0)
    , fld_item_4(0, 0)
    , fld_item_spec_5(0, "", 80, 65536)
    , fld_item_notax_5(0, 0)
    , fld_item_5(0, 0)
    , fld_item_spec_6(0, "", 80, 65536)
    , fld_item_notax_6(0, 0)
    , fld_item_6(0, 0)
    , fld_item_spec_7(0, "", 80, 65536)
    , fld_item_notax_7(0, 0)
    , fld_item_7(0, 0)
    , fld_item_spec_8(0, "", 80, 65536)
    , fld_item_notax_8(0, 0)
    , fld_item_8(0, 0)
    , fld_sub_total(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_tax_rate(0, 0, 0, 65536)
    , fld_fee_tax(0, 0)
    , fld_fee_total(false, 0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , m_createdFor(createdFor)
{
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(FirstName, "FirstName");
    addField(LastName, "LastName");
    addField(FullName, "FullName");
    addField(field_TP_name, "field_TP_name");
    addField(field_TP_name2, "field_TP_name2");
    addField(field_preparer, "field_preparer");
    addField(AuditLegalTxt, "AuditLegalTxt");
    addField(Addr, "Addr");
    addField(Careof, "Careof");
    addField(LargerPOBox, "LargerPOBox");
    addField(LargerCity, "LargerCity");
    addField(Province, "Province");
    addField(PostCode, "PostCode");
    addField(fld_iTaxProv, "fld_iTaxProv");
    addField(nLanguage, "nLanguage");
    addField(DOD, "DOD");
    addField(nMaritalStatus, "nMaritalStatus");
    addField(SinNumOfSpouse, "SinNumOfSpouse");
    addField(FirstNameSpouse, "FirstNameSpouse");
    addField(EFileNumber, "EFileNumber");
    addField(EFileConfirmation, "EFileConfirmation");
    addField(DateOfSavingFile, "DateOfSavingFile");
    addField(DOB, "DOB");
    addField(bSpouseSelfEmp, "bSpouseSelfEmp");
    addField(m_bMarritalChange, "m_bMarritalChange");
    addField(SpouseDOB, "SpouseDOB");
    addField(SpouseIncomeLine236, "SpouseIncomeLine236");
    addField(fld_5229, "fld_5229");
    addField(fld_5230, "fld_5230");
    addField(SpouseIncomeLine260, "SpouseIncomeLine260");
    addField(nForeignProperty, "nForeignProperty");
    addField(nElectoral, "nElectoral");
    addField(IsRefund, "IsRefund");
    addField(m_iSameNameAddrAsLastYear, "m_iSameNameAddrAsLastYear");
    addField(m_bRefundTransfer, "m_bRefundTransfer");
    addField(field_101, "field_101");
    addField(field_104, "field_104");
    addField(field_126, "field_126");
    addField(field_selfinc, "field_selfinc");
    addField(field_130, "field_130");
    addField(field_150, "field_150");
    addField(fld_ws_savePassword, "fld_ws_savePassword");
    addField(field_420, "field_420");
    addField(field_428, "field_428");
    addField(fld_totaltax, "fld_totaltax");
    addField(fld_TotalPayable, "fld_TotalPayable");
    addField(fld_GST_switch, "fld_GST_switch");
    addField(fld_GST_credit, "fld_GST_credit");
    addField(fld_CCTB_switch, "fld_CCTB_switch");
    addField(fld_CCTB, "fld_CCTB");
    addField(fld_TrilliumBenefit_switch, "fld_TrilliumBenefit_switch");
    addField(fld_TrilliumBenefit, "fld_TrilliumBenefit");
    addField(fld_ProvChildBenefit_switch, "fld_ProvChildBenefit_switch");
    addField(fld_ProvChildBenefit, "fld_ProvChildBenefit");
    addField(fld_RRSP_Limit_NextYear, "fld_RRSP_Limit_NextYear");
    addField(fld_CAI_switch, "fld_CAI_switch");
    addField(fld_cai, "fld_cai");
    addField(fld_cai_quarter, "fld_cai_quarter");
    addField(fld_bInstalment, "fld_bInstalment");
    addField(fld_instalment1, "fld_instalment1");
    addField(fld_instalment2, "fld_instalment2");
    addField(fld_instalment3, "fld_instalment3");
    addField(fld_instalment4_date, "fld_instalment4_date");
    addField(fld_instalment4, "fld_instalment4");
    addField(field_102, "field_102");
    addField(field_113, "field_113");
    addField(field_114, "field_114");
    addField(field_152, "field_152");
    addField(field_115, "field_115");
    addField(field_116, "field_116");
    addField(field_117, "field_117");
    addField(field_119, "field_119");
    addField(field_120, "field_120");
    addField(field_121, "field_121");
    addField(field_122, "field_122");
    addField(field_125, "field_125");
    addField(field_160, "field_160");
    addField(field_127, "field_127");
    addField(field_156, "field_156");
    addField(field_128, "field_128");
    addField(field_129, "field_129");
    addField(field_12905, "field_12905");
    addField(field_12906, "field_12906");
    addField(field_13010, "field_13010");
    addField(field_taxyear, "field_taxyear");
    addField(field_162, "field_162");
    addField(field_135, "field_135");
    addField(field_164, "field_164");
    addField(field_137, "field_137");
    addField(field_166, "field_166");
    addField(field_139, "field_139");
    addField(field_168, "field_168");
    addField(field_141, "field_141");
    addField(field_farmincome_section31, "field_farmincome_section31");
    addField(field_170, "field_170");
    addField(field_143, "field_143");
    addField(field_144, "field_144");
    addField(field_145, "field_145");
    addField(field_146, "field_146");
    addField(field_147, "field_147");
    addField(field_206, "field_206");
    addField(field_207, "field_207");
    addField(field_208, "field_208");
    addField(field_20805, "field_20805");
    addField(field_209, "field_209");
    addField(field_210, "field_210");
    addField(field_212, "field_212");
    addField(field_213, "field_213");
    addField(field_214, "field_214");
    addField(field_215, "field_215");
    addField(field_21699, "field_21699");
    addField(field_217, "field_217");
    addField(field_219A, "field_219A");
    addField(field_219, "field_219");
    addField(field_21999, "field_21999");
    addField(field_220, "field_220");
    addField(field_221, "field_221");
    addField(field_222, "field_222");
    addField(field_22215, "field_22215");
    addField(field_224, "field_224");
    addField(field_229, "field_229");
    addField(field_231, "field_231");
    addField(field_232_specify, "field_232_specify");
    addField(field_232, "field_232");
    addField(field_233, "field_233");
    addField(field_234, "field_234");
    addField(field_235, "field_235");
    addField(field_236, "field_236");
    addField(field_244, "field_244");
    addField(field_248, "field_248");
    addField(field_249, "field_249");
    addField(field_250, "field_250");
    addField(field_251, "field_251");
    addField(field_252, "field_252");
    addField(field_253, "field_253");
    addField(field_254, "field_254");
    addField(field_255, "field_255");
    addField(field_256, "field_256");
    addField(field_256_specify, "field_256_specify");
    addField(field_257, "field_257");
    addField(field_260, "field_260");
    addField(field_licensed_260, "field_licensed_260");
    addField(field_421, "field_421");
    addField(field_422, "field_422");
    addField(field_430, "field_430");
    addField(field_432, "field_432");
    addField(field_435, "field_435");
    addField(field_437, "field_437");
    addField(field_438, "field_438");
    addField(field_439, "field_439");
    addField(field_440, "field_440");
    addField(field_441, "field_441");
    addField(field_448, "field_448");
    addField(field_449, "field_449");
    addField(field_450, "field_450");
    addField(field_452, "field_452");
    addField(field_453, "field_453");
    addField(field_454, "field_454");
    addField(field_456, "field_456");
    addField(field_457, "field_457");
    addField(field_468, "field_468");
    addField(field_469, "field_469");
    addField(field_476, "field_476");
    addField(field_479, "field_479");
    addField(field_482, "field_482");
    addField(field_483, "field_483");
    addField(TaxRefund, "TaxRefund");
    addField(TaxBalanceDue, "TaxBalanceDue");
    addField(field_taxrate, "field_taxrate");
    addField(field_465, "field_465");
    addField(field_466, "field_466");
    addField(fld_unused_RRSP, "fld_unused_RRSP");
    addField(fld_T1M_CarryForward, "fld_T1M_CarryForward");
    addField(fld_CNIL1, "fld_CNIL1");
    addField(fld_CNIL2, "fld_CNIL2");
    addField(fld_CapitalLoss, "fld_CapitalLoss");
    addField(fld_FarmLoss, "fld_FarmLoss");
    addField(fld_Tuition_Unused_Fed, "fld_Tuition_Unused_Fed");
    addField(fld_Tuition_Unused_Prov, "fld_Tuition_Unused_Prov");
    addField(field_180, "field_180");
    addField(fld_profname, "fld_profname");
    addField(fld_profaddr1, "fld_profaddr1");
    addField(fld_profaddr2, "fld_profaddr2");
    addField(fld_profphone, "fld_profphone");
    addField(fld_300, "fld_300");
    addField(fld_301, "fld_301");
    addField(fld_303, "fld_303");
    addField(fld_304, "fld_304");
    addField(fld_305, "fld_305");
    addField(fld_307, "fld_307");
    addField(fld_367, "fld_367");
    addField(fld_308, "fld_308");
    addField(fld_310, "fld_310");
    addField(fld_312, "fld_312");
    addField(fld_317, "fld_317");
    addField(fld_CAN_emp_amt, "fld_CAN_emp_amt");
    addField(fld_365, "fld_365");
    addField(fld_368, "fld_368");
    addField(fld_31285, "fld_31285");
    addField(fld_369, "fld_369");
    addField(fld_313, "fld_313");
    addField(fld_31350, "fld_31350");
    addField(fld_314, "fld_314");
    addField(fld_316, "fld_316");
    addField(fld_318, "fld_318");
    addField(fld_319, "fld_319");
    addField(fld_323, "fld_323");
    addField(fld_324, "fld_324");
    addField(fld_326, "fld_326");
    addField(fld_330, "fld_330");
    addField(fld_331, "fld_331");
    addField(fld_332, "fld_332");
    addField(fld_335, "fld_335");
    addField(fld_338, "fld_338");
    addField(fld_349, "fld_349");
    addField(fld_350, "fld_350");
    addField(fld_409, "fld_409");
    addField(fld_410, "fld_410");
    addField(fld_412, "fld_412");
    addField(fld_413, "fld_413");
    addField(fld_414, "fld_414");
    addField(fld_424, "fld_424");
    addField(fld_425, "fld_425");
    addField(fld_427, "fld_427");
    addField(fld_431, "fld_431");
    addField(fld_433, "fld_433");
    addField(fld_445, "fld_445");
    addField(fld_351, "fld_351");
    addField(fld_353, "fld_353");
    addField(fld_355, "fld_355");
    addField(fld_357, "fld_357");
    addField(fld_360, "fld_360");
    addField(fld_361, "fld_361");
    addField(fld_106, "fld_106");
    addField(fld_107, "fld_107");
    addField(fld_109, "fld_109");
    addField(fld_110, "fld_110");
    addField(fld_123, "fld_123");
    addField(fld_124, "fld_124");
    addField(fld_131, "fld_131");
    addField(fld_132, "fld_132");
    addField(fld_136, "fld_136");
    addField(fld_138, "fld_138");
    addField(fld_151, "fld_151");
    addField(fld_153, "fld_153");
    addField(fld_154, "fld_154");
    addField(fld_155, "fld_155");
    addField(fld_158, "fld_158");
    addField(fld_159, "fld_159");
    addField(fld_161, "fld_161");
    addField(fld_173, "fld_173");
    addField(fld_174, "fld_174");
    addField(fld_176, "fld_176");
    addField(fld_178, "fld_178");
    addField(fld_195, "fld_195");
    addField(fld_240, "fld_240");
    addField(fld_245, "fld_245");
    addField(fld_246, "fld_246");
    addField(fld_247, "fld_247");
    addField(fld_259, "fld_259");
    addField(fld_262, "fld_262");
    addField(fld_263, "fld_263");
    addField(fld_264, "fld_264");
    addField(fld_371, "fld_371");
    addField(fld_373, "fld_373");
    addField(fld_337, "fld_337");
    addField(fld_339, "fld_339");
    addField(fld_340, "fld_340");
    addField(fld_342, "fld_342");
    addField(fld_320, "fld_320");
    addField(fld_321, "fld_321");
    addField(fld_322, "fld_322");
    addField(fld_327, "fld_327");
    addField(fld_167, "fld_167");
    addField(fld_169, "fld_169");
    addField(fld_133, "fld_133");
    addField(fld_148, "fld_148");
    addField(fld_443, "fld_443");
    addField(fld_446, "fld_446");
    addField(fld_6625, "fld_6625");
    addField(fld_6626, "fld_6626");
    addField(fld_6627, "fld_6627");
    addField(fld_6630, "fld_6630");
    addField(fld_6631, "fld_6631");
    addField(fld_6632, "fld_6632");
    addField(fld_6636, "fld_6636");
    addField(fld_6637, "fld_6637");
    addField(fld_6638, "fld_6638");
    addField(fld_6642, "fld_6642");
    addField(fld_6643, "fld_6643");
    addField(fld_6644, "fld_6644");
    addField(fld_6648, "fld_6648");
    addField(fld_6649, "fld_6649");
    addField(fld_6650, "fld_6650");
    addField(fld_6655, "fld_6655");
    addField(fld_460, "fld_460");
    addField(fld_461, "fld_461");
    addField(fld_462, "fld_462");
    addField(fld_463, "fld_463");
    addField(fld_471, "fld_471");
    addField(fld_472, "fld_472");
    addField(fld_473, "fld_473");
    addField(fld_5600, "fld_5600");
    addField(fld_5601, "fld_5601");
    addField(fld_5602, "fld_5602");
    addField(fld_5603, "fld_5603");
    addField(fld_5605, "fld_5605");
    addField(fld_5606, "fld_5606");
    addField(fld_5607, "fld_5607");
    addField(fld_5608, "fld_5608");
    addField(fld_5609, "fld_5609");
    addField(fld_5610, "fld_5610");
    addField(fld_5611, "fld_5611");
    addField(fld_5614, "fld_5614");
    addField(fld_5804, "fld_5804");
    addField(fld_5808, "fld_5808");
    addField(fld_5812, "fld_5812");
    addField(fld_5816, "fld_5816");
    addField(fld_5820, "fld_5820");
    addField(fld_5821, "fld_5821");
    addField(fld_5822, "fld_5822");
    addField(fld_5824, "fld_5824");
    addField(fld_5828, "fld_5828");
    addField(fld_5832, "fld_5832");
    addField(fld_5829, "fld_5829");
    addField(fld_5838, "fld_5838");
    addField(fld_5833, "fld_5833");
    addField(fld_5836, "fld_5836");
    addField(fld_5840, "fld_5840");
    addField(fld_5844, "fld_5844");
    addField(fld_5848, "fld_5848");
    addField(fld_5850, "fld_5850");
    addField(fld_5852, "fld_5852");
    addField(fld_5856, "fld_5856");
    addField(fld_5860, "fld_5860");
    addField(fld_5864, "fld_5864");
    addField(fld_5868, "fld_5868");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_5884, "fld_5884");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_6370, "fld_6370");
    addField(fld_6080, "fld_6080");
    addField(fld_6081, "fld_6081");
    addField(fld_6083, "fld_6083");
    addField(fld_6085, "fld_6085");
    addField(fld_6097, "fld_6097");
    addField(fld_6099, "fld_6099");
    addField(fld_6140, "fld_6140");
    addField(fld_6175, "fld_6175");
    addField(fld_6177, "fld_6177");
    addField(fld_6178, "fld_6178");
    addField(fld_6179, "fld_6179");
    addField(fld_6180, "fld_6180");
    addField(fld_6195, "fld_6195");
    addField(fld_6197, "fld_6197");
    addField(fld_6199, "fld_6199");
    addField(fld_6269, "fld_6269");
    addField(fld_6275, "fld_6275");
    addField(fld_6276, "fld_6276");
    addField(fld_6280, "fld_6280");
    addField(fld_6338, "fld_6338");
    addField(fld_6339, "fld_6339");
    addField(fld_6340, "fld_6340");
    addField(fld_6341, "fld_6341");
    addField(fld_6342, "fld_6342");
    addField(fld_6355, "fld_6355");
    addField(fld_6360, "fld_6360");
    addField(fld_6361, "fld_6361");
    addField(fld_6362, "fld_6362");
    addField(fld_6363, "fld_6363");
    addField(fld_6368, "fld_6368");
    addField(fld_6374, "fld_6374");
    addField(fld_6376, "fld_6376");
    addField(fld_6384, "fld_6384");
    addField(fld_6881, "fld_6881");
    addField(fld_6033, "fld_6033");
    addField(fld_6035, "fld_6035");
    addField(fld_6049, "fld_6049");
    addField(fld_6050, "fld_6050");
    addField(fld_6051, "fld_6051");
    addField(fld_6053, "fld_6053");
    addField(fld_6054, "fld_6054");
    addField(fld_6089, "fld_6089");
    addField(fld_6090, "fld_6090");
    addField(fld_6095, "fld_6095");
    addField(fld_6105, "fld_6105");
    addField(fld_6110, "fld_6110");
    addField(fld_6112, "fld_6112");
    addField(fld_6114, "fld_6114");
    addField(fld_6116, "fld_6116");
    addField(fld_6120, "fld_6120");
    addField(fld_6122, "fld_6122");
    addField(fld_6124, "fld_6124");
    addField(fld_6126, "fld_6126");
    addField(fld_6130, "fld_6130");
    addField(fld_6326, "fld_6326");
    addField(fld_6327, "fld_6327");
    addField(fld_6328, "fld_6328");
    addField(fld_6329, "fld_6329");
    addField(fld_5901, "fld_5901");
    addField(fld_5902, "fld_5902");
    addField(fld_5903, "fld_5903");
    addField(fld_5905, "fld_5905");
    addField(fld_5907, "fld_5907");
    addField(fld_5909, "fld_5909");
    addField(fld_5912, "fld_5912");
    addField(fld_5914, "fld_5914");
    addField(fld_5916, "fld_5916");
    addField(fld_5918, "fld_5918");
    addField(fld_5920, "fld_5920");
    addField(clnt_lter_sgmt, "clnt_lter_sgmt");
    addField(fld_InvNumber, "fld_InvNumber");
    addField(fld_item_notax_1, "fld_item_notax_1");
    addField(fld_item_1, "fld_item_1");
    addField(fld_item_spec_2, "fld_item_spec_2");
    addField(fld_item_notax_2, "fld_item_notax_2");
    addField(fld_item_2, "fld_item_2");
    addField(fld_item_spec_3, "fld_item_spec_3");
    addField(fld_item_notax_3, "fld_item_notax_3");
    addField(fld_item_3, "fld_item_3");
    addField(fld_item_spec_4, "fld_item_spec_4");
    addField(fld_item_notax_4, "fld_item_notax_4");
    addField(fld_item_4, "fld_item_4");
    addField(fld_item_spec_5, "fld_item_spec_5");
    addField(fld_item_notax_5, "fld_item_notax_5");
    addField(fld_item_5, "fld_item_5");
    addField(fld_item_spec_6, "fld_item_spec_6");
    addField(fld_item_notax_6, "fld_item_notax_6");
    addField(fld_item_6, "fld_item_6");
    addField(fld_item_spec_7, "fld_item_spec_7");
    addField(fld_item_notax_7, "fld_item_notax_7");
    addField(fld_item_7, "fld_item_7");
    addField(fld_item_spec_8, "fld_item_spec_8");
    addField(fld_item_notax_8, "fld_item_notax_8");
    addField(fld_item_8, "fld_item_8");
    addField(fld_sub_total, "fld_sub_total");
    addField(fld_tax_rate, "fld_tax_rate");
    addField(fld_fee_tax, "fld_fee_tax");
    addField(fld_fee_total, "fld_fee_total");
}

TaxData_T1KSNew::~TaxData_T1KSNew() = default;

TaxData_T1KSNew& TaxData_T1KSNew::operator=(TaxData_T1KSNew& other)
{
    CTaxData_Form::operator=(other);
    return *this;
}

// The return password is taken by the return document as the file's password; the summary
// only receives what the user typed and must never carry it into a file in the clear, nor
// bring one back from an old file.
void TaxData_T1KSNew::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        DateOfSavingFile.setCurTime();
        fld_ws_savePassword.value.Empty();
    }
    CTaxData_Form::Serialize(version, text, ar);
    if (version >= kClientLetterCopyVersion && ar.ok()) {
        if (ar.IsStoring())
            clnt_lter_sgmt.writeValue(ar);
        else
            clnt_lter_sgmt.readValue(ar, CField::String);
    }
    if (ar.IsLoading())
        fld_ws_savePassword.value.Empty();
}

int TaxData_T1KSNew::Validate(unsigned char, std::list<CString>&) { return 0; }

int TaxData_T1KSNew::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1KSNew_tab1("Tax Result", this, parent));
    pages.push_back(new TaxForm_T1KSNew_T1KSNewInvoice("Invoice", this, parent));
    return 1;
}

int TaxData_T1KSNew::Calculate01()
{
    field_taxyear = CString::asprintf("%d", formkit::kTaxYear);
    fld_totaltax = field_420 + field_428;
    field_selfinc = field_135 + field_137 + field_139 + field_141 + field_143;
    fld_cai = fld_cai_quarter * 4;

    CFloatField* const items[8] = {&fld_item_1, &fld_item_2, &fld_item_3, &fld_item_4,
                                   &fld_item_5, &fld_item_6, &fld_item_7, &fld_item_8};
    const CBoolField* const noTax[8] = {&fld_item_notax_1, &fld_item_notax_2, &fld_item_notax_3, &fld_item_notax_4,
                                        &fld_item_notax_5, &fld_item_notax_6, &fld_item_notax_7, &fld_item_notax_8};
    const double rate = fld_tax_rate.value;
    // Without a rate the tax the user typed stands.
    if (std::fabs(rate) >= formkit::kMinAmount) {
        fld_fee_tax.value = 0.0;
        for (int i = 0; i < 8; ++i)
            if (!noTax[i]->isChecked())
                fld_fee_tax.value += rate * items[i]->value / 100.0;
    }
    double subTotal = 0.0;
    for (const CFloatField* item : items)
        subTotal += item->value;
    fld_sub_total = subTotal;
    fld_fee_total = fld_sub_total + fld_fee_tax;
    return 0;
}

void TaxData_T1KSNew::resetT1Part()
{
    for (CStringField* t : {&FirstName, &LastName, &fld_Phone, &AuditLegalTxt, &Addr, &Careof, &LargerPOBox,
                            &LargerCity, &Province, &PostCode, &SinNumOfSpouse, &EFileNumber, &EFileConfirmation,
                            &field_taxyear, &fld_profname, &fld_profphone, &fld_profaddr1, &fld_profaddr2})
        t->value.Empty();
    for (CIntField* c : {&nLanguage, &nMaritalStatus, &nForeignProperty, &nElectoral, &m_iSameNameAddrAsLastYear})
        c->value = -1;
    DOD.Clear();
    DOB.Clear();
    for (CBoolField* b : {&bSpouseSelfEmp, &m_bMarritalChange, &IsRefund, &m_bRefundTransfer,
                          &field_farmincome_section31})
        b->value = 0;
    for (CFloatField* a : {&SpouseIncomeLine236, &fld_5229, &fld_5230, &SpouseIncomeLine260, &field_101, &field_104,
                           &field_126, &field_130, &field_150, &field_420, &field_428, &fld_RRSP_Limit_NextYear,
                           &fld_CNIL1, &fld_CNIL2, &fld_FarmLoss, &TaxRefund, &TaxBalanceDue, &field_465, &field_466,
                           &field_180})
        a->value = 0.0;
    // The copies of return lines; those of 12905, 12906, 13010, 20805, 430, 453, 468 and 469 stay.
    field_102 = 0.0;
    field_113 = 0.0;
    field_114 = 0.0;
    field_152 = 0.0;
    field_115 = 0.0;
    field_116 = 0.0;
    field_117 = 0.0;
    field_119 = 0.0;
    field_120 = 0.0;
    field_121 = 0.0;
    field_122 = 0.0;
    field_125 = 0.0;
    field_160 = 0.0;
    field_127 = 0.0;
    field_156 = 0.0;
    field_128 = 0.0;
    field_129 = 0.0;
    field_162 = 0.0;
    field_135 = 0.0;
    field_164 = 0.0;
    field_137 = 0.0;
    field_166 = 0.0;
    field_139 = 0.0;
    field_168 = 0.0;
    field_141 = 0.0;
    field_170 = 0.0;
    field_143 = 0.0;
    field_144 = 0.0;
    field_145 = 0.0;
    field_146 = 0.0;
    field_147 = 0.0;
    field_206 = 0.0;
    field_207 = 0.0;
    field_208 = 0.0;
    field_209 = 0.0;
    field_210 = 0.0;
    field_212 = 0.0;
    field_213 = 0.0;
    field_214 = 0.0;
    field_215 = 0.0;
    field_21699 = 0.0;
    field_217 = 0.0;
    field_219A = 0.0;
    field_219 = 0.0;
    field_21999 = 0.0;
    field_220 = 0.0;
    field_221 = 0.0;
    field_222 = 0.0;
    field_22215 = 0.0;
    field_224 = 0.0;
    field_229 = 0.0;
    field_231 = 0.0;
    field_232 = 0.0;
    field_233 = 0.0;
    field_234 = 0.0;
    field_235 = 0.0;
    field_236 = 0.0;
    field_244 = 0.0;
    field_248 = 0.0;
    field_249 = 0.0;
    field_250 = 0.0;
    field_251 = 0.0;
    field_252 = 0.0;
    field_253 = 0.0;
    field_254 = 0.0;
    field_255 = 0.0;
    field_256 = 0.0;
    field_257 = 0.0;
    field_260 = 0.0;
    field_licensed_260 = 0.0;
    field_421 = 0.0;
    field_422 = 0.0;
    field_432 = 0.0;
    field_435 = 0.0;
    field_437 = 0.0;
    field_438 = 0.0;
    field_439 = 0.0;
    field_440 = 0.0;
    field_441 = 0.0;
    field_448 = 0.0;
    field_449 = 0.0;
    field_450 = 0.0;
    field_452 = 0.0;
    field_454 = 0.0;
    field_456 = 0.0;
    field_457 = 0.0;
    field_476 = 0.0;
    field_479 = 0.0;
    field_482 = 0.0;
    field_483 = 0.0;
}
