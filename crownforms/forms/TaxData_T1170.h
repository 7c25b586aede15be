#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <array>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Form T1170, capital gains on gifts of certain capital property: three sections of six rows
// (shares and fund units, bonds and other property, ecologically sensitive land). Each row's
// gain is split by the share of the proceeds that was an eligible gift: column 7 at the 0 %
// inclusion rate, column 8 at 50 %. The column-8 totals and the proceeds go to Schedule 3.
//
// The 190 registered fields are the return-file record in registration order.
class TaxData_T1170 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(113);
    static constexpr int kRows = 6;

    // One gifted property: the section's columns before the amounts, then columns 2 to 8.
    struct Row {
        Row();
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        void Calculate();

        std::vector<std::pair<std::unique_ptr<CField>, std::string>> leading;
        CFloatField disposition;  // 2
        CFloatField costbase;     // 3
        CFloatField outlays;      // 4
        CFloatField gain;         // 5: 2 - 3 - 4
        CFloatField eligibleamt;  // 6
        CFloatField col7;         // 7: the gain eligible for the 0 % rate
        CFloatField col8;         // 8: the gain at the 50 % rate
    };
    struct Section {
        std::array<std::unique_ptr<Row>, kRows> rows;
        CFloatField* proceedsTotal = nullptr;
        CFloatField* col7Total = nullptr;
        CFloatField* col8Total = nullptr;
    };
    enum SectionIndex { Shares, Bonds, Land, kSections };

    TaxData_T1170();
    ~TaxData_T1170() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void calculatePage1();
    // The three column-8 totals as the last calculation left them.
    double getF67890() const { return m_dCol8GrandTotal; }
    int ValidatePrd2(unsigned char mode, std::list<CString>& messages);

    Section& section(SectionIndex i) { return m_sections[i]; }

    CFloatField fld_68220, fld_68230, fld_share_col8_total;
    CFloatField fld_68240, fld_68250, fld_bond_col8_total;
    CFloatField fld_68251, fld_68252, fld_land_col8_total;
    CFloatField fld_68231;

    double m_dCol8GrandTotal = 0.0;

private:
    void registerSection(Section& s, const char* amountStem);

    std::array<Section, kSections> m_sections;
};
