#include "TaxData_T1New.h"
#include "MyDataStream.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1New::m_taxStairs;

// Construction: members in declaration order with the arguments of the table,
// then registration in table order, the two former names, the bracket table and the 12
// dependant rows of the medical-expense record.
TaxData_T1New::TaxData_T1New()
    : CTaxData_Form(FORM_T1New),
      fld_ReFile(0, 0),
      fld_ws_savePassword(0, "", 18, 65536),
      fld_FirstName(0, "", 30, 65536),
      fld_MiddleName(0, "", 30, 65536),
      fld_LastName(0, "", 30, 65536),
      fld_iFirstTimeFiler(-1, FIELD_ATTR_NONE),
      fld_iLastnameChanged(-1, FIELD_ATTR_NONE),
      fld_Addr(0, "", 80, 65536),
      fld_AddrForPrint(0, "", 80, 65536),
      fld_AddrCareOf(0, "", 80, 65536),
      fld_LargerPOBox(0, "", 80, 65536),
      fld_Addr_RR(0, "", 80, 65536),
      fld_LargerCity(0, "", 80, 65536),
      fld_DiscounterNumber(0, "", 32, 65536),
      fld_Phone(0, "(000)-0000000", 80, 65536),
      fld_iProvResidence(0, 0, FIELD_ATTR_NONE),
      fld_ProvinceResidence(0, "", 40, 65536),
      fld_PostCode(0, "", 80, 65536),
      fld_Country(0, "", 80, 65536),
      fld_bUseForeignAddr(0, 0),
      fld_CountryCode3(0, "", 3, 65536),
      fld_USAStateCode2(0, "", 2, 65536),
      fld_SinNum(0, "", 12, 65536),
      fld_DOB(0, FIELD_ATTR_NONE),
      fld_nLanguage(-1, FIELD_ATTR_NONE),
      fld_CnctEmail(0, "", 80, 65536),
      fld_TPEmail(0, "", 80, 65536),
      fld_ws_TPEmail(),
      fld_nMaritalStatus(-1, FIELD_ATTR_NONE),
      fld_m_bMarritalChange(0, 0),
      fld_ws_maritalchg_date(0, FIELD_ATTR_NONE),
      fld_m_bSepLess90Days(0, 0),
      fld_nac(0, "", 10, 65536),
      fld_Province(0, "", 40, 65536),
      fld_iTaxProv(0, 0, FIELD_ATTR_NONE),
      fld_iCountry(0, 0, FIELD_ATTR_NONE),
      fld_iCountryPrint(0, "", 80, 65536),
      fld_DateOfMove(0, FIELD_ATTR_NONE),
      fld_iHomeAddrSameAsMailAddr(-1, FIELD_ATTR_NONE),
      fld_iProvOtherThanMailAddr(0, 0, FIELD_ATTR_NONE),
      fld_iProvSelfEmp(0, 0, FIELD_ATTR_NONE),
      fld_DOEntry(0, FIELD_ATTR_NONE),
      fld_DODepart(0, FIELD_ATTR_NONE),
      fld_DOD(0, FIELD_ATTR_NONE),
      fld_ws_bTaxBnfry(0, 0),
      fld_ws_52080(0.0, 0),
      fld_SinNumOfSpouse(0, "", 80, 65536),
      fld_FirstNameOfSpouse(0, "", 80, 65536),
      fld_LastNameOfSpouse(0, "", 80, 65536),
      fld_DOBSpouse(0, FIELD_ATTR_NONE),
      fld_SpouseF236(0.0, 0),
      fld_ws_spouseinc(),
      fld_SpouseUUCB(0.0, 0),
      fld_SpouseUCCBRepayment(0.0, 0),
      fld_spouse_RDSP_income(0.0, 0),
      fld_spouse_RDSP_repayment(0.0, 0),
      fld_SpouseDOEntry(0, FIELD_ATTR_NONE),
      fld_SpouseDODepart(0, FIELD_ATTR_NONE),
      fld_bSpouseSelfEmp(0, 0),
      fld_bSpouseNonResident(0, 0),
      fld_bBankrupt(0, 0),
      fld_bPostBankrupt(0, 0),
      fld_BankruptDate(0, FIELD_ATTR_NONE),
      fld_PostBankruptNetIncome(0.0, 0),
      fld_PostBankruptAdjNetIncome(0.0, 0),
      fld_iLivingInInuit(-1, FIELD_ATTR_NONE),
      fld_iTlicho(-1, FIELD_ATTR_NONE),
      fld_iDeline(-1, FIELD_ATTR_NONE),
      fld_iDelineCitizen(-1, FIELD_ATTR_NONE),
      fld_iIsYTFirstNation(-1, FIELD_ATTR_NONE),
      fld_FirstNationID(0, "", 20, 65536),
      fld_FirstNationName(0, "", 80, 65536),
      fld_iCitizenSelfGov(-1, FIELD_ATTR_NONE),
      fld_iFirstNation(-1, FIELD_ATTR_NONE),
      fld_nCitizen(-1, FIELD_ATTR_NONE),
      fld_nElectoral(-1, FIELD_ATTR_NONE),
      fld_177(177, -1, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_NR_Section116(0, 0),
      fld_ws_DM_ForQC(0, 0),
      fld_ws_DM_FilingQRO(-1, FIELD_ATTR_NONE),
      fld_bIndianAct(0, 0),
      fld_nCliActInc(0, 0),
      fld_nForeignProperty(-1, FIELD_ATTR_NONE),
      fld_nOrganDonor(-1, FIELD_ATTR_NONE),
      fld_m_bVolunteerProgram(0, 0),
      fld_m_bCommunal(0, 0),
      fld_m_iSameNameAddrAsLastYear(-1, FIELD_ATTR_NONE),
      fld_m_bRefundTransfer(0, 0),
      fld_bCPPElection(0, 0),
      fld_bCPPElectionForUnderPayment_notused(0, 0),
      fld_AFRFlag(0, 0),
      fld_AFRDate(0, FIELD_ATTR_NONE),
      fld_101(0.0, 10100),
      fld_ws_101(0.0, 0),
      fld_ws_5347(0.0, 0),
      fld_10105(0.0, 10105),
      fld_102(0.0, 10120),
      fld_103(0.0, 10130),
      fld_104(0.0, 10400),
      fld_ws_10400(),
      fld_113(0.0, 11300),
      fld_114(0.0, 11400),
      fld_ws_114(0.0, 0),
      fld_ws_5555(0.0, 0),
      fld_ws_5540(0.0, 0),
      fld_ws_5566(0.0, 0),
      fld_ws_152(0.0, 0),
      fld_11410(0.0, 11410),
      fld_115(0.0, 11500),
      fld_ws_11500(),
      fld_PensionSplitInc(0.0, 11600),
      fld_UUCB(0.0, 11700),
      fld_ws_11700(),
      fld_185(false, 0.0, 11701, true, FIELD_ATTR_NONE, 0, 65536),
      fld_185_apply(0, 0, FIELD_ATTR_NONE, 0, 65960),
      fld_119(0.0, 11900),
      fld_ws_ei_repay_rate(0.0, 0),
      fld_5065(0.0, 5065),
      fld_5533(0.0, 5533),
      fld_11905(0.0, 11905),
      fld_12000(0.0, 12000),
      fld_12010(0.0, 12010),
      fld_121(0.0, 12100),
      fld_122(0.0, 12200),
      fld_ws_12200(),
      fld_125(0.0, 12500),
      fld_160(0.0, 12599),
      fld_126(0.0, 12600),
      fld_127(0.0, 12700),
      fld_12799(0.0, 12799),
      fld_12800(0.0, 12800),
      fld_129(0.0, 12900),
      fld_ws_129(),
      fld_12905(0.0, 12905),
      fld_12906(0.0, 12906),
      fld_specify_130(0, "", 80, 65536),
      fld_130(0.0, 13000),
      fld_ws_13000(),
      fld_13010(0.0, 13010),
      fld_after_13010(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_162(0.0, 13499),
      fld_135(0.0, 13500),
      fld_ws_PlacementAgency_Income(0.0, 0),
      fld_164(0.0, 13699),
      fld_137(0.0, 13700),
      fld_166(0.0, 13899),
      fld_139(0.0, 13900),
      fld_168(0.0, 14099),
      fld_141(0.0, 14100),
      fld_ws141_farmincome_section31(0, 0),
      fld_170(0.0, 14299),
      fld_143(0.0, 14300),
      fld_net_selfinc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_after_selfinc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_144(0.0, 14400),
      fld_ws_14400(),
      fld_145(0.0, 14500),
      fld_ws_14500(),
      fld_146(0.0, 14600),
      fld_147(false, 0.0, 14700, true, FIELD_ATTR_NONE, 0, 65536),
      fld_150(0.0, 15000),
      fld_ws_15000(),
      fld_150_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_206(0.0, 20600),
      fld_207(0.0, 20700),
      fld_ws_207(),
      fld_208(0.0, 20800),
      fld_20805(0.0, 20805),
      fld_20810(0.0, 20810),
      fld_PensionSplitDeduction(0.0, 21000),
      fld_212(0.0, 21200),
      fld_ws_212(),
      fld_213(0.0, 21300),
      fld_ws_213(),
      fld_214(0.0, 21400),
      fld_215(0.0, 21500),
      fld_21699(0.0, 21699),
      fld_21700(0.0, 21700),
      fld_ws_217(),
      fld_219A(0.0, 0),
      fld_219(0.0, 21900),
      fld_21999(0.0, 21999),
      fld_220(0.0, 22000),
      fld_221(0.0, 221),
      fld_222(0.0, 22200),
      fld_22215(0.0, 22215),
      fld_22230(0.0, 22230),
      fld_224(0.0, 22400),
      fld_229(0.0, 22900),
      fld_ws_229_fromslip(0.0, 0),
      fld_ws_229_other(0.0, 0),
      fld_231(0.0, 23100),
      fld_232_specify(0, "", 120, 65536),
      fld_232(0.0, 23200),
      fld_ws_23200(),
      fld_233(false, 0.0, 23300, true, FIELD_ATTR_NONE, 0, 65536),
      fld_234(false, 0.0, 23400, true, FIELD_ATTR_NONE, 0, 65536),
      fld_235(false, 0.0, 23500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_236(false, 0.0, 23600, true, FIELD_ATTR_NONE, 0, 65536),
      fld_236_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_244(0.0, 24400),
      fld_249(0.0, 24900),
      fld_ws_24900(),
      fld_250(0.0, 25000),
      fld_251(0.0, 25100),
      fld_ws_25100(),
      fld_252(0.0, 25200),
      fld_ws_25200(),
      fld_253(0.0, 25300),
      fld_25395(0.0, 25395),
      fld_254(0.0, 25400),
      fld_255(0.0, 25500),
      fld_256(0.0, 25600),
      fld_256_specify(0, "", 40, 65536),
      fld_ws_25600(),
      fld_257(false, 0.0, 25700, true, FIELD_ATTR_NONE, 0, 65536),
      fld_260(false, 0.0, 26000, true, FIELD_ATTR_NONE, 0, 65536),
      fld_T1F260(0.0, 0),
      fld_fedtax_baseamt(0.0, 0),
      fld_after_baseamt(0.0, 0),
      fld_fedtax_rate(0.0, 0),
      fld_after_rate(0.0, 0),
      fld_fedtax_basetax(0.0, 0),
      fld_after_basetax(0.0, 0),
      fld_33_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_300(0.0, 30000),
      fld_301(0.0, 30100),
      fld_ws30100(),
      fld_303(0.0, 30300),
      fld_30400(0.0, 30400),
      fld_30425(0.0, 30425),
      fld_30450(0.0, 30450),
      fld_30499(0.0, 30499),
      fld_ws_30499_overwrite(0, 0),
      fld_30500(false, 0.0, 30500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_After_F30500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_After_F30500_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_308(0.0, 30800),
      fld_308_rc269(0.0, 0),
      fld_310(0.0, 31000),
      fld_312(0.0, 31200),
      fld_317(0.0, 31217),
      fld_31205(0.0, 31205),
      fld_31210(0.0, 31210),
      fld_31215(0.0, 31215),
      fld_ws_b31220(0, 0),
      fld_31220(false, 0.0, 31220, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_b31240(0, 0),
      fld_31240(false, 0.0, 31240, true, FIELD_ATTR_NONE, 0, 65536),
      fld_CAN_emp_amt(0.0, 31260),
      fld_31270(0.0, 31270),
      fld_31285(0.0, 31285),
      fld_313(0.0, 31300),
      fld_ws58330(),
      fld_b4_31400(0.0, 0),
      fld_314(0.0, 31400),
      fld_ws_31400(),
      fld_after_31400(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_316(0.0, 31600),
      fld_ws_31600(),
      fld_318(0.0, 31800),
      fld_318_dep1(),
      fld_318_dep2(),
      fld_318_dep3(),
      fld_318_dep4(),
      fld_318_dep5(),
      fld_after_31800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_319(0.0, 31900),
      fld_323(0.0, 32300),
      fld_324(0.0, 32400),
      fld_ws_32400(),
      fld_326(0.0, 32600),
      fld_after_32600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_medexp_fromslip(0.0, 0),
      m_MedExpInfo(),
      fld_33099(0.0, 33099),
      fld_T1F23600(0.0, 0),
      fld_T1F23600_threshold(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_330_a(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_330_b(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33199(0.0, 33199),
      fld_331_dep1(2834, 0.03, 0),
      fld_331_dep2(2834, 0.03, 0),
      fld_331_dep3(2834, 0.03, 0),
      fld_332(false, 0.0, 33200, true, FIELD_ATTR_NONE, 0, 65536),
      fld_335(false, 0.0, 33500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_338(false, 0.0, 33800, true, FIELD_ATTR_NONE, 0, 65536),
      fld_349(0.0, 34900),
      fld_34990(0.0, 34990),
      fld_350(false, 0.0, 35000, true, FIELD_ATTR_NONE, 0, 65536),
      fld_B4_F40424(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_40424(0.0, 40424),
      fld_40400(false, 0.0, 40400, true, FIELD_ATTR_NONE, 0, 65536),
      fld_350Maybe(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_40425(0.0, 40425),
      fld_ws_Line120T1(0.0, 0),
      fld_ws_Line180T1(0.0, 0),
      fld_40427(0.0, 40427),
      fld_b4_429(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_429(false, 0.0, 42900, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nonresi_surtax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nonresi_surtax_after(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_405(0.0, 40500),
      fld_after_40500(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_RecapITC(0.0, 0),
      fld_after_RecapITC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_fed_loggingcredit(0.0, 0),
      fld_ws_logging(),
      fld_406(false, 0.0, 40600, true, FIELD_ATTR_NONE, 3, 65536),
      fld_409(0.0, 40900),
      fld_410(false, 0.0, 41000, true, FIELD_ATTR_NONE, 0, 65536),
      m_fld410BandFloor(0.0, 0),
      m_fld410AboveFloor(0.0, 0),
      m_fld410BandRate(0.0, 0),
      m_fld410Product(0.0, 0),
      m_fld410BandBase(0.0, 0),
      m_fld410Credit(0.0, 0),
      fld_412(0.0, 41200),
      fld_413(0.0, 41300),
      fld_ws_41300(),
      fld_414(false, 0.0, 41400, true, FIELD_ATTR_NONE, 0, 65536),
      fld_41600(false, 0.0, 41600, true, FIELD_ATTR_NONE, 0, 65536),
      fld_417(false, 0.0, 41700, true, FIELD_ATTR_NONE, 0, 65536),
      fld_nonresi_445(0.0, 0),
      fld_nonresi_445_after(0.0, 0),
      fld_41500(false, 0.0, 41500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_418(true, 0.0, 41800, false, FIELD_ATTR_NONE, 3, 65536),
      fld_6820(0.0, 6820),
      fld_fedtax(false, 0.0, 42000, true, FIELD_ATTR_NONE, 0, 65536),
      fld_431(0.0, 431),
      fld_433(0.0, 433),
      fld_434(0.0, 434),
      fld_439(0.0, 439),
      fld_ws5820_1(0, 0, FIELD_ATTR_NONE),
      fld_ws5820_2(0, 0, FIELD_ATTR_NONE),
      fld_ws5820_3(0, 0, FIELD_ATTR_NONE),
      fld_ws5840_1(0, 0, FIELD_ATTR_NONE),
      fld_ws5840_2(0, 0, FIELD_ATTR_NONE),
      fld_ws5840_3(0, 0, FIELD_ATTR_NONE),
      fld_420(0.0, 42000),
      fld_421(0.0, 42100),
      fld_42120(0.0, 42120),
      fld_422(0.0, 42200),
      fld_428(0.0, 42800),
      fld_432(0.0, 43200),
      fld_435(false, 0.0, 43500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_435_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_437(0.0, 43700),
      fld_ws_43700(),
      fld_ws_5308(0.0, 0),
      fld_ws_5335(0.0, 0),
      fld_ws_5321(0.0, 0),
      fld_ws_5367(0.0, 0),
      fld_438(0.0, 438),
      fld_After438(0.0, 0),
      fld_440(0.0, 44000),
      fld_441(0.0, 44100),
      fld_448(0.0, 44800),
      fld_450(0.0, 45000),
      fld_450_after(0.0, 0),
      fld_451(0.0, 451),
      fld_452(0.0, 45200),
      fld_ws45200(),
      fld_453(0.0, 45300),
      fld_45350(0.0, 45350),
      fld_45355(0.0, 45355),
      fld_454(0.0, 45400),
      fld_456(0.0, 45600),
      fld_457(0.0, 45700),
      fld_468(0.0, 46800),
      fld_469(false, 0.0, 46900, true, FIELD_ATTR_NONE, 0, 65536),
      fld_47555(0.0, 47555),
      fld_47556(0.0, 47556),
      fld_476(0.0, 47600),
      fld_479(0.0, 47900),
      fld_482(false, 0.0, 482, true, FIELD_ATTR_NONE, 0, 65536),
      fld_483(false, 0.0, 483, true, FIELD_ATTR_NONE, 0, 65536),
      fld_484(false, 0.0, 48400, true, FIELD_ATTR_NONE, 0, 65536),
      fld_485(false, 0.0, 48500, true, FIELD_ATTR_NONE, 0, 65536),
      fld_486(0.0, 486),
      fld_465(0.0, 46500),
      fld_466(false, 0.0, 46600, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws460(0, "", 10, 65536),
      fld_ws461(0, "", 10, 65536),
      fld_ws462(0, "", 20, 65536),
      fld_NotSyncPreparer(0, 0),
      fld_profname(0, "", 160, 65536),
      fld_profaddr1(0, "", 80, 65536),
      fld_profaddr2(0, "", 80, 65536),
      fld_EfilerID(0, "", 10, 65536),
      fld_profphone(0, "(000)-0000000", 20, 65536),
      fld_490(490, -1, FIELD_ATTR_NONE, 0, 65536),
      fld_5378(true, 0.0, 5378, false, FIELD_ATTR_NONE, 0, 65813),
      fld_bSetStatus(0, 0),
      fld_FileStatus(-1, FIELD_ATTR_NONE),
      fld_ConfirmCode(0, "", 80, 65536),
      fld_FileDate(0, "", 80, 65536),
      fld_TuitionUnusedAmtFed_LYA(0.0, 0),
      fld_TuitionUnusedAmtProv_LYA(0.0, 0),
      fld_NetCapitalLoss_LYA(0.0, 0),
      fld_Section31FarmLoss_LYA(0.0, 0),
      fld_CloseDeferSecOptAmt_LYA(0.0, 0),
      fld_RRSP_HBPRepay_LYA(0.0, 0),
      fld_RRSP_LLPRepay_LYA(0.0, 0),
      fld_RRSP_limit_LYA(0.0, 0),
      fld_RRSP_Unused_LYA(0.0, 0),
      fld_MovingUnused_LYA(0.0, 0),
      fld_01_LYA(0.0, 0),
      fld_02_LYA(0.0, 0),
      fld_03_LYA(0.0, 0),
      fld_04_LYA(0.0, 0),
      fld_05_LYA(0.0, 0),
      fld_06_LYA(0.0, 0),
      fld_ws_6782(0.0, 0),
      fld_ws_6783(0.0, 0),
      fld_ws_6784(0.0, 0),
      fld_ws_6786(0.0, 0),
      fld_ws_67924(0.0, 0),
      fld_ws_67926(0.0, 0),
      fld_ws_ConPrntOptions(-1, FIELD_ATTR_NONE)
{
    addField(fld_ReFile, "fld_ReFile");
    addField(fld_ws_savePassword, "fld_ws_savePassword");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_MiddleName, "fld_MiddleName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_iFirstTimeFiler, "fld_iFirstTimeFiler");
    addField(fld_iLastnameChanged, "fld_iLastnameChanged");
    addField(fld_Addr, "fld_Addr");
    addField(fld_AddrForPrint, "fld_AddrForPrint");
    addField(fld_AddrCareOf, "fld_AddrCareOf");
    addField(fld_LargerPOBox, "fld_LargerPOBox");
    addField(fld_Addr_RR, "fld_Addr_RR");
    addField(fld_LargerCity, "fld_LargerCity");
    addField(fld_DiscounterNumber, "fld_DiscounterNumber");
    addField(fld_Phone, "fld_Phone");
    addField(fld_iProvResidence, "fld_iProvResidence");
    addField(fld_ProvinceResidence, "fld_ProvinceResidence");
    addField(fld_PostCode, "fld_PostCode");
    addField(fld_Country, "fld_Country");
    addField(fld_bUseForeignAddr, "fld_bUseForeignAddr");
    addField(fld_CountryCode3, "fld_CountryCode3");
    addField(fld_USAStateCode2, "fld_USAStateCode2");
    addField(fld_SinNum, "fld_SinNum");
    addField(fld_DOB, "fld_DOB");
    addField(fld_nLanguage, "fld_nLanguage");
    addField(fld_CnctEmail, "fld_CnctEmail");
    addField(fld_TPEmail, "fld_TPEmail");
    addWorksheet(fld_ws_TPEmail, "fld_ws_TPEmail");
    addField(fld_nMaritalStatus, "fld_nMaritalStatus");
    addField(fld_m_bMarritalChange, "fld_m_bMarritalChange");
    addField(fld_ws_maritalchg_date, "fld_ws_maritalchg_date");
    addField(fld_m_bSepLess90Days, "fld_m_bSepLess90Days");
    addField(fld_nac, "fld_nac");
    addField(fld_Province, "fld_Province");
    addField(fld_iTaxProv, "fld_iTaxProv");
    addField(fld_iCountry, "fld_iCountry");
    addField(fld_iCountryPrint, "fld_iCountryPrint");
    addField(fld_DateOfMove, "fld_DateOfMove");
    addField(fld_iHomeAddrSameAsMailAddr, "fld_iHomeAddrSameAsMailAddr");
    addField(fld_iProvOtherThanMailAddr, "fld_iProvOtherThanMailAddr");
    addField(fld_iProvSelfEmp, "fld_iProvSelfEmp");
    addField(fld_DOEntry, "fld_DOEntry");
    addField(fld_DODepart, "fld_DODepart");
    addField(fld_DOD, "fld_DOD");
    addField(fld_ws_bTaxBnfry, "fld_ws_bTaxBnfry");
    addField(fld_ws_52080, "fld_ws_52080");
    addField(fld_SinNumOfSpouse, "fld_SinNumOfSpouse");
    addField(fld_FirstNameOfSpouse, "fld_FirstNameOfSpouse");
    addField(fld_LastNameOfSpouse, "fld_LastNameOfSpouse");
    addField(fld_DOBSpouse, "fld_DOBSpouse");
    addField(fld_SpouseF236, "fld_SpouseF236");
    addWorksheet(fld_ws_spouseinc, "fld_ws_spouseinc");
    addField(fld_SpouseUUCB, "fld_SpouseUUCB");
    addField(fld_SpouseUCCBRepayment, "fld_SpouseUCCBRepayment");
    addField(fld_spouse_RDSP_income, "fld_spouse_RDSP_income");
    addField(fld_spouse_RDSP_repayment, "fld_spouse_RDSP_repayment");
    addField(fld_SpouseDOEntry, "fld_SpouseDOEntry");
    addField(fld_SpouseDODepart, "fld_SpouseDODepart");
    addField(fld_bSpouseSelfEmp, "fld_bSpouseSelfEmp");
    addField(fld_bSpouseNonResident, "fld_bSpouseNonResident");
    addField(fld_bBankrupt, "fld_bBankrupt");
    addField(fld_bPostBankrupt, "fld_bPostBankrupt");
    addField(fld_BankruptDate, "fld_BankruptDate");
    addField(fld_PostBankruptNetIncome, "fld_PostBankruptNetIncome");
    addField(fld_PostBankruptAdjNetIncome, "fld_PostBankruptAdjNetIncome");
    addField(fld_iLivingInInuit, "fld_iLivingInInuit");
    addField(fld_iTlicho, "fld_iTlicho");
    addField(fld_iDeline, "fld_iDeline");
    addField(fld_iDelineCitizen, "fld_iDelineCitizen");
    addField(fld_iIsYTFirstNation, "fld_iIsYTFirstNation");
    addField(fld_FirstNationID, "fld_FirstNationID");
    addField(fld_FirstNationName, "fld_FirstNationName");
    addField(fld_iCitizenSelfGov, "fld_iCitizenSelfGov");
    addField(fld_iFirstNation, "fld_iFirstNation");
    addField(fld_nCitizen, "fld_nCitizen");
    addField(fld_nElectoral, "fld_nElectoral");
    addField(fld_177, "fld_177");
    addField(fld_ws_NR_Section116, "fld_ws_NR_Section116");
    addField(fld_ws_DM_ForQC, "fld_ws_DM_ForQC");
    addField(fld_ws_DM_FilingQRO, "fld_ws_DM_FilingQRO");
    addField(fld_bIndianAct, "fld_bIndianAct");
    addField(fld_nCliActInc, "fld_nCliActInc");
    addField(fld_nForeignProperty, "fld_nForeignProperty");
    addField(fld_nOrganDonor, "fld_nOrganDonor");
    addField(fld_m_bVolunteerProgram, "fld_m_bVolunteerProgram");
    addField(fld_m_bCommunal, "fld_m_bCommunal");
    addField(fld_m_iSameNameAddrAsLastYear, "fld_m_iSameNameAddrAsLastYear");
    addField(fld_m_bRefundTransfer, "fld_m_bRefundTransfer");
    addField(fld_bCPPElection, "fld_bCPPElection");
    addField(fld_bCPPElectionForUnderPayment_notused, "fld_bCPPElectionForUnderPayment_notused");
    addField(fld_AFRFlag, "fld_AFRFlag");
    addField(fld_AFRDate, "fld_AFRDate");
    addField(fld_101, "fld_101");
    addField(fld_ws_101, "fld_ws_101");
    addField(fld_ws_5347, "fld_ws_5347");
    addField(fld_10105, "fld_10105");
    addField(fld_102, "fld_102");
    addField(fld_103, "fld_103");
    addField(fld_104, "fld_104");
    addWorksheet(fld_ws_10400, "fld_ws_10400");
    addField(fld_113, "fld_113");
    addField(fld_114, "fld_114");
    addField(fld_ws_114, "fld_ws_114");
    addField(fld_ws_5555, "fld_ws_5555");
    addField(fld_ws_5540, "fld_ws_5540");
    addField(fld_ws_5566, "fld_ws_5566");
    addField(fld_ws_152, "fld_ws_152");
    addField(fld_11410, "fld_11410");
    addField(fld_115, "fld_115");
    addWorksheet(fld_ws_11500, "fld_ws_11500");
    addField(fld_PensionSplitInc, "fld_PensionSplitInc");
    addField(fld_UUCB, "fld_UUCB");
    addWorksheet(fld_ws_11700, "fld_ws_11700");
    addField(fld_185, "fld_185");
    addField(fld_185_apply, "fld_185_apply");
    addField(fld_119, "fld_119");
    addField(fld_ws_ei_repay_rate, "fld_ws_ei_repay_rate");
    addField(fld_5065, "fld_5065");
    addField(fld_5533, "fld_5533");
    addField(fld_11905, "fld_11905");
    addField(fld_12000, "fld_12000");
    addField(fld_12010, "fld_12010");
    addField(fld_121, "fld_121");
    addField(fld_122, "fld_122");
    addWorksheet(fld_ws_12200, "fld_ws_12200");
    addField(fld_125, "fld_125");
    addField(fld_160, "fld_160");
    addField(fld_126, "fld_126");
    addField(fld_127, "fld_127");
    addField(fld_12799, "fld_12799");
    addField(fld_12800, "fld_12800");
    addField(fld_129, "fld_129");
    addWorksheet(fld_ws_129, "fld_ws_129");
    addField(fld_12905, "fld_12905");
    addField(fld_12906, "fld_12906");
    addField(fld_specify_130, "fld_specify_130");
    addField(fld_130, "fld_130");
    addWorksheet(fld_ws_13000, "fld_ws_13000");
    addField(fld_13010, "fld_13010");
    addField(fld_after_13010, "fld_after_13010");
    addField(fld_162, "fld_162");
    addField(fld_135, "fld_135");
    addField(fld_ws_PlacementAgency_Income, "fld_ws_PlacementAgency_Income");
    addField(fld_164, "fld_164");
    addField(fld_137, "fld_137");
    addField(fld_166, "fld_166");
    addField(fld_139, "fld_139");
    addField(fld_168, "fld_168");
    addField(fld_141, "fld_141");
    addField(fld_ws141_farmincome_section31, "fld_ws141_farmincome_section31");
    addField(fld_170, "fld_170");
    addField(fld_143, "fld_143");
    addField(fld_net_selfinc, "fld_net_selfinc");
    addField(fld_after_selfinc, "fld_after_selfinc");
    addField(fld_144, "fld_144");
    addWorksheet(fld_ws_14400, "fld_ws_14400");
    addField(fld_145, "fld_145");
    addWorksheet(fld_ws_14500, "fld_ws_14500");
    addField(fld_146, "fld_146");
    addField(fld_147, "fld_147");
    addField(fld_150, "fld_150");
    addWorksheet(fld_ws_15000, "fld_ws_15000");
    addField(fld_150_1, "fld_150_1");
    addField(fld_206, "fld_206");
    addField(fld_207, "fld_207");
    addWorksheet(fld_ws_207, "fld_ws_207");
    addField(fld_208, "fld_208");
    addField(fld_20805, "fld_20805");
    addField(fld_20810, "fld_20810");
    addField(fld_PensionSplitDeduction, "fld_PensionSplitDeduction");
    addField(fld_212, "fld_212");
    addWorksheet(fld_ws_212, "fld_ws_212");
    addField(fld_213, "fld_213");
    addWorksheet(fld_ws_213, "fld_ws_213");
    addField(fld_214, "fld_214");
    addField(fld_215, "fld_215");
    addField(fld_21699, "fld_21699");
    addField(fld_21700, "fld_21700");
    addWorksheet(fld_ws_217, "fld_ws_217");
    addField(fld_219A, "fld_219A");
    addField(fld_219, "fld_219");
    addField(fld_21999, "fld_21999");
    addField(fld_220, "fld_220");
    addField(fld_221, "fld_221");
    addField(fld_222, "fld_222");
    addField(fld_22215, "fld_22215");
    addField(fld_22230, "fld_22230");
    addField(fld_224, "fld_224");
    addField(fld_229, "fld_229");
    addField(fld_ws_229_fromslip, "fld_ws_229_fromslip");
    addField(fld_ws_229_other, "fld_ws_229_other");
    addField(fld_231, "fld_231");
    addField(fld_232_specify, "fld_232_specify");
    addField(fld_232, "fld_232");
    addWorksheet(fld_ws_23200, "fld_ws_23200");
    addField(fld_233, "fld_233");
    addField(fld_234, "fld_234");
    addField(fld_235, "fld_235");
    addField(fld_236, "fld_236");
    addField(fld_236_1, "fld_236_1");
    addField(fld_244, "fld_244");
    addField(fld_249, "fld_249");
    addWorksheet(fld_ws_24900, "fld_ws_24900");
    addField(fld_250, "fld_250");
    addField(fld_251, "fld_251");
    addWorksheet(fld_ws_25100, "fld_ws_25100");
    addField(fld_252, "fld_252");
    addWorksheet(fld_ws_25200, "fld_ws_25200");
    addField(fld_253, "fld_253");
    addField(fld_25395, "fld_25395");
    addField(fld_254, "fld_254");
    addField(fld_255, "fld_255");
    addField(fld_256, "fld_256");
    addField(fld_256_specify, "fld_256_specify");
    addWorksheet(fld_ws_25600, "fld_ws_25600");
    addField(fld_257, "fld_257");
    addField(fld_260, "fld_260");
    addField(fld_T1F260, "fld_T1F260");
    addField(fld_fedtax_baseamt, "fld_fedtax_baseamt");
    addField(fld_after_baseamt, "fld_after_baseamt");
    addField(fld_fedtax_rate, "fld_fedtax_rate");
    addField(fld_after_rate, "fld_after_rate");
    addField(fld_fedtax_basetax, "fld_fedtax_basetax");
    addField(fld_after_basetax, "fld_after_basetax");
    addField(fld_33_1, "fld_33_1");
    addField(fld_33_2, "fld_33_2");
    addField(fld_33_3, "fld_33_3");
    addField(fld_33_4, "fld_33_4");
    addField(fld_33_5, "fld_33_5");
    addField(fld_35_1, "fld_35_1");
    addField(fld_35_2, "fld_35_2");
    addField(fld_35_3, "fld_35_3");
    addField(fld_35_4, "fld_35_4");
    addField(fld_35_5, "fld_35_5");
    addField(fld_37_1, "fld_37_1");
    addField(fld_37_2, "fld_37_2");
    addField(fld_37_3, "fld_37_3");
    addField(fld_37_4, "fld_37_4");
    addField(fld_37_5, "fld_37_5");
    addField(fld_39_1, "fld_39_1");
    addField(fld_39_2, "fld_39_2");
    addField(fld_39_3, "fld_39_3");
    addField(fld_39_4, "fld_39_4");
    addField(fld_39_5, "fld_39_5");
    addField(fld_300, "fld_300");
    addField(fld_301, "fld_301");
    addWorksheet(fld_ws30100, "fld_ws30100");
    addField(fld_303, "fld_303");
    addField(fld_30400, "fld_30400");
    addField(fld_30425, "fld_30425");
    addField(fld_30450, "fld_30450");
    addField(fld_30499, "fld_30499");
    addField(fld_ws_30499_overwrite, "fld_ws_30499_overwrite");
    addField(fld_30500, "fld_30500");
    addField(fld_After_F30500, "fld_After_F30500");
    addField(fld_After_F30500_1, "fld_After_F30500_1");
    addField(fld_308, "fld_308");
    addField(fld_308_rc269, "fld_308_rc269");
    addField(fld_310, "fld_310");
    addField(fld_312, "fld_312");
    addField(fld_317, "fld_317");
    addField(fld_31205, "fld_31205");
    addField(fld_31210, "fld_31210");
    addField(fld_31215, "fld_31215");
    addField(fld_ws_b31220, "fld_ws_b31220");
    addField(fld_31220, "fld_31220");
    addField(fld_ws_b31240, "fld_ws_b31240");
    addField(fld_31240, "fld_31240");
    addField(fld_CAN_emp_amt, "fld_CAN_emp_amt");
    addField(fld_31270, "fld_31270");
    addField(fld_31285, "fld_31285");
    addField(fld_313, "fld_313");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addField(fld_b4_31400, "fld_b4_31400");
    addField(fld_314, "fld_314");
    addWorksheet(fld_ws_31400, "fld_ws_31400");
    addField(fld_after_31400, "fld_after_31400");
    addField(fld_316, "fld_316");
    addWorksheet(fld_ws_31600, "fld_ws_31600");
    addField(fld_318, "fld_318");
    addWorksheet(fld_318_dep1, "fld_318_dep1");
    addWorksheet(fld_318_dep2, "fld_318_dep2");
    addWorksheet(fld_318_dep3, "fld_318_dep3");
    addWorksheet(fld_318_dep4, "fld_318_dep4");
    addWorksheet(fld_318_dep5, "fld_318_dep5");
    addField(fld_after_31800, "fld_after_31800");
    addField(fld_319, "fld_319");
    addField(fld_323, "fld_323");
    addField(fld_324, "fld_324");
    addWorksheet(fld_ws_32400, "fld_ws_32400");
    addField(fld_326, "fld_326");
    addField(fld_after_32600, "fld_after_32600");
    addField(fld_ws_medexp_fromslip, "fld_ws_medexp_fromslip");
    addField(fld_33099, "fld_33099");
    addField(fld_T1F23600, "fld_T1F23600");
    addField(fld_T1F23600_threshold, "fld_T1F23600_threshold");
    addField(fld_330_a, "fld_330_a");
    addField(fld_330_b, "fld_330_b");
    addField(fld_33199, "fld_33199");
    addWorksheet(fld_331_dep1, "fld_331_dep1");
    addWorksheet(fld_331_dep2, "fld_331_dep2");
    addWorksheet(fld_331_dep3, "fld_331_dep3");
    addField(fld_332, "fld_332");
    addField(fld_335, "fld_335");
    addField(fld_338, "fld_338");
    addField(fld_349, "fld_349");
    addField(fld_34990, "fld_34990");
    addField(fld_350, "fld_350");
    addField(fld_B4_F40424, "fld_B4_F40424");
    addField(fld_40424, "fld_40424");
    addField(fld_40400, "fld_40400");
    addField(fld_350Maybe, "fld_350Maybe");
    addField(fld_40425, "fld_40425");
    addField(fld_ws_Line120T1, "fld_ws_Line120T1");
    addField(fld_ws_Line180T1, "fld_ws_Line180T1");
    addField(fld_40427, "fld_40427");
    addField(fld_b4_429, "fld_b4_429");
    addField(fld_429, "fld_429");
    addField(fld_nonresi_surtax, "fld_nonresi_surtax");
    addField(fld_nonresi_surtax_after, "fld_nonresi_surtax_after");
    addField(fld_405, "fld_405");
    addField(fld_after_40500, "fld_after_40500");
    addField(fld_RecapITC, "fld_RecapITC");
    addField(fld_after_RecapITC, "fld_after_RecapITC");
    addField(fld_fed_loggingcredit, "fld_fed_loggingcredit");
    addWorksheet(fld_ws_logging, "fld_ws_logging");
    addField(fld_406, "fld_406");
    addField(fld_409, "fld_409");
    addField(fld_410, "fld_410");
    addField(fld_412, "fld_412");
    addField(fld_413, "fld_413");
    addWorksheet(fld_ws_41300, "fld_ws_41300");
    addField(fld_414, "fld_414");
    addField(fld_41600, "fld_41600");
    addField(fld_417, "fld_417");
    addField(fld_nonresi_445, "fld_nonresi_445");
    addField(fld_nonresi_445_after, "fld_nonresi_445_after");
    addField(fld_41500, "fld_41500");
    addField(fld_418, "fld_418");
    addField(fld_6820, "fld_6820");
    addField(fld_fedtax, "fld_fedtax");
    addField(fld_431, "fld_431");
    addField(fld_433, "fld_433");
    addField(fld_434, "fld_434");
    addField(fld_439, "fld_439");
    addField(fld_ws5820_1, "fld_ws5820_1");
    addField(fld_ws5820_2, "fld_ws5820_2");
    addField(fld_ws5820_3, "fld_ws5820_3");
    addField(fld_ws5840_1, "fld_ws5840_1");
    addField(fld_ws5840_2, "fld_ws5840_2");
    addField(fld_ws5840_3, "fld_ws5840_3");
    addField(fld_420, "fld_420");
    addField(fld_421, "fld_421");
    addField(fld_42120, "fld_42120");
    addField(fld_422, "fld_422");
    addField(fld_428, "fld_428");
    addField(fld_432, "fld_432");
    addField(fld_435, "fld_435");
    addField(fld_435_1, "fld_435_1");
    addField(fld_437, "fld_437");
    addWorksheet(fld_ws_43700, "fld_ws_43700");
    addField(fld_ws_5308, "fld_ws_5308");
    addField(fld_ws_5335, "fld_ws_5335");
    addField(fld_ws_5321, "fld_ws_5321");
    addField(fld_ws_5367, "fld_ws_5367");
    addField(fld_438, "fld_438");
    addField(fld_After438, "fld_After438");
    addField(fld_440, "fld_440");
    addField(fld_441, "fld_441");
    addField(fld_448, "fld_448");
    addField(fld_450, "fld_450");
    addField(fld_450_after, "fld_450_after");
    addField(fld_451, "fld_451");
    addField(fld_452, "fld_452");
    addWorksheet(fld_ws45200, "fld_ws45200");
    addField(fld_453, "fld_453");
    addField(fld_45350, "fld_45350");
    addField(fld_45355, "fld_45355");
    addField(fld_454, "fld_454");
    addField(fld_456, "fld_456");
    addField(fld_457, "fld_457");
    addField(fld_468, "fld_468");
    addField(fld_469, "fld_469");
    addField(fld_47555, "fld_47555");
    addField(fld_47556, "fld_47556");
    addField(fld_476, "fld_476");
    addField(fld_479, "fld_479");
    addField(fld_482, "fld_482");
    addField(fld_483, "fld_483");
    addField(fld_484, "fld_484");
    addField(fld_485, "fld_485");
    addField(fld_486, "fld_486");
    addField(fld_465, "fld_465");
    addField(fld_466, "fld_466");
    addField(fld_ws460, "fld_ws460");
    addField(fld_ws461, "fld_ws461");
    addField(fld_ws462, "fld_ws462");
    addField(fld_NotSyncPreparer, "fld_NotSyncPreparer");
    addField(fld_profname, "fld_profname");
    addField(fld_profaddr1, "fld_profaddr1");
    addField(fld_profaddr2, "fld_profaddr2");
    addField(fld_EfilerID, "fld_EfilerID");
    addField(fld_profphone, "fld_profphone");
    addField(fld_490, "fld_490");
    addField(fld_5378, "fld_5378");
    addField(fld_bSetStatus, "fld_bSetStatus");
    addField(fld_FileStatus, "fld_FileStatus");
    addField(fld_ConfirmCode, "fld_ConfirmCode");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_TuitionUnusedAmtFed_LYA, "fld_TuitionUnusedAmtFed_LYA");
    addField(fld_TuitionUnusedAmtProv_LYA, "fld_TuitionUnusedAmtProv_LYA");
    addField(fld_NetCapitalLoss_LYA, "fld_NetCapitalLoss_LYA");
    addField(fld_Section31FarmLoss_LYA, "fld_Section31FarmLoss_LYA");
    addField(fld_CloseDeferSecOptAmt_LYA, "fld_CloseDeferSecOptAmt_LYA");
    addField(fld_RRSP_HBPRepay_LYA, "fld_RRSP_HBPRepay_LYA");
    addField(fld_RRSP_LLPRepay_LYA, "fld_RRSP_LLPRepay_LYA");
    addField(fld_RRSP_limit_LYA, "fld_RRSP_limit_LYA");
    addField(fld_RRSP_Unused_LYA, "fld_RRSP_Unused_LYA");
    addField(fld_MovingUnused_LYA, "fld_MovingUnused_LYA");
    addField(fld_01_LYA, "fld_01_LYA");
    addField(fld_02_LYA, "fld_02_LYA");
    addField(fld_03_LYA, "fld_03_LYA");
    addField(fld_04_LYA, "fld_04_LYA");
    addField(fld_05_LYA, "fld_05_LYA");
    addField(fld_06_LYA, "fld_06_LYA");
    addField(fld_ws_6782, "fld_ws_6782");
    addField(fld_ws_6783, "fld_ws_6783");
    addField(fld_ws_6784, "fld_ws_6784");
    addField(fld_ws_6786, "fld_ws_6786");
    addField(fld_ws_67924, "fld_ws_67924");
    addField(fld_ws_67926, "fld_ws_67926");
    addField(fld_ws_ConPrntOptions, "fld_ws_ConPrntOptions");

    addFieldOldName("fld_ws_b31220", "fld_362_claimed");
    addFieldOldName("fld_ws_b31240", "fld_395_claimed");

    initTaxStairs();
    m_MedExpInfo.AllocData(kMedExpRowsAllocated);
}

TaxData_T1New::~TaxData_T1New() = default;

// The federal brackets of 2025: (threshold, rate, tax on the threshold), the
// tax on each threshold carried from the level below to the cent.
void TaxData_T1New::initTaxStairs()
{
    if (!m_taxStairs.isEmpty())
        return;
    m_taxStairs.addLevel(0.0, 0.145, 0.0);
    m_taxStairs.addLevel(57375.0, 0.205, 8319.38);
    m_taxStairs.addLevel(114750.0, 0.26, 20081.25);
    m_taxStairs.addLevel(177882.0, 0.29, 36495.57);
    m_taxStairs.addLevel(253414.0, 0.33, 58399.85);
}

void TaxData_T1New::GetIncomeThresholds(std::list<double>& out)
{
    initTaxStairs();
    m_taxStairs.GetIncomeThresholds(out);
}

// Storage: the framework's record, then the medical-expense record when storing
// or when the file is recent enough to carry it. fld_ws_savePassword is never kept: the
// password of a return file lives in the person's reserved area.
void TaxData_T1New::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    if (ar.IsStoring())
        fld_ws_savePassword.value.Empty();
    CTaxData_Form::Serialize(version, text, ar);
    if (ar.IsStoring() || version >= kMedExpRecordVersion) {
        m_MedExpInfo.serilize(version, ar);
    } else {
        // An older file has no medical-expense record; its organ-donor question had a third answer.
        m_MedExpInfo.ClearData();
        if (fld_nOrganDonor.value > 1)
            fld_nOrganDonor = 1;
    }
    if (ar.IsLoading())
        fld_ws_savePassword.value.Empty();
}

// Copy: the medical-expense record, then the framework's fields and worksheets.
// Another kind of form is not copied (callers only pass a return form).
CTaxData_Form& TaxData_T1New::operator=(CTaxData_Form& other)
{
    auto* o = qobject_cast<TaxData_T1New*>(&other);
    if (!o || o == this)
        return *this;
    m_MedExpInfo = o->m_MedExpInfo;
    CTaxData_Form::operator=(other);
    return *this;
}

TaxData_T1New& TaxData_T1New::operator=(TaxData_T1New& other)
{
    TaxData_T1New::operator=(static_cast<CTaxData_Form&>(other));
    return *this;
}

// Comparison: differing medical-expense records decide at once. Another kind
// of form always differs.
bool TaxData_T1New::operator!=(CTaxData_Form& other)
{
    auto* o = qobject_cast<TaxData_T1New*>(&other);
    if (!o)
        return true;
    if (m_MedExpInfo != o->m_MedExpInfo)
        return true;
    return CTaxData_Form::operator!=(other);
}

// Year roll, in this order.
void TaxData_T1New::ChangeToNewYearData(bool keep)
{
    // 1. The framework's roll of the registered fields and worksheets.
    CTaxData_Form::ChangeToNewYearData(keep);
    // 2. Without the data: no medical expenses and no line 13000 description.
    if (!keep) {
        m_MedExpInfo.ClearData();
        fld_specify_130.value.Empty();
    }
    // 3. Identification items of the new year.
    fld_ReFile = false;
    fld_iLastnameChanged = -1;
    fld_iFirstTimeFiler = 1;
    fld_nac.value.Empty();
    // 4. Moves, entry and departure.
    fld_DateOfMove.Clear();
    fld_DOEntry.Clear();
    fld_SpouseDOEntry.Clear();
    fld_DODepart.Clear();
    // 5. Marital change.
    fld_m_bMarritalChange = false;
    fld_ws_maritalchg_date.Clear();
    // 6. E-mail consent.
    fld_ws_TPEmail.fld_bAgreeTPEmail = false;
    fld_TPEmail.value.Empty();
    // 7. Filing status: not filed yet.
    fld_FileStatus = 0;
    fld_FileDate.value.Empty();
    fld_ConfirmCode.value.Empty();
}
