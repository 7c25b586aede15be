#include "TaxData_T185.h"
#include <algorithm>

TaxData_T185::TaxData_T185() : CTaxData_Form(ENUMTYPE_FORM(181))
{
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_EFileNum, "fld_EFileNum");
    addField(fld_SoftwareCode, "fld_SoftwareCode");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_FullName, "fld_FullName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(fld_Address, "fld_Address");
    addField(fld_bOwnAmount, "fld_bOwnAmount");
    addField(fld_PadAmount, "fld_PadAmount");
    addField(fld_PadDate, "fld_PadDate");
    addField(fld_BankNum, "fld_BankNum");
    addField(fld_BranchNum, "fld_BranchNum");
    addField(fld_AccountNum, "fld_AccountNum");
    addField(fld_ConfirmNum, "fld_ConfirmNum");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_FileMessage, "fld_FileMessage");
}

TaxData_T185::~TaxData_T185()
{
    m_eFilePassword.fill('\0');
}

// A debit is never negative.
int TaxData_T185::Calculate()
{
    fld_PadAmount = std::max(0.0, fld_PadAmount.value);
    return 0;
}

void TaxData_T185::setEFilePassword(const CString& password)
{
    m_eFilePassword.fill('\0');
    m_eFilePassword = QByteArray::fromStdString(password.toStdStringUTF8());
}

CString TaxData_T185::eFilePassword() const
{
    return CString(m_eFilePassword.toStdString());
}
