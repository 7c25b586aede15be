#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST5013NetInc.h"
#include <list>

// One partnership of the summary: identification, kind of business, the person's share and
// the amounts; the net income comes from the entry's worksheet.
struct T5013Entry {
    T5013Entry();

    CStringField name;           // also the business, farm or boat name of the statement
    CStringField address;
    CStringField cityprov;
    CStringField postcode;
    CDateField begin;            // fiscal period
    CDateField end;
    CStringField partnershipID;
    CStringField industrycode;   // NAICS
    CStringField taxshelterID;
    CFloatField share;           // percent, 0 to 100
    CStringField GSTNumber;      // stored from version 65956
    CBoolField lastyear;
    CIntField accountmethod;     // -1 none, 0 cash, 1 accrual
    CIntField businesstype;      // -1 none, 0 to 6 as T5013Kind
    CFloatField grossincome;
    CFloatField netincome;       // the worksheet's result
    DataWST5013NetInc ws;
};

// The partnership income summary of one person (form 38): up to four partnerships on the
// page; a fifth entry is stored but never used. The driver adds the totals by kind to the
// return; each filled entry goes to the filing as one selected-financial-data block.
class CTaxData_T5013 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(38);
    static constexpr int kEntries = 5;
    static constexpr int kUsedEntries = 4;
    // Kinds of business, as fld_businesstype_N stores them.
    enum Kind { Rental = 0, Professional, Business, Commission, Farming, AgriStabilityFarming, Fishing };

    CTaxData_T5013();
    ~CTaxData_T5013() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Shares clamped, worksheets and net incomes, totals by kind; always 0.
    int Calculate01();
    // Each used entry's net income from its worksheet; always 0.
    int CalculateF9946();
    // The positive net incomes of the entries that have a kind.
    double GetTotalNonLossNetIncome() const;
    // Counts of entries with a share, by kind (farming counts both farming kinds).
    int HaveRentalIncome() const;
    int HaveBusinessIncome() const;
    int HaveProfessionalIncome() const;
    int HaveCommissionIncome() const;
    int HaveFarmIncome() const;
    int HaveFishIncome() const;

    // Statement blocks; an index 0 to 3 stands for entry 1 to 4.
    bool IsThisSFD(int index) const;
    int GetCountOfSFDForms(bool all) const;
    int GetCountOfBarcodeSFDForms() const;
    void WriteXmlFileHeader(unsigned char mode, int index, NetfileGenObjParamStru& param);
    void WriteFreeData(unsigned char mode, int index, NetfileGenObjParamStru& param);
    void WriteXmlFileTrailer(unsigned char mode, int index, NetfileGenObjParamStru& param);
    int ConvertToNetfile(unsigned char mode, int index, NetfileGenObjParamStru& param);

    T5013Entry& entry(int index) { return m_entries[index]; }
    const T5013Entry& entry(int index) const { return m_entries[index]; }

    // Written by the driver before every calculation; not stored.
    int m_iProvince = 0;
    CString m_strSIN;

    // Totals by kind, rewritten by every Calculate01.
    double m_dRentalGross = 0.0;
    double m_dRentalNet = 0.0;
    double m_dBusinessGross = 0.0;
    double m_dBusinessNet = 0.0;
    double m_dProfessionalGross = 0.0;
    double m_dProfessionalNet = 0.0;
    double m_dCommissionGross = 0.0;
    double m_dCommissionNet = 0.0;
    double m_dFarmingGross = 0.0;
    double m_dFarmingNet = 0.0;
    double m_dFishingGross = 0.0;
    double m_dFishingNet = 0.0;

private:
    int countWithShare(int kind, int otherKind) const;

    T5013Entry m_entries[kEntries];
};
