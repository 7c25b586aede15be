#include "TaxData_T1013New.h"
#include "AnnexFilingXml.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(ENUMTYPE_FORM(117))
{
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_SoftwareCode, "fld_SoftwareCode");
    addField(fld_RepID, "fld_RepID");
    addField(fld_RepFirstName, "fld_RepFirstName");
    addField(fld_RepLastName, "fld_RepLastName");
    addField(fld_GroupID, "fld_GroupID");
    addField(fld_GroupName, "fld_GroupName");
    addField(fld_BusiNumber, "fld_BusiNumber");
    addField(fld_BusiName, "fld_BusiName");
    addField(fld_MailAddr, "fld_MailAddr");
    addField(fld_RepPhone, "fld_RepPhone");
    addField(fld_AuthLevel, "fld_AuthLevel");
    addField(fld_bAllYears, "fld_bAllYears");
    addField(fld_TaxYears, "fld_TaxYears");
    addField(fld_ExpiryDate, "fld_ExpiryDate");
    addField(fld_bCancelAll, "fld_bCancelAll");
    addField(fld_FileStatus, "fld_FileStatus");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_ConfirmNum, "fld_ConfirmNum");
    addField(fld_FileMessage, "fld_FileMessage");
}

int TaxData_T1013New::Calculate()
{
    return 0;
}

int TaxData_T1013New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (fld_FirstName.value.IsEmpty() || fld_LastName.value.IsEmpty())
        messages.push_back("T1013: the taxpayer's first and last names are required.");
    if (!CheckSIN(GetPureDigitStr(fld_SIN.value).c_str()))
        messages.push_back("T1013: the taxpayer's social insurance number is missing or not valid.");
    if (fld_RepID.value.IsEmpty() && fld_GroupID.value.IsEmpty() && fld_BusiNumber.value.IsEmpty())
        messages.push_back("T1013: enter the representative's RepID, GroupID or business number (BN) in the "
                           "preferences.");
    if (!fld_bCancelAll.isChecked()) {
        if (fld_AuthLevel.value != 0 && fld_AuthLevel.value != 1)
            messages.push_back("T1013: choose the level of authorization (Level 1 or Level 2).");
        if (!fld_bAllYears.isChecked() && fld_TaxYears.value.IsEmpty())
            messages.push_back("T1013: enter the tax years to authorize, or choose all years.");
    }
    if (!fld_SignDate.IsValid())
        messages.push_back("T1013: enter the date the taxpayer signed the authorization.");
    else if (fld_ExpiryDate.IsValid() && fld_ExpiryDate.value < fld_SignDate.value)
        messages.push_back("T1013: the expiry date of the authorization is before the date it was signed.");
    return int(messages.size() - before);
}

int TaxData_T1013New::getT1013XMLContent(CString& doc, const TemplateKeyMap& keys) const
{
    TemplateKeyMap k;
    for (const char* key : {"softwarecode", "version", "releaseyear", "releasemonth", "releaseday"}) {
        const auto it = keys.find(key);
        if (it != keys.end())
            k[key] = it->second;
    }
    k["firstname"] = fld_FirstName.value;
    k["lastname"] = fld_LastName.value;
    k["sin"] = GetPureDigitStr(fld_SIN.value);
    const CString phone = GetPureDigitStr(fld_Phone.value);
    if (!phone.IsEmpty())
        k["phone"] = phone;
    const std::pair<const char*, const CStringField*> representative[] = {
        {"repid", &fld_RepID},           {"groupid", &fld_GroupID},         {"businessnumber", &fld_BusiNumber},
        {"repfirstname", &fld_RepFirstName}, {"replastname", &fld_RepLastName}, {"businessname", &fld_BusiName},
    };
    for (const auto& r : representative)
        if (!r.second->value.IsEmpty())
            k[r.first] = r.second->value;
    if (fld_bCancelAll.isChecked()) {
        k["cancelall"] = "1";
    } else {
        if (fld_AuthLevel.value == 0 || fld_AuthLevel.value == 1)
            k["authlevel"] = fld_AuthLevel.value == 0 ? "1" : "2";
        if (fld_bAllYears.isChecked())
            k["allyears"] = "1";
        else if (!fld_TaxYears.value.IsEmpty())
            k["taxyears"] = fld_TaxYears.value;
        if (fld_ExpiryDate.IsValid())
            k["expirydate"] = CString(fld_ExpiryDate.value.toString(QStringLiteral("yyyy-MM-dd")));
    }
    if (fld_SignDate.IsValid())
        k["signdate"] = CString(fld_SignDate.value.toString(QStringLiteral("yyyy-MM-dd")));

    // Built apart and appended whole: a failing part leaves the caller's text as it was.
    CString out;
    for (const char* part : {"t1013part1", "t1013part2", "t1013partend"}) {
        const int code = AnnexFilingXml::fillRaw(out, keys, part, k);
        if (code != kTemplateFilled)
            return code;
    }
    doc += out;
    return 0;
}
