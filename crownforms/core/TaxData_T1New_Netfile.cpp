// Filing records of the return form: the T1 pages, then Schedule 1, then the refund or balance
// and the return facts. Only reads the record.
#include "NetfileWriters.h"
#include "TaxData_T1New.h"
#include "ValidationModes.h"
#include <cmath>

namespace {

constexpr double kTolerance = 0.009;

bool nonZero(double a) { return std::fabs(a) >= kTolerance; }
bool isZero(double a) { return !nonZero(a); }
bool positive(double a) { return a >= kTolerance; }

struct FieldRecord {
    int code;
    const CFloatField* field;
};

void writeFields(std::initializer_list<FieldRecord> rows, NetfileGenObjParamStru& param)
{
    for (const FieldRecord& r : rows)
        NETFILE_DOLLAR_FIELD_Func(r.code, *r.field, param);
}

void writeCents(std::initializer_list<FieldRecord> rows, NetfileGenObjParamStru& param)
{
    for (const FieldRecord& r : rows)
        NETFILE_DOLLARCENT_VALUE_Func(r.code, r.field->value, param);
}

// Whole dollars, halves away from zero; within the tolerance of zero counts as zero.
double roundedDollars(double a) { return isZero(a) ? 0.0 : std::round(a); }

} // namespace

