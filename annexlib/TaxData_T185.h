#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include <QByteArray>

// T185 pre-authorised debit: the balance owing paid from the taxpayer's bank account.
class TaxData_T185 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T185();
    ~TaxData_T185() override;

    int Calculate() override;
    // What the debit agreement still lacks before it can be filed; the number of messages.
    int ValidatePAD(unsigned char mode, std::list<CString>& messages) const;
    // The debit's detail for the pre-authorised debit service, appended to xml (from
    // ":/net/net/t183padpart1.xmt", which the caller makes available), and a plain summary of
    // the debit for the person filing it into info (the account number shown by its last
    // digits only): 0, or the template's failure.
    int getT185PadXMLContent(CString& xml, CString& info) const;

    // The transmitter's e-file password, handed in by the calculation for filing. It is
    // deliberately not a field: never stored in the return file, copied, compared or exported.
    void setEFilePassword(const CString& password);
    CString eFilePassword() const;

    // Transmitter, refreshed by every calculation
    CStringField fld_BusinessName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_EFileNum{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_SoftwareCode{0, "", 10, formkit::kFirstFileVersion};

    // Taxpayer
    CStringField fld_FirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_LastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_FullName{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_Phone{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_Address{0, "", 250, formkit::kFirstFileVersion};

    // Debit
    CBoolField fld_bOwnAmount{0, 0};  // the taxpayer chose the amount; else the balance owing
    CFloatField fld_PadAmount{0.0, 0};
    CDateField fld_PadDate{0, FIELD_ATTR_NONE};
    CStringField fld_BankNum{0, "", 3, formkit::kFirstFileVersion};
    CStringField fld_BranchNum{0, "", 5, formkit::kFirstFileVersion};
    CStringField fld_AccountNum{0, "", 12, formkit::kFirstFileVersion};

    // Filing
    CStringField fld_ConfirmNum{0, "", 40, formkit::kFirstFileVersion};
    CDateField fld_FileDate{0, FIELD_ATTR_NONE};
    CStringField fld_FileMessage{0, "", 250, formkit::kFirstFileVersion};

private:
    QByteArray m_eFilePassword;
};
