// The fields of each line
// worksheet class in registration order with their code (constructor arguments).
#pragma once
#include "T1Worksheets.h"
#include <functional>
#include <memory>
#include <vector>

namespace wstable {

enum class Code { A, A0, E, C, T, N };

struct FieldRow {
    const char* name;
    Code code;
    int lineId;
};

struct ClassRow {
    const char* className;
    const char* registeredName;
    std::function<std::unique_ptr<CWSBaseData>()> make;
    std::vector<FieldRow> fields;
};

inline const std::vector<ClassRow>& classes()
{
    static const std::vector<ClassRow> rows = {
        {"DataWSTpEmail", "fld_ws_TPEmail", [] { return std::unique_ptr<CWSBaseData>(new DataWSTpEmail); },
         {{"fld_bAgreeTPEmail", Code::C, 0}, {"fld_TPEmail1", Code::T, 0}, {"fld_TPEmail2", Code::T, 0}}},
        {"DataWST1SpouseInc", "fld_ws_spouseinc", [] { return std::unique_ptr<CWSBaseData>(new DataWST1SpouseInc); },
         {{"fld_SpouseIncomeLine236", Code::E, 0}, {"fld_5230", Code::E, 52300}, {"fld_5368", Code::E, 53680}, {"fld_5263", Code::E, 52630}, {"fld_5267", Code::E, 52670}, {"fld_SpouseIncomeLine260", Code::E, 0}}},
        {"DataWST1F10400", "fld_ws_10400", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F10400); },
         {{"fld_ws_104_fromslip_wagelossrep", Code::A, 0}, {"fld_ws_104_fromslip_other", Code::A, 0}, {"fld_ws_104_box30_t4", Code::A, 0}, {"fld_ws_104_other", Code::E, 0}, {"fld_ws_104_total", Code::A, 0}, {"fld_ws_9916", Code::E, 0}}},
        {"DataWST1F11500", "fld_ws_11500", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F11500); },
         {{"fld_115_box16_t4a", Code::A, 0}, {"fld_ws_9907", Code::A, 0}, {"fld_ws_115_fromOtherSlip", Code::A, 0}, {"fld_ws_ussec", Code::E, 0}, {"fld_ussec_50percent", Code::C, 0}, {"fld_ws_115_IRA", Code::E, 0}, {"fld_ws_115_T2205", Code::A, 0}, {"fld_ws_otherpension", Code::E, 0}, {"fld_ws_115_total", Code::A, 0}}},
        {"DataWST1F11700", "fld_ws_11700", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F11700); },
         {{"fld_UCCB_FromRC62", Code::E, 0}, {"fld_UCCB_Other", Code::E, 0}, {"fld_ws_11700", Code::A, 0}}},
        {"DataWST1F12200", "fld_ws_12200", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F12200); },
         {{"fld_partnership_specify_1", Code::T, 0}, {"fld_partnership_1", Code::A, 0}, {"fld_partnership_specify_2", Code::T, 0}, {"fld_partnership_2", Code::E, 0}, {"fld_partnership_specify_3", Code::T, 0}, {"fld_partnership_3", Code::E, 0}, {"fld_partnership_specify_4", Code::T, 0}, {"fld_partnership_4", Code::E, 0}, {"fld_ws_12200", Code::A, 0}, {"fld_review_122", Code::C, 0}, {"fld_122_6784", Code::E, 0}, {"fld_122_6765", Code::E, 0}, {"fld_122_5354", Code::E, 0}, {"fld_5330", Code::N, 5330}}},
        {"DataWST1F12900", "fld_ws_129", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F12900); },
         {{"fld_ws_9908", Code::A, 0}, {"fld_ws_129_otherslip", Code::A, 0}, {"fld_ws_5344_from129", Code::E, 0}, {"fld_ws_129_fromslip", Code::E, 0}, {"fld_ws_5508", Code::E, 0}, {"fld_ws_5511", Code::E, 0}, {"fld_ws_129_fromT2205", Code::A, 0}, {"fld_ws_129_other", Code::E, 0}, {"fld_ws_12900", Code::A, 0}}},
        {"DataWST1F13000", "fld_ws_13000", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F13000); },
         {{"fld_ws_fromslip_130", Code::A, 0}, {"fld_ws_fromslip_130_crb", Code::E, 0}, {"fld_ws_fromslip_130_crsb", Code::E, 0}, {"fld_ws_fromslip_130_crcb", Code::E, 0}, {"fld_ws_130_T2205", Code::A, 0}, {"fld_ws_other_130", Code::E, 0}, {"fld_ws_other_130_6810", Code::E, 0}, {"fld_ws_other_130_6811", Code::E, 0}, {"fld_ws_130_total", Code::E, 0}}},
        {"DataWST1F14400", "fld_ws_14400", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F14400); },
         {{"fld_ws_144_slip", Code::A, 0}, {"fld_ws_144_other", Code::E, 0}, {"fld_ws_144_total", Code::A, 0}}},
        {"DataWST1F14500", "fld_ws_14500", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F14500); },
         {{"fld_ws_145_slip", Code::A, 0}, {"fld_ws_145_other", Code::E, 0}, {"fld_ws_145_total", Code::A, 0}}},
        {"DataWST1F15000", "fld_ws_15000", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F15000); },
         {{"fld_5292", Code::E, 5292}, {"fld_5293", Code::E, 5293}}},
        {"DataWST1F20700", "fld_ws_207", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F20700); },
         {{"fld_ws_207_fromslip", Code::A, 0}, {"fld_ws_207_other", Code::E, 0}, {"fld_ws_207_RC267", Code::A, 0}, {"fld_ws_207_RC268", Code::A, 0}, {"fld_ws_207_RC269", Code::A, 0}, {"fld_ws_207", Code::A, 0}}},
        {"DataWST1F21200", "fld_ws_212", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F21200); },
         {{"fld_ws_212fromT4", Code::A, 0}, {"fld_ws_212fromother", Code::E, 0}, {"fld_ws_212", Code::A, 0}}},
        {"DataWST1F21300", "fld_ws_213", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F21300); },
         {{"fld_ws_213_rc62", Code::A, 0}, {"fld_ws_213_other", Code::E, 0}, {"fld_ws_213", Code::A, 0}}},
        {"DataWST1F21700", "fld_ws_217", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F21700); },
         {{"fld_21698", Code::A0, 21698}, {"fld_21699", Code::A0, 21699}, {"fld_ws217_TotalLoss", Code::A0, 0}, {"fld_ws_217_reduction1", Code::E, 0}, {"fld_ws_217_E", Code::A0, 0}, {"fld_ws_217_reduction2", Code::E, 0}, {"fld_ws_217_G", Code::A0, 0}, {"fld_ws_217_IR", Code::A0, 0}, {"fld_21700", Code::A0, 21700}}},
        {"DataWST1F23200", "fld_ws_23200", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F23200); },
         {{"fld_ws_232_5351", Code::A, 0}, {"fld_ws_232_5351_other", Code::E, 0}, {"fld_ws_232_5351_total", Code::A, 0}, {"fld_ws_232_5479", Code::A, 0}, {"fld_ws_232_5479_other", Code::E, 0}, {"fld_ws_232_5479_total", Code::A, 0}, {"fld_ws_232_6836", Code::A, 0}, {"fld_ws_232_unusedForeignNonBusiTax", Code::A, 0}, {"fld_ws_232_5359", Code::E, 0}, {"fld_ws_232_5337", Code::E, 0}, {"fld_ws_232_otherslips_forms", Code::E, 0}, {"fld_ws232_RDSP_repayment", Code::E, 0}, {"fld_ws_232_other", Code::E, 0}, {"fld_ws_23200", Code::A, 0}, {"fld_ws_232_6765", Code::E, 0}, {"fld_ws_232_6808", Code::E, 0}, {"fld_ws_232_6782", Code::E, 0}, {"fld_ws_232_6784", Code::E, 0}, {"fld_ws_232_6786", Code::E, 0}}},
        {"DataWST1F24900", "fld_ws_24900", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F24900); },
         {{"fld_ws_249_from_slip", Code::A, 0}, {"fld_ws_249_from_T1212", Code::A, 0}, {"fld_ws_249_from5570", Code::E, 0}, {"fld_ws_249_other", Code::E, 0}, {"fld_ws_249_total", Code::E, 0}}},
        {"DataWST1F25100", "fld_ws_25100", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F25100); },
         {{"fld_ws_5353", Code::E, 0}, {"fld_ws_6810_from251", Code::E, 0}, {"fld_ws_6792", Code::E, 0}, {"fld_251_fromslip", Code::E, 0}, {"fld_251_other", Code::E, 0}, {"fld_ws_251", Code::A, 0}}},
        {"DataWST1F25200", "fld_ws_25200", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F25200); },
         {{"fld_ws_5492", Code::E, 0}, {"fld_ws_5496", Code::E, 0}, {"fld_ws_252_other", Code::E, 0}, {"fld_ws_25200", Code::A, 0}}},
        {"DataWST1F25600", "fld_ws_25600", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F25600); },
         {{"fld_ws256_from_slipT4Ebox21", Code::A, 0}, {"fld_ws256_15percentUSSecurity", Code::A, 0}, {"fld_ws256_foreignpension", Code::E, 0}, {"fld_ws256_foreigninc_undertreaty", Code::E, 0}, {"fld_ws256_other", Code::E, 0}, {"fld_5285_ws256", Code::E, 0}, {"fld_5344_ws256", Code::E, 0}, {"fld_5507_ws256", Code::E, 0}, {"fld_ws256_total", Code::A, 0}}},
        {"DataWST1F31400", "fld_ws_31400", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F31400); },
         {{"fld_ws314_1", Code::A, 0}, {"fld_ws314_2", Code::A, 0}, {"fld_ws314_3", Code::A, 0}, {"fld_ws314_4", Code::E, 0}, {"fld_ws314_5", Code::A, 0}, {"fld_ws314_6", Code::A, 0}, {"fld_ws314_7", Code::E, 0}, {"fld_ws314_A", Code::A, 0}}},
        {"DataWST1F31600", "fld_ws_31600", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F31600); },
         {{"fld_ws316_claim", Code::C, 0}, {"fld_ws316_1", Code::A, 0}, {"fld_ws316_2", Code::E, 0}, {"fld_ws316_3", Code::E, 0}, {"fld_ws316_4", Code::A, 0}, {"fld_ws316_5", Code::A, 0}}},
        {"DataWST1F32400", "fld_ws_32400", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F32400); },
         {{"fld_324", Code::E, 324}, {"fld_claim", Code::A, 0}}},
        {"DataWST1Logging", "fld_ws_logging", [] { return std::unique_ptr<CWSBaseData>(new DataWST1Logging); },
         {{"fld_loggingincome", Code::E, 0}, {"fld_loggingtax", Code::E, 0}}},
        {"DataWST1F41300", "fld_ws_41300", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F41300); },
         {{"fld_413_fromT5006", Code::E, 0}, {"fld_413_other", Code::E, 0}, {"fld_total", Code::A, 0}}},
        {"DataWST1F43700", "fld_ws_43700", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F43700); },
         {{"fld_ws437_otherthan_quebec", Code::E, 0}, {"fld_ws_5349", Code::E, 0}, {"fld_ws_5350", Code::E, 0}, {"fld_ws437_T1032", Code::A, 0}, {"fld_ws437_other", Code::E, 0}, {"fld_ws437", Code::A, 0}}},
        {"DataWST1F45200", "fld_ws45200", [] { return std::unique_ptr<CWSBaseData>(new DataWST1F45200); },
         {{"fld_ws452_1", Code::A0, 0}, {"fld_ws452_2", Code::A0, 0}, {"fld_ws452_3", Code::A0, 0}, {"fld_ws452_UCCB_total", Code::A0, 0}, {"fld_ws452_RDSP_income", Code::A0, 0}, {"fld_ws452_RDSP_income_after", Code::A0, 0}, {"fld_ws452_b4_UCCB_repayment", Code::A0, 0}, {"fld_UCCBRepayment", Code::A0, 0}, {"fld_RDSPRepayment", Code::A0, 0}, {"fld_ws452_RDP_repayment_after", Code::A0, 0}, {"fld_ws452_adjusted_family_income", Code::A0, 0}, {"fld_ws452_5", Code::A0, 0}, {"fld_F21500", Code::A0, 0}, {"fld_F33200", Code::A0, 0}, {"fld_ws452_Line16", Code::A0, 0}, {"fld_ws452_6", Code::A0, 0}, {"fld_ws452_Line19", Code::A0, 0}, {"fld_ws452_Line20A", Code::E, 0}, {"fld_ws452_7", Code::A0, 0}, {"fld_F45200", Code::A0, 0}}},
    };
    return rows;
}

} // namespace wstable
