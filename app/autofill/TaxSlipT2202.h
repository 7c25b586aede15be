#pragma once
#include "TaxSlip.h"

// A T2202 tuition and enrolment certificate, with up to four sessions.
class TaxSlipT2202 : public TaxSlip {
public:
    static constexpr int kKind = 25;
    static constexpr int kMaxSessions = 4;

    struct Session {
        std::string from;
        std::string to;
        std::string partTimeMonths;
        std::string fullTimeMonths;
        std::string fees;
    };

    TaxSlipT2202();
    int ParseSlipElement(const TiXmlElement* slip) override;
    int WriteHtml(CString& report, int index) override;
    // Returns 1 when the form is missing or of another class, else 0.
    int FillSlipForm(CTaxData_Form* form) override;

    Session sessions[kMaxSessions];
    int sessionCount = 0;
};