void TaxData_T1New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    const int juris = getMainTaxProvince();

    NETFILE_NUMERIC_VALUE_Func(17700, fld_177 + 1, param);
    NETFILE_DOLLAR_FIELD_Func(10100, fld_101, param);
    if (positive(fld_ws_5347))
        NETFILE_DOLLAR_FIELD_Func(53470, fld_ws_5347, param);
    writeFields({{10105, &fld_10105}, {10120, &fld_102}, {10130, &fld_103}, {10400, &fld_104},
                 {9916, &fld_ws_10400.fld_ws_9916}},
                param);
    if (nonZero(fld_113))
        NETFILE_DOLLAR_FIELD_Func(11300, fld_113, param);
    else if (GetAge() > 64)
        NETFILE_NUMERIC_VALUE_Func(9917, 1, param);
    NETFILE_DOLLAR_FIELD_Func(11400, fld_114, param);
    NETFILE_NUMERIC_VALUE_Func(55550, fld_ws_5555, param);
    NETFILE_NUMERIC_VALUE_Func(55400, fld_ws_5540, param);
    writeFields({{55660, &fld_ws_5566},
                 {11410, &fld_11410},
                 {11500, &fld_115},
                 {9907, &fld_ws_11500.fld_ws_9907},
                 {11600, &fld_PensionSplitInc},
                 {11700, &fld_UUCB},
                 {11701, &fld_185},
                 {11900, &fld_119},
                 {11905, &fld_11905},
                 {12000, &fld_12000},
                 {12010, &fld_12010},
                 {12100, &fld_121},
                 {12200, &fld_122}},
                param);
    if (nonZero(fld_122))
        NETFILE_NUMERIC_VALUE_Func(53300, fld_ws_12200.fld_5330 != 0 ? 2 : 1, param);
    writeFields({{12500, &fld_125},
                 {12799, &fld_12799},
                 {12800, &fld_12800},
                 {12900, &fld_129},
                 {9908, &fld_ws_129.fld_ws_9908},
                 {55080, &fld_ws_129.fld_ws_5508},
                 {55110, &fld_ws_129.fld_ws_5511},
                 {12905, &fld_12905},
                 {12906, &fld_12906},
                 {13000, &fld_130},
                 {13010, &fld_13010},
                 {14400, &fld_144},
                 {14500, &fld_145},
                 {14600, &fld_146},
                 {15000, &fld_150}},
                param);
    if (ValidationModes::has(mode, ValidationModes::kEfile) && IsDeceased() && fld_ws_bTaxBnfry.isChecked())
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(52080, fld_ws_52080, param);
    if (positive(fld_207) && isZero(fld_206))
        NETFILE_NUMERIC_VALUE_Func(9922, 1, param);
    else
        NETFILE_DOLLAR_FIELD_Func(20600, fld_206, param);
    writeFields({{20700, &fld_207},
                 {20800, &fld_208},
                 {20805, &fld_20805},
                 {20810, &fld_20810},
                 {21000, &fld_PensionSplitDeduction},
                 {21200, &fld_212},
                 {21300, &fld_213},
                 {21400, &fld_214},
                 {21500, &fld_215},
                 {21700, &fld_21700},
                 {21699, &fld_21699},
                 {21900, &fld_219},
                 {22000, &fld_220},
                 {21999, &fld_21999},
                 {22100, &fld_221}},
                param);
    writeCents({{22200, &fld_222}, {22215, &fld_22215}}, param);
    writeFields({{22400, &fld_224},
                 {22900, &fld_229},
                 {23100, &fld_231},
                 {23200, &fld_232},
                 {53590, &fld_ws_23200.fld_ws_232_5359},
                 {54790, &fld_ws_23200.fld_ws_232_5479_total},
                 {53370, &fld_ws_23200.fld_ws_232_5337},
                 {53510, &fld_ws_23200.fld_ws_232_5351_total},
                 {55360, &fld_ws_23200.fld_ws232_RDSP_repayment}},
                param);
    NETFILE_DOLLARCENT_VALUE_Func(23500, fld_235, param);
    writeFields({{24400, &fld_244},
                 {24900, &fld_249},
                 {25000, &fld_250},
                 {25100, &fld_251},
                 {53530, &fld_ws_25100.fld_ws_5353},
                 {67920, &fld_ws_25100.fld_ws_6792}},
                param);
    // The claim of other years' losses alone, never below zero.
    const double line25200 = fld_252 - fld_ws_25200.fld_ws_5492 - fld_ws_25200.fld_ws_5496;
    NETFILE_DOLLAR_VALUE_Func(25200, line25200 < 0 ? 0.0 : line25200, param);
    writeFields({{54920, &fld_ws_25200.fld_ws_5492},
                 {54960, &fld_ws_25200.fld_ws_5496},
                 {25300, &fld_253},
                 {25395, &fld_25395},
                 {25400, &fld_254},
                 {25500, &fld_255},
                 {25600, &fld_256},
                 {26000, &fld_260}},
                param);

    WriteNetfileFromSch1(mode, param);

    if (juris != 11)
        NETFILE_DOLLARCENT_VALUE_Func(42100, fld_421, param);
    NETFILE_DOLLARCENT_VALUE_Func(42800, fld_428, param);
    if (juris == 13)
        NETFILE_DOLLARCENT_VALUE_Func(43200, fld_432, param);
    writeCents({{43500, &fld_435}, {43700, &fld_437}}, param);
    if (juris != 11) {
        NETFILE_DOLLARCENT_VALUE_Func(53490, fld_ws_43700.fld_ws_5349, param);
        NETFILE_DOLLAR_FIELD_Func(53500, fld_ws_43700.fld_ws_5350, param);
    }
    writeCents({{43800, &fld_438}, {44000, &fld_440}}, param);
    if (juris == 13)
        NETFILE_DOLLARCENT_VALUE_Func(44100, fld_441, param);
    writeCents({{44800, &fld_448}, {45000, &fld_450}, {45200, &fld_452}}, param);
    const int status = fld_nMaritalStatus;
    if (status != 5 && (status == 0 || status == 1 || fld_m_bMarritalChange.isChecked()))
        writeFields({{52300, &fld_ws_spouseinc.fld_5230},
                     {53680, &fld_ws_spouseinc.fld_5368},
                     {55370, &fld_spouse_RDSP_income},
                     {55380, &fld_spouse_RDSP_repayment}},
                    param);
    writeCents({{45300, &fld_453},
                {45355, &fld_45355},
                {45350, &fld_45350},
                {45400, &fld_454},
                {45600, &fld_456},
                {45700, &fld_457}},
               param);
    NETFILE_DOLLAR_FIELD_Func(46800, fld_468, param);
    writeCents({{46900, &fld_469}, {47555, &fld_47555}, {47556, &fld_47556}, {47600, &fld_476}, {47900, &fld_479}},
               param);
    // The same threshold as the calculation: a refund from -0.009 down, a balance owing from
    // 0.009 up, a zero balance in between.
    const double balance = fld_483;
    if (balance < kTolerance) {
        NETFILE_DOLLARCENT_VALUE_Func(48400, balance <= -kTolerance ? -balance : 0.0, param);
        if (juris == 9 && positive(fld_465))
            writeCents({{46500, &fld_465}, {46600, &fld_466}}, param);
    } else {
        NETFILE_DOLLARCENT_VALUE_Func(48500, balance, param);
    }
    NETFILE_DOLLAR_VALUE_Func(53440, m_dCode53440, param);
    NETFILE_DOLLAR_VALUE_Func(53450, m_dCode53450, param);
    NETFILE_DOLLAR_VALUE_Func(53540, m_dLPLossCarryForward, param);
    NETFILE_DOLLAR_VALUE_Func(53650, m_dCode53650, param);
    NETFILE_DOLLAR_VALUE_Func(55070, m_dCode55070, param);
    if (m_bCodes9900) {
        NETFILE_DOLLAR_VALUE_Func(9900, m_dCode9900, param);
        NETFILE_DOLLAR_VALUE_Func(9901, m_dCode9901, param);
    }
    if (m_bHasSpouse || status == 2) {
        const double spouseNet = roundedDollars(fld_ws_spouseinc.fld_SpouseIncomeLine236);
        if (spouseNet < 0)
            NETFILE_NUMERIC_VALUE_Func(51051, -spouseNet, param);
        if (spouseNet <= 0)
            NETFILE_NUMERIC_VALUE_Func(9918, 1, param);
    }
    if (fld_m_bVolunteerProgram.isChecked())
        NETFILE_NUMERIC_VALUE_Func(48700, 1, param);
    if (fld_m_bRefundTransfer.isChecked())
        NETFILE_NUMERIC_VALUE_Func(48800, 1, param);
    if (fld_177 != 0 && fld_177 != 1)
        NETFILE_NUMERIC_VALUE_Func(26600, fld_nForeignProperty != 0 ? 2 : 1, param);
    if (fld_bCPPElection.isChecked())
        NETFILE_NUMERIC_VALUE_Func(9906, 1, param);
}

