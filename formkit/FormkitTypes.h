#pragma once
// Identifiers and constants shared by every form, slip and interview-data class.

// Form ids (1..213); only the names the code refers to are spelled out.
enum ENUMTYPE_FORM : int {
    FORM_NONE = 0,
    FORM_T1New = 1,
    FORM_Sch2 = 3,
    FORM_Sch5 = 6,
    FORM_Sch7 = 7,
    FORM_Sch9 = 9,
    FORM_Sch10 = 10,
    FORM_Sch11 = 11,
    FORM_ON_Tax = 24,
    FORM_ON_Credit = 25,
    FORM_ON_Sch2 = 26,
    FORM_ON_Sch11 = 27,
    FORM_T1206New = 29,
    FORM_T626_New = 30,
    FORM_T691New = 31,
    FORM_T2209_2036 = 35,
    FORM_BC_Tax = 41,
    FORM_BC_Credit = 42,
    FORM_BC_Sch2 = 43,
    FORM_BC_Sch11 = 44,
    FORM_AB_Tax = 45,
    FORM_AB_Sch2 = 47,
    FORM_AB_Sch11 = 48,
    FORM_T1231 = 50,
    FORM_T1DD = 52,
    FORM_BCFIN_542 = 56,
    FORM_T1219ON = 58,
    FORM_MB_Tax = 60,
    FORM_MB_Credit = 61,
    FORM_NB_Tax = 62,
    FORM_NL_Tax = 63,
    FORM_NL_Sch2 = 64,
    FORM_NL_Sch11 = 65,
    FORM_NT_Tax = 66,
    FORM_NT_Credit = 67,
    FORM_NT_Sch2 = 68,
    FORM_NT_Sch11 = 69,
    FORM_NS_Tax = 70,
    FORM_NS_Credit = 71,
    FORM_NS_Sch2 = 72,
    FORM_NS_Sch11 = 73,
    FORM_NU_Tax = 74,
    FORM_NU_Credit = 75,
    FORM_NU_Sch2 = 76,
    FORM_NU_Sch11 = 77,
    FORM_PE_Tax = 78,
    FORM_PE_Sch2 = 79,
    FORM_PE_Sch11 = 80,
    FORM_SK_Tax = 81,
    FORM_SK_Sch2 = 82,
    FORM_SK_Sch11 = 83,
    FORM_YT_Tax = 84,
    FORM_YT_NewC1 = 85,
    FORM_YT_Credit = 86,
    FORM_T1241New = 87,
    FORM_T1237New = 88,
    FORM_T1219 = 89,
    FORM_MB_Sch2 = 90,
    FORM_MB_Sch11 = 91,
    FORM_T1KSNew = 93,
    FORM_NB_Sch2 = 94,
    FORM_NB_Sch11 = 95,
    FORM_T183New = 96,
    FORM_T1153 = 97,
    FORM_T1256New = 98,
    FORM_T1258New = 99,
    FORM_T79 = 100,
    FORM_T1135New = 101,
    FORM_T1221 = 106,
    FORM_T1272 = 108,
    FORM_YT_Sch2 = 110,
    FORM_YT_Sch11 = 111,
    FORM_T1285New = 112,
    FORM_T4164 = 114,
    FORM_T1284 = 115,
    FORM_T1013New = 117,
    FORM_T1032_New = 118,
    FORM_Sch6 = 119,
    FORM_T1005 = 120,
    FORM_BC_T1014 = 121,
    FORM_BC_T1014_1 = 122,
    FORM_MB_428A = 126,
    FORM_SK_Credit = 127,
    FORM_T1129 = 128,
    FORM_T1297 = 129,
    FORM_T1256_1 = 130,
    FORM_T1299 = 132,
    FORM_T1317 = 134,
    FORM_YT_T1232 = 135,
    FORM_Sch13 = 139,
    FORM_ON_BEN = 140,
    FORM_BC_Sch12 = 143,
    FORM_SK_RC360 = 144,
    FORM_T1014_2 = 146,
    FORM_T2091 = 147,
    FORM_Sch8_14 = 150,
    FORM_T1256_2 = 152,
    FORM_T2091_160 = 160,
    FORM_Sch12_2016 = 157,
    FORM_NB_Sch12 = 153,
    FORM_ON428_A = 169,
    FORM_ON479_A = 170,
    FORM_YT_Sch14 = 172,
    FORM_T185 = 181,
    FORM_NL_Credit = 188,
    FORM_SK_Sch12 = 189,
    FORM_UnusedForm = 200,
    FORM_T1279 = 206,
    FORM_T1356 = 208,
    FORM_T1294 = 211,
    FORM_MAX = 213
};

// Slip kinds (1..26; 12, 19 and 20 unused).
enum ENUMTYPE_SLIP : int {
    SLIP_NONE = 0,
    SLIP_T4 = 1,
    SLIP_T4A = 2,
    SLIP_T4AP = 3,
    SLIP_T4RSP = 4,
    SLIP_T4E = 5,
    SLIP_T4AOAS = 6,
    SLIP_T4RIF = 7,
    SLIP_T5 = 8,
    SLIP_T3 = 9,
    SLIP_T5003 = 10,
    SLIP_T5007 = 11,
    SLIP_T5013 = 13,
    SLIP_T4PS = 14,
    SLIP_T4ARCA = 15,
    SLIP_T5006 = 16,
    SLIP_RC62 = 17,
    SLIP_RC210 = 18,
    SLIP_MBShelterAssist = 21,
    SLIP_PRPP = 22,
    SLIP_T1204 = 23,
    SLIP_NR4 = 24,
    SLIP_T2202 = 25,
    SLIP_T4FHSA = 26,
    SLIP_MAX = 26
};

// Interview-data kinds (1..6).
enum ENUMTYPE_TAXWIZARD : int {
    TAXWIZARD_NONE = 0,
    TAXWIZARD_General = 1,
    TAXWIZARD_LastYearAmounts = 2,
    TAXWIZARD_Dependant = 3,
    TAXWIZARD_MedExp = 4,
    TAXWIZARD_RRSPContrib = 5,
    TAXWIZARD_Ontario = 6,
    TAXWIZARD_Province = 6,  // the loaded province's own interview data
    TAXWIZARD_MAX = 6
};

// Jurisdiction codes: 1..13 provinces and territories, above 13 non-resident categories.
enum ENUMTYPE_PROVINCE : int {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
    PROV_NR14 = 14,
    PROV_NR15 = 15,
    PROV_NR16 = 16,
    PROV_MAX = 16
};

enum ENUMTYPE_FIELD_ATTR : int { FIELD_ATTR_NONE = 0, FIELD_ATTR_1 = 1 };

// What kind of object a CTaxData_Form is.
enum class FormKind : int { Form = 0, Slip = 1, TaxWizard = 2 };

namespace formkit {
constexpr unsigned int kFirstFileVersion = 65536;       // 0x10000
constexpr unsigned int kCurrentFileVersion = 66098;     // 0x10232, written by this program
constexpr unsigned int kStillCurrentVersion = 268435455; // last version of a field that is not retired
constexpr int kTaxYear = 2025;
constexpr unsigned char kEditionCode = 1;
// An amount counts as present from this value on.
constexpr double kMinAmount = 0.009;

inline bool isValidFileVersion(unsigned int v) { return (v >> 16) == 1; }
} // namespace formkit
