#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "StructForMoreS3EquityTransaction.h"
#include <array>
#include <list>
#include <memory>
#include <vector>

// Federal Schedule 3 of one person, capital gains (or losses): the flipped-property question
// with its life events (lines 17905 and 17906), the principal residence designation (17900),
// ten property sections of eight fixed disposition rows each, any number of extra rows of
// publicly traded shares, and Parts 4 and 5 down to the taxable capital gain (line 19900).
//
// The 955 registered fields are the return-file record in registration order; the extra share
// rows follow the record, as many as fld_moreentry_num says. Names, kinds, order and versions
// are binding.
class TaxData_Sch3 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(4);
    static constexpr int kFixedRows = 8;

    // The columns a fixed row has before its amounts.
    enum class RowKind { Share107, Share132, Property, Bond, CryptoAsset, Description };

    // One fixed disposition row: the columns of its kind, then the eight amounts.
    struct Row {
        Row(RowKind kind, bool gainWorked);
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;

        // The gain and the claimed columns at the claim percentage.
        void Calculate(double percent);

        // The kind's columns before the amounts, in registration order, with their name stems.
        std::vector<std::pair<std::unique_ptr<CField>, const char*>> leading;
        // The number of shares and its claimed number (share rows only).
        CFloatField* number = nullptr;
        CFloatField* numberClaimed = nullptr;
        CFloatField disposition;
        CFloatField costbase;
        CFloatField expenses;
        CFloatField gain;
        CFloatField disposition_percent;
        CFloatField costbase_percent;
        CFloatField expenses_percent;
        CFloatField gain_percent;
    };

    // A property section: its rows, its claim percentage and its totals (the personal-use and
    // listed personal property sections have no proceeds total).
    struct Section {
        const char* code = "";
        std::array<std::unique_ptr<Row>, kFixedRows> rows;
        CFloatField* percent = nullptr;
        CFloatField* proceedsTotal = nullptr;
        CFloatField* gainTotal = nullptr;
        // Sums of the rows' claimed proceeds and claimed gains.
        double claimedProceeds() const;
        double claimedGains() const;
    };
    enum SectionIndex { S107, S110, S124, S132, S138, S153, S15301, S155, S158, S159, kSections };

    TaxData_Sch3();
    ~TaxData_Sch3() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    TaxData_Sch3& operator=(TaxData_Sch3& other)
    {
        operator=(static_cast<CTaxData_Form&>(other));
        return *this;
    }
    bool operator!=(CTaxData_Form& other) override;
    void ChangeToNewYearData(bool keep) override;
    int SyncSharedData(CTaxData_Form* other) override;
    bool IsShared() override;
    void Serialize(unsigned int version, const CString& text, MyDataStream& ar) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    void WriteJavaFileDeclaration(FILE* out) override;
    void WriteJavaFileImplementation(FILE* out) override;

    // Extra share rows.
    void AllocateMoreEquityEntries(int count);
    void FreeMoreEquityEntries();
    // The rows held; the count field says the same after every operation of the form.
    int extraRowCount() const { return m_nRows; }
    StructForMoreS3EquityTransaction& extraRow(int index) { return MoreS3EquityTransaction[size_t(index)]; }

    // The calculation: rows, section totals and Part 4 down to line 19100; then Part 5.
    int CalculateBeforeLine193();
    int CalculateTaxableCapGain();
    // The taxable half of the gains on lines 12400 and 15500, limited to line 19900, never a loss.
    double getMortgageForClosureAndConditionSale();
    int CalculateLine174ByWorkSheet();
    // The numbers of the ticked life events as digits; returns how many are ticked.
    int getF17906LifeEvents(CString& text);

    // A claim percentage as the calculation applies it: held to 0..100.
    static double heldPercent(double percent);

    Section& section(SectionIndex i) { return m_sections[i]; }
    const Section& section(SectionIndex i) const { return m_sections[i]; }

    // Parts 1 and 2.
    CIntField fld_17905;
    CStringField fld_17906;
    std::array<CBoolField, 9> fld_17906_boxes;  // fld_17906_1 to fld_17906_9
    CIntField fld_179;

    // Closing fields of the sections.
    CFloatField fld_106, fld_107, fld_107_percent;
    CFloatField fld_109, fld_110, fld_110_percent;
    CFloatField fld_123, fld_124, fld_124_percent;
    CIntField fld_moreentry_num;
    CFloatField fld_ws_moreentry_num, fld_F68220T1170, fld_13200_fromT1170, fld_132_percent, fld_13199, fld_13200;
    CFloatField fld_F68251T1170, fld_13800_fromT1170, fld_138_percent, fld_13599, fld_13800;
    CFloatField fld_F68240T1170, fld_15300_fromT1170, fld_153_percent, fld_15199, fld_15300;
    CFloatField fld_15301_percent, fld_15200, fld_15301;
    CFloatField fld_155_percent, fld_154, fld_155;
    CFloatField fld_GainFromT2091_percent;
    CPercentField fld_158_percent;
    CFloatField fld_158_netgain;
    CFloatField fld_159_unapplied_loss;
    CPercentField fld_159_percent;
    CFloatField fld_159_netgain;

    // Parts 4 and 5.
    CFloatField fld_P2_afterF15900, fld_P2_afterF15900_1, fld_16100, fld_after_16100, fld_17400, fld_ws_174_fromslips,
        fld_ws_174_other, fld_17600, fld_after_17600, fld_17800, fld_19100, fld_19200, fld_19700, fld_Line27,
        fld_b4_19890, fld_19890, fld_19900;

    // Written by the calculation driver before every calculation; not stored, copied or compared.
    bool m_bDeceased = false;
    double m_dGainFromT2091 = 0.0;
    double m_dGainFromT2091PriorPeriod = 0.0;  // designations marked disposed before June 25, 2024
    bool m_bT3CapGainReported = false;
    double m_dT1170F68230 = 0.0;
    double m_dT1170F68250 = 0.0;
    double m_dT1170F68252 = 0.0;

    // The extra share rows, fld_moreentry_num of them; none when the count is 0 or below.
    std::unique_ptr<StructForMoreS3EquityTransaction[]> MoreS3EquityTransaction;

private:
    // Makes the rows follow a count written straight into fld_moreentry_num.
    void keepRowsWithCount();
    void buildSection(SectionIndex i, const char* code, RowKind kind, bool gainWorked, CFloatField* percent,
                      CFloatField* proceeds, CFloatField* gains);
    void registerRows(const Section& s);
    // The ten claim percentages in section order.
    std::array<CFloatField*, kSections> claimPercentages();

    std::array<Section, kSections> m_sections;
    int m_nRows = 0;  // the length of MoreS3EquityTransaction
};