void TaxData_T1New::WriteNetfileFromSch1(unsigned char, NetfileGenObjParamStru& param)
{
    const int juris = getMainTaxProvince();
    writeFields({{30000, &fld_300},
                 {30100, &fld_301},
                 {30300, &fld_303},
                 {30400, &fld_30400},
                 {30425, &fld_30425},
                 {30450, &fld_30450}},
                param);
    NETFILE_NUMERIC_VALUE_Func(30499, fld_30499, param);
    NETFILE_DOLLAR_FIELD_Func(30500, fld_30500, param);
    if (m_bLine30800Record) {
        NETFILE_DOLLARCENT_VALUE_Func(30800, fld_308, param);
    } else {
        // The authority wants a non-zero amount under 50310 outside Quebec.
        const double amount = juris != 11 && isZero(fld_308) ? 0.01 : fld_308.value;
        NETFILE_DOLLARCENT_VALUE_Func(50310, amount, param);
    }
    NETFILE_DOLLARCENT_VALUE_Func(juris != 11 ? 31000 : 50320, fld_310, param);
    writeCents({{31205, &fld_31205}, {31210, &fld_31210}, {31215, &fld_31215}, {31217, &fld_317}}, param);
    writeFields({{31220, &fld_31220}, {31240, &fld_31240}, {31260, &fld_CAN_emp_amt}, {31270, &fld_31270},
                 {31285, &fld_31285}, {31300, &fld_313},          {31400, &fld_314},          {31600, &fld_316},
                 {31800, &fld_318},   {31900, &fld_319},          {32300, &fld_323},          {32400, &fld_324},
                 {32600, &fld_326},   {33099, &fld_33099},        {33199, &fld_33199},        {33200, &fld_332},
                 {33500, &fld_335},   {33800, &fld_338},          {34900, &fld_349},          {34990, &fld_34990},
                 {35000, &fld_350}},
                param);
    writeCents({{40424, &fld_40424}, {40425, &fld_40425}, {40427, &fld_40427}, {40600, &fld_406}}, param);
    NETFILE_DOLLAR_FIELD_Func(40900, fld_409, param);
    NETFILE_DOLLARCENT_VALUE_Func(41000, m_dPoliticalCreditReported, param);
    NETFILE_DOLLARCENT_VALUE_Func(41200, fld_412, param);
    NETFILE_DOLLAR_FIELD_Func(41300, fld_413, param);
    writeCents({{41400, &fld_414},
                {41700, &fld_417},
                {41500, &fld_41500},
                {41800, &fld_418},
                {68200, &fld_6820},
                {43100, &fld_431}},
               param);
    if (positive(fld_431))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(43300, fld_433, param);
    NETFILE_DOLLARCENT_VALUE_Func(43400, fld_434, param);
    if (positive(fld_434))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(43900, fld_439, param);
    if (juris == 2) {
        NETFILE_DOLLARCENT_VALUE_Func(53080, fld_ws_logging.fld_loggingtax, param);
        NETFILE_DOLLAR_FIELD_Func(53350, fld_ws_logging.fld_loggingincome, param);
    } else if (juris == 11) {
        NETFILE_DOLLARCENT_VALUE_Func(53210, fld_ws_logging.fld_loggingtax, param);
        NETFILE_DOLLAR_FIELD_Func(53670, fld_ws_logging.fld_loggingincome, param);
    }
}
