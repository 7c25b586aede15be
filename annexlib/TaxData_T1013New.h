#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "FormkitTemplates.h"

// T1013: authorising or cancelling a representative.
class TaxData_T1013New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1013New();

    // Identity and authorisation texts only: nothing to compute.
    int Calculate() override;
    // What the authorisation still lacks before it can be filed; the number of messages.
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    // The whole T1013 document, appended to doc, from the raw templates under "t1013part1",
    // "t1013part2" and "t1013partend" of the key map and its software keys (softwarecode,
    // version, releaseyear, releasemonth, releaseday): 0, or the first template's failure.
    int getT1013XMLContent(CString& doc, const TemplateKeyMap& keys) const;
    bool hasSignDate() const { return fld_SignDate.IsValid(); }

    // Taxpayer
    CStringField fld_FirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_LastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_Phone{0, "", 20, formkit::kFirstFileVersion};
    CDateField fld_SignDate{0, FIELD_ATTR_NONE};
    CStringField fld_SoftwareCode{0, "", 10, formkit::kFirstFileVersion};

    // Representative, from the settings
    CStringField fld_RepID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_RepFirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_RepLastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_GroupID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_GroupName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_BusiNumber{0, "", 15, formkit::kFirstFileVersion};
    CStringField fld_BusiName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_MailAddr{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_RepPhone{0, "", 20, formkit::kFirstFileVersion};

    // Authorisation
    CIntField fld_AuthLevel{-1, FIELD_ATTR_NONE};  // -1 not chosen, 0 level 1, 1 level 2
    CBoolField fld_bAllYears{0, 0};
    CStringField fld_TaxYears{0, "", 60, formkit::kFirstFileVersion};
    CDateField fld_ExpiryDate{0, FIELD_ATTR_NONE};
    CBoolField fld_bCancelAll{0, 0};

    // Filing
    CIntField fld_FileStatus{0, FIELD_ATTR_NONE};
    CStringField fld_FileDate{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_ConfirmNum{0, "", 40, formkit::kFirstFileVersion};
    CStringField fld_FileMessage{0, "", 1000, formkit::kFirstFileVersion};
};
