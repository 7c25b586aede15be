#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include <QDateTime>

// RC71: statement of a discount transaction (refund bought by a discounter).
class CTaxData_RC71 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_RC71();

    int Calculate01();
    const CString& discounterRegNum() const { return fld_DiscounterCode.value; }
    // Null without a signing date.
    QDateTime eSignDateTime() const;
    void setESignDateTime(const QDateTime& when);

    // Discounter, from the preparer settings
    CStringField fld_BusinessName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_DiscounterCode{0, "", 20, formkit::kFirstFileVersion};  // the discounter's registration number
    CStringField fld_BusinessAddr{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_BusinessPhone{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_DiscounterInfo{0, "", 60, formkit::kFirstFileVersion};  // "Discounter: " and the code

    // Client, from the return
    CStringField fld_FirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_LastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_FullName{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_Address{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_Phone{0, "", 20, formkit::kFirstFileVersion};
    CFloatField fld_484{false, 0.0, 48400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};  // refund

    // Entries and result
    CFloatField fld_AmountPaid{0.0, 0};  // paid to the client
    CFloatField fld_Discount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // E-signature
    CBoolField fld_bESigned{0, 0};
    CDateField fld_ESignDate{0, FIELD_ATTR_NONE};
    CStringField fld_ESignTime{0, "", 8, formkit::kFirstFileVersion};  // hh:mm:ss
    CStringField fld_ESignRequestID{0, "", 40, formkit::kFirstFileVersion};
};
