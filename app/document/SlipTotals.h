#pragma once
#include "CString.h"
#include <unordered_map>
#include <string>
#include <vector>

class CTaxData_Form;

// The totals of all slips of one person by what each box means for the return. Each total
// has a key "<slip>.<box>" (box names without "box_"), with a condition appended where a
// box is split ("T4.14.QC", "T4A.24.65"); SlipTotals::Get gives 0 for a total no slip fed.
// The calculation, the mandatory-form test, the validation and the slip summary each make a
// fresh record, total the slips into it and drop it.
struct SlipTotals {
    SlipTotals() = default;
    // Every total, counter and flag back to its start.
    void Clear();

    double Get(const std::string& key) const;
    void Add(const std::string& key, double amount);
    // Sums of several totals.
    double Sum(std::initializer_list<const char*> keys) const;

    // What AddSlip needs to know of the person.
    struct Person {
        bool sixtyFiveOrOver = false;  // the return form says 65 or over
        int age = -1;                  // age at the end of the year; -1 unknown
        bool hasElectedCpt20 = false;  // a CPT20 with an election amount
    };
    // Adds one slip of the type by its boxes (registered fields named "box_..."). Slip
    // types this record does not total add nothing.
    void AddSlip(int slipType, const CTaxData_Form& slip, const Person& person);
    // The derived totals, once every slip is added.
    void Finish();

    // A rule of the forms slips make necessary: the forms to create and the one required.
    struct RequiredForm {
        std::vector<int> create;
        int require;
    };
    // The rules that hold for these totals, in their fixed order.
    std::vector<RequiredForm> RequiredForms(bool hasT4Slip) const;

    // The capital gains (or losses) of the slips: T5, T5013 and T4PS for Schedule 3 line
    // 17400, the person's share of T3 box 21 for line 17600.
    double CapitalGainsOfLine17400() const
    {
        return Sum({"T5.18", "T5013.151", "T4PS.34.first", "T4PS.34.other"});
    }
    double CapitalGainsOfLine17600() const { return Get("T3.21"); }

    int GetT4Count() const { return m_nT4QuebecWithoutCpp + m_nT4Other; }
    int GetT4CppCount() const { return m_nT4Other; }

    // The slip summary tables (HTML).
    void WriteT4Table(CString& out) const;
    void WriteT4ATable(CString& out) const;
    void WriteT3Table(CString& out) const;
    void WriteT5Table(CString& out) const;

    // T4 slips of Quebec employment without CPP contributions, and all others.
    int m_nT4QuebecWithoutCpp = 0;
    int m_nT4Other = 0;
    int m_nT1204Count = 0;
    // The lowest T5007 box 14 of the title-3 slips; starts at 1.
    double m_dLowestT5007Box14 = 1.0;

    // Flags.
    unsigned char m_bTaxExemptIndian = 0;
    unsigned char m_bT4Code11 = 0;
    unsigned char m_bT4Code12 = 0;
    unsigned char m_bT4Code13 = 0;
    unsigned char m_bT4ZoneA = 0;
    unsigned char m_bT4ZoneB = 0;
    unsigned char m_bT4Fishing = 0;
    unsigned char m_bT4CppExemptQuebec = 0;
    unsigned char m_bT4CppExemptOther = 0;
    unsigned char m_bAllT4EIExempt = 1;  // cleared by any T4 that is not EI-exempt
    unsigned char m_bT4APFirstYearRetirement = 0;
    unsigned char m_bT5007Title3Box11 = 0;

    // The highest T4A(P) boxes 21 and 23, over all slips and over the non-CPP ones.
    double m_dMaxT4APBox21 = 0.0;
    double m_dMaxT4APBox23 = 0.0;
    double m_dMaxT4APBox21NotCpp = 0.0;
    double m_dMaxT4APBox23NotCpp = 0.0;

private:
    std::unordered_map<std::string, double> m_totals;
};
