#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include <QByteArray>
#include <QDateTime>

// T183: information return for electronic filing of an individual's return.
class TaxData_T183New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T183New();
    ~TaxData_T183New() override;

    // The form shows the return's figures; it has nothing of its own to compute.
    int Calculate01();
    bool hasSignDate() const;
    void getDCN(CString& dcn) const;

    // Signing date and time in local time, as the e-signature service reports it.
    void setSigningDateTime(const QDateTime& local);
    // Null without an e-signature date.
    QDateTime eSignDateTime() const;
    void setESignDateTime(const QDateTime& when);

    // The transmitter's e-file password, handed in by the calculation for filing. It is
    // deliberately not a field: never stored in the return file, copied, compared or exported.
    void setEFilePassword(const CString& password);
    CString eFilePassword() const;

    // Preparer, from the settings when the form is made
    CStringField fld_PreparerName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_FilerNumber{0, "", 20, formkit::kFirstFileVersion};
    CIntField fld_PreAssessContact{-1, FIELD_ATTR_NONE};  // -1 not chosen, 0 the preparer, 1 the taxpayer
    CIntField fld_PostAssessContact{-1, FIELD_ATTR_NONE};  // coded the same way
    CDateField fld_SignDate{0, FIELD_ATTR_NONE};  // signing date, null until signed
    CStringField fld_SignTime{0, "", 8, formkit::kFirstFileVersion};  // hh:mm:ss, local time
    CBoolField fld_bSignDateSet{0, 0};  // the signing date came from the e-signature service

    // Transmitter, refreshed by every calculation
    CBoolField fld_bReFile{0, 0};
    CStringField fld_Email{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_BusinessName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_EFileNum{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_RepID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_SoftwareCode{0, "", 10, formkit::kFirstFileVersion};

    // Taxpayer and the return's figures
    CStringField fld_FirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_LastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_Phone{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_Address{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_City{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_Prov{0, "", 40, formkit::kFirstFileVersion};
    CStringField fld_PostCode{0, "", 10, formkit::kFirstFileVersion};
    CFloatField fld_150{false, 0.0, 15000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_260{false, 0.0, 26000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_350{false, 0.0, 35000, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_484{false, 0.0, 48400, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_485{false, 0.0, 48500, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CBoolField fld_bDirectDeposit{0, 0};

    // Authorisations and signature
    CBoolField fld_bPreparerRepresent{0, 0};
    CDateField fld_RepresentExpDate{0, FIELD_ATTR_NONE};
    CBoolField fld_bESigned{0, 0};
    CDateField fld_ESignDate{0, FIELD_ATTR_NONE};
    CStringField fld_ESignTime{0, "", 8, formkit::kFirstFileVersion};  // hh:mm:ss
    CStringField fld_ESignRequestID{0, "", 40, formkit::kFirstFileVersion};
    CStringField fld_DCN{0, "", 20, formkit::kFirstFileVersion};  // document control number

private:
    QByteArray m_eFilePassword;
};
