#include "TaxData_T183New.h"

TaxData_T183New::TaxData_T183New() : CTaxData_Form(ENUMTYPE_FORM(96))
{
    addField(fld_PreparerName, "fld_PreparerName");
    addField(fld_FilerNumber, "fld_FilerNumber");
    addField(fld_PreAssessContact, "fld_PreAssessContact");
    addField(fld_PostAssessContact, "fld_PostAssessContact");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_SignTime, "fld_SignTime");
    addField(fld_bSignDateSet, "fld_bSignDateSet");
    addField(fld_bReFile, "fld_bReFile");
    addField(fld_Email, "fld_Email");
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_EFileNum, "fld_EFileNum");
    addField(fld_RepID, "fld_RepID");
    addField(fld_SoftwareCode, "fld_SoftwareCode");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(fld_Address, "fld_Address");
    addField(fld_City, "fld_City");
    addField(fld_Prov, "fld_Prov");
    addField(fld_PostCode, "fld_PostCode");
    addField(fld_150, "fld_150");
    addField(fld_260, "fld_260");
    addField(fld_350, "fld_350");
    addField(fld_484, "fld_484");
    addField(fld_485, "fld_485");
    addField(fld_bDirectDeposit, "fld_bDirectDeposit");
    addField(fld_bPreparerRepresent, "fld_bPreparerRepresent");
    addField(fld_RepresentExpDate, "fld_RepresentExpDate");
    addField(fld_bESigned, "fld_bESigned");
    addField(fld_ESignDate, "fld_ESignDate");
    addField(fld_ESignTime, "fld_ESignTime");
    addField(fld_ESignRequestID, "fld_ESignRequestID");
    addField(fld_DCN, "fld_DCN");
}

TaxData_T183New::~TaxData_T183New()
{
    m_eFilePassword.fill('\0');
}

int TaxData_T183New::Calculate01()
{
    return 0;
}

bool TaxData_T183New::hasSignDate() const
{
    return fld_SignDate.IsValid();
}

void TaxData_T183New::getDCN(CString& dcn) const
{
    dcn = fld_DCN.value;
    dcn.Replace(" ", "");
}

void TaxData_T183New::setSigningDateTime(const QDateTime& local)
{
    fld_SignDate = local.date();
    fld_SignTime = local.time().toString("hh:mm:ss");
    fld_bSignDateSet = true;
}

QDateTime TaxData_T183New::eSignDateTime() const
{
    if (!fld_ESignDate.IsValid())
        return QDateTime();
    return QDateTime(fld_ESignDate.value, QTime::fromString(fld_ESignTime.value, "hh:mm:ss"));
}

void TaxData_T183New::setESignDateTime(const QDateTime& when)
{
    fld_ESignDate = when.date();
    fld_ESignTime = when.time().toString("hh:mm:ss");
}

void TaxData_T183New::setEFilePassword(const CString& password)
{
    m_eFilePassword.fill('\0');
    m_eFilePassword = QByteArray::fromStdString(password.toStdStringUTF8());
}

CString TaxData_T183New::eFilePassword() const
{
    return CString(m_eFilePassword.toStdString());
}
